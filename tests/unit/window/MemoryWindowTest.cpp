// The learner's tools in the window, on the scripted engine: the video list's
// marks as they show and as a screen reader says them, the keys of the loop,
// the frame and the link (a key held with Ctrl is never the plain key too),
// the loop on the timeline, and the menu's items.

#include "controls/TImage.h"
#include "player/TimeEntry.h"
#include "support/MainFormAccess.h"
#include "support/PlayerFixture.h"
#include "window/TranscriptPanel.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Courses are not remembered unless their settings ask for it; tests that leave this out check the
// plain behaviour.
const QByteArray Remembering = "[Settings]\nRemember=1\n";

class MemoryWindow : public PlayerFixture
{
protected:
    // What is remembered goes to a temporary folder, not the user's own. Since the folder belongs
    // to the fixture, it lasts over several starts within one test.
    void SetUp() override { Package.MemoryFolder = State.path() + QStringLiteral("/tovi"); }
    // Plays Id, 100 s long, to At, and stops there.
    void PlayTo(const QString &Id, double At)
    {
        Form->Core().OpenVideo(Id, 0, true);
        // Length and position are set before the state changes and the display is updated, so the
        // core finds both in place when it notes how far the video was played.
        Media->SetDuration(100);
        Media->SetPosition(At);
        Media->EmitPlayState(PlayStates::Playing);
        Form->Core().UpdateDisplay();
        Form->Core().Stop();
        Media->TakeCalls();
    }
    // An item's text includes what follows the tab, the column at the right of the menu, so the
    // marks and the key names are part of what is compared.
    QStringList MenuTexts(QMenu *Menu)
    {
        QStringList Texts;
        for (const QAction *Item : Menu->actions())
            Texts << Item->text();
        return Texts;
    }
    QMenu *VideoMenu() const { return Form->findChild<QMenu *>(QStringLiteral("VideoMenu")); }
    void Activate()
    {
        QApplication::setActiveWindow(Form.get());
        // Simulated keys need an active window to reach its shortcuts. A failure here leaves only
        // this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    QTemporaryDir State;
};

TEST_F(MemoryWindow, TheTranscriptShowsAtTheNextStartOnlyWhereTheCourseIsRemembered)
{
    // The remembered course comes first on purpose: its state is still in the folder when the
    // second round starts, and must not open the transcript there.
    for (const QByteArray &Settings : {Remembering, QByteArray()}) {
        SCOPED_TRACE(Settings.isEmpty() ? "not remembered" : "remembered");
        Start({}, ThreeIds, Settings);
        Form->FormKeyUp(Qt::Key_T);
        ASSERT_TRUE(Form->TranscriptShown());
        // The second start has to follow the close, which ends the first session as a user would.
        Form->close();
        Start({}, ThreeIds, Settings);
        QApplication::processEvents();
        EXPECT_EQ(Form->TranscriptShown(), !Settings.isEmpty());
        EXPECT_EQ(Inside(Form).Transcript->isVisible(), !Settings.isEmpty());
        EXPECT_EQ(Form->Core().TranscriptWanted(), !Settings.isEmpty());
        Form->close();
    }
}

TEST_F(MemoryWindow, TheVideoListMarksWhatWasWatchedAndSaysSo)
{
    Start({}, ThreeIds, Remembering);
    // Of 100 seconds, 97 count as watched although the end was not reached, while 40 count as
    // part-watched. Advanced is never opened.
    PlayTo(QStringLiteral("Intro"), 97);
    PlayTo(QStringLiteral("Basics"), 40);
    Form->PopupMenuPopup();
    QMenu *List = Inside(Form).PopupMenu;
    EXPECT_EQ(MenuTexts(List),
              (QStringList{QStringLiteral("Intro\t\u2713 watched"), QStringLiteral("Basics\t\u25D1 part-watched"),
                           QStringLiteral("Advanced\t\u25CB not started")}));
    // The menu's items are the children of its accessible interface, so the same three states are
    // checked in the words a screen reader is given.
    QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(List);
    ASSERT_TRUE(Reader);
    ASSERT_EQ(Reader->childCount(), 3);
    EXPECT_TRUE(Reader->child(0)->text(QAccessible::Name).contains(QStringLiteral("watched")));
    EXPECT_TRUE(Reader->child(1)->text(QAccessible::Name).contains(QStringLiteral("part-watched")));
    EXPECT_TRUE(Reader->child(2)->text(QAccessible::Name).contains(QStringLiteral("not started")));
    List->popup(Form->mapToGlobal(QPoint(200, 80)));
    List->grab().save(QStringLiteral("/tmp/tovi-video-list-marks.png"));
    List->hide();

    // Without the course's asking, the list is as it always was.
    Start({}, ThreeIds);
    Form->PopupMenuPopup();
    EXPECT_EQ(MenuTexts(Inside(Form).PopupMenu), ThreeIds);
}

TEST_F(MemoryWindow, CtrlShiftCCopiesTheLinkAndLeavesTheCaptionsAlone)
{
    Start();
    Playing(100, 42.5);
    Activate();
    const bool Captions = Form->Core().CaptionsWanted();
    // Emptied first, so that text left from before cannot pass for the copied link.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData *Copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(Copied);
    const QString Link = Form->Core().MomentLink();
    // The position of 42.5 s goes into the link as whole seconds, with the fraction dropped.
    EXPECT_TRUE(Link.endsWith(QStringLiteral("/video/Intro?start=42&autoplay=1"))) << Link.toStdString();
    EXPECT_EQ(Copied->text(), Link);
    // The link is offered as a URL as well as text, for programs that take only one of the two.
    EXPECT_EQ(Copied->urls(), QList<QUrl>{QUrl(Link)});
    EXPECT_EQ(Form->Core().CaptionsWanted(), Captions) << "C held with Ctrl is no C";
}

TEST_F(MemoryWindow, AMarksTheLoopAndTheTimelineShowsIt)
{
    Start();
    Playing(100, 20);
    Activate();
    QTest::keyClick(Form.get(), Qt::Key_A);
    Media->SetPosition(60);
    // The core must take in the new position before the key is pressed, or the loop would end
    // where it began. The first A sets the start, the second the end, the third clears both.
    Form->Core().UpdateDisplay();
    QTest::keyClick(Form.get(), Qt::Key_A);
    ASSERT_EQ(Form->Core().LoopSpan(), std::make_pair(20.0, 60.0));
    Form->DrawTimeline();
    const QImage &Bar = Inside(Form).TimelineImage->Picture;
    Bar.save(QStringLiteral("/tmp/tovi-timeline-loop.png"));
    // The loop's ends across the bar, where the fill of 20 % and 60 % ends.
    const int Width = Inside(Form).TimelinePanel->width();
    // The bar has a margin of 2 pixels at each side. With a panel 566 wide, 562 remain: 20 % gives
    // 112 and so column 113, 60 % gives 337 and so column 338.
    const int Left = (Width - 4) * 20 / 100 + 2 - 1;
    const int Right = (Width - 4) * 60 / 100 + 2 - 1;
    EXPECT_EQ(QColor(Bar.pixel(Left, Bar.height() - 1)), TMainForm::LoopColor);
    EXPECT_EQ(QColor(Bar.pixel(Right, Bar.height() - 1)), TMainForm::LoopColor);
    // Between the ends the loop is looked for in the top row, while the end marks are checked in
    // the bottom row; just past the right end the top row must have another colour.
    EXPECT_EQ(QColor(Bar.pixel((Left + Right) / 2, 0)), TMainForm::LoopColor);
    EXPECT_NE(QColor(Bar.pixel(Right + 3, 0)), TMainForm::LoopColor);

    QTest::keyClick(Form.get(), Qt::Key_A);
    EXPECT_EQ(Form->Core().LoopSpan(), std::nullopt);
}

TEST_F(MemoryWindow, SCopiesTheEnginesFrameAtItsOwnSize)
{
    Start();
    Playing(100, 20);
    // Four pixels of 4 bytes make a row of 16 bytes, and two rows make the 32 bytes of the buffer.
    VideoFrame Frame{4, 2, 16, QByteArray(32, '\0')};
    Frame.Pixels[2] = char(255); // the first pixel red: blue, green, red, unused
    Media->SetFrame(Frame);
    QGuiApplication::clipboard()->clear();
    Form->FormKeyUp(Qt::Key_S);
    EXPECT_TRUE(Media->TakeCalls().contains(QStringLiteral("grabFrame")));
    // The first TakeCalls emptied the record, so the notice checked below must come after it,
    // while these pending events are handled.
    QCoreApplication::processEvents();
    const QImage Copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(Copied.size(), QSize(4, 2));
    EXPECT_EQ(QColor(Copied.pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_TRUE(Media->TakeCalls().contains(QStringLiteral("notice Frame copied (4\u00D72)")));
}

TEST_F(MemoryWindow, CtrlGAsksAgainUntilItReadsATimeInsideTheVideo)
{
    Start();
    Playing(100, 20);
    QStringList Prompts;
    QStringList Entries{QStringLiteral("abc"), QStringLiteral("2:00"), QStringLiteral("1:15")};
    // A std::function, so that the lambda can name itself when it sets the next timer.
    std::function<void()> Answer = [&] {
        auto *Dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!Dialog) {
            // The dialog may not be up yet, so the answer tries again shortly instead of using up
            // an entry.
            QTimer::singleShot(10, Answer);
            return;
        }
        Prompts << Dialog->labelText();
        Dialog->setTextValue(Entries.takeFirst());
        Dialog->accept();
        if (!Entries.isEmpty())
            QTimer::singleShot(0, Answer);
    };
    QTimer::singleShot(0, Answer);
    // Blocks until the third entry is accepted. The timers fire in the dialog's own event loop,
    // which is why the first had to be set beforehand.
    Form->AskGoToTime();
    ASSERT_EQ(Prompts.size(), 3);
    EXPECT_EQ(Prompts[1], TimeEntry::Expected());
    // The video is 100 s long, which is 1:40, so 2:00 is a readable time but outside it. 1:15 then
    // seeks to 75.
    EXPECT_TRUE(Prompts[2].startsWith(QStringLiteral("2:00 is past the end (1:40)"))) << Prompts[2].toStdString();
    EXPECT_TRUE(Media->TakeCalls().contains(QStringLiteral("setCurrentPosition 75")));
}

TEST_F(MemoryWindow, TheMenuOffersTheToolsAndForgetsOnlyWhatIsRemembered)
{
    Start({}, ThreeIds, Remembering);
    Playing(100, 20);
    Form->FillVideoMenu();
    const QStringList Texts = MenuTexts(VideoMenu());
    for (const char *Item :
         {"Go to time...\tCtrl+G", "Copy frame\tS", "Copy link to this moment\tCtrl+Shift+C", "Forget this course"})
        EXPECT_TRUE(Texts.contains(QString::fromUtf8(Item))) << Item;

    Start();
    // A file outside the package: one inside its Video/ is a package video.
    const QString Own = State.path() + QStringLiteral("/own.mp4");
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. The scripted engine never needs its contents.
    QFile(Own).open(QIODevice::WriteOnly);
    Form->Core().OpenFiles({Own});
    Media->EmitPlayState(PlayStates::Playing);
    Form->FillVideoMenu();
    const QStringList FileTexts = MenuTexts(VideoMenu());
    EXPECT_FALSE(FileTexts.contains(QStringLiteral("Copy link to this moment\tCtrl+Shift+C")))
        << "a file of the user's has no link";
    // This start does not ask for remembering, yet the item is offered and speaks of the file, so
    // a user's own file does not depend on the course's setting.
    EXPECT_TRUE(FileTexts.contains(QStringLiteral("Forget this file")));
}

} // namespace
