#include "TMainForm.h"

#include "Application.h"
#include "Applicationevents.h"
#include "Imagecontrol.h"
#include "Lumocomponentutils.h"
#include "Lumopanel.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Runs a handler reached from Qt under the standard error report.
// A handler without arguments gets a slot without arguments, so that Qt passes
// none (a timer's timeout carries a private tag argument).
template <typename Handler>
auto Guard(Handler Run)
{
    if constexpr (std::is_invocable_v<Handler>)
        return [Run] { Application::Guarded(Run); };
    else
        return [Run](auto &&...Args) { Application::Guarded([&] { Run(Args...); }); };
}

QTimer *MakeTimer(QObject *Owner, const char *Name, int Interval)
{
    auto *Timer = new QTimer(Owner);
    Timer->setObjectName(QLatin1String(Name));
    Timer->setInterval(Interval);
    SetTag(Timer, 0);
    return Timer;
}

// A panel with an image control that fills it, as the timeline, time readout and
// volume slider are built.
TImage *MakeImagePanel(QWidget *Parent, QWidget *&Panel, const char *PanelName, const char *ImageName,
                       const QRect &Place)
{
    Panel = new QWidget(Parent);
    Panel->setObjectName(QLatin1String(PanelName));
    Panel->setGeometry(Place);
    auto *Layout = new QVBoxLayout(Panel);
    Layout->setContentsMargins(0, 0, 0, 0);
    auto *Image = new TImage(Panel);
    Image->setObjectName(QLatin1String(ImageName));
    Image->SetPictureSize(Place.width(), Place.height());
    Layout->addWidget(Image);
    return Image;
}

} // namespace

TMainForm::TMainForm(const StartupEnvironment &Startup, QWidget *Parent) : QWidget(Parent), Environment(Startup)
{
    CreateComponents();
    WireEvents();
    ConstructorBody();
    // Errors of FormCreate are reported, and start-up goes on with the window.
    Application::Guarded([this] { FormCreate(); });
}

TMainForm::~TMainForm()
{
    // The application-wide event filter calls into this window: it goes before
    // the children, whose deletion still dispatches events.
    delete ApplicationEvents1;
    ApplicationEvents1 = nullptr;
    // The media control's surface lives in WMPP; the control goes first.
    delete WMP;
    WMP = nullptr;
}

