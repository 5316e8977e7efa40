/*
 * Builds the player's main window, connects its controls to their handlers, and runs its start-up,
 * first show and close. Static tables describe the buttons, image panels and timers: one pass
 * creates the widgets and stores them in the window's fields, a second connects the buttons and
 * timers. The constructor creates, wires and resets state, then loads skin and settings; the first
 * show event selects a video or starts autoplay. Some flags live in component tags, so those
 * components must exist before the flags are used. Closing stops the media control and ends the
 * process.
 */
#include "app/TMainForm.h"

#include "app/Application.h"
#include "app/StartupTrace.h"
#include "controls/Lumocomponentutils.h"
#include "controls/Lumopanel.h"
#include "controls/TApplicationEvents.h"
#include "controls/TImage.h"
#include "panel/Volume.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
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

// The components of the window's layout that come in kinds, with their names,
// design places and handlers, and what screen readers call them when the
// settings give them no hint.
struct TMainForm::ButtonEntry
{
    // A pointer to a member, not to a widget: the table is shared by all windows, and
    // this->*Entry.Button picks the field of the one at hand.
    TLumoPanel *TMainForm::*Button;
    const char *Name;
    QRect Place;
    void (TMainForm::*OnClick)();
    const char *PlainName;
    TLumoPanelRole Role = TLumoPanelRole::Button;
};

struct TMainForm::ImagePanelEntry
{
    QWidget *TMainForm::*Panel;
    TImage *TMainForm::*Image;
    const char *PanelName;
    const char *ImageName;
    QRect Place;
    const char *PlainName;
};

struct TMainForm::TimerEntry
{
    QTimer *TMainForm::*Timer;
    const char *Name;
    int Interval;
    void (TMainForm::*OnTimer)();
};

// The table must be static: WireEvents captures references to its entries in the click handlers,
// which run long after this call. Creation follows this order too, and a later sibling lies above
// an earlier one.
std::span<const TMainForm::ButtonEntry> TMainForm::Buttons()
{
    // clang-format off
    static const ButtonEntry Table[] = {
        {&TMainForm::PlayButton, "PlayButton", {408, 8, 65, 33}, &TMainForm::PlayButtonClick, "Play",
         TLumoPanelRole::CheckButton},
        {&TMainForm::StopButton, "StopButton", {256, 8, 65, 33}, &TMainForm::StopButtonClick, "Stop"},
        {&TMainForm::PauseButton, "PauseButton", {328, 8, 65, 33}, &TMainForm::PauseButtonClick, "Pause",
         TLumoPanelRole::CheckButton},
        {&TMainForm::PrevButton, "PrevButton", {184, 8, 65, 33}, &TMainForm::PrevButtonClick, "Previous video"},
        {&TMainForm::NextButton, "NextButton", {480, 8, 65, 33}, &TMainForm::NextButtonClick, "Next video"},
        {&TMainForm::WebButton, "WebButton", {568, 8, 65, 33}, &TMainForm::WebButtonClick, "Web site"},
        {&TMainForm::AboutButton, "AboutButton", {640, 8, 65, 33}, &TMainForm::AboutButtonClick, "About"},
        {&TMainForm::CBoxButton, "CBoxButton", {80, 8, 65, 33}, &TMainForm::CBoxButtonClick, "Video list",
         TLumoPanelRole::ComboBox},
    };
    // clang-format on
    return Table;
}

// Kept out of Buttons() so that it can be made after the image panels; CreateComponents and
// WireEvents each handle it in a line of its own.
const TMainForm::ButtonEntry &TMainForm::MuteEntry()
{
    // clang-format off
    static const ButtonEntry Entry{&TMainForm::MuteButton, "MuteButton", {8, 8, 33, 33}, &TMainForm::MuteButtonClick,
                                   "Mute", TLumoPanelRole::CheckButton};
    // clang-format on
    return Entry;
}

std::span<const TMainForm::ImagePanelEntry> TMainForm::ImagePanels()
{
    static const ImagePanelEntry Table[] = {
        {&TMainForm::TimelinePanel,
         &TMainForm::TimelineImage,
         "TimelinePanel",
         "TimelineImage",
         {8, 24, 185, 25},
         "Position"},
        {&TMainForm::TimePanel, &TMainForm::TimeImage, "TimePanel", "TimeImage", {528, 24, 57, 25}, "Time"},
        {&TMainForm::VolSliderPanel,
         &TMainForm::VolSliderImage,
         "VolSliderPanel",
         "VolSliderImage",
         {200, 32, 185, 25},
         "Volume"},
    };
    return Table;
}

// Intervals are in milliseconds: 50 for UpdateDisplayTimer gives at most about 20 updates a
// second. The table is static because WireEvents keeps references to its entries.
std::span<const TMainForm::TimerEntry> TMainForm::Timers()
{
    static const TimerEntry Table[] = {
        {&TMainForm::UpdateDisplayTimer, "UpdateDisplayTimer", 50, &TMainForm::UpdateDisplayTimerTimer},
        {&TMainForm::PlayTimer, "PlayTimer", 100, &TMainForm::PlayTimerTimer},
        {&TMainForm::WMPUTimer, "WMPUTimer", 200, &TMainForm::WMPUTimerTimer},
        {&TMainForm::PositionTimer, "PositionTimer", 10, &TMainForm::PositionTimerTimer},
    };
    return Table;
}

