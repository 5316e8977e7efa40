// Player: the volume, the mute and the wish for full screen. The volume lives
// in the engine alone; the mute is the player's, written to every video opened.

#include "player/Player.h"

#include "player/HResultCheck.h"
#include "player/Volume.h"

#include <algorithm>

float Player::GetVolume()
{
    INTFCHECK(WMP);
    int Volume = 0;
    HRCHECK(WMP->volume(Volume));
    return VolumeFraction(Volume);
}

void Player::SetVolume(float Fraction)
{
    if (WMP)
        WMP->setVolume(VolumeOfFraction(Fraction));
    emit Changed();
}

void Player::StepVolume(int Percent)
{
    // From the engine's whole percent: the fraction GetVolume gives may stand
    // just below it.
    INTFCHECK(WMP);
    int Volume = 0;
    HRCHECK(WMP->volume(Volume));
    const int Now = std::clamp(Volume + Percent, 0, 100);
    SetVolume(FractionOfVolume(Now));
    Notice(tr("Volume %1%").arg(Now));
}

void Player::ToggleMute()
{
    Mute = !Mute;
    if (WMP)
        WMP->setMute(Mute);
    emit Changed();
}

// The engine presents full screen through the window that shows it; the
// video draws itself anew at its new size, and nothing plays or pauses for it.
void Player::ToggleFullScreen(bool On)
{
    if (!FullScreenEnabled || !WMP)
        return;
    try {
        WMP->setFullScreen(On);
    } catch (...) {
        // Errors of the media control are dropped here.
    }
    emit Changed();
}

void Player::SwitchFullScreen()
{
    if (!WMP)
        return;
    bool On = false;
    WMP->fullScreen(On);
    ToggleFullScreen(!On);
}
