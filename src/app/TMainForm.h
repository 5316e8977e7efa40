#pragma once
// TMainForm: the player's one main window. The control panel across the top is
// drawn from the skin; the media control's video fills the rest. Its operations
// are spread over src/app (start-up, settings, catalogue, playback, services) and
// src/panel (skin and layout, timeline, time readout, volume, keys), one file per
// concern; the state below is shared by all of them.

#include "MediaControl.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

class QMenu;
class QAction;
class QTimer;
class TApplicationEvents;
class TImage;
class TLumoPanel;
class ProfileFile;

// What the window needs from the process that starts it; tests give their own.
struct StartupEnvironment
{
    QString AppDir;          // the executable's folder, with a trailing '/'
    QString ExeFileName;     // the executable's file name, e.g. "tovi"
    QStringList Parameters;  // the command-line words, without the program path
    std::function<MediaControl *(QWidget *Parent)> CreateMediaControl;
    // Ends the process at once with the given exit code.
    std::function<void(int ExitCode)> Terminate;
};

class TMainForm : public QWidget
{
    Q_OBJECT
public:
    explicit TMainForm(const StartupEnvironment &Environment, QWidget *Parent = nullptr);
    ~TMainForm() override;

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
    QImage BackBitmap;      // the unstretched panel background, source of every background copy
    QImage VolTrackImage;   // volume knob at rest (with alpha); null when missing
    QImage VolLevelImage;   // volume knob while dragged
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

    // The colour of everything drawn on the panel: text and the timeline fill.
    static inline const QColor PanelTextColor = QColor(20, 255, 20);

    // Start-up and close.
    void FormCreate();
    void FormShow();
    void FormClose();

    // Settings and command line.
    QString SettingsFileName() const;
    void LoadSettings(QStringList &Ids);
    QString VideoFileOf(const QString &Id);

    // Catalogue and navigation.
    void OpenVideo(QString Name, int StartOffset, bool IsId);
    void PlayNextVideo();
    void PlayPrevVideo();
    void VideoMenuItemClick(QAction *Item);
    void NextButtonClick();
    void PrevButtonClick();
    void CBoxButtonClick();
    void PopupMenuPopup();
    void PlayTimerTimer();
    int CatalogueIndexOf(const QString &Id) const;

    // Playback and the clip window.
    void WMPPlayStateChange(int NewState);
    void PlayButtonClick();
    void PauseButtonClick();
    void StopButtonClick();
    void UpdateDisplay();
    void PollPlayback();
    void UpdateDisplayTimerTimer();

    // Codec check, web site and About.
    int CheckCodec();
    void WebButtonClick();
    void AboutButtonClick();

    // Skin and layout.
    void LoadSkin();
    QSize FormCanResize(QSize Requested) const;
    void FormResize();
    void LayoutControlPanel(bool Refresh);
    void DrawVideoName(bool Refresh);
    void UpdateButtonStates();
    // Next and Prev are available from the catalogue place Index, never in
    // clip mode; both are repainted.
    void SetNextPrevEnabled(int Index);

    // Timeline and seeking.
    void DrawTimeline();
    void SeekTo(double Fraction);
    void TimelineImageMouseDown(int X);
    void TimelineImageMouseMove(int X);
    void TimelineImageMouseUp();
    void PositionTimerTimer();

    // Time readout.
    void DrawTime();

    // Volume and mute.
    void DrawVolume();
    float GetVolume();
    void SetVolume(float Fraction);
    void VolSliderImageMouseDown(int X);
    void VolSliderImageMouseMove(int X);
    void VolSliderImageMouseUp();
    void MuteButtonClick();

    // Full screen, keys and mouse.
    void FormKeyDown(int Key);
    void FormKeyUp(int Key);
    void WMPKeyDown(int Key);
    void WMPKeyUp(int Key);
    void WMPDoubleClick();
    void WMP_Click();
    void ToggleFullScreen(bool On);
    void WMPUTimerTimer();
    void ApplicationEvents1Message(QEvent *Message);
    // Shows the video alone on the whole screen, or the window as it was.
    void PresentFullScreen(bool On);

    // Splash.
    void ShowSplash();

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void keyReleaseEvent(QKeyEvent *Event) override;

private:
    void CreateComponents();
    void WireEvents();
    void ConstructorBody();

    StartupEnvironment Environment;
    bool Shown = false;
    bool WasMaximized = false;  // the window's state when full screen began
};
