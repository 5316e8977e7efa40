// TMainForm: the picture of the place under the pointer on the timeline, and
// the chapters' marks on the timeline. The pictures come from a decoder of
// their own (media/PreviewPictures.h), never from the engine that plays.

#include "window/TMainForm.h"

#include "controls/TImage.h"
#include "player/Application.h"
#include "player/Timeline.h"
#include "window/Timefuncs.h"
#include "window/TimelinePreview.h"

#include <QPainter>

namespace {

// Between the timeline's bottom and the preview's top, in logical pixels.
constexpr int PreviewGap = 4;
// A chapter's mark: a dark line between two light ones, seen on a light skin
// and on a dark one alike.
const QColor ChapterMarkEdge(255, 255, 255);
const QColor ChapterMarkCore(0, 0, 0);

} // namespace

void TMainForm::ShowPreviewAt(int X)
{
    const std::optional<Player::TimelineLook> Look = Playback->LookAt(double(X) / TimelinePanel->width());
    if (!Look || !Environment.CreatePreview) {
        HidePreview();
        return;
    }
    if (!Preview || PreviewFile != Look->File)
        MakePreview(Look->File);
    if (Preview)
        Preview->Show(Look->Media);
    PreviewBubble->SetCaption(FormatSeconds(Look->Shown, false), Look->Chapter);
    PreviewBubble->PlaceBelow(TimelinePanel->mapTo(this, QPoint(X, TimelinePanel->height() + PreviewGap)));
    PreviewBubble->raise();
    PreviewBubble->show();
}

void TMainForm::HidePreview()
{
    PreviewBubble->hide();
    PreviewBubble->ClearPicture();
    if (Preview)
        Preview->Rest();
}

void TMainForm::MakePreview(const QString &File)
{
    Preview.reset();
    PreviewFile = File;
    PreviewBubble->ClearPicture();
    const qreal Ratio = devicePixelRatioF();
    Preview = Environment.CreatePreview(File, (QSizeF(TTimelinePreview::PictureBox) * Ratio).toSize());
    if (!Preview)
        return;
    connect(Preview.get(), &PreviewPictures::PictureReady, this, [this](double Time, const VideoFrame &Picture, bool) {
        Application::Guarded([&] { PreviewPictureReady(Time, Picture); });
    });
}

void TMainForm::PreviewPictureReady(double Time, const VideoFrame &Picture)
{
    // A quick picture from before a clip window's start is no place of the clip.
    if (!PreviewBubble->isVisible() || Picture.isEmpty() || !Playback->ShowsMediaTime(Time))
        return;
    QImage Image(reinterpret_cast<const uchar *>(Picture.Pixels.constData()), Picture.Width, Picture.Height,
                 Picture.Stride, QImage::Format_RGB32);
    Image = Image.copy();
    Image.setDevicePixelRatio(devicePixelRatioF());
    PreviewBubble->SetPicture(Image);
}

void TMainForm::DrawChapterMarks(QImage &Bar, QSize Size)
{
    const double Span = Playback->TimelineSpan();
    if (Span <= 0 || Bar.isNull())
        return;
    const double Start = Playback->CurrentClip().StartPosition();
    const int Width = TimelinePanel->width();
    QPainter Painter(&Bar);
    for (const MediaChapter &Chapter : Playback->Chapters()) {
        const double Fraction = (Chapter.Time - Start) / Span;
        // The start of the bar needs no mark.
        if (!(Fraction > 0 && Fraction < 1))
            continue;
        const int Column = TimelineFillEnd(Width, Fraction) - 1;
        Painter.fillRect(QRect(Column - 1, 1, 3, Size.height() - 2), ChapterMarkEdge);
        Painter.fillRect(QRect(Column, 1, 1, Size.height() - 2), ChapterMarkCore);
    }
}
