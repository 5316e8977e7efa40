/*
 * Converts between slider positions and pixels, and composes and paints the control from its
 * pictures. The setters go from FPosition to FSliderOffset through SliderOffsetOf, while Drag goes
 * the other way, from the pointer to an offset with KnobOffsetAt and from there to a position with
 * SliderPositionOf. Resize keeps the finished track in FTrack, and paintEvent copies it to FBuffer
 * and draws the knob over the copy. Loaded, run on the Polish event, selects the idle track and
 * knob. Methods that change what is shown only ask for a repaint with update.
 */
#include "controls/Lumoslider.h"

#include "controls/Lumoaccessible.h"
#include "controls/Lumocomponentutils.h"
#include "controls/PicUtils.h"
#include "controls/Picdraw.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

// Positions may span the whole int range, so the products are taken in 64 bits
// and the result brought back into int.
int ToInt(qint64 Value)
{
    return static_cast<int>(
        std::clamp<qint64>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int SliderOffsetOf(int Position, int MinPosition, int MaxPosition, int SlideSpace)
{
    const qint64 Range = qint64(MaxPosition) - MinPosition;
    // Guards the division below; an empty or reversed range puts the knob at the start.
    if (Range <= 0)
        return 0;
    // Multiplying before dividing keeps the precision: position 25 of 0 to 100 on a travel of 190
    // gives 4750 / 100, so 47.
    return ToInt((qint64(Position) - MinPosition) * SlideSpace / Range);
}

int KnobOffsetAt(int Pointer, int Margin, int KnobSize, int SlideSpace)
{
    // With the pointer at 60, a margin of 4 and a knob of 15, the offset is 60 - 4 - 7 = 49.
    qint64 Offset = qint64(Pointer) - Margin - KnobSize / 2;
    if (Offset < 0)
        Offset = 0;
    if (Offset > SlideSpace)
        Offset = SlideSpace;
    return ToInt(Offset);
}

int SliderPositionOf(int Offset, int MinPosition, int MaxPosition, int SlideSpace, int Current)
{
    if (SlideSpace == 0)
        return Current;
    // Truncation makes this an inexact inverse of SliderOffsetOf: offset 47 on a travel of 190
    // over 0 to 100 gives 4700 / 190 = 24, although position 25 is drawn at 47.
    return ToInt((qint64(MaxPosition) - MinPosition) * Offset / SlideSpace + MinPosition);
}

QList<int> TrackTileStarts(int Start, int Gap, int TileSize)
{
    QList<int> Starts;
    // A tile without length would never advance the loop below.
    if (TileSize <= 0)
        return Starts;
    // Counted in 64 bits so that the last step cannot overflow. A gap of zero or less, where the
    // end pictures meet or overlap, gives no tiles.
    for (qint64 Covered = 0; Covered < Gap; Covered += TileSize)
        Starts.append(static_cast<int>(Start + Covered));
    return Starts;
}

void ComposeTrack(QImage &Track, const QImage &First, const QImage &Middle, const QImage &Last, bool Horizontal)
{
    const QSize TrackSize = LogicalSize(Track);
    const int Length = Horizontal ? TrackSize.width() : TrackSize.height();
    const int Across = Horizontal ? TrackSize.height() : TrackSize.width();
    auto LengthOf = [Horizontal](const QImage &Picture) {
        return Horizontal ? LogicalSize(Picture).width() : LogicalSize(Picture).height();
    };
    // One copy of a picture along the track at Along, Size pixels long.
    auto Place = [&](const QImage &Picture, int Along, int Size) {
        if (Horizontal)
            CopyRect(Track, Along, 0, Picture, 0, 0, Size, Across);
        else
            CopyRect(Track, 0, Along, Picture, 0, 0, Across, Size);
    };
    const int FirstSize = LengthOf(First);
    const int LastSize = LengthOf(Last);
    const int Gap = Length - FirstSize - LastSize;
    if (FirstSize != 0)
        Place(First, 0, FirstSize);
    if (Gap != 0)
        for (const int Start : TrackTileStarts(FirstSize, Gap, LengthOf(Middle)))
            Place(Middle, Start, LengthOf(Middle));
    // Placed after the tiles so that it covers what the final one draws past the gap: with First
    // 10 long, a gap of 100 and tiles of 40, the tiles start at 10, 50 and 90, the third runs to
    // 130, and Last starts at 110.
    if (LastSize != 0)
        Place(Last, Length - LastSize, LastSize);
}

TLumoSlider::TLumoSlider(QWidget *Parent) : QWidget(Parent)
{
    // The track covers the whole control, so nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves must arrive without a button held too, because mouseMoveEvent also switches to the
    // hover track.
    setMouseTracking(true);
    InstallLumoAccessibility();
}

TLumoSlider::~TLumoSlider() = default;

// A missing file makes LoadImageToPicture throw, but one that exists and cannot be decoded leaves
// a null picture, so the drawing code tests for null. The result tells the caller whether to
// refresh.
bool TLumoSlider::LoadPicture(TPicture Index, const QString &Path)
{
    return SetPictureProperty(FPaths[Index], Path, [&] { LoadImageToPicture(FPictures[Index], Path); });
}

void TLumoSlider::LoadEndPicture(TPicture Index, const QString &Path)
{
    const bool Changed = SetPictureProperty(
        FPaths[Index], Path,
        [&] {
            LoadImageToPicture(FPictures[Index], Path);
            // Part of the load step, so the track already contains the new end when the repaint is
            // requested.
            Resize();
        },
        true);
    if (Changed)
        update();
}

void TLumoSlider::SetPicBackgroundLeft(const QString &Path)
{
    LoadEndPicture(SliderLeft, Path);
}
void TLumoSlider::SetPicBackgroundRight(const QString &Path)
{
    LoadEndPicture(SliderRight, Path);
}

void TLumoSlider::SetPicBackgroundIdle(const QString &Path)
{
    if (!LoadPicture(SliderBackIdle, Path))
        return;
    // This travel stands only while no middle picture is in use, as before Loaded; otherwise
    // Resize replaces it with one taken from the control's own size.
    SlideSpaceFromMiddle();
    Resize();
    update();
}

void TLumoSlider::SetPicBackgroundMouseMove(const QString &Path)
{
    if (LoadPicture(SliderBackMouseMove, Path))
        update();
}

void TLumoSlider::SetPicSliderIdle(const QString &Path)
{
    if (!LoadPicture(SliderKnobIdle, Path))
        return;
    // The idle picture alone sets the knob's size for centring and travel; the held picture does
    // not change it.
    FSliderWidth = FPictures[SliderKnobIdle].width();
    FSliderHeight = FPictures[SliderKnobIdle].height();
    SlideSpaceFromMiddle();
    update();
}

void TLumoSlider::SetPicSliderHolded(const QString &Path)
{
    if (LoadPicture(SliderKnobHolded, Path))
        update();
}

// Takes the travel from the idle middle picture rather than the control: a picture 200 long and a
// knob of 15 give 185. An unset picture counts as 0 long, which makes the travel negative.
void TLumoSlider::SlideSpaceFromMiddle()
{
    const QImage &Middle = FPictures[SliderBackIdle];
    StoreSlideSpace(FHorizontal ? Middle.width() - FSliderWidth : Middle.height() - FSliderHeight);
}

// Every change of the travel moves the knob with it, so the knob always
// stands for Position.
void TLumoSlider::StoreSlideSpace(int Value)
{
    FSlideSpaceSize = Value;
    FSliderOffset = SliderOffsetOf(FPosition, FMinPosition, FMaxPosition, FSlideSpaceSize);
}

void TLumoSlider::SetSlideSpaceSize(int Value)
{
    if (Value < 2)
        return;
    // Lasts until the idle track or idle knob picture is changed, or until Resize composes a track
    // with a middle picture.
    StoreSlideSpace(Value);
    update();
}

void TLumoSlider::SetPosition(int Value)
{
    if (Value == FPosition)
        return;
    FPosition = std::min(std::max(Value, FMinPosition), FMaxPosition);
    // Position and offset are both stored before Change is emitted, so a slot reads the new
    // values, and one that sets the same position again returns at once.
    FSliderOffset = SliderOffsetOf(FPosition, FMinPosition, FMaxPosition, FSlideSpaceSize);
    // Also when a value outside the range clamps back to the position held.
    emit Change();
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent Event(this, FPosition);
        QAccessible::updateAccessibility(&Event);
    }
}

void TLumoSlider::SetMinPosition(int Value)
{
    // Keeps the minimum strictly below the maximum, so the range is never zero. To move from
    // 0..100 to 200..300, set the maximum first; a minimum of 200 would be ignored while the
    // maximum is still 100.
    if (Value >= FMaxPosition)
        return;
    FMinPosition = Value;
    FPosition = std::max(FPosition, FMinPosition);
    FSliderOffset = SliderOffsetOf(FPosition, FMinPosition, FMaxPosition, FSlideSpaceSize);
    update();
}

void TLumoSlider::SetMaxPosition(int Value)
{
    // The mirror of the rule in SetMinPosition: to move a range below its current minimum, set the
    // minimum first.
    if (Value <= FMinPosition)
        return;
    FMaxPosition = Value;
    FPosition = std::min(FPosition, FMaxPosition);
    FSliderOffset = SliderOffsetOf(FPosition, FMinPosition, FMaxPosition, FSlideSpaceSize);
    update();
}

void TLumoSlider::Resize()
{
    // Composed in device pixels: the pictures are scaled to the screen's ratio
    // as they are copied.
    const qreal Ratio = devicePixelRatioF();
    if (LogicalSize(FTrack) != size() || FTrack.devicePixelRatio() != Ratio) {
        FTrack = QImage();
        ResizeBitmap(FTrack, width(), height(), Ratio);
        // Gives the buffer the track's size and ratio, so paintEvent need only check the buffer.
        FBuffer = FTrack;
    }
    // Without a middle picture the end pictures are not drawn either, and the travel stays as it
    // was.
    if (FCurBackground < 0 || FPictures[FCurBackground].isNull()) {
        FTrack.fill(FCurColor);
        return;
    }
    ComposeTrack(FTrack, FPictures[SliderLeft], FPictures[FCurBackground], FPictures[SliderRight], FHorizontal);
    StoreSlideSpace(FHorizontal ? width() - FSliderWidth : height() - FSliderHeight);
}

void TLumoSlider::Loaded()
{
    // A second run would drop a hover track or held knob in use.
    if (FLoaded)
        return;
    FLoaded = true;
    FCurBackground = SliderBackIdle;
    FCurSlider = SliderKnobIdle;
    Resize();
    update();
}

bool TLumoSlider::event(QEvent *Event)
{
    // Polished just before the first show: where a form-loaded control would
    // be told it is loaded.
    if (Event->type() == QEvent::Polish)
        Loaded();
    return QWidget::event(Event);
}

// The hover and leave pictures take effect at once: the track is composed
// again whenever the middle picture in use changes.
void TLumoSlider::SetCurBackground(TPicture Index, const QColor &Color)
{
    // A slider without a hover picture keeps the track it has, so only the fill colour changes.
    const bool Switch = !FPictures[Index].isNull() && FCurBackground != Index;
    if (Switch)
        FCurBackground = Index;
    // Must come before Resize, which fills the track with this colour when no middle picture is
    // available.
    FCurColor = Color;
    if (Switch || FCurBackground < 0 || FPictures[FCurBackground].isNull())
        Resize();
    update();
}

void TLumoSlider::MEnter()
{
    SetCurBackground(SliderBackMouseMove, FBkMouseMoveColor);
}

void TLumoSlider::MLeave()
{
    SetCurBackground(SliderBackIdle, FBkIdleColor);
}

void TLumoSlider::Drag(int X, int Y)
{
    FCurSlider = SliderKnobHolded;
    FSliderOffset = FHorizontal ? KnobOffsetAt(X, FMarginX, FSliderWidth, FSlideSpaceSize)
                                : KnobOffsetAt(Y, FMarginY, FSliderHeight, FSlideSpaceSize);
    // The knob stays under the pointer instead of snapping to the position: with a range of 0 to 3
    // and a travel of 90, offset 50 gives position 1, whose own offset is 30. The next
    // StoreSlideSpace moves it there.
    FPosition = SliderPositionOf(FSliderOffset, FMinPosition, FMaxPosition, FSlideSpaceSize, FPosition);
    // On every move of the knob, whether or not the position changed.
    emit Change();
    update();
}

void TLumoSlider::paintEvent(QPaintEvent *)
{
    // Catches a changed device pixel ratio, which can come without a resize event.
    if (LogicalSize(FBuffer) != size() || FBuffer.devicePixelRatio() != devicePixelRatioF())
        Resize();
    // Restoring the whole track first erases the knob from its previous place.
    CopyRect(FBuffer, 0, 0, FTrack, 0, 0, width(), height());
    if (FCurSlider >= 0 && !FPictures[FCurSlider].isNull()) {
        const int X = FMarginX + (FHorizontal ? FSliderOffset : 0);
        const int Y = FMarginY + (FHorizontal ? 0 : FSliderOffset);
        DrawOpaquePicture(FBuffer, X, Y, FPictures[FCurSlider]);
    }
    QPainter Painter(this);
    Painter.drawImage(0, 0, FBuffer);
}

void TLumoSlider::resizeEvent(QResizeEvent *)
{
    Resize();
}

void TLumoSlider::mousePressEvent(QMouseEvent *Event)
{
    const QPoint P = Event->position().toPoint();
    // A press jumps the knob to the pointer, as a move with the button held.
    if (Event->button() == Qt::LeftButton)
        mouseMoveEvent(Event);
    emit MouseDown(Event->button(), P.x(), P.y());
}

void TLumoSlider::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint P = Event->position().toPoint();
    // On a left press, buttons() already includes the left button, so the call from
    // mousePressEvent drags too, and Change is emitted before MouseDown.
    if (Event->buttons() & Qt::LeftButton)
        Drag(P.x(), P.y());
    if (FCurBackground != SliderBackMouseMove)
        MEnter();
}

void TLumoSlider::mouseReleaseEvent(QMouseEvent *Event)
{
    const QPoint P = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton) {
        // Only the picture goes back to idle; the offset and position stay where the drag left
        // them.
        FCurSlider = SliderKnobIdle;
        update();
    }
    emit MouseUp(Event->button(), P.x(), P.y());
}

void TLumoSlider::enterEvent(QEnterEvent *)
{
    MEnter();
}

void TLumoSlider::leaveEvent(QEvent *)
{
    MLeave();
}
