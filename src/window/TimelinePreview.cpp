/*
 * Paints a dark child widget that holds one picture above one or two lines of text. The setters
 * store what to show and ask for a repaint; they call Fit only when the picture's logical size or
 * the number of text lines changes. Fit and paintEvent measure from the same PictureSize, font and
 * margins, so a change to the layout in one has to be made in the other.
 */
#include "window/TimelinePreview.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Border = 1;
constexpr int Gap = 3; // between the picture, the lines of text and the edges
// The picture's shape before the first one came: the usual video's.
constexpr QSize FirstShape{200, 113};

} // namespace

TTimelinePreview::TTimelinePreview(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("TimelinePreview"));
    // A look, not a control: the mouse goes through to what lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont Small = font();
    Small.setPixelSize(12);
    setFont(Small);
    hide();
    // Comes after setFont, since the height is measured with that font.
    Fit();
}

void TTimelinePreview::SetPicture(const QImage &Picture)
{
    if (Picture.isNull())
        return;
    const QSize Before = PictureSize();
    Shown = Picture;
    if (PictureSize() != Before)
        Fit();
    update();
}

void TTimelinePreview::ClearPicture()
{
    Shown = QImage();
    Fit();
    update();
}

void TTimelinePreview::SetCaption(const QString &Time, const QString &Chapter)
{
    if (Time == TimeText && Chapter == ChapterText)
        return;
    // Only a title that comes or goes changes the height; a different title takes the same one
    // line.
    const bool Lines = Chapter.isEmpty() != ChapterText.isEmpty();
    TimeText = Time;
    ChapterText = Chapter;
    if (Lines)
        Fit();
    update();
}

QSize TTimelinePreview::PictureSize() const
{
    // An image 400 by 226 at pixel ratio 2 takes 200 by 113 logical pixels.
    return Shown.isNull() ? FirstShape : (QSizeF(Shown.size()) / Shown.devicePixelRatio()).toSize();
}

void TTimelinePreview::Fit()
{
    const QSize Picture = PictureSize();
    const int Lines = ChapterText.isEmpty() ? 1 : 2;
    const int TextHeight = Lines * QFontMetrics(font()).height();
    resize(Picture.width() + 2 * Border, Picture.height() + TextHeight + Gap * 2 + 2 * Border);
}

void TTimelinePreview::PlaceBelow(QPoint At)
{
    const int Room = parentWidget() ? parentWidget()->width() : width();
    // With a parent 800 wide and a preview 202 wide, a pointer at 750 gives 649, held back to 598.
    // In a parent narrower than the preview the upper limit becomes 0, which keeps the clamp's
    // bounds in order.
    const int Left = std::clamp(At.x() - width() / 2, 0, std::max(0, Room - width()));
    move(Left, At.y());
}

void TTimelinePreview::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.fillRect(rect(), QColor(16, 16, 16));
    Painter.setPen(QColor(200, 200, 200));
    // A one-pixel outline reaches one pixel past its rectangle at the right and bottom.
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QSize Picture = PictureSize();
    const QRect Place(QPoint(Border, Border), Picture);
    if (Shown.isNull())
        Painter.fillRect(Place, Qt::black);
    else
        Painter.drawImage(Place, Shown);
    Painter.setPen(Qt::white);
    const int LineHeight = QFontMetrics(font()).height();
    QRect Line(Border + Gap, Place.bottom() + 1 + Gap, Picture.width() - 2 * Gap, LineHeight);
    Painter.drawText(Line, Qt::AlignHCenter | Qt::AlignVCenter, TimeText);
    if (!ChapterText.isEmpty()) {
        Line.translate(0, LineHeight);
        const QString Title = QFontMetrics(font()).elidedText(ChapterText, Qt::ElideRight, Line.width());
        Painter.drawText(Line, Qt::AlignHCenter | Qt::AlignVCenter, Title);
    }
}
