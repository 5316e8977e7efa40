/*
 * Draws a skinned panel or button: a background, the picture of the current state and a caption,
 * composed in FCanvas and then copied to the widget. Mouse handlers and setters move FState and
 * request a repaint; paintEvent runs Draw, which picks picture and font from FState, FChecked and
 * isEnabled(). Pictures sit in slots indexed by state, and an empty slot decides whether a state
 * may be entered at all. FCanvasOpaque, set while the background is drawn, tells the later steps
 * whether to blend with the parent, so the background has to come first.
 */
#include "controls/Lumopanel.h"

#include "controls/Lumoaccessible.h"
#include "controls/PicUtils.h"
#include "controls/Picdraw.h"
#include "controls/TImage.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

// Removes characters from the end until the text fits, measuring the two dots along with it. With
// a control 100 wide and a margin of 5, the loop goes on while the width is 92 or more, so the
// result is at most 91 wide. The last character is never removed, so a very narrow control can
// still get a line that is too wide, and a one-character text gets no dots.
TCaptionLine CutCaption(const QString &Text, int TextMarginX, int ControlWidth, const TTextWidth &TextWidth)
{
    QString Shown = Text;
    QString Suffix;
    int Width = TextWidth(Text);
    while (Width + TextMarginX >= ControlWidth - 3 && Shown.size() > 1) {
        Shown.chop(1);
        Suffix = QStringLiteral("..");
        Width = TextWidth(Shown + Suffix);
    }
    return {Shown + Suffix, Width};
}

// Lines to reserve for a caption with line feeds, at least 2. A feed in the last position is not
// counted: "a\nb" and "a\n" both give 2, "a\nb\nc" gives 3.
int CaptionLineCount(const QString &Text)
{
    const qsizetype Feeds = Text.left(Text.size() - 1).count(QLatin1Char('\n'));
    return 2 + static_cast<int>(std::max<qsizetype>(0, Feeds - 1));
}

TLumoPanel::TLumoPanel(QWidget *Parent) : QWidget(Parent)
{
    FFonts.fill(DefaultLumoFont());
    // Enter, leave and moves without a button held drive the hover picture.
    setMouseTracking(true);
    InstallLumoAccessibility();
}

TLumoPanel::~TLumoPanel() = default;

QString TLumoPanel::PicOnIdle() const
{
    return FPaths[LumoIdle];
}
QString TLumoPanel::PicOnMouseMove() const
{
    return FPaths[LumoMouseMove];
}
QString TLumoPanel::PicOnMouseDown() const
{
    return FPaths[LumoMouseDown];
}
QString TLumoPanel::PicOnChecked() const
{
    return FPaths[LumoChecked];
}
QString TLumoPanel::PicOnDisabled() const
{
    return FPaths[LumoDisabled];
}

void TLumoPanel::SetPicOnIdle(const QString &Path)
{
    if (!SetPicture(LumoIdle, Path))
        return;
    // Drops a hover or pressed state. A checked panel still looks checked, because Draw tests
    // FChecked separately.
    FState = LumoIdle;
    update();
}

void TLumoPanel::SetPicOnMouseMove(const QString &Path)
{
    SetPicture(LumoMouseMove, Path);
}
void TLumoPanel::SetPicOnMouseDown(const QString &Path)
{
    SetPicture(LumoMouseDown, Path);
}

void TLumoPanel::SetPicOnChecked(const QString &Path)
{
    if (SetPicture(LumoChecked, Path))
        update();
}

void TLumoPanel::SetPicOnDisabled(const QString &Path)
{
    SetPicture(LumoDisabled, Path);
}

bool TLumoPanel::SetPicture(int Index, const QString &Path)
{
    // After "File not found" the slot keeps showing its old picture.
    return SetPictureProperty(FPaths[Index], Path, [&] {
        // The kind is fixed when the picture is loaded, so FUseAlpha has to be set before the
        // paths it should apply to.
        SetImage(FUseAlpha ? TLumoImageKind::Alpha : TLumoImageKind::Opaque, Index, Path);
    });
}

bool TLumoPanel::UseAlpha() const
{
    return FUseAlpha;
}
// Pictures already in their slots keep the kind they were loaded with; the background follows the
// new value at the next paint.
void TLumoPanel::SetUseAlpha(bool Value)
{
    FUseAlpha = Value;
}

