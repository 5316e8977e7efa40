// The transcript beside the video, offscreen with the scripted engine: T shows
// and hides it beside the video (over it in full screen), its lines follow
// playback without fighting a learner's scroll, a click and Enter go to a
// line, the search, the keys and what a screen reader reads.

#include "window/TranscriptPanel.h"
#include "support/MainFormAccess.h"
#include "support/PlayerFixture.h"
#include "support/RowName.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A lesson of Count lines, one every five seconds, each two seconds long.
QByteArray Lesson(int Count)
{
    QByteArray Srt;
    for (int Line = 0; Line < Count; ++Line) {
        const int Start = 1 + Line * 5;
        // The hour is fixed at 00, so the times hold while a lesson stays under an hour: up to 720
        // lines. The longest one here, 200 lines, ends at 998 seconds, 00:16:38.
        Srt += QString::asprintf("%d\n00:%02d:%02d,000 --> 00:%02d:%02d,000\n", Line + 1, Start / 60, Start % 60,
                                 (Start + 2) / 60, (Start + 2) % 60)
                   .toLatin1();
        Srt += Line == 1   ? "Set the KEY in the file\n\n"
               : Line == 4 ? "Le r\xC3\xA9sum\xC3\xA9 of the key\n\n"
                           : "Line " + QByteArray::number(Line)
                                 + " of the lesson, long enough to wrap onto a "
                                   "second line in the panel\n\n";
    }
    return Srt;
}

// Tests start with StartWith, then usually Show, then At to move playback. The accessors look the
// widgets up at each call, so they need a started form.
class TranscriptWindow : public PlayerFixture
{
protected:
    // The window playing Intro, Length seconds long, with the caption file
    // Srt beside it as its caption track.
    void StartWith(const QByteArray &Srt, double Length = 600)
    {
        // The file is written before the window starts and before the track that names it is
        // announced, so it can be read as soon as the transcript asks for it.
        Package.WriteFile(QStringLiteral("Video/Intro.srt"), Srt);
        Start();
        Form->resize(1000, 600);
        Playing(Length);
        MediaTrack Track{1, QStringLiteral("Intro.srt"), QString(), false};
        Track.ExternalFile = Package.PathOf(QStringLiteral("Video/Intro.srt"));
        Media->SetTracks(TrackKind::Caption, {Track});
        // Delivers what is still queued from the resize and the new track, so a test measures a
        // settled window.
        QApplication::processEvents();
    }
    void Show()
    {
        // T toggles, so this shows the panel only when it is hidden; a second call would hide it
        // again.
        Form->FormKeyUp(Qt::Key_T);
        // A failed ASSERT leaves only this helper, not the test that called it: the test goes on,
        // marked as failed.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return Form->Core().TranscriptStatus() != TranscriptState::Reading; }, 10000));
        QApplication::processEvents();
    }
    void At(double Seconds)
    {
        // Moves the engine's position, then refreshes the display by hand, so no test has to wait
        // for a periodic update.
        Media->SetPosition(Seconds);
        Form->Core().UpdateDisplay();
    }
    TTranscriptPanel *Panel() { return Inside(Form).Transcript; }
    QListView *List() { return Panel()->findChild<QListView *>(QStringLiteral("TranscriptList")); }
    QLineEdit *Search() { return Panel()->findChild<QLineEdit *>(QStringLiteral("TranscriptSearch")); }
    QLabel *Notice() { return Panel()->findChild<QLabel *>(QStringLiteral("TranscriptNotice")); }
    QWidget *Surface() { return Inside(Form).WMP->VideoWidget(); }
    QRect LineRect(int Row) { return List()->visualRect(List()->model()->index(Row, 0)); }
    // A row that shows only in part counts as in view, since intersecting the viewport is enough.
    bool InView(int Row) { return List()->viewport()->rect().intersects(LineRect(Row)); }
    // Taking the calls also empties the log, so each check sees only the seeks made since the last
    // one. That is why tests call TakeCalls just before the step they measure.
    QStringList Seeks() { return Media->TakeCalls().filter(QStringLiteral("setCurrentPosition")); }
    void Activate()
    {
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
};

// The panel takes its room from the video and not from the window: 1000 pixels stay 1000, the
// panel gets about a third of them, and the video loses exactly that width until T is pressed
// again.
TEST_F(TranscriptWindow, TShowsItBesideTheVideoAndHidesIt)
{
    StartWith(Lesson(20));
    const QSize Window = Form->size();
    const int VideoWidth = Inside(Form).WMPP->width();
    Show();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Form->size(), Window);
    EXPECT_EQ(Panel()->width(), TTranscriptPanel::WidthFor(Window.width()));
    EXPECT_EQ(Inside(Form).WMPP->width(), VideoWidth - Panel()->width());
    // QRect::right() is the last column inside the rectangle, so one more is the first column
    // beside it: no gap and no overlap.
    EXPECT_EQ(Panel()->geometry().left(), Inside(Form).WMPP->geometry().right() + 1);
    EXPECT_EQ(List()->model()->rowCount(), 20);
    EXPECT_TRUE(Form->Core().TranscriptWanted());

