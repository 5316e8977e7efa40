// TMainForm: the timeline bar, seeking, and the seek that waits for the duration.

#include "TMainForm.h"

#include "Lumocomponentutils.h"

#include <QTimer>

void TMainForm::DrawTimeline()
{
}

void TMainForm::SeekTo(double Fraction)
{
    if (Duration == 0)
        return;
    try {
        if (ClipMode && (StartTime != 0 || EndTime != 0)) {
            double Length = EndTime - StartTime;
            if (!(Length > 0))
                Length = Duration;
            WMP->setCurrentPosition(Fraction * Length + StartTime);
        } else {
            WMP->setCurrentPosition(Fraction * Duration);
        }
        double Now = 0;
        WMP->currentPosition(Now);
        Position = Now;
        if (ClipMode && StartTime != 0) {
            Position -= StartTime;
            if (!(Position >= 0))
                Position = 0;
        }
    } catch (...) {
        // A failed seek is dropped; the display is refreshed all the same.
    }
    UpdateDisplay();
}

void TMainForm::TimelineImageMouseDown(int X)
{
    SetTag(TimelinePanel, 1);
    const double Fraction = double(X) / TimelinePanel->width();
    SeekTo(Fraction);
    if (PlayState < PlayStates::Paused && !PositionTimer->isActive()) {
        PlayButtonClick();
        PendingSeek = Fraction;
        PositionTimer->start();
        SetTag(PositionTimer, 0);
    } else if (PlayState > PlayStates::Paused && PendingSeek != 0) {
        PendingSeek = 0;
        PositionTimer->stop();
    }
}

void TMainForm::TimelineImageMouseMove(int X)
{
    if (Tag(TimelinePanel) != 0)
        SeekTo(double(X) / TimelinePanel->width());
}

void TMainForm::TimelineImageMouseUp()
{
    SetTag(TimelinePanel, 0);
}

void TMainForm::PositionTimerTimer()
{
    if (Duration != 0)
        SeekTo(PendingSeek);
    if (Tag(PositionTimer) > 200 || Duration != 0) {
        PositionTimer->stop();
        PendingSeek = 0;
    }
    SetTag(PositionTimer, Tag(PositionTimer) + 1);
}
