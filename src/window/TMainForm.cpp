#include "window/TMainForm.h"

#include "controls/VideoInput.h"

#include "controls/Lumocomponentutils.h"
#include "controls/Lumopanel.h"
#include "controls/TApplicationEvents.h"
#include "controls/TImage.h"
#include "controls/VideoInput.h"
#include "player/Application.h"
#include "player/StartupTrace.h"
#include "player/Volume.h"
#include "settings/ProfileFile.h"
#include "window/PanelLayout.h"
#include "window/ScrollingMenus.h"
#include "window/TimelinePreview.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <span>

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

// The components of the window's layout that come in kinds: the buttons with
// their handlers and what screen readers take them for (their places,
// pictures and plain names are the skin's, PanelLayout.h), and the image
// panels with their places on the skin's panel.
struct TMainForm::ButtonEntry
{
    TLumoPanel *TMainForm::*Button;
    const char *Name;
    void (TMainForm::*OnClick)();
    TLumoPanelRole Role = TLumoPanelRole::Button;
    bool AbovePanels = false; // made after the image panels, so drawn above them
};

struct TMainForm::ImagePanelEntry
{
    QWidget *TMainForm::*Panel;
    TImage *TMainForm::*Image;
    const char *PanelName;
    const char *ImageName;
    QRect Place;
    const char *PlainName; // English, translated where it is shown
};

std::span<const TMainForm::ButtonEntry> TMainForm::Buttons()
{
    static const ButtonEntry Table[] = {
        {&TMainForm::PlayButton, "PlayButton", &TMainForm::PlayButtonClick, TLumoPanelRole::CheckButton},
        {&TMainForm::StopButton, "StopButton", &TMainForm::StopButtonClick},
        {&TMainForm::PauseButton, "PauseButton", &TMainForm::PauseButtonClick, TLumoPanelRole::CheckButton},
        {&TMainForm::PrevButton, "PrevButton", &TMainForm::PrevButtonClick},
        {&TMainForm::NextButton, "NextButton", &TMainForm::NextButtonClick},
        {&TMainForm::WebButton, "WebButton", &TMainForm::WebButtonClick},
        {&TMainForm::AboutButton, "AboutButton", &TMainForm::AboutButtonClick},
        {&TMainForm::CBoxButton, "CBoxButton", &TMainForm::CBoxButtonClick, TLumoPanelRole::ComboBox},
        {&TMainForm::MuteButton, "MuteButton", &TMainForm::MuteButtonClick, TLumoPanelRole::CheckButton, true},
    };
    return Table;
}

std::span<const TMainForm::ImagePanelEntry> TMainForm::ImagePanels()
{
    static const ImagePanelEntry Table[] = {
        {&TMainForm::TimelinePanel, &TMainForm::TimelineImage, "TimelinePanel", "TimelineImage",
         PanelLayout::TimelinePlace, QT_TRANSLATE_NOOP("TMainForm", "Position")},
        {&TMainForm::TimePanel, &TMainForm::TimeImage, "TimePanel", "TimeImage", PanelLayout::TimePlace,
         QT_TRANSLATE_NOOP("TMainForm", "Time")},
        {&TMainForm::VolSliderPanel, &TMainForm::VolSliderImage, "VolSliderPanel", "VolSliderImage",
         PanelLayout::VolumePlace, QT_TRANSLATE_NOOP("TMainForm", "Volume")},
    };
    return Table;
}

QStringList TMainForm::ControlNames()
{
    QStringList Names{QStringLiteral("MainForm"), QStringLiteral("ControlPanel"), QStringLiteral("ControlImage")};
    for (const ButtonEntry &Entry : Buttons())
        Names << QLatin1String(Entry.Name);
    for (const ImagePanelEntry &Entry : ImagePanels())
        Names << QLatin1String(Entry.PanelName) << QLatin1String(Entry.ImageName);
    Names << QStringLiteral("VideoRow") << QStringLiteral("WMPP") << QStringLiteral("WMP");
    for (const char *Name : {"TranscriptPanel", "TranscriptNotice", "TranscriptSearch", "TranscriptMatches",
                             "TranscriptList", "TimelinePreview"})
        Names << QLatin1String(Name);
    return Names;
}

TLumoPanel *TMainForm::MakeButton(const ButtonEntry &Entry)
{
    const SkinButton *Skin = FindSkinButton(QLatin1String(Entry.Name));
    auto *Button = new TLumoPanel(ControlPanel);
    Button->setObjectName(QLatin1String(Entry.Name));
    Button->setGeometry(Skin->Place);
    Button->SetBkColor(Qt::black);
    Button->SetBackgroundImage(ControlImage);
    Button->SetUseAlpha(true);
    Button->setAccessibleName(tr(Skin->PlainName));
    Button->SetAccessibleRole(Entry.Role);
    SetTag(Button, 0);
    return Button;
}

TLumoPanel *TMainForm::ButtonOf(const SkinButton &Skin) const
{
    for (const ButtonEntry &Entry : Buttons()) {
        if (qstrcmp(Entry.Name, Skin.Name) == 0)
            return this->*Entry.Button;
    }
    return nullptr;
}

