// TMainForm: the volume slider. The volume lives in the engine alone; the
// slider reads it back from the player whenever it paints.

#include "window/TMainForm.h"

#include "controls/Picdraw.h"
#include "controls/TImage.h"
#include "player/Volume.h"

void TMainForm::DrawVolume()
{
    DrawVolumeAt(Playback->GetVolume());
}

void TMainForm::DrawVolumeAt(float Fraction)
{
    QImage &Slider = VolSliderImage->Picture;
    const QSize Size = LogicalSize(Slider);
    CopyRect(Slider, 0, 0, BackBitmap, VolSliderPanel->x(), VolSliderPanel->y(), Size.width(), Size.height());
    const int Left = VolumeKnobOffset(VolSliderPanel->width(), LogicalSize(VolTrackImage).width(), Fraction);
    // The knob has another picture during a drag, so the press and release handlers redraw after
    // changing VolDragging.
    DrawAlphaPicture(Slider, Left, 0, VolDragging ? VolLevelImage : VolTrackImage);
    VolSliderImage->repaint();
    // Told in whole percent: a fraction of 0.254 becomes 25.
    VolSliderImage->SetAccessibleValue({double(qRound(Fraction * 100)), 0, 100, 5});
}

void TMainForm::VolSliderImageMouseDown(int X)
{
    VolDragging = true;
    // The flag has to be set before this call, since the move handler ignores movement outside a
    // drag. A plain click therefore already sets the volume at that spot.
    VolSliderImageMouseMove(X);
    DrawVolume();
}

void TMainForm::VolSliderImageMouseMove(int X)
{
    if (VolDragging)
        Playback->SetVolume(VolumeAtPointer(X, VolSliderPanel->width(), LogicalSize(VolTrackImage).width()));
}

void TMainForm::VolSliderImageMouseUp()
{
    VolDragging = false;
    DrawVolume();
}