// ControlPanel and ControlImage must exist already: the first is the button's parent, the second
// the source of its background. Clicks are connected later, in WireEvents. The tag of 0 means
// AutoAdvance is off when the button is StopButton.
TLumoPanel *TMainForm::MakeButton(const ButtonEntry &Entry)
{
    auto *Button = new TLumoPanel(ControlPanel);
    Button->setObjectName(QLatin1String(Entry.Name));
    Button->setGeometry(Entry.Place);
    Button->SetBkColor(Qt::black);
    Button->SetBackgroundImage(ControlImage);
    Button->SetUseAlpha(true);
    Button->setAccessibleName(QLatin1String(Entry.PlainName));
    Button->SetAccessibleRole(Entry.Role);
    SetTag(Button, 0);
    return Button;
}

bool TMainForm::AutoAdvance() const
{
    return Tag(StopButton) == 1;
}

void TMainForm::SetAutoAdvance(bool On)
{
    SetTag(StopButton, On ? 1 : 0);
}

bool TMainForm::TimelineDragging() const
{
    return Tag(TimelinePanel) != 0;
}

void TMainForm::SetTimelineDragging(bool On)
{
    SetTag(TimelinePanel, On ? 1 : 0);
}

int TMainForm::PositionTimerTicks() const
{
    return Tag(PositionTimer);
}

void TMainForm::SetPositionTimerTicks(int Ticks)
{
    SetTag(PositionTimer, Ticks);
}

bool TMainForm::WasShown() const
{
    return Tag(this) != 0;
}

void TMainForm::SetWasShown(bool On)
{
    SetTag(this, On ? 1 : 0);
}

// The order is fixed: wiring needs the components, and ConstructorBody uses WMP and AppDir. An
// exception in these three steps leaves the constructor; only FormCreate is guarded.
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
    // No child exists yet, so FormCanResize must not rely on the controls here. Its answer to a
    // request of zero by zero serves as the smallest size.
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

    // The buttons and the image panels, in the order of the window's layout;
    // the mute button comes after the panels, above them.
    for (const ButtonEntry &Entry : Buttons())
        this->*Entry.Button = MakeButton(Entry);
    for (const ImagePanelEntry &Entry : ImagePanels()) {
        this->*Entry.Image =
            MakeImagePanel(ControlPanel, this->*Entry.Panel, Entry.PanelName, Entry.ImageName, Entry.Place);
        (this->*Entry.Image)->setAccessibleName(QLatin1String(Entry.PlainName));
    }
    TimelineImage->setCursor(Qt::PointingHandCursor);
    VolSliderImage->setCursor(Qt::ArrowCursor);
    // The flag is TimelinePanel's tag, so it can be set only once the loop above has made that
    // panel.
    SetTimelineDragging(false);
    MuteButton = MakeButton(MuteEntry());
    MuteButton->setCursor(Qt::ArrowCursor);

    WMPP = new QWidget(this);
    WMPP->setObjectName(QStringLiteral("WMPP"));
    WMPP->setAutoFillBackground(true);
    QPalette Black = WMPP->palette();
    Black.setColor(QPalette::Window, Qt::black);
    WMPP->setPalette(Black);
    // Stretch 1 gives the video all the height the fixed panel leaves: 496 - 57 = 439 at the start
    // size.
    Layout->addWidget(WMPP, 1);
    auto *VideoLayout = new QVBoxLayout(WMPP);
    VideoLayout->setContentsMargins(0, 0, 0, 0);

    WMP = Environment.CreateMediaControl(this);
    StartupTrace::Mark("engine-ready");
    WMP->setObjectName(QStringLiteral("WMP"));
    WMP->FullScreenPresenter = [this](bool On) { PresentFullScreen(On); };
    if (QWidget *Video = WMP->VideoWidget()) {
        Video->setObjectName(QStringLiteral("WMP"));
        VideoLayout->addWidget(Video);
    }

    for (const TimerEntry &Entry : Timers())
        this->*Entry.Timer = MakeTimer(this, Entry.Name, Entry.Interval);
    // Qt's default coarse timers may be off by a few percent; this one runs at 10 ms and its ticks
    // are counted, so it asks for millisecond accuracy.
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