TImage *TLumoPanel::BackgroundImage() const
{
    return FBackgroundImage;
}
void TLumoPanel::SetBackgroundImage(TImage *Image)
{
    FBackgroundImage = Image;
}

QColor TLumoPanel::BkColor() const
{
    return FBkColor;
}

void TLumoPanel::SetBkColor(const QColor &Color)
{
    FBkColor = Color;
    update();
}

bool TLumoPanel::Checked() const
{
    return FChecked;
}

void TLumoPanel::SetChecked(bool Value)
{
    if (!ChangeField(FChecked, Value))
        return;
    FState = Value ? LumoChecked : LumoIdle;
    update();
    if (QAccessible::isActive()) {
        QAccessible::State Changed;
        // This marks which state bit changed, not its new value, so it is true when unchecking as
        // well.
        Changed.checked = true;
        QAccessibleStateChangeEvent Event(this, Changed);
        QAccessible::updateAccessibility(&Event);
    }
}

// Asks for no repaint, since the value is reported to accessibility clients and Draw does not use
// it.
void TLumoPanel::SetValueText(const QString &Value)
{
    if (ChangeField(FValueText, Value) && QAccessible::isActive()) {
        QAccessibleValueChangeEvent Event(this, Value);
        QAccessible::updateAccessibility(&Event);
    }
}

QString TLumoPanel::Text() const
{
    return FText;
}

void TLumoPanel::SetText(const QString &Value)
{
    if (ChangeField(FText, Value))
        update();
}

// The margins show at once only while TextMarginOn; a later paint picks them
// up anyway.
void TLumoPanel::SetTextMarginX(int Value)
{
    if (ChangeField(FTextMarginX, Value) && FTextMarginOn)
        update();
}

void TLumoPanel::SetTextMarginY(int Value)
{
    if (ChangeField(FTextMarginY, Value) && FTextMarginOn)
        update();
}

void TLumoPanel::SetTextMoveX(int Value)
{
    if (ChangeField(FTextMoveX, Value))
        update();
}

void TLumoPanel::SetTextMoveY(int Value)
{
    if (ChangeField(FTextMoveY, Value))
        update();
}

void TLumoPanel::SetTextMarginOn(bool Value)
{
    if (ChangeField(FTextMarginOn, Value))
        update();
}

void TLumoPanel::SetAlignment(Qt::Alignment Value)
{
    if (ChangeField(FAlignment, Value))
        update();
}

// Overwrites the fonts of all states, so a font meant for one state must be set after this one.
void TLumoPanel::SetFontOnIdle(const TLumoFont &Font)
{
    for (TLumoFont &Each : FFonts)
        AssignLumoFont(Each, Font);
    update();
}

void TLumoPanel::SetFontOnMouseMove(const TLumoFont &Font)
{
    AssignLumoFont(FFonts[LumoMouseMove], Font);
}
void TLumoPanel::SetFontOnMouseDown(const TLumoFont &Font)
{
    AssignLumoFont(FFonts[LumoMouseDown], Font);
}
void TLumoPanel::SetFontOnDisabled(const TLumoFont &Font)
{
    AssignLumoFont(FFonts[LumoDisabled], Font);
}

void TLumoPanel::SetFontOnChecked(const TLumoFont &Font)
{
    AssignLumoFont(FFonts[LumoChecked], Font);
    // Returns to the resting state, which ends a hover or pressed look until the next mouse event.
    FState = FChecked ? LumoChecked : LumoIdle;
    update();
}

bool TLumoPanel::SlotHolds(int Index) const
{
    return Index >= 0 && Index < LumoSlotCount && FImages[Index].has_value();
}

void TLumoPanel::SetImage(TLumoImageKind Kind, int Index, const QString &Path)
{
    if (Index < 0 || Index >= LumoSlotCount)
        return;
    // The old picture goes before decoding starts, so a loader that throws leaves the slot empty.
    FreeImage(Index);
    FImageKinds[Index] = Kind;
    // The high-resolution variant beside the file, for screens of a higher
    // ratio; the loader's error, if any, is the picture's own.
    if (Kind == TLumoImageKind::Alpha) {
        FImages[Index] = DecodeScalableAlphaPicture(Path);
        return;
    }
    QImage Picture;
    LoadImageToPicture(Picture, Path);
    FImages[Index] = WithHighResolutionVariant(std::move(Picture), Path, [](const QString &File) {
        QImage High;
        LoadImageToPicture(High, File);
        return High;
    });
}

