/*
 * Draws a list of texts over state pictures, a cell for each item in a row or a column, and turns
 * mouse events into hover, press and selection. The free functions do the arithmetic of layout,
 * hit testing and stretching for the members, which keep the indexes and pictures. Loading the
 * idle picture or changing the items leads to SetSize, which settles the cell and resizes the
 * control; a paint then composes the cells in FBuffer and copies them to the widget. FOriginals
 * keeps the pictures as decoded, while FPictures holds what is drawn, stretched under AutoWidth.
 */
#include "controls/Lumolist.h"

#include "controls/Lumoaccessible.h"
#include "controls/PicUtils.h"
#include "controls/Picdraw.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

// The order of the tests is the order of precedence: an item both selected and under the mouse
// keeps its selected look, and pressing it overrides both. An index of -1 matches no cell, as
// cells count from 0.
TLumoListState ListCellState(int Index, int HoverIndex, int ItemIndex, int DownIndex, bool DisabledShown)
{
    if (DisabledShown)
        return TLumoListState::Disabled;
    if (Index == DownIndex)
        return TLumoListState::MouseDown;
    if (Index == ItemIndex)
        return TLumoListState::Selected;
    if (Index == HoverIndex)
        return TLumoListState::MouseMove;
    return TLumoListState::Idle;
}

QSize ListControlSize(int Count, QSize Cell, bool Horizontal)
{
    // Five items of 120 by 18 make a column of 120 by 90 or a row of 600 by 18.
    return Horizontal ? QSize(Count * Cell.width(), Cell.height()) : QSize(Cell.width(), Count * Cell.height());
}

int ListHitIndex(QPoint Point, QSize Client, QSize Cell, bool Horizontal, int Count)
{
    // Points on the first pixel row or column, like those outside, hit nothing.
    if (Point.x() <= 0 || Point.y() <= 0 || Point.x() >= Client.width() || Point.y() >= Client.height())
        return -1;
    // In a column with cells 20 pixels high, y 45 gives 45 / 20 = 2, the third item; with only two
    // items it gives -1.
    const int Along = Horizontal ? Point.x() : Point.y();
    const int CellLength = Horizontal ? Cell.width() : Cell.height();
    if (CellLength <= 0)
        return -1;
    // A control larger than its cells has room past the last item: nothing is there.
    const int Index = Along / CellLength;
    return Index < Count ? Index : -1;
}

int AutoItemWidth(const QStringList &Items, int MoveX, int MinAutoWidth, const TTextWidth &TextWidth)
{
    // Longest means the most characters, not the most pixels, and the first of equals wins. Only
    // that text is measured, with "HH" added as room at the sides: if that measures 80, a MoveX of
    // 2 and a minimum of 60 give 82.
    qsizetype Longest = -1;
    for (qsizetype I = 0; I < Items.size(); ++I)
        if (Longest < 0 || Items[I].size() > Items[Longest].size())
            Longest = I;
    const QString Measured = (Longest < 0 ? QString() : Items[Longest]) + QStringLiteral("HH");
    return std::max({TextWidth(Measured) + MoveX, 6, MinAutoWidth});
}

QImage StretchCellPicture(const QImage &Picture, int Width)
{
    const int Loaded = Picture.width();
    const int Height = Picture.height();
    QImage Result;
    ResizeBitmap(Result, Width, Height);
    // Narrowing keeps the left part and puts the last 10 columns over its end, so the right border
    // survives: from 100 to 60, columns 0 to 59 are copied, then 90 to 99 land on 50 to 59.
    if (Width < Loaded) {
        constexpr int Edge = 10;
        CopyRect(Result, 0, 0, Picture, 0, 0, Width, Height);
        CopyRect(Result, Width - Edge, 0, Picture, Loaded - Edge, 0, Edge, Height);
        return Result;
    }
    // The strip repeated is the column a fifth from the right; a picture too
    // narrow to have a fifth repeats its last column.
    const int Strip = Loaded > 0 ? std::max(1, Loaded / 5) : 0;
    // Widening 100 to 150 gives a strip of 20 and keeps 80 columns; column 80 then fills 80 to
    // 129, and the strip ends the cell at 130 to 149. At equal widths the loop does nothing and
    // the picture comes out unchanged.
    const int Kept = Loaded - Strip;
    CopyRect(Result, 0, 0, Picture, 0, 0, Kept, Height);
    for (int X = Kept; X < Width - Strip; ++X)
        CopyRect(Result, X, 0, Picture, Kept, 0, 1, Height);
    CopyRect(Result, Width - Strip, 0, Picture, Kept, 0, Strip, Height);
    return Result;
}

