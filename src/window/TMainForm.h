#pragma once
// TMainForm: the player's one main window. The control panel across the top is
// drawn from the skin; the media control's video fills the rest. Playback is
// the Player's (src/player): each handler below forwards to it, and the panel
// repaints from its status whenever it changes. docs/ARCHITECTURE.md maps every
// field, timer and flag of the player to where it lives. The components are
// private; tests reach them through TMainFormAccess (tests/support).

#include "controls/Picdraw.h"
#include "controls/VideoInput.h"
#include "media/MediaControl.h"
#include "media/PreviewPictures.h"
#include "player/Player.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>

class QMenu;
class QAction;
class QKeySequence;
class QTimer;
class QHBoxLayout;
class QVBoxLayout;
class TTranscriptPanel;
class TTimelinePreview;
class QUrl;
class TApplicationEvents;
class TImage;
class TLumoPanel;
class ProfileFile;
class TMainForm;
struct SkinButton;

// What the window needs from the process that starts it: the package, the
// engine, and the services it uses without knowing them (the secondary windows
// live above it). Tests give their own.
struct StartupEnvironment
{
    QString AppDir;         // the executable's folder, with a trailing '/'
    QString ExeFileName;    // the executable's file name, e.g. "tovi"
    QStringList Parameters; // the command-line words, without the program path
    QStringList Files;      // files to play as they are, in place of the package's videos
    QString MemoryFolder;   // where the player remembers what was watched; empty: nowhere
    std::function<MediaControl *(QWidget *Parent)> CreateMediaControl;
    // Makes the pictures the timeline shows of the place under the pointer;
    // none: the timeline shows no pictures.
    PreviewMaker CreatePreview;
    // Ends the process at once with the given exit code.
    std::function<void(int ExitCode)> Terminate;
    // Called as the close begins: the process ends with the given exit code
    // a short while later, should the engine's teardown never return.
    std::function<void(int ExitCode)> ArmExitDeadline;
    // Offers the player to the desktop once its settings are read, before the
    // splash holds start-up: a later start finds it there and hands it its link.
    std::function<void(TMainForm &Form)> Announce;
    // Shows the package's splash modally, when it has one for some time.
    std::function<void(const QString &AppDir, const QString &SettingsFile)> ShowSplash;
    // Gives Root and its child controls their hints from the settings.
    std::function<void(QWidget *Root, const ProfileFile &Settings)> LoadHints;
    // Shows the About window modally above Over; nothing before it is made.
    std::function<void(QWidget *Over)> ShowAbout;
    // Hands an address to the user's browser or mail program.
    std::function<bool(const QUrl &Address)> OpenWebAddress;
    // Asks the user for video files to play, over Over; none when cancelled.
    std::function<QStringList(QWidget *Over)> ChooseFiles;
    // Opens a tovi: link dropped on the window, as the desktop would.
    std::function<void(const QString &Link)> OpenLink;
};

class TMainForm : public QWidget
{
    Q_OBJECT
public:
    explicit TMainForm(const StartupEnvironment &Environment, QWidget *Parent = nullptr);
    ~TMainForm() override;

    // The playback this window shows and drives.
    Player &Core() { return *Playback; }
    const Player &Core() const { return *Playback; }
    // The mouse and keys on the video surface, as the window hears them.
    VideoInput &VideoSurfaceInput() { return *SurfaceInput; }

    // The colour of everything drawn on the panel: text and the timeline fill.
    static inline const QColor PanelTextColor = QColor(20, 255, 20);
    // The A-B loop's ends and span on the timeline.
    static inline const QColor LoopColor = QColor(255, 190, 0);

    // Start-up and close: TMainForm.cpp.
    void FormCreate();
    void FormShow();
    void FormClose();
    QString SettingsFileName() const { return Playback->SettingsFileName(); }
    // The names of the window and its controls, which [Hints] gives hints to.
    static QStringList ControlNames();

    // The buttons and the video menu: MainFormButtons.cpp.
    void PlayButtonClick();
    void PauseButtonClick();
    void StopButtonClick();
    void NextButtonClick();
    void PrevButtonClick();
    void MuteButtonClick();
    void CBoxButtonClick();
    void PopupMenuPopup();
    void VideoMenuItemClick(QAction *Item);
    void WebButtonClick();
    void AboutButtonClick();
    void ShowSplash();