// Empties the picture only; the slot's path and kind stay as they are.
void TLumoPanel::FreeImage(int Index)
{
    if (Index >= 0 && Index < LumoSlotCount)
        FImages[Index].reset();
}

// Returns false for an empty slot without touching the canvas, which Draw uses to fall through to
// the plain colour.
bool TLumoPanel::ImageDraw(QImage &Canvas, int Index) const
{
    if (!SlotHolds(Index))
        return false;
    const QImage &Picture = FImages[Index]->AtRatio(Canvas.devicePixelRatio());
    if (FImageKinds[Index] == TLumoImageKind::Opaque) {
        DrawOpaquePicture(Canvas, 0, 0, Picture);
    } else if (FCanvasOpaque) {
        DrawAlphaPicture(Canvas, 0, 0, Picture);
    } else {
        // Nothing of ours lies behind: let the parent show through the picture.
        QPainter Painter(&Canvas);
        Painter.drawImage(0, 0, Picture);
    }
    return true;
}

void TLumoPanel::Loaded()
{
    if (FLoaded)
        return;
    FLoaded = true;
    // -1 stands for no state yet; Draw treats it like a disabled control.
    if (FState == -1)
        FState = LumoIdle;
    update();
}

// The state changes only if its picture exists, because Draw shows a state with an empty slot as
// disabled. On a checked panel with a checked picture, hovering does not change the picture.
void TLumoPanel::MEnter()
{
    if (SlotHolds(LumoMouseMove))
        FState = LumoMouseMove;
    update();
}

void TLumoPanel::MLeave()
{
    if (SlotHolds(LumoIdle))
        FState = LumoIdle;
    update();
}

bool TLumoPanel::event(QEvent *Event)
{
    // Widgets are polished just before they are first shown: the moment a
    // control streamed from a form would have been told it is loaded.
    if (Event->type() == QEvent::Polish)
        Loaded();
    return QWidget::event(Event);
}

void TLumoPanel::DrawBackground()
{
    FCanvasOpaque = true;
    if (FBackgroundImage) {
        // Going through global coordinates gives this control's corner inside the image widget,
        // whatever parents the two have.
        const QPoint Origin = FBackgroundImage->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
        CopyRect(FCanvas, 0, 0, FBackgroundImage->Picture, Origin.x(), Origin.y(), width(), height());
    } else if (FUseAlpha) {
        FCanvas.fill(FBkColor);
    } else {
        // The canvas is reused between paints, so the previous frame has to be cleared.
        FCanvas.fill(Qt::transparent);
        FCanvasOpaque = false;
    }
}

void TLumoPanel::Draw()
{
    // As many device pixels as the control covers where it stands, so that its
    // edges meet its neighbours' exactly at any ratio.
    const qreal Ratio = devicePixelRatioF();
    const QSize Device = DeviceRect(QRect(mapTo(window(), QPoint(0, 0)), size()), Ratio).size();
    if (FCanvas.size() != Device || FCanvas.devicePixelRatio() != Ratio) {
        FCanvas = QImage(Device, QImage::Format_ARGB32_Premultiplied);
        FCanvas.setDevicePixelRatio(Ratio);
    }
    DrawBackground();
    // Without a background image the fill above already is the colour fill.
    bool Drawn = !FBackgroundImage && FUseAlpha;
    int FontIndex = LumoDisabled;
    // A disabled control, a missing state and a state without a picture all end in the disabled
    // picture and font.
    if (FState >= 0 && SlotHolds(FState) && isEnabled()) {
        // The checked picture and font win over hover and pressed, yet the caption still shifts on
        // a press because DrawCaption looks at FState.
        const int Shown = FChecked && SlotHolds(LumoChecked) ? LumoChecked : FState;
        ImageDraw(FCanvas, Shown);
        Drawn = true;
        if (Shown == LumoChecked)
            FontIndex = LumoChecked;
        else if (FState == LumoMouseMove || FState == LumoMouseDown)
            FontIndex = FState;
        else
            FontIndex = LumoIdle;
    } else if (ImageDraw(FCanvas, LumoDisabled)) {
        Drawn = true;
    }
    // This also covers a background image with no picture to put on it: the colour then replaces
    // the copied background.
    if (!Drawn) {
        FCanvas.fill(FBkColor);
        FCanvasOpaque = true;
    }
    if (!FText.isEmpty()) {
        QPainter Painter(&FCanvas);
        DrawCaption(Painter, FFonts[FontIndex]);
    }
}

