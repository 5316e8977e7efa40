#pragma once
// TMainForm: the player's one main window. The control panel across the top is
// drawn from the skin; the media control's video fills the rest. This header is
// the map of the player: each group of operations below names the file that
// holds it, in src/app (start-up, settings, catalogue, playback, services) or
// src/panel (skin and layout, timeline, time readout, volume, keys). The
// components and the state they share are private; tests reach them through
// TMainFormAccess (tests/support).

#include "controls/Picdraw.h"
#include "media/MediaControl.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>

class QMenu;
class QAction;
class QTimer;
class QUrl;
class TApplicationEvents;
class TImage;
class TLumoPanel;
class ProfileFile;
struct CommandLineWords;

// What the window needs from the process that starts it: the package, the
// engine, and the services it uses without knowing them (the secondary windows
// live above the player). Tests give their own.
struct StartupEnvironment
{
    QString AppDir;         // the executable's folder, with a trailing '/'
    QString ExeFileName;    // the executable's file name, e.g. "tovi"
    QStringList Parameters; // the command-line words, without the program path
    std::function<MediaControl *(QWidget *Parent)> CreateMediaControl;
    // Ends the process at once with the given exit code.
    std::function<void(int ExitCode)> Terminate;
    // Shows the package's splash modally, when it has one for some time.
    std::function<void(const QString &AppDir, const QString &SettingsFile)> ShowSplash;
    // Gives Root and its child controls their hints from the settings.
    std::function<void(QWidget *Root, const ProfileFile &Settings)> LoadHints;
    // Shows the About window modally above Over; nothing before it is made.
    std::function<void(QWidget *Over)> ShowAbout;
    // Hands an address to the user's browser or mail program.
    std::function<bool(const QUrl &Address)> OpenWebAddress;
};

// What the desktop is told of the player (media controls, the screen saver).
struct PlayerStatus
{
    int PlayState = PlayStates::Undefined;
    QString Title;       // the window's title
    QString Video;       // the current video's ID, or its file's name outside the catalogue
    int VideoIndex = -1; // its place in the catalogue, -1 outside it
    QString File;        // the file opened for it, empty before the first opening
    double Position = 0; // seconds into the video (into the clip in clip mode); 0 while stopped
    double Length = 0;   // seconds of the video (of the clip in clip mode); 0 while unknown
    int Volume = 0;      // 0..100, as the engine plays
    bool CanPlay = false;
    bool CanGoNext = false;
    bool CanGoPrevious = false;
    bool CanSeek = false;
    bool FullScreen = false;
    bool FullScreenEnabled = false;

    bool operator==(const PlayerStatus &) const = default;
};

class TMainForm : public QWidget
{
    Q_OBJECT
public:
    explicit TMainForm(const StartupEnvironment &Environment, QWidget *Parent = nullptr);
    ~TMainForm() override;

    // A link handed over by a later start of the program (MainFormCatalogue.cpp):
    // its command-line words (video=, starttime=, endtime=, autoplay) take the
    // place of the start's, what plays stops, and the link's video opens as at
    // start.
    void OpenLink(const QStringList &Words);

    // The colour of everything drawn on the panel: text and the timeline fill.
    static inline const QColor PanelTextColor = QColor(20, 255, 20);

    // Start-up and close: TMainForm.cpp.
    void FormCreate();
    void FormShow();
    void FormClose();

    // Settings and command line: MainFormSettings.cpp.
    QString SettingsFileName() const;
    void LoadSettings(QStringList &Ids);
    // The video and clip window that the words name (not AutoPlay).
    void TakeClipWords(const CommandLineWords &Words);
    QString VideoFileOf(const QString &Id);

    // Catalogue and navigation: MainFormCatalogue.cpp.
    void OpenVideo(QString Name, int StartOffset, bool IsId);
    // The name OpenVideo(Name, .., IsId) opens, written back, and its index in
    // the catalogue; then its file (an error for an ID the catalogue lacks).
    int NameToOpen(QString &Name, bool &IsId) const;
    QString FileToOpen(const QString &Name, bool IsId, int Index);
    // The name PlayNextVideo opens (empty: the first or the clip's); none at the end.
    std::optional<QString> NextVideoName() const;
    // PlayTimer on, and what it will open prepared in the engine meanwhile.
    void StartPlayTimer();
    void PlayNextVideo();
    void PlayPrevVideo();
    void VideoMenuItemClick(QAction *Item);
    void NextButtonClick();
    void PrevButtonClick();
    void CBoxButtonClick();
    void PopupMenuPopup();
    void PlayTimerTimer();
    int CatalogueIndexOf(const QString &Id) const;