    // Skin, layout and the panel's repaint from the player: MainFormSkin.cpp.
    void LoadSkin();
    QSize FormCanResize(QSize Requested) const;
    void FormResize();
    void LayoutControlPanel(bool Refresh);
    // Draws the panel again for the device pixel ratio of the window's screen,
    // when it is not the one the panel was drawn for.
    void ApplyScreenRatio();
    void DrawVideoName(bool Refresh);
    // The panel as the player's status says: buttons, name, time, timeline, volume.
    void ShowPlayerStatus();
    void UpdateButtonStates();

    // Timeline: MainFormTimeline.cpp.
    void DrawTimeline();
    void TimelineImageMouseDown(int X);
    void TimelineImageMouseMove(int X);
    void TimelineImageMouseUp(int X);
    // The picture of the place under the pointer, and the chapters' marks on
    // the timeline: MainFormPreview.cpp.
    void ShowPreviewAt(int X);
    void HidePreview();

    // Time readout: MainFormTime.cpp.
    void DrawTime();

    // Volume slider: MainFormVolume.cpp. DrawVolume reads the volume through
    // the player's checked read; DrawVolumeAt draws a fraction already read.
    void DrawVolume();
    void DrawVolumeAt(float Fraction);
    void VolSliderImageMouseDown(int X);
    void VolSliderImageMouseMove(int X);
    void VolSliderImageMouseUp();

    // Full screen, keys, the mouse on the video, and the video's redraw after
    // a resize: MainFormKeys.cpp.
    void FormKeyDown(int Key);
    void FormKeyUp(int Key);
    void WMPKeyDown(int Key);
    void WMPKeyUp(int Key);
    void WMPDoubleClick();
    void WMP_Click();
    void WMPUTimerTimer();
    void ApplicationEvents1Message(QEvent *Message);
    // Shows the video alone on the whole screen, or the window as it was.
    void PresentFullScreen(bool On);

    // Files and links from outside, and the keys that close: MainFormFiles.cpp.
    // Ctrl+O: asks for files and plays them as they are.
    void OpenFileDialog();
    // Plays what was dropped: local files as they are, else a tovi: link.
    void OpenDropped(const QList<QUrl> &Urls);
    // The title and the package's own buttons, as the player plays a package
    // or files of the user's.
    void ShowPlayedFiles();
    // What a menu may offer as well: open files (Ctrl+O), close (Ctrl+Q, Ctrl+W).
    QAction *OpenFilesAction() const { return OpenAction; }
    QAction *CloseWindowAction() const { return CloseAction; }
    // The transcript beside the video: MainFormTranscript.cpp. T shows and
    // hides it, Ctrl+F (FindAction) searches it.
    void ToggleTranscript();
    void SetTranscriptShown(bool On);
    bool TranscriptShown() const;
    void FindInTranscript();
    QAction *FindInTranscriptAction() const { return FindAction; }
    // The transcript as the player's lines and place say, while it shows.
    void ShowTranscript();
    // Beside the video, or over its right side in full screen.
    void PlaceTranscript();
    // The keys go back to the video surface, where the player's keys act.
    void GiveKeysToVideo();
    // The menu on the video and the wheel on the timeline: MainFormMenu.cpp.
    // VideoMenuPopup fills the menu from the player and shows it at Where
    // (global); each item names its key.
    void VideoMenuPopup(const QPoint &Where);
    void FillVideoMenu();
    // The loop, going to a time, the frame, the link and the memory's items.
    void AddLearnerTools(QMenu *Menu);
    // The wheel turned over the timeline by Eighths of a degree (120 a notch).
    void TimelineImageWheel(int Eighths);
    // The same over the volume slider: the volume moves as Up and Down move it.
    void VolSliderImageWheel(int Eighths);

    // The learner's tools that leave the player: MainFormMemory.cpp.
    // Ctrl+Shift+C: a tovi: link to this moment on the clipboard, as text and
    // as a link; nothing for a file of the user's.
    void CopyMomentLink();
    // Ctrl+G: asks for a time and goes there; an entry that is no time, or
    // one past the end, is asked again with what is expected.
    void AskGoToTime();
    // S: the frame on screen, at the video's own size, on the clipboard.
    void CopyFrame();
    QAction *MomentLinkAction() const { return LinkAction; }
    QAction *GoToTimeAction() const { return GoToAction; }

protected:
    // TMainForm.cpp: each runs its handler under the standard error report.
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void keyReleaseEvent(QKeyEvent *Event) override;
    // MainFormFiles.cpp.
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
    // The wheel on the timeline: MainFormMenu.cpp.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    friend struct TMainFormAccess;

