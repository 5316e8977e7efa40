#pragma once
// TMainFormAccess: the tests' one way into the main window's private components
// and state, by reference, and to the flags it keeps in Tag, by name.
//   Inside(Form).Position, Inside(Form).PlayButton->isEnabled(), Inside(Form).AutoAdvance()

#include "app/TMainForm.h"

#include <memory>

struct TMainFormAccess
{
    explicit TMainFormAccess(TMainForm &Window)
        : Form(Window), ControlPanel(Window.ControlPanel), ControlImage(Window.ControlImage),
          PlayButton(Window.PlayButton), StopButton(Window.StopButton), PauseButton(Window.PauseButton),
          PrevButton(Window.PrevButton), NextButton(Window.NextButton), WebButton(Window.WebButton),
          AboutButton(Window.AboutButton), CBoxButton(Window.CBoxButton), TimelinePanel(Window.TimelinePanel),
          TimelineImage(Window.TimelineImage), TimePanel(Window.TimePanel), TimeImage(Window.TimeImage),
          VolSliderPanel(Window.VolSliderPanel), VolSliderImage(Window.VolSliderImage),
          UpdateDisplayTimer(Window.UpdateDisplayTimer), PlayTimer(Window.PlayTimer), PopupMenu(Window.PopupMenu),
          WMPUTimer(Window.WMPUTimer), WMPP(Window.WMPP), WMP(Window.WMP), MuteButton(Window.MuteButton),
          ApplicationEvents1(Window.ApplicationEvents1), PositionTimer(Window.PositionTimer),
          BackBitmap(Window.BackBitmap), VolTrackImage(Window.VolTrackImage), VolLevelImage(Window.VolLevelImage),
          VolDragging(Window.VolDragging), AutoPlay(Window.AutoPlay), Duration(Window.Duration),
          Position(Window.Position), CurrentFile(Window.CurrentFile), CurrentVideo(Window.CurrentVideo),
          PlayState(Window.PlayState), VideoIds(Window.VideoIds), FullScreenEnabled(Window.FullScreenEnabled),
          PendingSeek(Window.PendingSeek), ClipMode(Window.ClipMode), CmdLineVideo(Window.CmdLineVideo),
          CmdLineIsId(Window.CmdLineIsId), StartTime(Window.StartTime), EndTime(Window.EndTime), AppDir(Window.AppDir),
          TimeCanvasFont(Window.TimeCanvasFont), NameCanvasFont(Window.NameCanvasFont)
    {}

    TMainForm &Form;
    QWidget *&ControlPanel;
    TImage *&ControlImage;
    TLumoPanel *&PlayButton;
    TLumoPanel *&StopButton;
    TLumoPanel *&PauseButton;
    TLumoPanel *&PrevButton;
    TLumoPanel *&NextButton;
    TLumoPanel *&WebButton;
    TLumoPanel *&AboutButton;
    TLumoPanel *&CBoxButton;
    QWidget *&TimelinePanel;
    TImage *&TimelineImage;
    QWidget *&TimePanel;
    TImage *&TimeImage;
    QWidget *&VolSliderPanel;
    TImage *&VolSliderImage;
    QTimer *&UpdateDisplayTimer;
    QTimer *&PlayTimer;
    QMenu *&PopupMenu;
    QTimer *&WMPUTimer;
    QWidget *&WMPP;
    MediaControl *&WMP;
    TLumoPanel *&MuteButton;
    TApplicationEvents *&ApplicationEvents1;
    QTimer *&PositionTimer;
    QImage &BackBitmap;
    QImage &VolTrackImage;
    QImage &VolLevelImage;
    bool &VolDragging;
    bool &AutoPlay;
    double &Duration;
    double &Position;
    QString &CurrentFile;
    QString &CurrentVideo;
    int &PlayState;
    QStringList &VideoIds;
    bool &FullScreenEnabled;
    double &PendingSeek;
    bool &ClipMode;
    QString &CmdLineVideo;
    bool &CmdLineIsId;
    double &StartTime;
    double &EndTime;
    QString &AppDir;
    QFont &TimeCanvasFont;
    QFont &NameCanvasFont;

    bool AutoAdvance() const { return Form.AutoAdvance(); }
    void SetAutoAdvance(bool On) { Form.SetAutoAdvance(On); }
    bool TimelineDragging() const { return Form.TimelineDragging(); }
    int PositionTimerTicks() const { return Form.PositionTimerTicks(); }
    bool WasShown() const { return Form.WasShown(); }
};

inline TMainFormAccess Inside(TMainForm &Form)
{
    return TMainFormAccess(Form);
}

inline TMainFormAccess Inside(const std::unique_ptr<TMainForm> &Form)
{
    return TMainFormAccess(*Form);
}
