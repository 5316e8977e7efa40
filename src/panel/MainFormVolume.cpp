// TMainForm: the volume slider and the mute button. The volume lives in the
// media control alone; the slider reads it back whenever it paints.

#include "app/TMainForm.h"

#include "app/HResultCheck.h"
#include "controls/Lumopanel.h"
#include "controls/Picdraw.h"
#include "controls/TImage.h"
#include "panel/Volume.h"

#include <algorithm>

void TMainForm::DrawVolume()
{
    QImage &Slider = VolSliderImage->Picture;
    const QSize Size = LogicalSize(Slider);
    CopyRect(Slider, 0, 0, BackBitmap, VolSliderPanel->x(), VolSliderPanel->y(), Size.width(), Size.height());
    const float Fraction = GetVolume();
    const int Left = VolumeKnobOffset(VolSliderPanel->width(), LogicalSize(VolTrackImage).width(), Fraction);
    DrawAlphaPicture(Slider, Left, 0, VolDragging ? VolLevelImage : VolTrackImage);
    VolSliderImage->repaint();
    VolSliderImage->SetAccessibleValue({double(qRound(Fraction * 100)), 0, 100, 5});
    emit DisplayUpdated();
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
        SetVolume(VolumeAtPointer(X, VolSliderPanel->width(), LogicalSize(VolTrackImage).width()));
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

void TMainForm::StepVolume(int Percent)
{
    // From the engine's whole percent: the fraction GetVolume gives may stand
    // just below it.
    INTFCHECK(WMP);
    int Volume = 0;
    HRCHECK(WMP->volume(Volume));
    SetVolume(FractionOfVolume(std::clamp(Volume + Percent, 0, 100)));
}
