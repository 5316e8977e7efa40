// The skinned list: sizing, hit test, AutoWidth stretching, selection by
// mouse and the state each cell is drawn in.

#include "controls/Lumolist.h"
#include "ControlPictures.h"
#include "controls/ELumoError.h"
#include "support/RowName.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One point and the cell it should hit; Index is -1 where no item is expected.
struct HitRow
{
    const char *Name;
    QPoint Point;
    bool Horizontal;
    int Index;

    friend void PrintTo(const HitRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class ListHit : public testing::TestWithParam<HitRow>
{};

// Three cells of 80 x 20 in a control of 80 x 100 (vertical) or 300 x 20
// (horizontal): the control is larger than its cells.
TEST_P(ListHit, CountsOnlyPointsInsideOverAnItem)
{
    const HitRow &R = GetParam();
    const QSize Client = R.Horizontal ? QSize(300, 20) : QSize(80, 100);
    EXPECT_EQ(ListHitIndex(R.Point, Client, QSize(80, 20), R.Horizontal, 3), R.Index);
}

// With cells 20 high, y = 59 gives 59 / 20 = 2, the last item, and y = 70 gives 3, one too many.
// Across, 100 / 80 = 1 and 250 / 80 = 3. Row 0 and column 0 count as border although they lie
// inside the control, and x = 80 is already past a width of 80.
INSTANTIATE_TEST_SUITE_P(Rows, ListHit,
                         testing::Values(HitRow{"first_cell", {1, 1}, false, 0},
                                         HitRow{"second_cell", {40, 20}, false, 1},
                                         HitRow{"last_row_of_third", {40, 59}, false, 2},
                                         HitRow{"border_first_row_of_pixels", {40, 0}, false, -1},
                                         HitRow{"border_first_column_of_pixels", {0, 30}, false, -1},
                                         HitRow{"border_right_edge", {80, 30}, false, -1},
                                         HitRow{"past_the_last_item", {40, 70}, false, -1},
                                         HitRow{"horizontal_second", {100, 10}, true, 1},
                                         HitRow{"horizontal_past_the_last_item", {250, 10}, true, -1},
                                         HitRow{"outside", {-5, 10}, true, -1}),
                         RowName());

// The arguments are the cell, the hovered, the selected and the pressed index, then whether the
// list is disabled. Each of the first five lines adds one condition for cell 0 and expects it to
// beat those before it. In the last line the indexes point at cell 0 while cell 1 is asked about,
// so it stays idle.
TEST(ListCellState, LaterStatesWin)
{
    EXPECT_EQ(ListCellState(0, -1, -1, -1, false), TLumoListState::Idle);
    EXPECT_EQ(ListCellState(0, 0, -1, -1, false), TLumoListState::MouseMove);
    EXPECT_EQ(ListCellState(0, 0, 0, -1, false), TLumoListState::Selected);
    EXPECT_EQ(ListCellState(0, 0, 0, 0, false), TLumoListState::MouseDown);
    EXPECT_EQ(ListCellState(0, 0, 0, 0, true), TLumoListState::Disabled);
    EXPECT_EQ(ListCellState(1, 0, 0, 0, false), TLumoListState::Idle);
}

TEST(AutoItemWidth, MeasuresTheFirstLongestItemWithTwoHs)
{
    const QStringList Items = {"a", "abc", "xyz"};
    // Characters 5 wide, but "abc" measured one wider, so the first longest shows.
    const TTextWidth Width = [](const QString &Text) {
        // "abcHH" measures 5 * 5 + 1 = 26 and "xyzHH" 25, so a result of 25 would mean that the
        // later of two equally long items was taken.
        return 5 * int(Text.size()) + (Text.startsWith("abc") ? 1 : 0);
    };
    // 26 is the text alone, 30 adds the offset of 4, and the minimum of 40 wins over 26. In the
    // last case "HH" gives 10, and 10 - 20 is negative: the expected width is 6, not the 0 passed
    // as the minimum.
    EXPECT_EQ(AutoItemWidth(Items, 0, 10, Width), 26);
    EXPECT_EQ(AutoItemWidth(Items, 4, 10, Width), 30);
    EXPECT_EQ(AutoItemWidth(Items, 0, 40, Width), 40);
    EXPECT_EQ(AutoItemWidth({""}, -20, 0, Width), 6);
}

// Column x of the picture is coloured x, so each pixel tells where it came from.
QImage Columns(int Width, int Height = 2)
{
    // The column number is kept in the red channel, so Width must not exceed 256 or the numbers
    // repeat.
    return MakePicture(Width, Height, QImage::Format_RGB32, [](int X, int) { return qRgb(X, 0, 0); });
}

// Reads row 1, so the picture must be at least two rows high, as Columns makes it by default.
std::vector<int> Sources(const QImage &Stretched)
{
    std::vector<int> Result;
    for (int X = 0; X < Stretched.width(); ++X)
        Result.push_back(qRed(Stretched.pixel(X, 1)));
    return Result;
}

TEST(StretchCellPicture, WiderRepeatsTheColumnAFifthFromTheRight)
{
    // 100 to 130: s = 20; columns 0..79 stay, column 80 fills up to 109, and
    // the last 20 loaded columns end at 129.
    std::vector<int> Expected;
    // From 110 on, X - 30 leads back to the loaded columns 80 to 99, the untouched right fifth.
    for (int X = 0; X < 130; ++X)
        Expected.push_back(X < 80 ? X : X < 110 ? 80 : X - 30);
    EXPECT_EQ(Sources(StretchCellPicture(Columns(100), 130)), Expected);
}

TEST(StretchCellPicture, NarrowerKeepsTheLeftAndTheTenRightMostColumns)
{
    std::vector<int> Expected;
    // Of 60 columns the last ten come from the right end: 50 + 40 = 90 up to 59 + 40 = 99. Loaded
    // columns 50 to 89 are left out.
    for (int X = 0; X < 60; ++X)
        Expected.push_back(X < 50 ? X : X + 40);
    EXPECT_EQ(Sources(StretchCellPicture(Columns(100), 60)), Expected);
}

TEST(StretchCellPicture, APictureWithoutAFifthRepeatsItsLastColumn)
{
    // A fifth of 3 rounds down to 0, so there is no right part to keep and the added columns
    // repeat column 2. An unchanged width, in the next line, gives the picture back as it was.
    EXPECT_EQ(Sources(StretchCellPicture(Columns(3), 6)), std::vector<int>({0, 1, 2, 2, 2, 2}));
    EXPECT_EQ(Sources(StretchCellPicture(Columns(100), 100)), Sources(Columns(100)));
}

// The colours differ from one state to another, so a single pixel tells which picture a cell was
// drawn from. The idle picture has a top row of its own, which shows where a cell begins.
const QRgb IdleTop = qRgb(200, 0, 0);
const QRgb IdleBody = qRgb(100, 0, 0);
const QRgb MoveColour = qRgb(0, 200, 0);
const QRgb SelectedColour = qRgb(200, 200, 0);
const QRgb DownColour = qRgb(0, 0, 200);
const QRgb DisabledColour = qRgb(90, 90, 90);

class LumoListTest : public testing::Test
{
protected:
    LumoListTest()
    {
        // Items without visible text, so every pixel checked is the picture's.
        List.SetItems({" ", " ", " "});
    }

    QString Picture(const QString &Name, const QImage &Image) { return WritePicture(Dir, Name + ".png", Image, "png"); }

    // Leaves out the disabled picture; ADisabledListUsesItsDisabledPictureForEveryItem depends on
    // that for its first half.
    void LoadAll()
    {
        List.SetPicOnIdle(Picture(
            "idle", MakePicture(80, 20, QImage::Format_RGB32, [](int, int Y) { return Y == 0 ? IdleTop : IdleBody; })));
        List.SetPicOnMouseMove(Picture("move", SolidPicture(80, 20, MoveColour)));
        List.SetPicOnSelected(Picture("selected", SolidPicture(80, 20, SelectedColour)));
        List.SetPicOnMouseDown(Picture("down", SolidPicture(80, 20, DownColour)));
    }

    // The colour in the middle of each cell's left part (clear of any text).
    std::vector<QRgb> Cells()
    {
        const QImage Image = Shot(List);
        std::vector<QRgb> Result;
        // Samples one pixel for each item, 3 from the cell's left and 10 from its top: cell 1 of a
        // vertical list with cells 20 high is read at (3, 30).
        for (int I = 0; I < int(List.Items().size()); ++I)
            Result.push_back(List.Horizontal() ? Image.pixel(I * List.ItemWidth() + 3, 10)
                                               : Image.pixel(3, I * List.ItemHeight() + 10));
        return Result;
    }

    // Held is what remains pressed after the event: the left button for a press, none for its
    // release. A move reports NoButton, as no button changes with it.
    void Mouse(QEvent::Type Type, QPoint At, Qt::MouseButtons Held)
    {
        SendMouse(List, Type, At, Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Held);
    }

    QTemporaryDir Dir;
    TLumoList List;
};

TEST_F(LumoListTest, TheIdlePictureGivesTheCellsAndTheControlItsSize)
{
    LoadAll();
    EXPECT_EQ(List.size(), QSize(80, 60));
    const QImage Image = Shot(List);
    // The cells start at 0, 20 and 40, so the idle picture must begin anew at each of them instead
    // of being stretched over the control.
    for (const int Top : {0, 20, 40}) {
        EXPECT_EQ(Image.pixel(1, Top), IdleTop) << Top;
        EXPECT_EQ(Image.pixel(1, Top + 1), IdleBody) << Top;
    }
    // Turning the list sideways swaps what is multiplied: 3 * 80 by 20. Dropping to two items then
    // shrinks it to 160 without a further call.
    List.SetHorizontal(true);
    EXPECT_EQ(List.size(), QSize(240, 20));
    List.SetItems({"one", "two"});
    EXPECT_EQ(List.size(), QSize(160, 20));
}

TEST_F(LumoListTest, AClickSelectsThePressedItem)
{
    LoadAll();
    QSignalSpy Changes(&List, &TLumoList::Change);
    QSignalSpy Clicks(&List, &TLumoList::Click);
    // y = 25 falls into cell 1, which covers 20 to 39. The press shows as DownIndex and in the
    // cell's picture; the selection is checked once the button is released.
    Mouse(QEvent::MouseButtonPress, {10, 25}, Qt::LeftButton);
    EXPECT_EQ(List.DownIndex(), 1);
    EXPECT_EQ(Cells(), std::vector<QRgb>({IdleBody, DownColour, IdleBody}));
    Mouse(QEvent::MouseButtonRelease, {10, 25}, Qt::NoButton);
    EXPECT_EQ(List.ItemIndex(), 1);
    EXPECT_EQ(List.DownIndex(), -1);
    EXPECT_EQ(Changes.count(), 1);
    EXPECT_EQ(Clicks.count(), 1);
    EXPECT_EQ(Cells(), std::vector<QRgb>({IdleBody, SelectedColour, IdleBody}));
    // Hover shows under selection and press in strength.
    Mouse(QEvent::MouseMove, {10, 45}, Qt::NoButton);
    EXPECT_EQ(Cells(), std::vector<QRgb>({IdleBody, SelectedColour, MoveColour}));
    // Leaving has to clear the hover, or the last cell passed over would stay lit.
    List.MLeave();
    EXPECT_EQ(List.HoverIndex(), -1);
}

TEST_F(LumoListTest, ADoubleClickIsOneClick)
{
    LoadAll();
    QSignalSpy Changes(&List, &TLumoList::Change);
    QSignalSpy Clicks(&List, &TLumoList::Click);
    // This is the sequence Qt sends for a double click: the second press arrives as
    // MouseButtonDblClick. It has to show as pressed, yet its release must not count as another
    // click.
    Mouse(QEvent::MouseButtonPress, {10, 25}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {10, 25}, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, {10, 25}, Qt::LeftButton);
    EXPECT_EQ(List.DownIndex(), 1) << "the second press shows pressed";
    Mouse(QEvent::MouseButtonRelease, {10, 25}, Qt::NoButton);
    EXPECT_EQ(Clicks.count(), 1);
    EXPECT_EQ(Changes.count(), 1);
    EXPECT_EQ(List.ItemIndex(), 1);
    EXPECT_EQ(List.DownIndex(), -1);
    EXPECT_EQ(Cells(), std::vector<QRgb>({IdleBody, SelectedColour, IdleBody}));
}

TEST_F(LumoListTest, WithoutAPressedPictureAClickClearsTheSelection)
{
    List.SetPicOnIdle(Picture("idle", SolidPicture(80, 20, IdleBody)));
    // Set before the spy exists, so the one Change counted below comes from the click.
    List.SetItemIndex(2);
    QSignalSpy Changes(&List, &TLumoList::Change);
    Mouse(QEvent::MouseButtonPress, {10, 25}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {10, 25}, Qt::NoButton);
    // Cell 1 was clicked, yet with no picture for the pressed state the result is no selection at
    // all, neither 1 nor the former 2.
    EXPECT_EQ(List.ItemIndex(), -1);
    EXPECT_EQ(Changes.count(), 1);
}

TEST_F(LumoListTest, PointsPastTheLastCellAreIgnored)
{
    LoadAll();
    // Three cells take up 60 pixels, so this leaves 40 empty ones below them, and y = 70 is inside
    // the control but over no item.
    List.resize(80, 100);
    Mouse(QEvent::MouseMove, {10, 70}, Qt::NoButton);
    EXPECT_EQ(List.HoverIndex(), -1);
    Mouse(QEvent::MouseButtonPress, {10, 70}, Qt::LeftButton);
    EXPECT_EQ(List.DownIndex(), -1);
    Mouse(QEvent::MouseButtonRelease, {10, 70}, Qt::NoButton);
    EXPECT_EQ(List.ItemIndex(), -1);
}

TEST_F(LumoListTest, ThePressedItemShowsNoHoverAndHoldingTheButtonFreezesIt)
{
    LoadAll();
    Mouse(QEvent::MouseMove, {10, 5}, Qt::NoButton);
    EXPECT_EQ(List.HoverIndex(), 0);
    Mouse(QEvent::MouseButtonPress, {10, 25}, Qt::LeftButton);
    // With the button held, the move to cell 2 leaves the hover on cell 0, where it was before the
    // press.
    Mouse(QEvent::MouseMove, {10, 45}, Qt::LeftButton);
    EXPECT_EQ(List.HoverIndex(), 0);
    // Released outside: no click, the press stays.
    Mouse(QEvent::MouseButtonRelease, {200, 45}, Qt::NoButton);
    EXPECT_EQ(List.DownIndex(), 1);
    // Item 1 still counts as pressed, so moving over it gives no hover, not 1.
    Mouse(QEvent::MouseMove, {10, 25}, Qt::NoButton);
    EXPECT_EQ(List.HoverIndex(), -1);
}

TEST_F(LumoListTest, RemovingTheSelectedItemResetsTheSelectionOnce)
{
    LoadAll();
    List.SetItemIndex(2);
    QSignalSpy Changes(&List, &TLumoList::Change);
    // Index 2 still exists among four items, so the selection survives a new set of items.
    List.SetItems({" ", " ", " ", " "});
    EXPECT_EQ(List.ItemIndex(), 2);
    List.SetItems({" ", " "});
    EXPECT_EQ(List.ItemIndex(), -1);
    EXPECT_EQ(Changes.count(), 1);
    // The selection is already -1, so shrinking the list further must not announce a second
    // change.
    List.SetItems({" "});
    EXPECT_EQ(Changes.count(), 1);
}

TEST_F(LumoListTest, ADisabledListUsesItsDisabledPictureForEveryItem)
{
    LoadAll();
    List.SetItemIndex(1);
    // With no disabled picture loaded, a disabled list goes on showing its idle and selected
    // pictures.
    List.setEnabled(false);
    EXPECT_EQ(Cells(), std::vector<QRgb>({IdleBody, SelectedColour, IdleBody}));
    List.SetPicOnDisabled(Picture("disabled", SolidPicture(80, 20, DisabledColour)));
    EXPECT_EQ(Cells(), std::vector<QRgb>(3, DisabledColour));
}

TEST_F(LumoListTest, AutoWidthFitsTheCellsToTheLongestItem)
{
    LoadAll();
    List.SetItems({"a", "abc", "xyz"});
    List.SetMoveX(3);
    List.SetAutoWidth(true);
    // The expected width repeats the rule of AutoItemWidth with the real font: the first longest
    // item, two Hs and the offset of 3 from SetMoveX.
    const int Width = QFontMetrics(List.FontOnIdle().Font).horizontalAdvance("abcHH") + 3;
    // The check on pixel Width - 10 further down needs at least ten columns.
    ASSERT_GE(Width, 10);
    EXPECT_EQ(List.ItemWidth(), Width);
    EXPECT_EQ(List.size(), QSize(Width, 60));
    // Narrower than 80: the idle picture's 10 right-most columns end each cell.
    List.SetPicOnIdle(Picture("columns", Columns(80, 20)));
    const QImage Image = Shot(List);
    // Columns holds its column number in red, so 79 and 70 at these places prove that the right
    // end was kept and not scaled.
    EXPECT_EQ(Image.pixel(Width - 1, 1), qRgb(79, 0, 0));
    EXPECT_EQ(Image.pixel(Width - 10, 1), qRgb(70, 0, 0));
    // Switching AutoWidth off returns to the width of the idle picture, not to the last one
    // measured.
    List.SetAutoWidth(false);
    EXPECT_EQ(List.ItemWidth(), 80);
    EXPECT_EQ(List.size(), QSize(80, 60));
}

TEST_F(LumoListTest, AnUndecodableIdlePictureGivesNoCells)
{
    List.resize(30, 30);
    // The file exists but cannot be decoded. Unlike a missing file this does not throw, and the
    // path is kept.
    List.SetPicOnIdle(WriteBytes(Dir, "bad.png", "not a picture"));
    EXPECT_EQ(List.PicOnIdle(), Dir.filePath("bad.png"));
    EXPECT_EQ(List.ItemWidth(), 0);
    // Cells of width 0 must be caught before a point is turned into an index, or the hit test
    // would divide by zero.
    Mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
    EXPECT_EQ(List.ItemIndex(), -1);
    EXPECT_FALSE(Shot(List).isNull());
}

TEST_F(LumoListTest, PictureErrorsNameTheFileAndEmptyTheProperty)
{
    const QString Missing = Dir.filePath("missing.png");
    try {
        List.SetPicOnSelected(Missing);
        // Reached when the setter returns normally; without it the test would pass although
        // nothing was thrown.
        ADD_FAILURE() << "no exception";
    } catch (const ELumoError &Error) {
        EXPECT_EQ(Error.Message(), "File not found : " + Missing);
    }
    // After the exception the property reads as empty, not as the path that failed.
    EXPECT_EQ(List.PicOnSelected(), QString());
}

} // namespace