void TMainForm::CreateComponents()
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tovi"));
    QFont FormFont(QStringLiteral("MS Sans Serif"));
    FormFont.setPixelSize(11);
    setFont(FormFont);
    resize(714, 496);
    setMinimumSize(FormCanResize(QSize(0, 0)));

    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    ControlPanel = new QWidget(this);
    ControlPanel->setObjectName(QStringLiteral("ControlPanel"));
    ControlPanel->setFixedHeight(57);
    Layout->addWidget(ControlPanel);
    auto *PanelLayout = new QVBoxLayout(ControlPanel);
    PanelLayout->setContentsMargins(0, 0, 0, 0);
    ControlImage = new TImage(ControlPanel);
    ControlImage->setObjectName(QStringLiteral("ControlImage"));
    ControlImage->SetPictureSize(714, 57);
    PanelLayout->addWidget(ControlImage);

    auto MakeButton = [this](const char *Name, const QRect &Place) {
        auto *Button = new TLumoPanel(ControlPanel);
        Button->setObjectName(QLatin1String(Name));
        Button->setGeometry(Place);
        Button->SetBkColor(Qt::black);
        Button->SetBackgroundImage(ControlImage);
        Button->SetUseAlpha(true);
        SetTag(Button, 0);
        return Button;
    };
    PlayButton = MakeButton("PlayButton", {408, 8, 65, 33});
    StopButton = MakeButton("StopButton", {256, 8, 65, 33});
    PauseButton = MakeButton("PauseButton", {328, 8, 65, 33});
    PrevButton = MakeButton("PrevButton", {184, 8, 65, 33});
    NextButton = MakeButton("NextButton", {480, 8, 65, 33});
    WebButton = MakeButton("WebButton", {568, 8, 65, 33});
    AboutButton = MakeButton("AboutButton", {640, 8, 65, 33});
    CBoxButton = MakeButton("CBoxButton", {80, 8, 65, 33});

    TimelineImage = MakeImagePanel(ControlPanel, TimelinePanel, "TimelinePanel", "TimelineImage", {8, 24, 185, 25});
    TimelineImage->setCursor(Qt::PointingHandCursor);
    TimeImage = MakeImagePanel(ControlPanel, TimePanel, "TimePanel", "TimeImage", {528, 24, 57, 25});
    VolSliderImage = MakeImagePanel(ControlPanel, VolSliderPanel, "VolSliderPanel", "VolSliderImage",
                                    {200, 32, 185, 25});
    VolSliderImage->setCursor(Qt::ArrowCursor);
    SetTag(TimelinePanel, 0);

    MuteButton = MakeButton("MuteButton", {8, 8, 33, 33});
    MuteButton->setCursor(Qt::ArrowCursor);

    WMPP = new QWidget(this);
    WMPP->setObjectName(QStringLiteral("WMPP"));
    WMPP->setAutoFillBackground(true);
    QPalette Black = WMPP->palette();
    Black.setColor(QPalette::Window, Qt::black);
    WMPP->setPalette(Black);
    Layout->addWidget(WMPP, 1);
    auto *VideoLayout = new QVBoxLayout(WMPP);
    VideoLayout->setContentsMargins(0, 0, 0, 0);

    WMP = Environment.CreateMediaControl(this);
    WMP->setObjectName(QStringLiteral("WMP"));
    WMP->FullScreenPresenter = [this](bool On) { PresentFullScreen(On); };
    if (QWidget *Video = WMP->VideoWidget()) {
        Video->setObjectName(QStringLiteral("WMP"));
        VideoLayout->addWidget(Video);
    }

    UpdateDisplayTimer = MakeTimer(this, "UpdateDisplayTimer", 50);
    PlayTimer = MakeTimer(this, "PlayTimer", 100);
    WMPUTimer = MakeTimer(this, "WMPUTimer", 200);
    PositionTimer = MakeTimer(this, "PositionTimer", 10);
    PositionTimer->setTimerType(Qt::PreciseTimer);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));

    ApplicationEvents1 = new TApplicationEvents(this);
    ApplicationEvents1->setObjectName(QStringLiteral("ApplicationEvents1"));
    ApplicationEvents1->OnMessage = [this](QObject *, QEvent *Message) {
        ApplicationEvents1Message(Message);
        return false;
    };
}