    Form->FormKeyUp(Qt::Key_T);
    QApplication::processEvents();
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(Inside(Form).WMPP->width(), VideoWidth);
    EXPECT_FALSE(Form->Core().TranscriptWanted());
}

TEST_F(TranscriptWindow, TheMenuOnTheVideoShowsAndHidesItAsTDoes)
{
    StartWith(Lesson(3));
    // Fills the menu again at each call and looks the item up afresh, so its check mark is the
    // current one and no pointer is kept across a refill. The part after the tab is the key shown
    // beside the text, and belongs to the text compared.
    const auto Item = [this] {
        Form->FillVideoMenu();
        const QList<QAction *> Items = Form->findChild<QMenu *>(QStringLiteral("VideoMenu"))->actions();
        const auto Found = std::find_if(Items.cbegin(), Items.cend(),
                                        [](const QAction *A) { return A->text() == QStringLiteral("Transcript\tT"); });
        return Found == Items.cend() ? nullptr : *Found;
    };
    ASSERT_NE(Item(), nullptr);
    EXPECT_FALSE(Item()->isChecked());
    Item()->trigger();
    EXPECT_TRUE(Form->TranscriptShown());
    EXPECT_TRUE(Item()->isChecked());
    Item()->trigger();
    EXPECT_FALSE(Form->TranscriptShown());
}

TEST_F(TranscriptWindow, SaysSoForAVideoWithoutCaptions)
{
    // Start without StartWith gives the engine no caption track, so the state settles without any
    // lines and the notice takes the list's place.
    Start();
    Playing(60);
    Show();
    EXPECT_TRUE(Notice()->isVisible());
    EXPECT_EQ(Notice()->text(), QStringLiteral("No transcript for this video"));
    EXPECT_FALSE(List()->isVisible());
}

TEST_F(TranscriptWindow, WidthIsAThirdOfTheWindowWithinLimits)
{
    // 804 / 3 = 268 lies within the limits; 600 / 3 = 200 is raised to 240, and 1920 / 3 = 640 is
    // cut to 420.
    EXPECT_EQ(TTranscriptPanel::WidthFor(804), 268);
    EXPECT_EQ(TTranscriptPanel::WidthFor(600), 240);
    EXPECT_EQ(TTranscriptPanel::WidthFor(1920), 420);
}

TEST_F(TranscriptWindow, InFullScreenItLiesOverTheVideosRightSide)
{
    StartWith(Lesson(20));
    Show();
    Form->Core().SwitchFullScreen();
    QApplication::processEvents();
    ASSERT_TRUE(Form->isFullScreen());
    // The video keeps the full width here: the panel covers its right side instead of narrowing
    // it.
    EXPECT_EQ(Inside(Form).WMPP->width(), Form->width());
    EXPECT_EQ(Panel()->geometry(), QRect(Form->width() - Panel()->width(), 0, Panel()->width(), Form->height()));
    EXPECT_TRUE(Panel()->isVisible());

    Form->Core().SwitchFullScreen();
    // The window system may restore the size some time after the call, so the layout is polled.
    // The second condition matters too: the panel's width must be worked out again for the
    // restored window and not kept from full screen.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return Inside(Form).WMPP->width() + Panel()->width() == Form->width()
                   && Panel()->width() == TTranscriptPanel::WidthFor(Form->width());
        },
        5000));
}