    // Playback and the clip window: MainFormPlayback.cpp.
    void WMPPlayStateChange(int NewState);
    void WMPStopPositionReached();
    // Where the engine starts and ends the clip window, in the media's seconds
    // (the start 0 and the stop 0, the media's end, outside clip mode).
    double ClipStartPosition() const;
    double ClipStopPosition() const;
    void PlayButtonClick();
    void PauseButtonClick();
    void StopButtonClick();
    void UpdateDisplay();
    void PollPlayback();
    void UpdateDisplayTimerTimer();

    // Codec check, web site, About and splash: MainFormServices.cpp.
    int CheckCodec();
    void WebButtonClick();
    void AboutButtonClick();
    void ShowSplash();

    // Skin and layout: MainFormSkin.cpp.
    // A picture of the skin folder (Data/pics/) and the size it is shown at;
    // a width or height of 0 follows the picture.
    struct SkinPictureUse
    {
        QString FileName;
        QString Control;
        QSize Shown;
    };
    static QList<SkinPictureUse> SkinPictureUses();
    void LoadSkin();
    QSize FormCanResize(QSize Requested) const;
    void FormResize();
    void LayoutControlPanel(bool Refresh);
    // Draws the panel again for the device pixel ratio of the window's screen,
    // when it is not the one the panel was drawn for.
    void ApplyScreenRatio();
    void DrawVideoName(bool Refresh);
    void UpdateButtonStates();
    // Next and Prev are available from the catalogue place Index, never in
    // clip mode; both are repainted.
    void SetNextPrevEnabled(int Index);

    // Timeline and seeking: MainFormTimeline.cpp.
    void DrawTimeline();
    void SeekTo(double Fraction);
    // A press on the timeline at Fraction of its span: seeks, and while
    // stopped starts the video and holds the seek until its length is known.
    void TimelinePress(double Fraction);
    // The same press at Seconds into the video (into the clip in clip mode);
    // nothing while the span is unknown.
    void TimelinePressAt(double Seconds);
    void TimelineImageMouseDown(int X);
    void TimelineImageMouseMove(int X);
    void TimelineImageMouseUp();
    void PositionTimerTimer();

    // Time readout: MainFormTime.cpp.
    void DrawTime();

    // Volume and mute: MainFormVolume.cpp.
    void DrawVolume();
    float GetVolume();
    void SetVolume(float Fraction);
    void VolSliderImageMouseDown(int X);
    void VolSliderImageMouseMove(int X);
    void VolSliderImageMouseUp();
    void MuteButtonClick();
    // Moves the volume by Percent whole percent, within 0..100, as the knob would.
    void StepVolume(int Percent);

    // Full screen, keys and mouse: MainFormKeys.cpp.
    void FormKeyDown(int Key);
    void FormKeyUp(int Key);
    void WMPKeyDown(int Key);
    void WMPKeyUp(int Key);
    void WMPDoubleClick();
    void WMP_Click();
    void ToggleFullScreen(bool On);
    int NewestPlayState() const;
    // Full screen on when it is off and off when it is on, as a double click.
    void SwitchFullScreen();
    // What Space does: starts the video while stopped, else pauses or resumes.
    void TogglePlayback();
    // Resumes or starts playback, unless it plays already.
    void ResumePlayback();
    // Pauses playback, unless it is stopped or paused already.
    void PausePlayback();
    // Back to the start of the video (of the clip in clip mode) while one is open.
    void SeekToStart();
    void WMPUTimerTimer();
    void ApplicationEvents1Message(QEvent *Message);
    // Shows the video alone on the whole screen, or the window as it was.
    void PresentFullScreen(bool On);

