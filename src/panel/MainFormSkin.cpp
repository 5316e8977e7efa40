// TMainForm: the control panel's skin, its layout when the window is resized, the
// video-name box and the availability of the transport buttons.

#include "TMainForm.h"

#include "Lumopanel.h"

#include <QTimer>

void TMainForm::LoadSkin()
{
}

QSize TMainForm::FormCanResize(QSize Requested) const
{
    return Requested.expandedTo(QSize(804, 500));
}

void TMainForm::FormResize()
{
    LayoutControlPanel(true);
    // Restarted at every step of a resize, so it fires once the size has settled.
    WMPUTimer->stop();
    WMPUTimer->start();
}

void TMainForm::LayoutControlPanel(bool)
{
}

void TMainForm::DrawVideoName(bool)
{
}

void TMainForm::UpdateButtonStates()
{
    const int Index = CurrentVideo.isEmpty() ? 0 : CatalogueIndexOf(CurrentVideo);
    const int Count = VideoIds.size();
    for (TLumoPanel *Button : {PlayButton, PauseButton, StopButton}) {
        Button->setEnabled(Count > 0);
        Button->repaint();
    }
    NextButton->setEnabled(Count > 0 && Index < Count - 1 && !ClipMode);
    PrevButton->setEnabled(Count > 0 && Index > 0 && !ClipMode);
    NextButton->repaint();
    PrevButton->repaint();
}