TEST_F(TranscriptWindow, EachLineShowsItsTimeAndTheOnePlayingIsMarked)
{
    StartWith(Lesson(20));
    Show();
    At(7);
    QApplication::processEvents();
    EXPECT_EQ(Panel()->PlayingLine(), 1);
    const QImage Picture = Panel()->grab().toImage();
    Picture.save(QStringLiteral("/tmp/tovi-transcript.png"));
    // The row's centre is in viewport coordinates while the picture is of the whole panel, so it
    // is mapped before its height is used. The mark is looked for at x = 1, by the panel's left
    // edge, in the text colour; row 3, which is not playing, must lack it there.
    const QPoint Listed = List()->viewport()->mapTo(Panel(), LineRect(1).center());
    EXPECT_EQ(QColor(Picture.pixel(1, Listed.y())), TMainForm::PanelTextColor);
    const QPoint Other = List()->viewport()->mapTo(Panel(), LineRect(3).center());
    EXPECT_NE(QColor(Picture.pixel(1, Other.y())), TMainForm::PanelTextColor);
    // Long lines wrap: a line is taller than one line of text.
    EXPECT_GT(LineRect(0).height(), List()->fontMetrics().height() * 2);
}

TEST_F(TranscriptWindow, FollowsPlaybackUntilTheLearnerScrollsAndAgainAfterAPause)
{
    StartWith(Lesson(200), 1200);
    Show();
    At(150 * 5 + 2);
    // The list lays its lines out a batch at a time, and scrolls once it has.
    EXPECT_TRUE(QTest::qWaitFor([this] { return InView(150); }, 5000));

    // The learner scrolls back to the top.
    List()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    // triggerAction reports an action on the scroll bar, as a learner's own scrolling does and a
    // plain setValue would not. That is what ends the following.
    EXPECT_FALSE(Panel()->Follows());
    At(160 * 5 + 2);
    // Nothing should happen here, so there is no condition to wait for: the pause gives a wrong
    // scroll time to show itself before the checks.
    QTest::qWait(100);
    EXPECT_EQ(Panel()->PlayingLine(), 160);
    EXPECT_TRUE(InView(0));
    EXPECT_FALSE(InView(160));

    Panel()->FollowTimerTimer();
    EXPECT_TRUE(Panel()->Follows());
    EXPECT_TRUE(QTest::qWaitFor([this] { return InView(160); }, 5000));
}

TEST_F(TranscriptWindow, AClickGoesToTheLinesStartAndFollowsAgain)
{
    StartWith(Lesson(20));
    Show();
    // One step is enough to stop the following, which the click below has to start again.
    List()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_FALSE(Panel()->Follows());
    Media->TakeCalls();
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, LineRect(3).center());
    EXPECT_EQ(Seeks(), QStringList{"setCurrentPosition 16"});
    EXPECT_TRUE(Panel()->Follows());
    EXPECT_EQ(Panel()->PlayingLine(), 3);
}

TEST_F(TranscriptWindow, TheKeyboardAloneReachesMovesAndChoosesALine)
{
    StartWith(Lesson(20));
    Show();
    // Focus checks need an active window: without one, QApplication::focusWidget() would not
    // report the list.
    Activate();
    Surface()->setFocus();
    QTest::keyClick(Surface(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), List());
    const int Volume = Media->VolumeWritten();
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Down);
    // Up and Down move the line, not the volume.
    EXPECT_EQ(Media->VolumeWritten(), Volume);
    Media->TakeCalls();
    QTest::keyClick(List(), Qt::Key_Return);
    // Worked out from the current row, so the test does not depend on which row the first Down
    // lands on.
    EXPECT_EQ(Seeks(), QStringList{"setCurrentPosition " + QString::number(1 + List()->currentIndex().row() * 5)});
    // The player's keys still act from the list: Space pauses.
    QTest::keyClick(List(), Qt::Key_Space);
    EXPECT_TRUE(Media->TakeCalls().contains(QStringLiteral("pause")));
    // Escape gives the keys back to the video.
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), Surface());
}

