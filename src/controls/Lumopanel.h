#pragma once
// TLumoPanel: the skinned image button. It shows one of five pictures by its
// visual state (idle, mouse over, mouse down, checked, disabled) over a copy of
// the background image that lies behind it, with an optional caption on top.

#include "controls/Lumocomponentutils.h"
#include "controls/Picdraw.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class TImage;

// How a state picture is kept and drawn: opaque, or blended through its alpha
// channel over what lies behind the control.
enum class TLumoImageKind
{
    Opaque,
    Alpha
};

// The slots of the state pictures and fonts; FState uses the same numbers
// (0 to 3; the disabled slot is never a state).
enum TLumoPanelSlot
{
    LumoIdle = 0,
    LumoMouseMove = 1,
    LumoMouseDown = 2,
    LumoChecked = 3,
    LumoDisabled = 4,
    LumoSlotCount = 5
};

// A one-line caption fitted to the control: the text to draw and its width.
struct TCaptionLine
{
    QString Text;
    int Width = 0;

    bool operator==(const TCaptionLine &) const = default;
};

// Cuts Text from the end, character by character, while its width plus
// TextMarginX reaches ControlWidth - 3, and marks a cut with "..". A single
// character is never cut.
TCaptionLine CutCaption(const QString &Text, int TextMarginX, int ControlWidth, const TTextWidth &TextWidth);

// The number of lines a caption with line feeds is laid out for: 2, plus one
// for each further line feed, not counting the last character.
int CaptionLineCount(const QString &Text);

// What a screen reader is told the button is: a push button, a button that
// shows a checked state, or a box that drops down a choice.
enum class TLumoPanelRole
{
    Button,
    CheckButton,
    ComboBox
};

class TLumoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TLumoPanel(QWidget *Parent = nullptr);
    ~TLumoPanel() override;

    // State pictures, loaded when set. Setting a path that does not exist throws
    // "File not found : " + path; a load that throws gives "Error loading : " + path.
    QString PicOnIdle() const;
    void SetPicOnIdle(const QString &Path);
    QString PicOnMouseMove() const;
    void SetPicOnMouseMove(const QString &Path);
    QString PicOnMouseDown() const;
    void SetPicOnMouseDown(const QString &Path);
    QString PicOnChecked() const;
    void SetPicOnChecked(const QString &Path);
    QString PicOnDisabled() const;
    void SetPicOnDisabled(const QString &Path);

    // Decides how pictures loaded afterwards are drawn: blended through their
    // alpha channel (true) or opaque (false). Set it before the pictures.
    bool UseAlpha() const;
    void SetUseAlpha(bool Value);

    // The image control whose picture lies behind this control; not owned. It
    // counts as unset once that control is destroyed.
    TImage *BackgroundImage() const;
    void SetBackgroundImage(TImage *Image);

    QColor BkColor() const;
    void SetBkColor(const QColor &Color);

    bool Checked() const;
    void SetChecked(bool Value);

    QString Text() const;
    void SetText(const QString &Value);

    // The caption's offset; the margins also decide when a one-line caption is
    // cut. The moves apply only while the mouse is down on the control.
    int TextMarginX() const { return FTextMarginX; }
    void SetTextMarginX(int Value);
    int TextMarginY() const { return FTextMarginY; }
    void SetTextMarginY(int Value);
    int TextMoveX() const { return FTextMoveX; }
    void SetTextMoveX(int Value);
    int TextMoveY() const { return FTextMoveY; }
    void SetTextMoveY(int Value);
    // With it on, a one-line caption starts at the margin instead of being
    // placed by Alignment.
    bool TextMarginOn() const { return FTextMarginOn; }
    void SetTextMarginOn(bool Value);

    // Horizontal placement of a one-line caption (left, right or centred).
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment Value);

    // State fonts. Setting FontOnIdle sets all five.
    const TLumoFont &FontOnIdle() const { return FFonts[LumoIdle]; }
    void SetFontOnIdle(const TLumoFont &Font);
    const TLumoFont &FontOnMouseMove() const { return FFonts[LumoMouseMove]; }
    void SetFontOnMouseMove(const TLumoFont &Font);
    const TLumoFont &FontOnMouseDown() const { return FFonts[LumoMouseDown]; }
    void SetFontOnMouseDown(const TLumoFont &Font);
    const TLumoFont &FontOnChecked() const { return FFonts[LumoChecked]; }
    void SetFontOnChecked(const TLumoFont &Font);
    const TLumoFont &FontOnDisabled() const { return FFonts[LumoDisabled]; }
    void SetFontOnDisabled(const TLumoFont &Font);

    // For screen readers: the kind of button, and the choice a ComboBox shows.
    TLumoPanelRole AccessibleRole() const { return FAccessibleRole; }
    void SetAccessibleRole(TLumoPanelRole Value) { FAccessibleRole = Value; }
    QString ValueText() const { return FValueText; }
    void SetValueText(const QString &Value);

    // The visual state: -1 until Loaded or a picture or check state sets it,
    // then 0 idle, 1 mouse over, 2 mouse down, 3 checked.
    int State() const { return FState; }

    // Loads a slot's picture from Path in the given kind, replacing what it
    // held. Throws what the loader throws, leaving the slot empty.
    void SetImage(TLumoImageKind Kind, int Index, const QString &Path);
    // Empties a slot.
    void FreeImage(int Index);
    // Draws a slot's picture at Canvas's origin at its own size, at Canvas's
    // device pixel ratio; true when the slot holds a picture, even one that
    // decoded to nothing.
    bool ImageDraw(QImage &Canvas, int Index) const;

    // Finishes construction: the state becomes idle. Runs by itself before the
    // control is first shown; calling it again does nothing.
    void Loaded();

    // The pointer came to rest over the control, or left it.
    void MEnter();
    void MLeave();

signals:
    // A left click released over the control.
    void Click();
    // Any press, and every move, with the pointer in the control's pixels.
    void MouseDown(Qt::MouseButton Button, int X, int Y);
    void MouseMove(int X, int Y);

protected:
    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;

private:
    bool SlotHolds(int Index) const;
    bool SetPicture(int Index, const QString &Path);
    void Draw();
    void DrawBackground();
    void DrawCaption(QPainter &Painter, const TLumoFont &Font) const;

    std::array<std::optional<TScalablePicture>, LumoSlotCount> FImages;
    std::array<TLumoImageKind, LumoSlotCount> FImageKinds{};
    std::array<QString, LumoSlotCount> FPaths;
    std::array<TLumoFont, LumoSlotCount> FFonts;
    int FState = -1;
    bool FLoaded = false;
    bool FUseAlpha = false;
    bool FChecked = false;
    QPointer<TImage> FBackgroundImage;
    QColor FBkColor = Qt::black;
    QString FText;
    int FTextMarginX = 0;
    int FTextMarginY = 0;
    int FTextMoveX = 0;
    int FTextMoveY = 0;
    bool FTextMarginOn = false;
    Qt::Alignment FAlignment = Qt::AlignHCenter;
    TLumoPanelRole FAccessibleRole = TLumoPanelRole::Button;
    QString FValueText;
    // The composed control in device pixels, kept between paints so a paint
    // allocates nothing.
    QImage FCanvas;
    // False while nothing opaque lies behind the picture (no background image,
    // no fill): the canvas then starts transparent and shows the parent.
    bool FCanvasOpaque = true;
    // The left button went down as the second press of a double click: its
    // release is no click.
    bool FSecondPress = false;
};
