// TMainForm: the timeline bar, seeking, and the seek that waits for the duration.

#include "app/TMainForm.h"

#include "controls/Lumocomponentutils.h"
#include "controls/Picdraw.h"
#include "controls/TImage.h"
#include "panel/Timeline.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

void TMainForm::DrawTimeline()
{
    QImage &Bar = TimelineImage->Picture;
    const QSize Size = LogicalSize(Bar);
    CopyRect(Bar, 0, 0, BackBitmap, TimelinePanel->x(), TimelinePanel->y(), Size.width(), Size.height());
    const double Fraction = TimelineFraction(PendingSeek, Position, Duration, ClipMode, StartTime, EndTime);
    const int Right = TimelineFillEnd(TimelinePanel->width(), Fraction);
    if (Right > 2 && !Bar.isNull()) {
        QPainter Painter(&Bar);
        Painter.fillRect(QRect(QPoint(2, 2), QPoint(Right - 1, Size.height() - 2)), PanelTextColor);
    }
    TimelineImage->repaint();
    const double Span = TimelineSpan(Duration, ClipMode, StartTime, EndTime);
    TimelineImage->SetAccessibleValue({Fraction * Span, 0, Span, 1});
}

void TMainForm::SeekTo(double Fraction)
{
    if (Duration == 0)
        return;
    try {
        const double Span = TimelineSpan(Duration, ClipMode, StartTime, EndTime);
        WMP->setCurrentPosition(Fraction * Span + ClipStartPosition());
        double Now = 0;
        WMP->currentPosition(Now);
        Position = Now;
        // Time into the clip, never below 0: an engine may read a position
        // written before the start (a drag past the bar's left end) back as it
        // was until its file has loaded.
        if (ClipMode) {
            Position -= StartTime;
            if (!(Position >= 0))
                Position = 0;
        }
        emit Seeked();
    } catch (...) {
        // A failed seek is dropped; the display is refreshed all the same.
    }
    UpdateDisplay();
}

void TMainForm::TimelineImageMouseDown(int X)
{
    SetTimelineDragging(true);
    TimelinePress(double(X) / TimelinePanel->width());
}

void TMainForm::TimelinePressAt(double Seconds)
{
    const double Span = TimelineSpan(Duration, ClipMode, StartTime, EndTime);
    if (Span > 0)
        TimelinePress(Seconds / Span);
}

void TMainForm::TimelinePress(double Fraction)
{
    SeekTo(Fraction);
    if (PlayState < PlayStates::Paused && !PositionTimer->isActive()) {
        PlayButtonClick();
        PendingSeek = Fraction;
        PositionTimer->start();
        SetPositionTimerTicks(0);
    } else if (PlayState > PlayStates::Paused && PendingSeek != 0) {
        PendingSeek = 0;
        PositionTimer->stop();
    }
}

void TMainForm::TimelineImageMouseMove(int X)
{
    if (TimelineDragging())
        SeekTo(double(X) / TimelinePanel->width());
}

void TMainForm::TimelineImageMouseUp()
{
    SetTimelineDragging(false);
}

void TMainForm::PositionTimerTimer()
{
    if (Duration != 0)
        SeekTo(PendingSeek);
    if (PositionTimerTicks() > 200 || Duration != 0) {
        PositionTimer->stop();
        PendingSeek = 0;
    }
    SetPositionTimerTicks(PositionTimerTicks() + 1);
}