TEST_F(TranscriptWindow, ScreenReadersReadAListOfLinesWithTheirTimes)
{
    StartWith(Lesson(20));
    Show();
    QAccessibleInterface *Face = QAccessible::queryAccessibleInterface(List());
    ASSERT_NE(Face, nullptr);
    EXPECT_EQ(Face->role(), QAccessible::List);
    EXPECT_EQ(Face->text(QAccessible::Name), QStringLiteral("Transcript"));
    ASSERT_EQ(Face->childCount(), 20);
    EXPECT_EQ(Face->child(1)->text(QAccessible::Name), QStringLiteral("0:06, Set the KEY in the file"));
    QAccessibleInterface *Field = QAccessible::queryAccessibleInterface(Search());
    EXPECT_EQ(Field->text(QAccessible::Name), QStringLiteral("Find in transcript"));
}

TEST_F(TranscriptWindow, CtrlFSearchesCountsGoesToTheNextAndEscapeGivesTheKeysBack)
{
    StartWith(Lesson(20));
    // The panel is still hidden here: Ctrl+F alone has to show it, load the lines and put the
    // focus in the search field.
    Activate();
    Surface()->setFocus();
    // As X delivers them: the release goes where the focus is by then.
    QTest::keyPress(Surface(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return List()->isVisible(); }, 10000));
    ASSERT_EQ(QApplication::focusWidget(), Search());
    // Plain F is the key for full screen, so the release of Ctrl+F must not be taken for it.
    EXPECT_FALSE(Form->isFullScreen());

    // Typed letters are the field's: t, m and f neither hide, mute nor go full screen.
    QTest::keyClicks(Search(), QStringLiteral("tmf"));
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_FALSE(Form->Core().Muted());
    EXPECT_FALSE(Form->isFullScreen());
    Search()->clear();
    QTest::keyClicks(Search(), QStringLiteral("the KEY"));
    EXPECT_EQ(Panel()->MatchText(), QStringLiteral("2 lines"));
    QTest::keyClicks(Search(), QStringLiteral("x"));
    EXPECT_EQ(Panel()->MatchText(), QStringLiteral("No match"));
    QTest::keyClick(Search(), Qt::Key_Backspace);
    Search()->clear();
    QTest::keyClicks(Search(), QStringLiteral("RESUME"));
    EXPECT_EQ(Panel()->Matches(), QList<qsizetype>{4});

    Search()->clear();
    QTest::keyClicks(Search(), QStringLiteral("key"));
    Media->TakeCalls();
    QTest::keyClick(Search(), Qt::Key_Return);
    EXPECT_EQ(Seeks(), QStringList{"setCurrentPosition 6"});
    EXPECT_EQ(Panel()->MatchText(), QStringLiteral("1 of 2"));
    QTest::keyClick(Search(), Qt::Key_Return);
    EXPECT_EQ(Seeks(), QStringList{"setCurrentPosition 21"});
    EXPECT_EQ(Panel()->MatchText(), QStringLiteral("2 of 2"));

    QTest::keyClick(Search(), Qt::Key_Escape);
    // Escape undoes the whole search at once: the field, the matches and the focus. It must not
    // reach the window as a key of its own, nor change full screen.
    EXPECT_FALSE(Panel()->Searching());
    EXPECT_TRUE(Panel()->Matches().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Surface());
    EXPECT_FALSE(Form->isFullScreen());
    // The player has its keys again.
    QTest::keyClick(Surface(), Qt::Key_M);
    EXPECT_TRUE(Form->Core().Muted());
}

} // namespace
