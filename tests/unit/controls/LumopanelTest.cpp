// The skinned image button: which picture each state shows, the blend over
// the background behind it, its caption and its errors.

#include "controls/Lumopanel.h"
#include "ControlPictures.h"
#include "controls/ELumoError.h"
#include "controls/Picdraw.h"
#include "controls/TImage.h"
#include "support/RowName.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace {

// The five state colours and the fill differ from one another, and none has the blue value 128
// that BackgroundAt gives, so one pixel is enough to tell which picture, fill or background was
// drawn.
const QRgb IdleColour = qRgb(200, 0, 0);
const QRgb MoveColour = qRgb(0, 200, 0);
const QRgb DownColour = qRgb(0, 0, 200);
const QRgb CheckedColour = qRgb(200, 200, 0);
const QRgb DisabledColour = qRgb(90, 90, 90);
const QRgb FillColour = qRgb(10, 20, 30);

// Neighbouring pixels get different colours, so a background taken from a place one pixel off
// fails a comparison. The factors 7 and 11 share no divisor with 256, so no two columns or rows of
// the 100 x 60 form repeat, even after red wraps at X = 37 (259 % 256 = 3).
QRgb BackgroundAt(int X, int Y)
{
    return qRgb((X * 7) % 256, (Y * 11) % 256, 128);
}

// A form with a background image control and one button on it at (10, 5).
class LumoPanelTest : public testing::Test
{
protected:
    // Form is the parent of both controls and deletes them. The button is created after the
    // background, so it is stacked above it, and both exist before Form.show(), which makes them
    // visible along with the form.
    LumoPanelTest()
    {
        Form.resize(100, 60);
        Background = new TImage(&Form);
        Background->setGeometry(0, 0, 100, 60);
        Background->Picture = MakePicture(100, 60, QImage::Format_RGB32, BackgroundAt);
        Panel = new TLumoPanel(&Form);
        Panel->setGeometry(10, 5, 8, 4);
        Panel->SetBackgroundImage(Background);
        Panel->SetBkColor(QColor(FillColour));
        Form.show();
    }

    // The default 8 x 4 is the button's own size, so a solid picture covers it completely and the
    // centre pixel read by Shown belongs to the picture.
    QString Picture(const QString &Name, QRgb Colour, int Width = 8, int Height = 4)
    {
        return WritePicture(Dir, Name + ".png", SolidPicture(Width, Height, Colour), "png");
    }

    // The button's colour at its centre.
    QRgb Shown() { return Shot(*Panel).pixel(4, 2); }

    // Declared before Form, so it is destroyed after it: the picture files stay on disk for as
    // long as the widgets live.
    QTemporaryDir Dir;
    QWidget Form;
    TImage *Background = nullptr;
    TLumoPanel *Panel = nullptr;
};

// One case of the state table: the pictures to load, what is done to the button, and the colour
// its centre must have afterwards.
struct StateRow
{
    const char *Name;
    // Which of idle, move, down, checked, disabled pictures the button has.
    const char *Pictures;
    // Runs once the pictures are set. It may send events or call setters, and an empty lambda
    // leaves the button as loaded.
    std::function<void(TLumoPanel &)> Act;
    QRgb Expected;

