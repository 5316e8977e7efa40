/*
 * Binds references to the window's own members, so a test reads and writes the live window and not
 * a copy. Inside makes such a view on the spot from a form or its owning pointer; the view owns
 * nothing and is valid only while the window lives.
 */
#pragma once
// TMainFormAccess: the tests' one way into the main window's private
// components, by reference. The player it shows is seen through its public
// face (Form->Core()).
//   Inside(Form).PlayButton->isEnabled(), Inside(Form).TimelineImage->Picture

#include "window/TMainForm.h"

#include <memory>

struct TMainFormAccess
{
    // A reference member has to be bound here, so a component added to the struct needs both a
    // field below and an entry in this list. The private names are reachable only because the
    // struct has the access its name is given in TMainForm.
    explicit TMainFormAccess(TMainForm &Window)
        : Form(Window), ControlPanel(Window.ControlPanel), ControlImage(Window.ControlImage),
          PlayButton(Window.PlayButton), StopButton(Window.StopButton), PauseButton(Window.PauseButton),
          PrevButton(Window.PrevButton), NextButton(Window.NextButton), WebButton(Window.WebButton),
          AboutButton(Window.AboutButton), CBoxButton(Window.CBoxButton), TimelinePanel(Window.TimelinePanel),
          TimelineImage(Window.TimelineImage), TimePanel(Window.TimePanel), TimeImage(Window.TimeImage),
          VolSliderPanel(Window.VolSliderPanel), VolSliderImage(Window.VolSliderImage), PopupMenu(Window.PopupMenu),
          WMPUTimer(Window.WMPUTimer), WMPP(Window.WMPP), WMP(Window.WMP), MuteButton(Window.MuteButton),
          ApplicationEvents1(Window.ApplicationEvents1), BackBitmap(Window.BackBitmap),
          VolTrackImage(Window.VolTrackImage), VolLevelImage(Window.VolLevelImage), VolDragging(Window.VolDragging),
          TimelineDragging(Window.TimelineDragging), TimeCanvasFont(Window.TimeCanvasFont),
          NameCanvasFont(Window.NameCanvasFont), Shown(Window.Shown), VideoRow(Window.VideoRow),
          Transcript(Window.Transcript)
    {}

    TMainForm &Form;
    // A reference to the pointer, not a copy of it: if the window later assigns another widget, or
    // sets it to null, a view made earlier sees that too.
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
    QMenu *&PopupMenu;
    QTimer *&WMPUTimer;
    QWidget *&WMPP;
    MediaControl *&WMP;
    TLumoPanel *&MuteButton;
    TApplicationEvents *&ApplicationEvents1;
    QImage &BackBitmap;
    QImage &VolTrackImage;
    QImage &VolLevelImage;
    // Assigning through this changes the window's own flag, so a test can put the window into a
    // state as well as read it.
    bool &VolDragging;
    bool &TimelineDragging;
    QFont &TimeCanvasFont;
    QFont &NameCanvasFont;
    bool &Shown;
    QWidget *&VideoRow;
    TTranscriptPanel *&Transcript;
};

inline TMainFormAccess Inside(TMainForm &Form)
{
    return TMainFormAccess(Form);
}

// Dereferences at once, so the pointer must hold a window; ownership stays with the caller.
inline TMainFormAccess Inside(const std::unique_ptr<TMainForm> &Form)
{
    return TMainFormAccess(*Form);
}
