// TMainForm: the volume slider and the mute button. The volume lives in the
// media control alone; the slider reads it back whenever it paints.

#include "TMainForm.h"

#include "HResultCheck.h"
#include "Lumopanel.h"

void TMainForm::DrawVolume()
{
}

float TMainForm::GetVolume()
{
    INTFCHECK(WMP);
    int Volume = 0;
    HRCHECK(WMP->volume(Volume));
    return float(Volume) * 0.01f;
}

void TMainForm::SetVolume(float Fraction)
{
    WMP->setVolume(int(100 * Fraction));
    DrawVolume();
}

void TMainForm::VolSliderImageMouseDown(int X)
{
    VolDragging = true;
    VolSliderImageMouseMove(X);
    DrawVolume();
}

void TMainForm::VolSliderImageMouseMove(int)
{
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