TLumoList::TLumoList(QWidget *Parent) : QWidget(Parent)
{
    FFonts.fill(DefaultLumoFont());
    // Without tracking, Qt sends moves only while a button is held, and no item would ever light
    // up under the mouse.
    setMouseTracking(true);
    InstallLumoAccessibility();
}

TLumoList::~TLumoList() = default;

// False when the path is the one already held, so callers skip the layout work; a failed load
// throws instead. The drawn copy starts as the decoded picture and is fitted later.
bool TLumoList::SetPicture(TLumoListState State, const QString &Path)
{
    const int I = Slot(State);
    return SetPictureProperty(FPaths[I], Path, [&] {
        LoadImageToPicture(FOriginals[I], Path);
        FPictures[I] = FOriginals[I];
    });
}

void TLumoList::TakeCellFromIdle()
{
    const QImage &Idle = FOriginals[Slot(TLumoListState::Idle)];
    FItemWidth = Idle.width();
    FItemHeight = Idle.height();
    SetSize();
}

// Under AutoWidth a newly loaded picture has its file's width, not the cell's:
// the fit runs again here, where the control may be resized, not in a paint.
void TLumoList::FitIfStale()
{
    if (!FAutoWidth)
        return;
    // One picture of another width is enough, since SetSize stretches all the loaded ones again.
    for (int I = 0; I < LumoListStateCount; ++I)
        if (!FPaths[I].isEmpty() && FPictures[I].width() != FAutoItemWidth) {
            SetSize();
            return;
        }
}

void TLumoList::SetPicOnIdle(const QString &Path)
{
    if (!SetPicture(TLumoListState::Idle, Path))
        return;
    TakeCellFromIdle();
    FitIfStale();
    update();
}

void TLumoList::SetPictureTakingCell(TLumoListState State, const QString &Path)
{
    if (!SetPicture(State, Path))
        return;
    // A cell width of 0 means no cell has been settled yet. The size still comes from the idle
    // picture, not from the one just loaded.
    if (FItemWidth == 0)
        TakeCellFromIdle();
    FitIfStale();
    if (State == TLumoListState::Selected)
        update();
}

void TLumoList::SetPicOnMouseMove(const QString &Path)
{
    SetPictureTakingCell(TLumoListState::MouseMove, Path);
}

void TLumoList::SetPicOnMouseDown(const QString &Path)
{
    SetPictureTakingCell(TLumoListState::MouseDown, Path);
}

void TLumoList::SetPicOnSelected(const QString &Path)
{
    SetPictureTakingCell(TLumoListState::Selected, Path);
}

void TLumoList::SetPicOnDisabled(const QString &Path)
{
    SetPictureTakingCell(TLumoListState::Disabled, Path);
}

void TLumoList::SetItems(const QStringList &Items)
{
    FItems = Items;
    OnItemsChange();
}

void TLumoList::OnItemsChange()
{
    // Selecting item 4 and then leaving three items drops the selection and tells the owner. A
    // list without a selection holds -1, which passes this test silently even when emptied.
    if (FItemIndex >= FItems.size()) {
        FItemIndex = -1;
        emit Change();
    }
    SetSize();
    update();
}

void TLumoList::SetItemIndex(int Value)
{
    // Unlike ClickItem this emits nothing, so an owner may set the index from its own handler
    // without being called back.
    if (ChangeField(FItemIndex, Value))
        update();
}

void TLumoList::ClickItem(int Index)
{
    // The index is stored before the signals, so handlers of Change and Click both see the new
    // one. Change comes even when the same item is chosen again, and Index may be -1 for no
    // selection.
    FItemIndex = Index;
    emit Change();
    if (!FItems.isEmpty())
        update();
    emit Click();
}

void TLumoList::SetHorizontal(bool Value)
{
    if (!ChangeField(FHorizontal, Value))
        return;
    SetSize();
    update();
}

void TLumoList::SetAutoWidth(bool Value)
{
    if (!ChangeField(FAutoWidth, Value))
        return;
    if (FAutoWidth) {
        FitIfStale();
    } else if (FAutoItemWidth != 0) {
        // Back to the pictures as loaded and the idle picture's cell.
        FPictures = FOriginals;
        // This must come before TakeCellFromIdle: with no items SetSize leaves the width as it is,
        // and one other than 0 would stretch the restored pictures again.
        FAutoItemWidth = 0;
        TakeCellFromIdle();
    }
    update();
}

void TLumoList::SetMinAutoWidth(int Value)
{
    if (!ChangeField(FMinAutoWidth, Value))
        return;
    SetSize();
    update();
}

// The horizontal offsets show at once only while MarginOn; a later paint
// picks them up anyway.
void TLumoList::SetMarginX(int Value)
{
    if (ChangeField(FMarginX, Value) && FMarginOn)
        update();
}

void TLumoList::SetMarginY(int Value)
{
    if (ChangeField(FMarginY, Value))
        update();
}