    // TMainForm.cpp: the components, made as the window's layout lists them.
    struct ButtonEntry;
    struct ImagePanelEntry;
    static std::span<const ButtonEntry> Buttons();
    static std::span<const ImagePanelEntry> ImagePanels();
    TLumoPanel *MakeButton(const ButtonEntry &Entry);
    // The button the skin's entry is for.
    TLumoPanel *ButtonOf(const SkinButton &Skin) const;
    // MainFormSkin.cpp: the skin's pictures and places; a picture that cannot
    // be loaded is noted in Missing.
    QString SkinFile(const char *Name) const;
    void LoadSkinBackground(QStringList &Missing);
    void LoadSkinPanels(QStringList &Missing);
    void CreateComponents();
    void CreateControlPanel(QVBoxLayout *Layout);
    void CreateVideoArea(QVBoxLayout *Layout); // the engine's video and the mouse and keys on it
    void CreateTranscript(QHBoxLayout *Row);
    void WireEvents();
    // MainFormFiles.cpp: the actions for files and closing, and drops.
    void CreateFileActions();
    // MainFormMemory.cpp: the actions of the learner's tools, and the loop
    // drawn over the timeline.
    void CreateMemoryActions();
    QAction *AddWindowAction(const QString &Name, const QString &Text, const QKeySequence &Keys,
                             void (TMainForm::*Run)());
    void DrawLoop(QImage &Bar, QSize Size);
    // MainFormPreview.cpp: the decoder of the pictures for File, and what
    // comes of it.
    void MakePreview(const QString &File);
    void PreviewPictureReady(double Time, const VideoFrame &Picture);
    void DrawChapterMarks(QImage &Bar, QSize Size);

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
    QMenu *PopupMenu = nullptr;
    QTimer *WMPUTimer = nullptr;
    QWidget *VideoRow = nullptr; // the video and, at its right, the transcript
    QWidget *WMPP = nullptr;
    TTranscriptPanel *Transcript = nullptr;
    TTimelinePreview *PreviewBubble = nullptr; // over the video, below the timeline
    QAction *FindAction = nullptr;
    MediaControl *WMP = nullptr;
    VideoInput *SurfaceInput = nullptr; // the mouse and keys on the video
    TLumoPanel *MuteButton = nullptr;
    TApplicationEvents *ApplicationEvents1 = nullptr;
    Player *Playback = nullptr;
    QAction *OpenAction = nullptr;
    QAction *CloseAction = nullptr;
    QAction *LinkAction = nullptr;
    QAction *GoToAction = nullptr;

    // The panel's pictures.
    QImage BackBitmap;    // the unstretched panel background, source of every background copy
    QImage VolTrackImage; // volume knob at rest (with alpha); null when missing
    QImage VolLevelImage; // volume knob while dragged
    // The three above as decoded, with their high-resolution variants; the
    // images above are these at the window's device pixel ratio.
    TScalablePicture BackPicture;
    TScalablePicture VolTrackPicture;
    TScalablePicture VolLevelPicture;
    // The canvas fonts of the time readout and of the panel image (video name).
    QFont TimeCanvasFont;
    QFont NameCanvasFont;

    // The mouse's gestures on the panel.
    bool VolDragging = false;
    bool TimelineDragging = false;
    // What the panel shows now, so that a repaint draws only what changed.
    QString NameShown;
    int VolumeShown = -1;
    bool FilesShown = false; // the panel shows files of the user's, not a package

    StartupEnvironment Environment;
    bool Shown = false;        // the first showing has happened
    bool WasMaximized = false; // the window's state when full screen began

    // The menu on the video, filled as it opens, and the part of a wheel notch
    // turned but not yet used (fine-grained wheels and touchpads).
    QMenu *VideoMenu = nullptr;
    int WheelRest = 0;

    // The pictures along the timeline: made when the pointer first comes onto
    // the timeline of a file, for that file.
    std::unique_ptr<PreviewPictures> Preview;
    QString PreviewFile;
    int VolumeWheelRest = 0;
};
