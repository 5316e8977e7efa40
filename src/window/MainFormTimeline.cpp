// TMainForm: the timeline bar and the mouse on it; the seeking is the player's.

#include "window/TMainForm.h"

#include "controls/Picdraw.h"
#include "controls/TImage.h"
#include "player/Timeline.h"

#include <QPainter>

#include <utility>

void TMainForm::DrawTimeline()
{
    QImage &Bar = TimelineImage->Picture;
    const QSize Size = LogicalSize(Bar);
    CopyRect(Bar, 0, 0, BackBitmap, TimelinePanel->x(), TimelinePanel->y(), Size.width(), Size.height());
    const double Fraction = Playback->TimelineFraction();
    const int Right = TimelineFillEnd(TimelinePanel->width(), Fraction);
    if (Right > 2 && !Bar.isNull()) {
        QPainter Painter(&Bar);
        Painter.fillRect(QRect(QPoint(2, 2), QPoint(Right - 1, Size.height() - 2)), PanelTextColor);
    }
    DrawChapterMarks(Bar, Size);
    DrawLoop(Bar, Size);
    TimelineImage->repaint();
    const double Span = Playback->TimelineSpan();
    TimelineImage->SetAccessibleValue({Fraction * Span, 0, Span, 1});
}

void TMainForm::TimelineImageMouseDown(int X)
{
    TimelineDragging = true;
    Playback->TimelinePress(double(X) / TimelinePanel->width());
}

void TMainForm::TimelineImageMouseMove(int X)
{
    // The picture of the place follows the pointer, dragging or not: during
    // a drag it shows more places a second than the engine's keyframes can.
    ShowPreviewAt(X);
    if (TimelineDragging)
        Playback->ScrubTo(double(X) / TimelinePanel->width());
}

void TMainForm::TimelineImageMouseUp(int X)
{
    if (std::exchange(TimelineDragging, false))
        Playback->ScrubEnd(double(X) / TimelinePanel->width());
}