void TLumoList::SetMoveX(int Value)
{
    if (ChangeField(FMoveX, Value) && FMarginOn)
        update();
}

void TLumoList::SetMoveY(int Value)
{
    if (ChangeField(FMoveY, Value))
        update();
}

void TLumoList::SetMarginOn(bool Value)
{
    if (ChangeField(FMarginOn, Value))
        update();
}

void TLumoList::SetAlignment(Qt::Alignment Value)
{
    if (ChangeField(FAlignment, Value))
        update();
}

void TLumoList::SetFontOnIdle(const TLumoFont &Font)
{
    // The idle font overwrites those of all states, so it must be set before any state is given
    // its own.
    for (TLumoFont &Each : FFonts)
        AssignLumoFont(Each, Font);
    update();
}

void TLumoList::SetFontOnMouseMove(const TLumoFont &Font)
{
    AssignLumoFont(FFonts[Slot(TLumoListState::MouseMove)], Font);
}

void TLumoList::SetFontOnMouseDown(const TLumoFont &Font)
{
    AssignLumoFont(FFonts[Slot(TLumoListState::MouseDown)], Font);
}

void TLumoList::SetFontOnDisabled(const TLumoFont &Font)
{
    AssignLumoFont(FFonts[Slot(TLumoListState::Disabled)], Font);
}

void TLumoList::SetFontOnSelected(const TLumoFont &Font)
{
    AssignLumoFont(FFonts[Slot(TLumoListState::Selected)], Font);
    update();
}

void TLumoList::SetSize()
{
    const int Count = static_cast<int>(FItems.size());
    // Without items or a cell the control keeps its present size, and a fitted width from before
    // still applies to the pictures below.
    if (Count > 0 && FItemWidth != 0 && FItemHeight != 0) {
        if (FAutoWidth) {
            const QFontMetrics Metrics(FontOnIdle().Font);
            // The width is measured with the idle font only, so a wider font of another state does
            // not widen the cells.
            FAutoItemWidth = AutoItemWidth(FItems, FMoveX, FMinAutoWidth,
                                           [&](const QString &S) { return Metrics.horizontalAdvance(S); });
            resize(ListControlSize(Count, QSize(FAutoItemWidth, FItemHeight), FHorizontal));
        } else {
            resize(ListControlSize(Count, QSize(FItemWidth, FItemHeight), FHorizontal));
            FAutoItemWidth = 0;
        }
        ResizeBitmap(FBuffer, width(), height(), devicePixelRatioF());
    }
    if (FAutoItemWidth == 0)
        return;
    // Stretched from the pictures as decoded: a paint never reads a file.
    for (int I = 0; I < LumoListStateCount; ++I)
        if (!FPaths[I].isEmpty())
            FPictures[I] = StretchCellPicture(FOriginals[I], FAutoItemWidth);
    // Hit testing and drawing read FItemWidth, so the fitted width has to become the cell's width.
    FItemWidth = FAutoItemWidth;
}

void TLumoList::MEnter() {}

void TLumoList::MLeave()
{
    FHoverIndex = -1;
    update();
}

int TLumoList::HitIndex(QPoint Point) const
{
    return ListHitIndex(Point, size(), QSize(FItemWidth, FItemHeight), FHorizontal, static_cast<int>(FItems.size()));
}

