// TMainForm: the volume slider and the mute button. The volume lives in the
// media control alone; the slider reads it back whenever it paints.

#include "TMainForm.h"

#include "HResultCheck.h"
#include "Imagecontrol.h"
#include "Lumopanel.h"
#include "Picdraw.h"
#include "Volume.h"

// A float times an integer of this size is exact in double: the products below
// are not rounded before they are truncated.
float VolumeFraction(int Volume)
{
    return static_cast<float>(Volume / 100.0);
}

int VolumeOfFraction(float Fraction)
{
    return static_cast<int>(100.0 * double(Fraction));
}

int VolumeKnobOffset(int Width, int KnobWidth, float Fraction)
{
    return static_cast<int>(double(Width - KnobWidth) * double(Fraction));
}

float VolumeAtPointer(int X, int Width, int KnobWidth)
{
    // Both operands are exact in single precision, so the division rounds the
    // exact quotient once.
    const float Fraction = float(X - KnobWidth / 2) / float(Width - KnobWidth);
    if (!(Fraction >= 0))
        return 0;
    return Fraction > 1 ? 1 : Fraction;
}

void TMainForm::DrawVolume()
{
    QImage &Slider = VolSliderImage->Picture;
    CopyRect(Slider, 0, 0, BackBitmap, VolSliderPanel->x(), VolSliderPanel->y(), Slider.width(), Slider.height());
    const float Fraction = GetVolume();
    const int Left = VolumeKnobOffset(VolSliderPanel->width(), VolTrackImage.width(), Fraction);
    DrawAlphaPicture(Slider, Left, 0, VolDragging ? VolLevelImage : VolTrackImage);
    VolSliderImage->repaint();
}

float TMainForm::GetVolume()
{
    INTFCHECK(WMP);
    int Volume = 0;
    HRCHECK(WMP->volume(Volume));
    return VolumeFraction(Volume);
}

void TMainForm::SetVolume(float Fraction)
{
    WMP->setVolume(VolumeOfFraction(Fraction));
    DrawVolume();
}

void TMainForm::VolSliderImageMouseDown(int X)
{
    VolDragging = true;
    VolSliderImageMouseMove(X);
    DrawVolume();
}

void TMainForm::VolSliderImageMouseMove(int X)
{
    if (VolDragging)
        SetVolume(VolumeAtPointer(X, VolSliderPanel->width(), VolTrackImage.width()));
}

void TMainForm::VolSliderImageMouseUp()
{
    VolDragging = false;
    DrawVolume();
}

void TMainForm::MuteButtonClick()
{
    MuteButton->SetChecked(!MuteButton->Checked());
    WMP->setMute(MuteButton->Checked());
}