TMainForm::TMainForm(const StartupEnvironment &Startup, QWidget *Parent) : QWidget(Parent), Environment(Startup)
{
    CreateComponents();
    WireEvents();
    CreateFileActions();
    CreateMemoryActions();
    Playback->CheckCodec();
    // Centred on the screen, as the window first appears.
    if (const QScreen *Screen = QGuiApplication::primaryScreen()) {
        const QRect Area = Screen->availableGeometry();
        move(Area.center() - rect().center());
    }
    // Errors of FormCreate are reported, and start-up goes on with the window.
    Application::Guarded([this] { FormCreate(); });
}

TMainForm::~TMainForm()
{
    // The application-wide event filter calls into this window: it goes before
    // the children, whose deletion still dispatches events.
    delete ApplicationEvents1;
    ApplicationEvents1 = nullptr;
    // The media control's surface lives in WMPP; the control goes first, after
    // the player that uses it.
    delete Playback;
    Playback = nullptr;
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
    resize(PanelLayout::DesignWindowSize);
    setMinimumSize(FormCanResize(QSize(0, 0)));

    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    CreateControlPanel(Layout);
    CreateVideoArea(Layout);

    Playback = new Player({Environment.AppDir, Environment.ExeFileName, Environment.Parameters, Environment.Files,
                           Environment.MemoryFolder},
                          WMP, this);
    WMP->setFullScreen(false);
    CreateTranscript(static_cast<QHBoxLayout *>(VideoRow->layout()));
    WMPUTimer = new QTimer(this);
    WMPUTimer->setObjectName(QStringLiteral("WMPUTimer"));
    WMPUTimer->setInterval(200);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    VideoMenu = new QMenu(this);
    VideoMenu->setObjectName(QStringLiteral("VideoMenu"));
    VideoMenu->setAccessibleName(tr("Player menu"));
    ScrollWithinScreen(PopupMenu);
    WMPP->setContextMenuPolicy(Qt::CustomContextMenu);
    TimelineImage->installEventFilter(this);
    // The pointer resting on the timeline shows the picture of its place.
    TimelineImage->setMouseTracking(true);
    PreviewBubble = new TTimelinePreview(this);
    VolSliderImage->installEventFilter(this);

    ApplicationEvents1 = new TApplicationEvents(this);
    ApplicationEvents1->setObjectName(QStringLiteral("ApplicationEvents1"));
    ApplicationEvents1->OnMessage = [this](QObject *, QEvent *Message) {
        ApplicationEvents1Message(Message);
        return false;
    };
}

void TMainForm::CreateControlPanel(QVBoxLayout *Layout)
{
    ControlPanel = new QWidget(this);
    ControlPanel->setObjectName(QStringLiteral("ControlPanel"));
    ControlPanel->setFixedHeight(PanelLayout::DesignPanelHeight);
    Layout->addWidget(ControlPanel);
    auto *PanelBox = new QVBoxLayout(ControlPanel);
    PanelBox->setContentsMargins(0, 0, 0, 0);
    ControlImage = new TImage(ControlPanel);
    ControlImage->setObjectName(QStringLiteral("ControlImage"));
    ControlImage->SetPictureSize(PanelLayout::DesignWindowSize.width(), PanelLayout::DesignPanelHeight);
    PanelBox->addWidget(ControlImage);

    // The buttons and the image panels, in the order of the window's layout;
    // the mute button comes after the panels, above them.
    for (const ButtonEntry &Entry : Buttons()) {
        if (!Entry.AbovePanels)
            this->*Entry.Button = MakeButton(Entry);
    }
    for (const ImagePanelEntry &Entry : ImagePanels()) {
        this->*Entry.Image =
            MakeImagePanel(ControlPanel, this->*Entry.Panel, Entry.PanelName, Entry.ImageName, Entry.Place);
        (this->*Entry.Image)->setAccessibleName(tr(Entry.PlainName));
    }
    TimelineImage->setCursor(Qt::PointingHandCursor);
    VolSliderImage->setCursor(Qt::ArrowCursor);
    for (const ButtonEntry &Entry : Buttons()) {
        if (Entry.AbovePanels)
            this->*Entry.Button = MakeButton(Entry);
    }
    MuteButton->setCursor(Qt::ArrowCursor);
}

void TMainForm::CreateVideoArea(QVBoxLayout *Layout)
{
    VideoRow = new QWidget(this);
    VideoRow->setObjectName(QStringLiteral("VideoRow"));
    Layout->addWidget(VideoRow, 1);
    auto *Row = new QHBoxLayout(VideoRow);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(0);
    WMPP = new QWidget(VideoRow);
    WMPP->setObjectName(QStringLiteral("WMPP"));
    WMPP->setAutoFillBackground(true);
    QPalette Black = WMPP->palette();
    Black.setColor(QPalette::Window, Qt::black);
    WMPP->setPalette(Black);
    Row->addWidget(WMPP, 1);
    auto *VideoLayout = new QVBoxLayout(WMPP);
    VideoLayout->setContentsMargins(0, 0, 0, 0);

    WMP = Environment.CreateMediaControl(this);
    StartupTrace::Mark("engine-ready");
    WMP->setObjectName(QStringLiteral("WMP"));
    WMP->FullScreenPresenter = [this](bool On) { PresentFullScreen(On); };
    QWidget *Surface = WMPP;
    if (QWidget *Video = WMP->VideoWidget()) {
        Video->setObjectName(QStringLiteral("WMP"));
        VideoLayout->addWidget(Video);
        Surface = Video;
    }
    SurfaceInput = new VideoInput(Surface);
}