void TLumoList::Draw()
{
    const int Count = static_cast<int>(FItems.size());
    const QSize Cells = ListControlSize(Count, QSize(FItemWidth, FItemHeight), FHorizontal);
    // Composed in device pixels: the pictures are scaled to the screen's ratio
    // as they are copied, and the text is drawn at the screen's resolution.
    const qreal Ratio = devicePixelRatioF();
    const QSize Buffer = LogicalSize(FBuffer);
    // The buffer grows here but does not shrink, and a move to a screen with another ratio makes
    // it anew.
    if (Buffer.width() < Cells.width() || Buffer.height() < Cells.height() || FBuffer.devicePixelRatio() != Ratio)
        ResizeBitmap(FBuffer, std::max(Buffer.width(), Cells.width()), std::max(Buffer.height(), Cells.height()),
                     Ratio);
    // A disabled list without a disabled picture is drawn with its ordinary states.
    const bool DisabledShown = !isEnabled() && Loaded(TLumoListState::Disabled);
    QPainter Painter(&FBuffer);
    for (int I = 0; I < Count; ++I) {
        const TLumoListState State = ListCellState(I, FHoverIndex, FItemIndex, FDownIndex, DisabledShown);
        const TLumoFont &CellFont = Font(State);
        const QFontMetrics Metrics(CellFont.Font);
        const bool Pressed = I == FDownIndex;
        int X = Pressed ? FMoveX : 0;
        // The text is centred by the height of its own state's font: a cell of 20 and a font of 14
        // start it at 3, and a press adds MoveY.
        int Y = (FItemHeight - Metrics.height()) / 2 + (Pressed ? FMoveY : 0);
        // Alignment counts only without MarginOn: in a cell of 100 a text of 40 starts at 2, 58 or
        // 30 for left, right or centre. The margins are added in either case.
        if (!FMarginOn) {
            const int TextWidth = Metrics.horizontalAdvance(FItems[I]);
            if (FAlignment & Qt::AlignLeft)
                X += 2;
            else if (FAlignment & Qt::AlignRight)
                X += FItemWidth - TextWidth - 2;
            else
                X += (FItemWidth - TextWidth) / 2;
        }
        X += FMarginX;
        Y += FMarginY;
        const QPoint Cell = FHorizontal ? QPoint(I * FItemWidth, 0) : QPoint(0, I * FItemHeight);
        // An item whose picture is not loaded gets its text over whatever the
        // buffer held.
        if (Loaded(State))
            DrawOpaquePicture(FBuffer, Cell.x(), Cell.y(), FPictures[Slot(State)]);
        Painter.setFont(CellFont.Font);
        Painter.setPen(CellFont.Color);
        // drawText takes the baseline, hence the ascent added to the top of the text.
        Painter.drawText(Cell.x() + X, Cell.y() + Y + Metrics.ascent(), FItems[I]);
    }
}

void TLumoList::paintEvent(QPaintEvent *)
{
    // Without items or an idle picture there is nothing of ours to show; an
    // idle picture that decoded to nothing gives cells of no size.
    if (FItems.isEmpty() || !Loaded(TLumoListState::Idle) || FItemWidth <= 0 || FItemHeight <= 0)
        return;
    Draw();
    const QSize Cells = ListControlSize(static_cast<int>(FItems.size()), QSize(FItemWidth, FItemHeight), FHorizontal);
    QPainter Painter(this);
    // Only the part holding cells is copied, as the buffer may be larger. The source rectangle
    // counts in the buffer's device pixels, the target in logical ones.
    Painter.drawImage(QRect(QPoint(0, 0), Cells), FBuffer,
                      DeviceRect(QRect(QPoint(0, 0), Cells), FBuffer.devicePixelRatio()));
}

void TLumoList::mousePressEvent(QMouseEvent *Event)
{
    const QPoint P = Event->position().toPoint();
    const int Hit = HitIndex(P);
    // An item counts as pressed only if there is a picture to show it; the signal below goes out
    // for any button and place.
    if (Event->button() == Qt::LeftButton && !FPictures[Slot(TLumoListState::MouseDown)].isNull() && Hit >= 0) {
        FDownIndex = Hit;
        update();
    }
    emit MouseDown(Event->button(), P.x(), P.y());
}

void TLumoList::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint P = Event->position().toPoint();
    const int Hit = HitIndex(P);
    if (!FPictures[Slot(TLumoListState::MouseMove)].isNull() && Hit >= 0 && !(Event->buttons() & Qt::LeftButton)) {
        // The pressed item is never the hovered one as well. A point that hits no item leaves the
        // hover as it was until the mouse leaves the control.
        const int Hover = Hit == FDownIndex ? -1 : Hit;
        if (Hover != FHoverIndex) {
            FHoverIndex = Hover;
            update();
        }
    }
    emit MouseMove(P.x(), P.y());
}

// A left release anywhere inside the control chooses the item that was pressed, not the one under
// the mouse: press item 1, release over item 3, and item 1 is chosen.
void TLumoList::mouseReleaseEvent(QMouseEvent *Event)
{
    const QPoint P = Event->position().toPoint();
    // The exchange runs only for the left button, so releasing another one in between does not use
    // up the flag.
    if (Event->button() == Qt::LeftButton && std::exchange(FSecondPress, false)) {
        // The end of a double click: the first click chose already.
        FDownIndex = -1;
        update();
    } else if (Event->button() == Qt::LeftButton && rect().contains(P)) {
        // Without a pressed picture nothing was pressed, and the click clears
        // the selection.
        ClickItem(std::exchange(FDownIndex, -1));
    }
    emit MouseUp(Event->button(), P.x(), P.y());
}

void TLumoList::mouseDoubleClickEvent(QMouseEvent *Event)
{
    // Qt turns the second press of a double click into this event: a press,
    // whose release is not a second click.
    mousePressEvent(Event);
    // Only the left button sets the flag, as only its release chooses an item.
    FSecondPress = Event->button() == Qt::LeftButton;
}

void TLumoList::enterEvent(QEnterEvent *)
{
    MEnter();
}

void TLumoList::leaveEvent(QEvent *)
{
    MLeave();
}