    // GoogleTest finds this friend through the argument's type and prints the row's name in a
    // failure instead of its raw bytes.
    friend void PrintTo(const StateRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

// WithParamInterface only adds the parameter. TestWithParam would bring in testing::Test a second
// time beside the one from LumoPanelTest.
class StatePictures : public LumoPanelTest, public testing::WithParamInterface<StateRow>
{};

// The last two arguments of SendMouse are the button that caused the event and the buttons held
// during it. A press has the left button in both, a plain move has none in either.
void Press(TLumoPanel &P)
{
    SendMouse(P, QEvent::MouseButtonPress, {3, 2}, Qt::LeftButton, Qt::LeftButton);
}
void Hover(TLumoPanel &P)
{
    SendMouse(P, QEvent::MouseMove, {3, 2}, Qt::NoButton, Qt::NoButton);
}
void Check(TLumoPanel &P)
{
    P.SetChecked(true);
}
void Disable(TLumoPanel &P)
{
    P.setEnabled(false);
}

TEST_P(StatePictures, ShowTheStatesPictureOrItsFallback)
{
    // The pictures go in before Act because setting the idle picture resets the state, which would
    // undo a hover or a press made earlier.
    const StateRow &Row = GetParam();
    // Each letter loads one picture: i idle, m move, d down, c checked, x disabled. So "imdx"
    // leaves out the checked picture, and an empty string loads nothing and leaves the button with
    // its fill colour.
    const std::string Has = Row.Pictures;
    if (Has.find('i') != std::string::npos)
        Panel->SetPicOnIdle(Picture("idle", IdleColour));
    if (Has.find('m') != std::string::npos)
        Panel->SetPicOnMouseMove(Picture("move", MoveColour));
    if (Has.find('d') != std::string::npos)
        Panel->SetPicOnMouseDown(Picture("down", DownColour));
    if (Has.find('c') != std::string::npos)
        Panel->SetPicOnChecked(Picture("checked", CheckedColour));
    if (Has.find('x') != std::string::npos)
        Panel->SetPicOnDisabled(Picture("disabled", DisabledColour));
    Row.Act(*Panel);
    EXPECT_EQ(Shown(), Row.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    States, StatePictures,
    testing::Values(StateRow{"idle", "imdcx", [](TLumoPanel &) {}, IdleColour},
                    StateRow{"hover_by_move", "imdcx", Hover, MoveColour},
                    StateRow{"hover_by_enter", "imdcx",
                             [](TLumoPanel &P) {
                                 // The event takes the local, window and global positions in that
                                 // order. Sending it directly keeps the case independent of where
                                 // the real pointer is.
                                 QEnterEvent Enter({3, 2}, {3, 2}, P.mapToGlobal(QPointF(3, 2)));
                                 QApplication::sendEvent(&P, &Enter);
                             },
                             MoveColour},
                    StateRow{"leave_back_to_idle", "imdcx",
                             [](TLumoPanel &P) {
                                 // Without this hover the button would already be idle, and the
                                 // expected idle colour would not show that leaving does anything.
                                 Hover(P);
                                 QEvent Leave(QEvent::Leave);
                                 QApplication::sendEvent(&P, &Leave);
                             },
                             IdleColour},
                    StateRow{"pressed", "imdcx", Press, DownColour},
                    StateRow{"pressed_with_right_button", "imdcx",
                             [](TLumoPanel &P) {
                                 // The right button shows the pressed picture just like the left
                                 // one, although only a left release emits Click.
                                 SendMouse(P, QEvent::MouseButtonPress, {3, 2}, Qt::RightButton, Qt::RightButton);
                             },
                             DownColour},
                    // No mouse-up handling: the pressed picture stays after the release...
                    StateRow{"pressed_then_released", "imdcx",
                             [](TLumoPanel &P) {
                                 Press(P);
                                 SendMouse(P, QEvent::MouseButtonRelease, {3, 2}, Qt::LeftButton, Qt::NoButton);
                             },
                             DownColour},
                    // ...until the pointer moves with the button up.
                    StateRow{"pressed_released_moved", "imdcx",
                             [](TLumoPanel &P) {
                                 Press(P);
                                 SendMouse(P, QEvent::MouseButtonRelease, {3, 2}, Qt::LeftButton, Qt::NoButton);
                                 Hover(P);
                             },
                             MoveColour},
                    StateRow{"dragging_keeps_pressed", "imdcx",
                             [](TLumoPanel &P) {
                                 Press(P);
                                 // Differs from Hover in the held button: no button caused the
                                 // move, but the left one is still down, and that keeps the
                                 // pressed picture instead of the hover one.
                                 SendMouse(P, QEvent::MouseMove, {4, 2}, Qt::NoButton, Qt::LeftButton);
                             },
                             DownColour},
                    StateRow{"checked", "imdcx", Check, CheckedColour},
                    StateRow{"checked_wins_over_hover", "imdcx",
                             [](TLumoPanel &P) {
                                 // With a checked picture loaded, the hover does not replace it.
                                 // The row without a checked picture further down does the same
                                 // two steps and ends at the hover picture.
                                 Check(P);
                                 Hover(P);
                             },
                             CheckedColour},
                    StateRow{"unchecked_back_to_idle", "imdcx",
                             [](TLumoPanel &P) {
                                 Check(P);
                                 P.SetChecked(false);
                             },
                             IdleColour},
                    StateRow{"disabled", "imdcx", Disable, DisabledColour},
                    StateRow{"checked_and_disabled", "imdcx",
                             [](TLumoPanel &P) {
                                 Check(P);
                                 Disable(P);
                             },
                             DisabledColour},
                    StateRow{"disabled_ignores_the_mouse", "imdcx",
                             [](TLumoPanel &P) {
                                 // The mouse events arrive while the button is disabled. Enabling
                                 // it again must give the idle picture, which shows that neither
                                 // the hover nor the press was remembered.
                                 Disable(P);
                                 Hover(P);
                                 Press(P);
                                 P.setEnabled(true);
                             },
                             IdleColour},
                    // A checked button without a checked picture shows the disabled one...
                    StateRow{"checked_without_checked_picture", "imdx", Check, DisabledColour},
                    // ...until the pointer moves over it.
                    StateRow{"checked_without_checked_picture_hovered", "imdx",
                             [](TLumoPanel &P) {
                                 Check(P);
                                 Hover(P);
                             },
                             MoveColour},
                    StateRow{"disabled_without_disabled_picture_fills", "imdc", Disable, FillColour},
                    StateRow{"hover_without_hover_picture", "idcx", Hover, IdleColour},
                    StateRow{"press_without_pressed_picture", "imcx", Press, IdleColour},
                    StateRow{"no_pictures_fills", "", [](TLumoPanel &) {}, FillColour}),
    RowName());

// Alpha 0, 1, 128, 254 and 255 in a 4 x 4 picture with a colour per pixel.
QImage AlphaPicture()
{
    // The index (X + 4 * Y) % 5 walks through the five alphas row by row: (0,0) gets 0, (3,0) gets
    // 254, (0,1) gets 255, and (3,3) is back at 0. Both the extremes and the values next to them
    // are therefore blended with several colours.
    const int Alphas[] = {0, 1, 128, 254, 255};
    return MakePicture(4, 4, QImage::Format_ARGB32,
                       [&](int X, int Y) { return qRgba(250 - 40 * X, 60 * Y, 90, Alphas[(X + 4 * Y) % 5]); });
}

TEST_F(LumoPanelTest, AnAlphaPictureIsBlendedOverTheBackgroundBehindTheButton)
{
    // The picture is 4 pixels wide and the button 8, so the left half checks the blend and the
    // right half checks what shows where the picture does not reach.
    const QImage Alpha = AlphaPicture();
    Panel->SetUseAlpha(true);
    Panel->SetPicOnIdle(WritePicture(Dir, "alpha.png", Alpha, "png"));
    const QImage Got = Shot(*Panel);
    // Must hold before the loops, which read pixels up to (7, 3).
    ASSERT_EQ(Got.size(), QSize(8, 4));
    for (int Y = 0; Y < 4; ++Y)
        for (int X = 0; X < 8; ++X) {
            // The button lies at (10, 5) of the form and of the background.
            const QRgb Behind = BackgroundAt(10 + X, 5 + Y);
            // For example (2, 0) blends the picture's (170, 0, 90) at alpha 128 over the
            // background's (84, 55, 128), while (5, 0) lies beyond the picture and must be the
            // background's (105, 55, 128) unchanged.
            const QRgb Expected = X < 4 ? BlendPixel(Behind, Alpha.pixel(X, Y)) : Behind;
            EXPECT_EQ(Got.pixel(X, Y), Expected) << X << "," << Y;
        }
}

TEST_F(LumoPanelTest, WithoutABackgroundImageAnAlphaPictureIsBlendedOverTheFill)
{
    const QImage Alpha = AlphaPicture();
    // Takes away the image control set by the fixture. The control still lies behind the button on
    // the form, yet it must no longer show through.
    Panel->SetBackgroundImage(nullptr);
    Panel->SetUseAlpha(true);
    Panel->SetPicOnIdle(WritePicture(Dir, "alpha.png", Alpha, "png"));
    const QImage Got = Shot(*Panel);
    for (int Y = 0; Y < 4; ++Y)
        for (int X = 0; X < 8; ++X) {
            // The blend rule is the same as with a background image, but every pixel now has the
            // one fill colour behind it, including the right half that the picture leaves free.
            const QRgb Expected = X < 4 ? BlendPixel(FillColour, Alpha.pixel(X, Y)) : FillColour;
            EXPECT_EQ(Got.pixel(X, Y), Expected) << X << "," << Y;
        }
}

TEST_F(LumoPanelTest, AnOpaquePictureIgnoresItsAlpha)
{
    // UseAlpha is left unset here, unlike in the two blending tests.
    Panel->SetPicOnIdle(WritePicture(Dir, "alpha.png", AlphaPicture(), "png"));
    const QRgb Stored = AlphaPicture().pixel(0, 0); // alpha 0
    // The stored pixel is (250, 0, 90) with alpha 0. ARGB32 keeps the colour apart from the alpha,
    // so the full colour is still there to be shown, and qRgb makes the expected value opaque.
    EXPECT_EQ(Shot(*Panel).pixel(0, 0), qRgb(qRed(Stored), qGreen(Stored), qBlue(Stored)));
}

TEST_F(LumoPanelTest, TheBackgroundImageMayGoFirst)
{
    Panel->SetUseAlpha(true);
    Panel->SetPicOnIdle(WritePicture(Dir, "alpha.png", AlphaPicture(), "png"));
    // Deleting a child widget also removes it from its parent, so Form does not delete it again.
    // The button was given the same pointer and must stop using it.
    delete Background;
    // Behaves as if unset: the alpha picture goes over the fill.
    EXPECT_EQ(Panel->BackgroundImage(), nullptr);
    // Column 6 is to the right of the 4 pixel wide picture, so it shows only what lies behind.
    EXPECT_EQ(Shot(*Panel).pixel(6, 1), FillColour);
}

TEST_F(LumoPanelTest, AMissingPictureThrowsAndKeepsTheOldPictureOnShow)
{
    Panel->SetPicOnIdle(Picture("idle", IdleColour));
    const QString Missing = Dir.filePath("missing.png");
    // A path to no file and an empty path must fail in the same way, with the path, even an empty
    // one, at the end of the message.
    for (const QString &Path : {Missing, QString()}) {
        // Written out instead of using EXPECT_THROW because the message is checked too.
        // ADD_FAILURE does not throw, so the checks after the catch still run if no exception
        // comes.
        try {
            Panel->SetPicOnIdle(Path);
            ADD_FAILURE() << "no exception";
        } catch (const ELumoError &Error) {
            EXPECT_EQ(Error.Message(), "File not found : " + Path);
        }
        // The path and the picture part ways after a failure: the property is cleared, while the
        // picture loaded before stays on the button.
        EXPECT_EQ(Panel->PicOnIdle(), QString());
        EXPECT_EQ(Shown(), IdleColour);
        // The property reads empty, so the empty path now counts as unchanged.
        Panel->SetPicOnIdle(Picture("idle", IdleColour));
    }
}

TEST_F(LumoPanelTest, SettingTheSamePathAgainDoesNothingEvenWhenTheFileIsGone)
{
    const QString Path = Picture("idle", IdleColour);
    Panel->SetPicOnIdle(Path);
    Panel->SetPicOnMouseMove(Picture("move", MoveColour));
    // Moves the state away from idle. Otherwise a reset caused by the second SetPicOnIdle could
    // not be seen.
    Hover(*Panel);
    // The file has to be gone for the next call to prove anything: trying to load it again would
    // throw.
    ASSERT_TRUE(QFile::remove(Path));
    EXPECT_NO_THROW(Panel->SetPicOnIdle(Path));
    EXPECT_EQ(Panel->State(), LumoMouseMove); // setting the idle picture would reset it
}

TEST_F(LumoPanelTest, AnUndecodablePictureStillCountsAsHeld)
{
    // The slot holds an empty picture: the background shows, not the fill.
    Panel->SetPicOnIdle(WriteBytes(Dir, "bad.png", "not a picture"));
    // The path is kept, in contrast to a missing file, which throws and leaves the property empty.
    EXPECT_EQ(Panel->PicOnIdle(), Dir.filePath("bad.png"));
    // The button's centre (4, 2) is (14, 7) on the form, so the expected colour is (98, 77, 128).
    EXPECT_EQ(Shown(), BackgroundAt(14, 7));
}

TEST(PictureProperty, ALoadThatThrowsBecomesErrorLoading)
{
    QTemporaryDir Dir;
    // The file exists, so the error can only come from the loader and not from a failed search for
    // the file.
    const QString Path = WriteBytes(Dir, "any.png", "x");
    // Starts with a value so that the empty string at the end shows the setter cleared it.
    QString Property = "old.png";
    try {
        // The loader's exception is of another type. SetPictureProperty has to turn it into an
        // ELumoError that names the path.
        SetPictureProperty(Property, Path, [] { throw std::bad_alloc(); });
        ADD_FAILURE() << "no exception";
    } catch (const ELumoError &Error) {
        EXPECT_EQ(Error.Message(), "Error loading : " + Path);
    }
    EXPECT_EQ(Property, QString());
}

TEST_F(LumoPanelTest, StateFollowsLoadingPicturesAndChecking)
{
    // A button of its own, with no parent and not yet loaded, because the state before Loaded is
    // part of what is checked.
    TLumoPanel Fresh;
    EXPECT_EQ(Fresh.State(), -1);
    Fresh.Loaded();
    EXPECT_EQ(Fresh.State(), LumoIdle);
    // Without an idle picture leaving keeps the state.
    Fresh.SetPicOnMouseMove(Picture("move", MoveColour));
    // Called directly, so no window and no real pointer are needed to enter and leave.
    Fresh.MEnter();
    Fresh.MLeave();
    EXPECT_EQ(Fresh.State(), LumoMouseMove);
    Fresh.SetChecked(true);
    EXPECT_EQ(Fresh.State(), LumoChecked);
    // Setting the checked font sets the state anew from Checked: it stays checked here and ends at
    // idle after the box is cleared below.
    Fresh.SetFontOnChecked(DefaultLumoFont());
    EXPECT_EQ(Fresh.State(), LumoChecked);
    Fresh.SetChecked(false);
    // The state is read only after both calls, so the test fixes where the pair ends and not which
    // of the two gets there.
    Fresh.SetFontOnChecked(DefaultLumoFont());
    EXPECT_EQ(Fresh.State(), LumoIdle);
}

TEST_F(LumoPanelTest, ClickIsALeftReleaseOverTheButton)
{
    QSignalSpy Clicks(Panel, &TLumoPanel::Click);
    auto Release = [&](QPoint At, Qt::MouseButton Button) {
        // The press is always on the button at (3, 2), so only the place of the release and the
        // button used decide whether there is a click.
        SendMouse(*Panel, QEvent::MouseButtonPress, {3, 2}, Button, Button);
        SendMouse(*Panel, QEvent::MouseButtonRelease, At, Button, Qt::NoButton);
    };
    Release({3, 2}, Qt::LeftButton);
    EXPECT_EQ(Clicks.count(), 1);
    Release({3, 2}, Qt::RightButton);
    // x = 30 is outside the 8 pixel wide button: letting go there cancels the click, and the count
    // stays at 1.
    Release({30, 2}, Qt::LeftButton);
    EXPECT_EQ(Clicks.count(), 1);
}

TEST_F(LumoPanelTest, ADoubleClickIsOneClick)
{
    QSignalSpy Clicks(Panel, &TLumoPanel::Click);
    // The order in which Qt delivers a double click: press, release, double-click event, release.
    // The first release emits Click, and the one after the double-click event must not.
    SendMouse(*Panel, QEvent::MouseButtonPress, {3, 2}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(*Panel, QEvent::MouseButtonRelease, {3, 2}, Qt::LeftButton, Qt::NoButton);
    SendMouse(*Panel, QEvent::MouseButtonDblClick, {3, 2}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(*Panel, QEvent::MouseButtonRelease, {3, 2}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Clicks.count(), 1);
    // The next press after it is a click again.
    SendMouse(*Panel, QEvent::MouseButtonPress, {3, 2}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(*Panel, QEvent::MouseButtonRelease, {3, 2}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Clicks.count(), 2);
}

// Expected holds the caption as it is drawn and its width in pixels.
struct CutRow
{
    const char *Name;
    QString Text;
    int MarginX, ControlWidth;
    TCaptionLine Expected;

    friend void PrintTo(const CutRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class CaptionCut : public testing::TestWithParam<CutRow>
{};

// Characters 5 pixels wide: "abcd" is 20, "ab.." is 20.
TEST_P(CaptionCut, EndsInTwoDotsOnceTheTextReachesTheEdge)
{
    const CutRow &Row = GetParam();
    // A fixed width per character replaces real font metrics, so the expected widths do not depend
    // on the fonts installed.
    EXPECT_EQ(CutCaption(Row.Text, Row.MarginX, Row.ControlWidth, FixedWidth(5)), Row.Expected);
}

// The first two rows enclose the limit: a 20 pixel caption stays whole in a control of 24 and is
// cut in one of 23. A margin of 1 acts like one pixel less width. Cutting stops at one character,
// so "a.." is kept at 15 pixels even in a control of 5.
INSTANTIATE_TEST_SUITE_P(Captions, CaptionCut,
                         testing::Values(CutRow{"fits", "abcd", 0, 24, {"abcd", 20}},
                                         // 20 + 0 >= 23: cut to "abc.." (25), "ab.." (20), "a.." (15).
                                         CutRow{"reaches_the_edge", "abcd", 0, 23, {"a..", 15}},
                                         CutRow{"margin_counts", "abcd", 1, 24, {"a..", 15}},
                                         CutRow{"wide_enough_for_ab", "abcdef", 0, 24, {"ab..", 20}},
                                         CutRow{"one_character_never_cut", "W", 0, 2, {"W", 5}},
                                         CutRow{"cut_down_to_one_character", "abcdef", 0, 5, {"a..", 15}}),
                         RowName());

TEST(CaptionLineCount, CountsFeedsButNotTheLastCharacter)
{
    // A feed at the very end adds no line, so "a\nb\n" has 2 lines like "a\nb", and "\n\n\n" has
    // 3. A single character with a feed still counts as 2.
    const struct
    {
        QString Text;
        int Lines;
    } Rows[] = {{"a\nb\n", 2}, {"a\nb\nc", 3}, {"a\nb", 2}, {"a\n", 2}, {"\n\n\n", 3}, {"a\nb\nc\nd", 4}};
    for (const auto &Row : Rows)
        EXPECT_EQ(CaptionLineCount(Row.Text), Row.Lines) << Row.Text.toStdString();
}

// The box around the light pixels: white text on black, antialiased edges
// included.
QRect InkBox(const QImage &Image)
{
    // Starts as a null rectangle, and uniting with one gives the other operand. An image without
    // light pixels therefore returns an empty box, which the tests rule out before they compare
    // places.
    QRect Box;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (qGray(Image.pixel(X, Y)) > 0)
                Box |= QRect(X, Y, 1, 1);
    return Box;
}

class CaptionTest : public LumoPanelTest
{
protected:
    // Both pictures are black and fill the whole 80 x 30 button, so the white caption is the only
    // light thing in a shot, and pressing changes nothing behind it.
    CaptionTest()
    {
        Panel->setGeometry(0, 0, 80, 30);
        Panel->SetPicOnIdle(Picture("black", qRgb(0, 0, 0), 80, 30));
        Panel->SetPicOnMouseDown(Picture("black2", qRgb(0, 0, 0), 80, 30));
        TLumoFont Font = DefaultLumoFont();
        Font.Color = Qt::white;
        Panel->SetFontOnIdle(Font);
        Panel->SetText("Hi");
    }

    QRect Ink() { return InkBox(Shot(*Panel)); }
};

TEST_F(CaptionTest, MovesOnlyWhilePressed)
{
    Panel->SetTextMoveX(3);
    Panel->SetTextMoveY(2);
    const QRect Idle = Ink();
    ASSERT_FALSE(Idle.isEmpty());
    Press(*Panel);
    EXPECT_EQ(Ink(), Idle.translated(3, 2));
    // Leaving returns to idle because the fixture has set an idle picture; without one the pressed
    // state would stay.
    Panel->MLeave();
    EXPECT_EQ(Ink(), Idle);
}

TEST_F(CaptionTest, MarginShiftsTheCentredCaption)
{
    const QRect Centred = Ink();
    ASSERT_FALSE(Centred.isEmpty());
    // Positive margins move the caption right and down, so 5 and -2 put it 5 pixels to the right
    // and 2 higher.
    Panel->SetTextMarginX(5);
    Panel->SetTextMarginY(-2);
    // Margins repaint only while TextMarginOn; a paint shows them anyway.
    EXPECT_EQ(Ink(), Centred.translated(5, -2));
}

TEST_F(CaptionTest, TextMarginOnStartsAtTheMarginInsteadOfTheAlignment)
{
    Panel->SetAlignment(Qt::AlignLeft);
    const QRect Left = Ink(); // at x = 2 plus the glyph's bearing
    Panel->SetTextMarginOn(true);
    // With a margin of 0 the caption starts at x = 0 instead of 2. Its vertical place is the same
    // in both modes.
    EXPECT_EQ(Ink(), Left.translated(-2, 0));
}

TEST_F(CaptionTest, ALongCaptionIsCutToFit)
{
    Panel->SetText("The quick brown fox jumps over the lazy dog");
    const QRect Box = Ink();
    ASSERT_FALSE(Box.isEmpty());
    // The text is measured with a real font here, so only the limit is checked and not the
    // characters left: the last light column must be before 77.
    EXPECT_LT(Box.right(), 80 - 3);
}

TEST_F(CaptionTest, ACaptionWithLineFeedsIsABlockOfCentredLines)
{
    Panel->SetText("H\nHHH");
    const QRect Box = Ink();
    const int LineHeight = QFontMetrics(Panel->FontOnIdle().Font).height();
    // Two lines, one above the other, centred in the button.
    EXPECT_GT(Box.height(), LineHeight);
    // The lines are centred in the width less 3 pixels, so the middle is expected near 77 / 2 =
    // 38, with 2 pixels allowed for glyph shapes and rounding.
    EXPECT_NEAR(Box.center().x(), (80 - 3) / 2, 2);
}

} // namespace