// Handlers go through Guard, so an exception is reported by Application instead of passing through
// Qt's signal dispatch. With this as the context object, the connections end when the window is
// destroyed.
void TMainForm::WireEvents()
{
    for (const ButtonEntry &Entry : Buttons())
        connect(this->*Entry.Button, &TLumoPanel::Click, this, Guard([this, &Entry] { (this->*Entry.OnClick)(); }));
    connect(MuteButton, &TLumoPanel::Click, this, Guard([this] { MuteButtonClick(); }));

    connect(TimelineImage, &TImage::MouseDown, this,
            Guard([this](Qt::MouseButton, int X, int) { TimelineImageMouseDown(X); }));
    connect(TimelineImage, &TImage::MouseMove, this, Guard([this](int X, int) { TimelineImageMouseMove(X); }));
    connect(TimelineImage, &TImage::MouseUp, this,
            Guard([this](Qt::MouseButton, int, int) { TimelineImageMouseUp(); }));
    connect(VolSliderImage, &TImage::MouseDown, this,
            Guard([this](Qt::MouseButton, int X, int) { VolSliderImageMouseDown(X); }));
    connect(VolSliderImage, &TImage::MouseMove, this, Guard([this](int X, int) { VolSliderImageMouseMove(X); }));
    connect(VolSliderImage, &TImage::MouseUp, this,
            Guard([this](Qt::MouseButton, int, int) { VolSliderImageMouseUp(); }));
    // What a screen reader asks of the two sliders goes as the mouse's would.
    connect(VolSliderImage, &TImage::AccessibleValueRequested, this,
            Guard([this](double Percent) { SetVolume(FractionOfVolume(qRound(Percent))); }));
    connect(TimelineImage, &TImage::AccessibleValueRequested, this,
            Guard([this](double Seconds) { TimelinePressAt(Seconds); }));

    for (const TimerEntry &Entry : Timers())
        connect(this->*Entry.Timer, &QTimer::timeout, this, Guard([this, &Entry] { (this->*Entry.OnTimer)(); }));
    connect(PopupMenu, &QMenu::aboutToShow, this, Guard([this] { PopupMenuPopup(); }));

    connect(WMP, &MediaControl::playStateChange, this, Guard([this](int State) { WMPPlayStateChange(State); }));
    connect(WMP, &MediaControl::stopPositionReached, this, Guard([this] { WMPStopPositionReached(); }));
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
    // AppDir must be set before CheckCodec, which builds the installer's path from it. CheckCodec
    // can ask a question and wait for an installer, so construction may last until both are
    // finished.
    AppDir = Environment.AppDir;
    CheckCodec();
    WMP->setFullScreen(false);
    PendingSeek = 0;
    // LoadSettings seeds the command-line parser with these clip values, so they must be at their
    // defaults before FormCreate runs.
    ClipMode = false;
    StartTime = 0;
    EndTime = 0;
    CmdLineIsId = false;
    SetWasShown(false);
    // Centred on the screen, as the window first appears.
    if (const QScreen *Screen = QGuiApplication::primaryScreen()) {
        const QRect Area = Screen->availableGeometry();
        // QRect::center halves in integers: an available area of 1920 by 1040 at the origin has
        // its centre at 959, 519 and a window of 714 by 496 at 356, 247, so the window moves to
        // 603, 272.
        move(Area.center() - rect().center());
    }
}

// One guard in the constructor covers all the steps, so an error in one skips those after it.
// VideoIds and AutoPlay have to be filled here, since FormShow decides by them.
void TMainForm::FormCreate()
{
    LoadSkin();
    StartupTrace::Mark("skin-loaded");
    LoadSettings(VideoIds);
    StartupTrace::Mark("settings-read");
    ShowSplash();
}

void TMainForm::FormShow()
{
    StartupTrace::Mark("window-shown");
    SetWasShown(true);
    CurrentVideo.clear();
    // With AutoPlay no video is selected here and the play timer is left to open one; otherwise
    // the first ID is only selected, not opened. An empty catalogue leaves the selection empty.
    if (AutoPlay)
        StartPlayTimer();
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
        // Stopped first, so that no further display update falls due while the media control is
        // taken down.
        UpdateDisplayTimer->stop();
        if (WMP) {
            WMP->stop();
            delete WMP;
            // The destructor deletes WMP too; null keeps it from deleting the control twice.
            WMP = nullptr;
        }
    } catch (...) {
        // Closing ends the process whatever stopping the media control did.
    }
    // What a listener must do before the end has to happen in a slot called directly: Terminate
    // ends the process at once, and a queued call would not run.
    emit Closing();
    Environment.Terminate(0);
}

// Qt sends a show event each time the window is shown again, for instance after hiding; Shown lets
// the start-up part run for the first one only.
void TMainForm::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    if (!Shown) {
        // Set before the handlers run, so a show event that arrives during them does not start
        // them again.
        Shown = true;
        // The skin was made for the screen the window was created on; the
        // screen it shows on, or moves to, may have another ratio.
        if (QWindow *Window = windowHandle())
            connect(Window, &QWindow::screenChanged, this,
                    [this] { Application::Guarded([this] { ApplyScreenRatio(); }); });
        // The ratio comes first, so that FormShow draws for the screen the window is really on.
        // Each call has its own guard: a failure here does not keep FormShow from running.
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

// Repeats are dropped, so a held key reaches FormKeyDown once. The event is not handed to QWidget,
// which would ignore it, so it stays accepted and does not travel on to a parent.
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