void TMainForm::WireEvents()
{
    connect(PlayButton, &TLumoPanel::Click, this, Guard([this] { PlayButtonClick(); }));
    connect(StopButton, &TLumoPanel::Click, this, Guard([this] { StopButtonClick(); }));
    connect(PauseButton, &TLumoPanel::Click, this, Guard([this] { PauseButtonClick(); }));
    connect(PrevButton, &TLumoPanel::Click, this, Guard([this] { PrevButtonClick(); }));
    connect(NextButton, &TLumoPanel::Click, this, Guard([this] { NextButtonClick(); }));
    connect(WebButton, &TLumoPanel::Click, this, Guard([this] { WebButtonClick(); }));
    connect(AboutButton, &TLumoPanel::Click, this, Guard([this] { AboutButtonClick(); }));
    connect(CBoxButton, &TLumoPanel::Click, this, Guard([this] { CBoxButtonClick(); }));
    connect(MuteButton, &TLumoPanel::Click, this, Guard([this] { MuteButtonClick(); }));

    connect(TimelineImage, &TImage::MouseDown, this,
            Guard([this](Qt::MouseButton, int X, int) { TimelineImageMouseDown(X); }));
    connect(TimelineImage, &TImage::MouseMove, this, Guard([this](int X, int) { TimelineImageMouseMove(X); }));
    connect(TimelineImage, &TImage::MouseUp, this, Guard([this](Qt::MouseButton, int, int) { TimelineImageMouseUp(); }));
    connect(VolSliderImage, &TImage::MouseDown, this,
            Guard([this](Qt::MouseButton, int X, int) { VolSliderImageMouseDown(X); }));
    connect(VolSliderImage, &TImage::MouseMove, this, Guard([this](int X, int) { VolSliderImageMouseMove(X); }));
    connect(VolSliderImage, &TImage::MouseUp, this,
            Guard([this](Qt::MouseButton, int, int) { VolSliderImageMouseUp(); }));

    connect(UpdateDisplayTimer, &QTimer::timeout, this, Guard([this] { UpdateDisplayTimerTimer(); }));
    connect(PlayTimer, &QTimer::timeout, this, Guard([this] { PlayTimerTimer(); }));
    connect(WMPUTimer, &QTimer::timeout, this, Guard([this] { WMPUTimerTimer(); }));
    connect(PositionTimer, &QTimer::timeout, this, Guard([this] { PositionTimerTimer(); }));
    connect(PopupMenu, &QMenu::aboutToShow, this, Guard([this] { PopupMenuPopup(); }));

    connect(WMP, &MediaControl::playStateChange, this, Guard([this](int State) { WMPPlayStateChange(State); }));
    connect(WMP, &MediaControl::click, this, Guard([this] { WMP_Click(); }));
    connect(WMP, &MediaControl::doubleClick, this, Guard([this] { WMPDoubleClick(); }));
    connect(WMP, &MediaControl::keyDown, this, Guard([this](int Key) { WMPKeyDown(Key); }));
    connect(WMP, &MediaControl::keyUp, this, Guard([this](int Key) { WMPKeyUp(Key); }));
}

void TMainForm::ConstructorBody()
{
    Duration = 0;
    Position = 0;
    VolDragging = false;
    PlayState = PlayStates::Undefined;
    VideoIds.clear();
    AutoPlay = false;
    FullScreenEnabled = true;
    AppDir = Environment.AppDir;
    CheckCodec();
    WMP->setFullScreen(false);
    PendingSeek = 0;
    ClipMode = false;
    StartTime = 0;
    EndTime = 0;
    CmdLineIsId = false;
    SetTag(this, 0);
    // Centred on the screen, as the window first appears.
    if (const QScreen *Screen = QGuiApplication::primaryScreen()) {
        const QRect Area = Screen->availableGeometry();
        move(Area.center() - rect().center());
    }
}

void TMainForm::FormCreate()
{
    LoadSkin();
    LoadSettings(VideoIds);
    ShowSplash();
}

void TMainForm::FormShow()
{
    SetTag(this, 1);
    CurrentVideo.clear();
    if (AutoPlay)
        PlayTimer->start();
    else if (!VideoIds.isEmpty())
        CurrentVideo = VideoIds.first();
    UpdateButtonStates();
    DrawVolume();
    DrawVideoName(true);
    UpdateDisplay();
}

void TMainForm::FormClose()
{
    try {
        UpdateDisplayTimer->stop();
        if (WMP) {
            WMP->stop();
            delete WMP;
            WMP = nullptr;
        }
    } catch (...) {
        // Closing ends the process whatever stopping the media control did.
    }
    Environment.Terminate(0);
}

void TMainForm::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    if (!Shown) {
        Shown = true;
        Application::Guarded([this] { FormShow(); });
    }
}

void TMainForm::closeEvent(QCloseEvent *Event)
{
    Event->accept();
    FormClose();
}

void TMainForm::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    Application::Guarded([this] { FormResize(); });
}

void TMainForm::keyPressEvent(QKeyEvent *Event)
{
    if (!Event->isAutoRepeat())
        Application::Guarded([this, Event] { FormKeyDown(Event->key()); });
}

void TMainForm::keyReleaseEvent(QKeyEvent *Event)
{
    // Keys act on release, once however long they are held.
    if (!Event->isAutoRepeat())
        Application::Guarded([this, Event] { FormKeyUp(Event->key()); });
}
