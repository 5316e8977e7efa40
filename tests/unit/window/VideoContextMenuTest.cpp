// The menu on the video: what it offers for the player's state, the key each
// item names, and that a right click opens it as screen readers expect.

#include "support/MainFormAccess.h"
#include "support/MenuTexts.h"
#include "support/PlayerFixture.h"
#include "support/RowName.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

namespace {

// The menu has contents only after FillVideoMenu or a right click, so tests set up the player's
// state first, let its events through, and fill the menu last.
class VideoContextMenu : public PlayerFixture
{
protected:
    // Looked up by object name at each call, as are the submenus below it, so renaming one of them
    // in the window breaks these tests.
    QMenu *Menu() const { return Form->findChild<QMenu *>(QStringLiteral("VideoMenu")); }
};

// One state of the player and the whole menu expected for it. Items is compared in full, so both
// the order and an item too many count.
struct OfferRow
{
    const char *Name;
    QByteArray Settings;
    int SoundTracks;
    bool Chapters;
    QStringList Items;

    // GoogleTest calls this when it prints a parameter, so a failure shows the row's name instead
    // of the bytes of the struct.
    friend void PrintTo(const OfferRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

// Joins the fixture, which has the window and the menu, with the parameter that brings the row.
class MenuOffers : public VideoContextMenu, public ::testing::WithParamInterface<OfferRow>
{};

TEST_P(MenuOffers, WhatThePlayerCanDoNow)
{
    const OfferRow &Row = GetParam();
    // A memory for the course that asks for one.
    QTemporaryDir State;
    // Set before Start, so that the folder is known by the time the window is made with the row's
    // settings.
    Package.MemoryFolder = State.path();
    Start({}, ThreeIds, Row.Settings);
    Playing(100, 40);
    QList<MediaTrack> Sounds;
    // Ids count from 1 and the first track is the one selected. With no tracks the loop does not
    // run and an empty list is announced.
    for (int Id = 1; Id <= Row.SoundTracks; ++Id)
        Sounds << MediaTrack{Id, QString(), QString(), Id == 1};
    Media->SetTracks(TrackKind::Audio, Sounds);
    if (Row.Chapters)
        Media->SetChapters({{0, QStringLiteral("Start")}, {50, QStringLiteral("End")}});
    // Lets queued notices of the new tracks and chapters arrive first; the menu shows the state at
    // the moment it is filled.
    QCoreApplication::processEvents();
    Form->FillVideoMenu();
    EXPECT_EQ(MenuItemTexts(Menu()), Row.Items);
}

// The learner's tools, on a catalogue video that plays.
const QStringList Tools{"A-B loop: mark\tA", "Go to time...\tCtrl+G", "Copy frame\tS",
                        "Copy link to this moment\tCtrl+Shift+C"};

// Each row changes little against the plain one, so a failure points at its cause. One sound track
// offers no Sound menu, two do; chapters add Chapters; the third row's settings take away Speed
// and Full screen; Remember=1 adds Forget this course after the tools.
INSTANTIATE_TEST_SUITE_P(
    Rows, MenuOffers,
    ::testing::Values(OfferRow{"plain",
                               {},
                               1,
                               false,
                               QStringList{"Speed", "Captions"} + Tools
                                   + QStringList{"Full screen\tF", "Transcript\tT", "Open files...\tCtrl+O", "About"}},
                      OfferRow{"two_sound_tracks_and_chapters",
                               {},
                               2,
                               true,
                               QStringList{"Speed", "Captions", "Sound", "Chapters"} + Tools
                                   + QStringList{"Full screen\tF", "Transcript\tT", "Open files...\tCtrl+O", "About"}},
                      OfferRow{"speed_off_and_no_full_screen", "[Settings]\nSpeeds=\nFullScreenEnabled=0\n", 0, false,
                               QStringList{"Captions"} + Tools
                                   + QStringList{"Transcript\tT", "Open files...\tCtrl+O", "About"}},
                      OfferRow{"remembered", "[Settings]\nRemember=1\n", 1, false,
                               QStringList{"Speed", "Captions"} + Tools
                                   + QStringList{"Forget this course", "Full screen\tF", "Transcript\tT",
                                                 "Open files...\tCtrl+O", "About"}}),
    RowName());

TEST_F(VideoContextMenu, ItemsNameTheirKeysAndShowTheChoiceMade)
{
    // Captions are switched on by the settings and the track below is announced as selected, so
    // its item is checked and Off is not.
    Start({}, ThreeIds, "[Settings]\nCaptions=1\n");
    Playing(100, 40);
    Form->Core().SetSpeed(1.5);
    Media->SetTracks(TrackKind::Caption, {{5, QStringLiteral("lesson.srt"), QString(), true}});
    // The first chapter has no title, so its item is named by its number, Chapter 1; the second
    // keeps its own title.
    Media->SetChapters({{0, QString()}, {50, QStringLiteral("Second half")}});
    QCoreApplication::processEvents();
    Form->FillVideoMenu();

    const auto *Speed = Menu()->findChild<QMenu *>(QStringLiteral("SpeedMenu"));
    ASSERT_TRUE(Speed);
    EXPECT_EQ(MenuItemTexts(Speed), (QStringList{"Slower\t[", "Faster\t]", "Normal speed\tBackspace", "0.5×", "0.75×",
                                                 "1×", "1.25×", "1.5×", "1.75×", "2×"}));
    // 1.5× is at index 7 among the texts above but at 8 among the actions: actions() also counts
    // an entry that MenuItemTexts does not list. Adding an entry before it moves this index.
    EXPECT_TRUE(Speed->actions().at(8)->isChecked());

    const auto *Captions = Menu()->findChild<QMenu *>(QStringLiteral("CaptionsMenu"));
    ASSERT_TRUE(Captions);
    EXPECT_EQ(MenuItemTexts(Captions), (QStringList{"Off\tC", "lesson.srt"}));
    EXPECT_FALSE(Captions->actions().at(0)->isChecked());
    EXPECT_TRUE(Captions->actions().at(1)->isChecked());

    const auto *Chapters = Menu()->findChild<QMenu *>(QStringLiteral("ChaptersMenu"));
    ASSERT_TRUE(Chapters);
    EXPECT_EQ(MenuItemTexts(Chapters),
              (QStringList{"Previous chapter\tPgUp", "Next chapter\tPgDown", "Chapter 1", "Second half"}));
}

TEST_F(VideoContextMenu, CaptionsWithoutTracksAreShownButCannotBeChosen)
{
    // No track is announced. The submenu must still exist, so the menu keeps its shape, but
    // disabled.
    Start();
    Form->FillVideoMenu();
    const auto *Captions = Menu()->findChild<QMenu *>(QStringLiteral("CaptionsMenu"));
    ASSERT_TRUE(Captions);
    EXPECT_FALSE(Captions->isEnabled());
}

TEST_F(VideoContextMenu, ARightClickOnTheVideoOpensItForScreenReadersToo)
{
    Start();
    QWidget *Video = Inside(Form).WMPP;
    // The event carries the same point twice, within the video and on the screen; the menu needs
    // the global one to open under the pointer. sendEvent delivers it at once, so the menu can be
    // checked on the next line.
    QContextMenuEvent Click(QContextMenuEvent::Mouse, QPoint(20, 20), Video->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(Video, &Click);
    ASSERT_TRUE(Menu()->isVisible());
    QAccessibleInterface *Seen = QAccessible::queryAccessibleInterface(Menu());
    ASSERT_TRUE(Seen);
    EXPECT_EQ(Seen->role(), QAccessible::PopupMenu);
    EXPECT_EQ(Seen->text(QAccessible::Name), QStringLiteral("Player menu"));
    Menu()->hide();
    // Filled afresh at each opening: nothing is left over from the last one.
    QApplication::sendEvent(Video, &Click);
    // Speed and Captions are the only submenus in this state. If the first opening had left its
    // own behind, there would be four.
    EXPECT_EQ(Menu()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    Menu()->hide();
}

} // namespace

namespace {

// Lists that outgrow the screen (found by driving the player: a catalogue of
// 2,000 files and a file of 1,000 chapters opened as menus of many columns
// running off the screen, their items past about 500 out of reach): one
// column within the screen, which scrolls to every item.
TEST_F(VideoContextMenu, LongListsScrollWithinTheScreen)
{
    // 800 ids and 1,000 chapters are both past the length at which items were out of reach. The
    // chapters are 10 seconds apart, so the last, at 9,990, still lies within the 10,000 seconds
    // of the video.
    QStringList Ids;
    for (int Index = 1; Index <= 800; ++Index)
        Ids << QStringLiteral("Lesson %1").arg(Index);
    Start({}, Ids);
    Playing(10000, 40);
    QList<MediaChapter> Chapters;
    for (int Index = 0; Index < 1000; ++Index)
        Chapters.append({Index * 10.0, QString()});
    Media->SetChapters(Chapters);
    QCoreApplication::processEvents();
    Form->FillVideoMenu();
    auto *List = Form->findChild<QMenu *>(QStringLiteral("PopupMenu"));
    auto *ChapterMenu = Menu()->findChild<QMenu *>(QStringLiteral("ChaptersMenu"));
    ASSERT_TRUE(ChapterMenu);
    const QRect Screen = Form->screen()->availableGeometry();
    // The video list has one action for each id. The chapters menu has 1,003: the 1,000 chapters,
    // Previous, Next and one more that is no chapter.
    for (const auto &[Name, Shown, Items] :
         {std::tuple{"video list", List, 800}, std::tuple{"chapters", ChapterMenu, 1003}}) {
        // The video list opens through the handler of its own button, so that path is tested too;
        // the chapters submenu is opened directly at the corner of the screen.
        if (Shown == List)
            Form->CBoxButtonClick();
        else
            Shown->popup(Screen.topLeft());
        QCoreApplication::processEvents();
        ASSERT_TRUE(Shown->isVisible()) << Name;
        EXPECT_EQ(Shown->actions().size(), Items) << Name;
        // As high as the screen at most (the offscreen platform puts a popup
        // two pixels below where it is asked to).
        EXPECT_LE(Shown->height(), Screen.height()) << Name;
        // Items in one column share the same left edge, so a second x in the set means that the
        // menu has wrapped into another column.
        QSet<int> Columns;
        for (QAction *Item : Shown->actions())
            Columns.insert(Shown->actionGeometry(Item).x());
        EXPECT_EQ(Columns.size(), 1) << Name;
        // Closed before the next round, so that two popups are never open together.
        Shown->hide();
    }
}

} // namespace