void TLumoPanel::DrawCaption(QPainter &Painter, const TLumoFont &Font) const
{
    Painter.setFont(Font.Font);
    Painter.setPen(Font.Color);
    const QFontMetrics Metrics(Font.Font);
    const int H = Metrics.height();
    const bool Pressed = FState == LumoMouseDown;
    if (FText.contains(QLatin1Char('\n'))) {
        // A caption with line feeds is centred as a block, ignoring FAlignment and FTextMarginOn.
        // With height 100, line height 16 and two lines, Block is 32 and, at Y 0, the box runs
        // from 33 to 67, one spare pixel on each side.
        const int Block = H * CaptionLineCount(FText);
        const int X = FTextMarginX + (Pressed ? FTextMoveX : 0);
        const int Y = FTextMarginY + (Pressed ? FTextMoveY : 0);
        const int Top = (height() - Block) / 2 + Y - 1;
        const int Bottom = (height() + Block) / 2 + Y + 1;
        const QRect Box(X, Top, width() - 3, Bottom - Top);
        Painter.drawText(Box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FText);
        return;
    }
    const TCaptionLine Line =
        CutCaption(FText, FTextMarginX, width(), [&Metrics](const QString &S) { return Metrics.horizontalAdvance(S); });
    int X = 0;
    if (!FTextMarginOn) {
        if (FAlignment & Qt::AlignLeft)
            X = 2;
        else if (FAlignment & Qt::AlignRight)
            X = width() - Line.Width - 2;
        else
            X = (width() - Line.Width) / 2;
    }
    int Y = (height() - H) / 2;
    // The margin is added to the aligned position too. Centred in a width of 100, a 40 wide text
    // starts at 30; a margin of 4 and a pressed move of 1 bring it to 35.
    X += FTextMarginX + (Pressed ? FTextMoveX : 0);
    Y += FTextMarginY + (Pressed ? FTextMoveY : 0);
    // drawText takes the baseline, so the ascent turns the top edge Y into it.
    Painter.drawText(X, Y + Metrics.ascent(), Line.Text);
}

void TLumoPanel::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    // Draw has to run first, as it sets the FCanvasOpaque tested below.
    Draw();
    QPainter Painter(this);
    // An opaque canvas replaces the widget's pixels; otherwise the default blending keeps the
    // parent visible through transparent parts.
    if (FCanvasOpaque)
        Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.drawImage(0, 0, FCanvas);
}

void TLumoPanel::mousePressEvent(QMouseEvent *Event)
{
    // Any button shows the pressed picture; it stays until the pointer moves
    // with the left button up or leaves the control.
    if (SlotHolds(LumoMouseDown) && FState != LumoMouseDown) {
        FState = LumoMouseDown;
        update();
    }
    const QPoint P = Event->position().toPoint();
    emit MouseDown(Event->button(), P.x(), P.y());
}

void TLumoPanel::mouseMoveEvent(QMouseEvent *Event)
{
    // Testing the current state avoids a repaint on every move, and a held left button keeps the
    // pressed picture while dragging.
    if (SlotHolds(LumoMouseMove) && !(Event->buttons() & Qt::LeftButton) && FState != LumoMouseMove) {
        FState = LumoMouseMove;
        update();
    }
    const QPoint P = Event->position().toPoint();
    emit MouseMove(P.x(), P.y());
}

void TLumoPanel::mouseReleaseEvent(QMouseEvent *Event)
{
    // Tested before the flag below, so releasing another button does not use up FSecondPress.
    if (Event->button() != Qt::LeftButton)
        return;
    // Swallows the release that ends a double click and clears the flag, so the next ordinary
    // press clicks again.
    if (std::exchange(FSecondPress, false))
        return;
    // Releasing outside the control after a press cancels the click.
    if (rect().contains(Event->position().toPoint()))
        emit Click();
}

void TLumoPanel::mouseDoubleClickEvent(QMouseEvent *Event)
{
    // Qt turns the second press of a double click into this event. It presses
    // as any press does, but one double click is one click, not two: a quick
    // double click on Next must not skip two videos.
    mousePressEvent(Event);
    // Set for the left button only, since releases of other buttons return before the flag is
    // cleared.
    FSecondPress = Event->button() == Qt::LeftButton;
}

void TLumoPanel::enterEvent(QEnterEvent *)
{
    MEnter();
}

void TLumoPanel::leaveEvent(QEvent *)
{
    MLeave();
}
