#pragma once
// TLumoList: the skinned list. Its items lie in a row or a column of equal
// cells, each drawn with the picture and font of the item's state and the
// item's text on top; a click selects an item.

#include "controls/Lumocomponentutils.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

// The pictures and fonts of a cell's states, weakest first: when several
// apply to an item the later one wins.
enum class TLumoListState
{
    Idle,
    MouseMove,
    Selected,
    MouseDown,
    Disabled
};

inline constexpr int LumoListStateCount = 5;

// The state an item is drawn in. DisabledShown: the control is disabled and
// has a disabled picture.
TLumoListState ListCellState(int Index, int HoverIndex, int ItemIndex, int DownIndex, bool DisabledShown);

// The size of a list of Count cells of Cell's size, in a row or a column.
QSize ListControlSize(int Count, QSize Cell, bool Horizontal);

// The item under a point, or -1. A point counts only strictly inside the
// client area (the first row and column of pixels do not) and over a cell
// that holds an item.
int ListHitIndex(QPoint Point, QSize Client, QSize Cell, bool Horizontal, int Count);

// The cell width under AutoWidth: the width of the longest item (the first of
// equally long ones) followed by "HH", plus MoveX; at least 6 and at least
// MinAutoWidth.
int AutoItemWidth(const QStringList &Items, int MoveX, int MinAutoWidth, const TTextWidth &TextWidth);

// A state picture fitted to an AutoWidth cell Width pixels wide. Narrower: the
// left part and the 10 right-most columns. Wider: the left part, the column a
// fifth of the width from the right repeated, and that right fifth at the new
// right edge.
QImage StretchCellPicture(const QImage &Picture, int Width);

class TLumoList : public QWidget
{
    Q_OBJECT
public:
    explicit TLumoList(QWidget *Parent = nullptr);
    ~TLumoList() override;

    // State pictures, loaded when set; "File not found : " + path or
    // "Error loading : " + path when they cannot be. The idle picture gives
    // the cell size.
    QString PicOnIdle() const { return Path(TLumoListState::Idle); }
    void SetPicOnIdle(const QString &Path);
    QString PicOnMouseMove() const { return Path(TLumoListState::MouseMove); }
    void SetPicOnMouseMove(const QString &Path);
    QString PicOnMouseDown() const { return Path(TLumoListState::MouseDown); }
    void SetPicOnMouseDown(const QString &Path);
    QString PicOnSelected() const { return Path(TLumoListState::Selected); }
    void SetPicOnSelected(const QString &Path);
    QString PicOnDisabled() const { return Path(TLumoListState::Disabled); }
    void SetPicOnDisabled(const QString &Path);

    // The items; setting them resizes the control and may reset ItemIndex.
    const QStringList &Items() const { return FItems; }
    void SetItems(const QStringList &Items);

    // The selected item, -1 for none. Setting it does not signal Change.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);

    // Chooses an item (-1 for none) as a click on it does: ItemIndex, then
    // Change and Click.
    void ClickItem(int Index);

    bool Horizontal() const { return FHorizontal; }
    void SetHorizontal(bool Value);
    // Cells as wide as the longest item, pictures stretched to them.
    bool AutoWidth() const { return FAutoWidth; }
    void SetAutoWidth(bool Value);
    int MinAutoWidth() const { return FMinAutoWidth; }
    void SetMinAutoWidth(int Value);

    // The text's offset in a cell; the moves apply to the pressed item only.
    int MarginX() const { return FMarginX; }
    void SetMarginX(int Value);
    int MarginY() const { return FMarginY; }
    void SetMarginY(int Value);
    int MoveX() const { return FMoveX; }
    void SetMoveX(int Value);
    int MoveY() const { return FMoveY; }
    void SetMoveY(int Value);
    // With it on, the text starts at the margin instead of being placed by
    // Alignment.
    bool MarginOn() const { return FMarginOn; }
    void SetMarginOn(bool Value);

    // Horizontal placement of the text in a cell (left, right or centred).
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment Value);

    // State fonts. Setting FontOnIdle sets all five.
    const TLumoFont &FontOnIdle() const { return Font(TLumoListState::Idle); }
    void SetFontOnIdle(const TLumoFont &Font);
    const TLumoFont &FontOnMouseMove() const { return Font(TLumoListState::MouseMove); }
    void SetFontOnMouseMove(const TLumoFont &Font);
    const TLumoFont &FontOnMouseDown() const { return Font(TLumoListState::MouseDown); }
    void SetFontOnMouseDown(const TLumoFont &Font);
    const TLumoFont &FontOnSelected() const { return Font(TLumoListState::Selected); }
    void SetFontOnSelected(const TLumoFont &Font);
    const TLumoFont &FontOnDisabled() const { return Font(TLumoListState::Disabled); }
    void SetFontOnDisabled(const TLumoFont &Font);

    // The cell size in use, the hovered and the pressed item (-1 for none).
    int ItemWidth() const { return FItemWidth; }
    int ItemHeight() const { return FItemHeight; }
    int HoverIndex() const { return FHoverIndex; }
    int DownIndex() const { return FDownIndex; }

    // Fits the control and, under AutoWidth, the pictures to the items.
    void SetSize();
    // The pointer came to rest over the control, or left it.
    void MEnter();
    void MLeave();

signals:
    // A click set ItemIndex, or a change of the items reset it.
    void Change();
    void Click();
    void MouseDown(Qt::MouseButton Button, int X, int Y);
    void MouseMove(int X, int Y);
    void MouseUp(Qt::MouseButton Button, int X, int Y);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;

private:
    static int Slot(TLumoListState State) { return static_cast<int>(State); }
    QString Path(TLumoListState State) const { return FPaths[Slot(State)]; }
    const TLumoFont &Font(TLumoListState State) const { return FFonts[Slot(State)]; }
    bool Loaded(TLumoListState State) const { return !Path(State).isEmpty(); }
    bool SetPicture(TLumoListState State, const QString &Path);
    void SetPictureTakingCell(TLumoListState State, const QString &Path);
    void TakeCellFromIdle();
    void FitIfStale();
    void OnItemsChange();
    int HitIndex(QPoint Point) const;
    void Draw();

    // The pictures as decoded, and as shown (stretched under AutoWidth).
    std::array<QImage, LumoListStateCount> FOriginals;
    std::array<QImage, LumoListStateCount> FPictures;
    std::array<QString, LumoListStateCount> FPaths;
    std::array<TLumoFont, LumoListStateCount> FFonts;
    QStringList FItems;
    int FItemIndex = -1;
    bool FHorizontal = false;
    bool FAutoWidth = false;
    int FMinAutoWidth = 10;
    int FMarginX = 0;
    int FMarginY = 1;
    int FMoveX = 0;
    int FMoveY = 0;
    bool FMarginOn = false;
    Qt::Alignment FAlignment = Qt::AlignHCenter;
    int FItemWidth = 0;
    int FItemHeight = 0;
    int FAutoItemWidth = 0;
    int FHoverIndex = -1;
    int FDownIndex = -1;
    bool FSecondPress = false; // the left button is down for a double click's second press
    // The paint buffer; it keeps its pixels between paints.
    QImage FBuffer;
};