    // What the desktop is told: MainFormDesktop.cpp. The desktop asks through
    // the handlers above, as the buttons and keys do.
    PlayerStatus Status();

signals:
    // The panel shows the player anew: after each poll, change of state and
    // seek, and after a change of the volume or of full screen. What Status()
    // gives may have changed.
    void DisplayUpdated();
    // Playback moved to another place in the video: a seek, not playing on.
    void Seeked();
    // The window has closed and stopped the engine; the process ends next.
    void Closing();

protected:
    // TMainForm.cpp: each runs its handler under the standard error report.
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void keyReleaseEvent(QKeyEvent *Event) override;

private:
    friend struct TMainFormAccess;

    // TMainForm.cpp: the components, made as the window's layout lists them.
    struct ButtonEntry;
    struct ImagePanelEntry;
    struct TimerEntry;
    static std::span<const ButtonEntry> Buttons();
    static const ButtonEntry &MuteEntry();
    static std::span<const ImagePanelEntry> ImagePanels();
    static std::span<const TimerEntry> Timers();
    TLumoPanel *MakeButton(const ButtonEntry &Entry);
    // MainFormSkin.cpp: the skin's buttons.
    struct SkinButtonEntry;
    static std::span<const SkinButtonEntry> SkinButtons();
    void CreateComponents();
    void WireEvents();
    void ConstructorBody();

    // The flags kept in the components' Tag, by name (TMainForm.cpp).
    // Set while a video plays and cleared by a stop: a stopped state with the
    // flag still set is the end of a video, and the next one follows (StopButton).
    bool AutoAdvance() const;
    void SetAutoAdvance(bool On);
    // True from a press on the timeline until its release (TimelinePanel).
    bool TimelineDragging() const;
    void SetTimelineDragging(bool On);
    // How often PositionTimer has fired for the seek that waits (PositionTimer).
    int PositionTimerTicks() const;
    void SetPositionTimerTicks(int Ticks);
    // Whether the window has been shown (the window's own Tag).
    bool WasShown() const;
    void SetWasShown(bool On);

    // Components, created before the constructor body runs; the window owns them.
    QWidget *ControlPanel = nullptr;
    TImage *ControlImage = nullptr;
    TLumoPanel *PlayButton = nullptr;
    TLumoPanel *StopButton = nullptr;
    TLumoPanel *PauseButton = nullptr;
    TLumoPanel *PrevButton = nullptr;
    TLumoPanel *NextButton = nullptr;
    TLumoPanel *WebButton = nullptr;
    TLumoPanel *AboutButton = nullptr;
    TLumoPanel *CBoxButton = nullptr;
    QWidget *TimelinePanel = nullptr;
    TImage *TimelineImage = nullptr;
    QWidget *TimePanel = nullptr;
    TImage *TimeImage = nullptr;
    QWidget *VolSliderPanel = nullptr;
    TImage *VolSliderImage = nullptr;
    QTimer *UpdateDisplayTimer = nullptr;
    QTimer *PlayTimer = nullptr;
    QMenu *PopupMenu = nullptr;
    QTimer *WMPUTimer = nullptr;
    QWidget *WMPP = nullptr;
    MediaControl *WMP = nullptr;
    TLumoPanel *MuteButton = nullptr;
    TApplicationEvents *ApplicationEvents1 = nullptr;
    QTimer *PositionTimer = nullptr;

    // State shared by the window's operations.
    QImage BackBitmap;    // the unstretched panel background, source of every background copy
    QImage VolTrackImage; // volume knob at rest (with alpha); null when missing
    QImage VolLevelImage; // volume knob while dragged
    // The three above as decoded, with their high-resolution variants; the
    // images above are these at the window's device pixel ratio.
    TScalablePicture BackPicture;
    TScalablePicture VolTrackPicture;
    TScalablePicture VolLevelPicture;
    bool VolDragging = false;
    bool AutoPlay = false;
    double Duration = 0;
    double Position = 0;
    QString CurrentFile;
    QString CurrentVideo;
    int PlayState = PlayStates::Undefined;
    QStringList VideoIds;
    bool FullScreenEnabled = true;
    double PendingSeek = 0;
    bool ClipMode = false;
    QString CmdLineVideo;
    bool CmdLineIsId = false;
    double StartTime = 0;
    double EndTime = 0;
    QString AppDir;
    // The canvas fonts of the time readout and of the panel image (video name).
    QFont TimeCanvasFont;
    QFont NameCanvasFont;

    StartupEnvironment Environment;
    bool Shown = false;
    bool WasMaximized = false; // the window's state when full screen began
};