void TMainForm::WireEvents()
{
    for (const ButtonEntry &Entry : Buttons())
        connect(this->*Entry.Button, &TLumoPanel::Click, this, Guard([this, &Entry] { (this->*Entry.OnClick)(); }));

    connect(TimelineImage, &TImage::MouseDown, this,
            Guard([this](Qt::MouseButton, int X, int) { TimelineImageMouseDown(X); }));
    connect(TimelineImage, &TImage::MouseMove, this, Guard([this](int X, int) { TimelineImageMouseMove(X); }));
    connect(TimelineImage, &TImage::MouseUp, this,
            Guard([this](Qt::MouseButton, int X, int) { TimelineImageMouseUp(X); }));
    connect(VolSliderImage, &TImage::MouseDown, this,
            Guard([this](Qt::MouseButton, int X, int) { VolSliderImageMouseDown(X); }));
    connect(VolSliderImage, &TImage::MouseMove, this, Guard([this](int X, int) { VolSliderImageMouseMove(X); }));
    connect(VolSliderImage, &TImage::MouseUp, this,
            Guard([this](Qt::MouseButton, int, int) { VolSliderImageMouseUp(); }));
    // What a screen reader asks of the two sliders goes as the mouse's would.
    connect(VolSliderImage, &TImage::AccessibleValueRequested, this,
            Guard([this](double Percent) { Playback->SetVolume(FractionOfVolume(qRound(Percent))); }));
    connect(TimelineImage, &TImage::AccessibleValueRequested, this,
            Guard([this](double Seconds) { Playback->TimelinePressAt(Seconds); }));

    connect(WMPUTimer, &QTimer::timeout, this, Guard([this] { WMPUTimerTimer(); }));
    connect(PopupMenu, &QMenu::aboutToShow, this, Guard([this] { PopupMenuPopup(); }));
    connect(WMPP, &QWidget::customContextMenuRequested, this,
            Guard([this](const QPoint &At) { VideoMenuPopup(WMPP->mapToGlobal(At)); }));

    // The engine's states go to the player; the panel shows what it makes of them.
    connect(Playback, &Player::Changed, this, Guard([this] { ShowPlayerStatus(); }));
    // The chapters' marks, which a paused video's file may bring after its state.
    connect(WMP, &MediaControl::tracksChanged, this, Guard([this] { DrawTimeline(); }));
    // The mouse and keys on the video.
    connect(SurfaceInput, &VideoInput::click, this, Guard([this] { WMP_Click(); }));
    connect(SurfaceInput, &VideoInput::doubleClick, this, Guard([this] { WMPDoubleClick(); }));
    connect(SurfaceInput, &VideoInput::keyDown, this, Guard([this](int Key) { WMPKeyDown(Key); }));
    connect(SurfaceInput, &VideoInput::keyUp, this, Guard([this](int Key) { WMPKeyUp(Key); }));
}

void TMainForm::FormCreate()
{
    LoadSkin();
    StartupTrace::Mark("skin-loaded");
    Playback->LoadSettings();
    // A remembered course may start with its transcript shown.
    if (Playback->TranscriptWanted())
        SetTranscriptShown(true);
    ShowPlayedFiles();
    if (Playback->ShowsHints() && Environment.LoadHints)
        Environment.LoadHints(this, ProfileFile(Playback->SettingsFileName()));
    StartupTrace::Mark("settings-read");
    if (Environment.Announce)
        Environment.Announce(*this);
    ShowSplash();
}

void TMainForm::FormShow()
{
    Playback->Begin();
    DrawVolume();
    DrawVideoName(true);
}

void TMainForm::FormClose()
{
    // An engine that hangs in its teardown must not keep the player open.
    if (Environment.ArmExitDeadline)
        Environment.ArmExitDeadline(0);
    // The player stops the engine and tells whoever listens; then the engine goes.
    if (Playback)
        Playback->Close();
    delete WMP;
    WMP = nullptr;
    Environment.Terminate(0);
}

void TMainForm::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    if (!Shown) {
        Shown = true;
        // The skin was made for the screen the window was created on; the
        // screen it shows on, or moves to, may have another ratio.
        if (QWindow *Window = windowHandle())
            connect(Window, &QWindow::screenChanged, this,
                    [this] { Application::Guarded([this] { ApplyScreenRatio(); }); });
        Application::Guarded([this] { ApplyScreenRatio(); });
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
        Application::Guarded([this, Event] { FormKeyUp(PlainKeyOf(*Event)); });
}
