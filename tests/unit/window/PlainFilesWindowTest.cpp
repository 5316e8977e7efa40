// The window on the user's own files: what it shows of them and of the
// package, files dropped on it or chosen with Ctrl+O, a dropped link, and the
// keys that close it.

#include "controls/Lumopanel.h"
#include "player/Application.h"
#include "support/MainFormAccess.h"
#include "support/PackageFixture.h"
#include "support/RowName.h"
#include "support/ScriptedDialogs.h"
#include "window/VideoFileDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Drives a real main window over a temporary package and checks which source it plays, the
// package's catalogue or the user's files, and what it shows for each. Open builds the window with
// hooks that count splashes and dialogs and record links, so it must come before any helper that
// uses Form or Media. Opening or dropping files only schedules the first one; LetAutoPlayOpen then
// fires the timer's handler by hand. Drop sends the drag events and leaves the window's answer in
// Accepted. The last test needs no window and compares the file dialog's filters with the desktop
// entry.
class FilesWindow : public ::testing::Test
{
protected:
    // The caption and hint are distinctive, so a test can tell whether the window took its texts
    // from the package.
    void SetUp() override
    {
        Package.WriteCatalogue({QStringLiteral("Intro"), QStringLiteral("Basics")},
                               "[Settings]\nMainCaption=Course One\n[Hints]\nPlayButton=Play the lesson\n");
    }
    // The title belongs to the application and outlives the window, so a package's caption would
    // carry over into the next test.
    void TearDown() override { Application::SetTitle(QStringLiteral("Tovi")); }

    // Creates a real file outside the package's folder. The QFile closes on return, so the content
    // is written before the caller uses the path.
    QString UserFile(const QString &Name)
    {
        const QString Path = QDir(Elsewhere.path()).filePath(Name);
        QFile File(Path);
        File.open(QIODevice::WriteOnly);
        File.write("stands in for a video");
        return Path;
    }
    // The window on the package, or on Files when there are some, shown.
    void Open(const QStringList &Files = {})
    {
        StartupEnvironment Startup = Package.Environment();
        Startup.Files = Files;
        Startup.ShowSplash = [this](const QString &, const QString &) { ++Splashes; };
        // Stands in for the file dialog. Chosen is read at each call, so a test can change it
        // between calls, and an empty list plays the part of a cancel.
        Startup.ChooseFiles = [this](QWidget *) {
            ++Dialogs;
            return Chosen;
        };
        Startup.OpenLink = [this](const QString &Link) { Links << Link; };
        Form = std::make_unique<TMainForm>(Startup);
        Form->show();
        Media = Package.Media;
    }
    // What the timer opens: the first file.
    void LetAutoPlayOpen()
    {
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(Form->Core().NextOnItsWay());
        Form->Core().PlayTimerTimer();
    }
    void Drop(const QList<QUrl> &Urls)
    {
        QMimeData Data;
        Data.setUrls(Urls);
        const QPoint At = Inside(Form).WMPP->geometry().center();
        QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &Enter);
        Accepted = Enter.isAccepted();
        // A refused drag gets no drop event, just as a real one would end without a drop.
        if (!Accepted)
            return;
        QDropEvent Dropped(QPointF(At), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &Dropped);
        // Runs whatever the drop has queued before the test looks at the result.
        QCoreApplication::processEvents();
    }

    // Package and the folder of user files are declared before Form, so they are destroyed after
    // it and outlive the window.
    PackageFixture Package;
    QTemporaryDir Elsewhere;
    std::unique_ptr<TMainForm> Form;
    ScriptedMediaControl *Media = nullptr;
    int Splashes = 0;
    int Dialogs = 0;
    QStringList Chosen;
    QStringList Links;
    bool Accepted = false;
};

TEST_F(FilesWindow, ShowNothingOfThePackage)
{
    const QString First = UserFile(QStringLiteral("lesson.mp4"));
    const QString Second = UserFile(QStringLiteral("more.mp4"));
    Open({First, Second});
    EXPECT_EQ(Splashes, 0);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Tovi"));
    EXPECT_TRUE(Inside(Form).PlayButton->toolTip().isEmpty());
    EXPECT_FALSE(Inside(Form).WebButton->isVisible());
    EXPECT_FALSE(Inside(Form).AboutButton->isVisible());

    LetAutoPlayOpen();
    EXPECT_EQ(Media->URL(), First);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("lesson.mp4 - Tovi"));

    // The video menu names the files, the current one marked.
    Form->PopupMenuPopup();
    QStringList Items;
    // The star folds the check mark into the text, so one comparison covers the names, their order
    // and the current file.
    for (QAction *Item : Inside(Form).PopupMenu->actions())
        Items << Item->text() + (Item->isChecked() ? QStringLiteral(" *") : QString());
    EXPECT_EQ(Items, (QStringList{"lesson.mp4 *", "more.mp4"}));
    // A choice from the menu opens at once, with no timer step in between.
    Inside(Form).PopupMenu->actions().at(1)->trigger();
    EXPECT_EQ(Media->URL(), Second);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("more.mp4 - Tovi"));
}

TEST_F(FilesWindow, ThePackageIsShownAsEver)
{
    Open();
    EXPECT_EQ(Splashes, 1);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Course One"));
    EXPECT_EQ(Inside(Form).PlayButton->toolTip(), QStringLiteral("Play the lesson"));
    EXPECT_TRUE(Inside(Form).WebButton->isVisible());
    EXPECT_TRUE(Inside(Form).AboutButton->isVisible());
}

// Files dropped on the window while the package plays take its place.
TEST_F(FilesWindow, DroppedFilesPlay)
{
    Open();
    const QString File = UserFile(QStringLiteral("dropped.webm"));
    // A web address travels along with the file. It must neither join the list, which ends up
    // holding the file alone, nor reach the OpenLink hook.
    Drop({QUrl::fromLocalFile(File), QUrl(QStringLiteral("https://example.org/x.mp4"))});
    ASSERT_TRUE(Accepted);
    LetAutoPlayOpen();
    EXPECT_EQ(Media->URL(), File);
    EXPECT_EQ(Form->Core().Videos().Ids, QStringList{File});
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("dropped.webm - Tovi"));
    EXPECT_FALSE(Inside(Form).AboutButton->isVisible());
    EXPECT_TRUE(Inside(Form).PlayButton->toolTip().isEmpty());
    EXPECT_TRUE(Links.isEmpty());
}

TEST_F(FilesWindow, ADroppedLinkOpensAsALinkAndOtherAddressesAreRefused)
{
    Open();
    Drop({QUrl(QStringLiteral("tovi:video/Basics?autoplay=1"))});
    EXPECT_TRUE(Accepted);
    // The link goes to the hook unchanged, and the window stays with the package.
    EXPECT_EQ(Links, QStringList{"tovi:video/Basics?autoplay=1"});
    EXPECT_FALSE(Form->Core().PlaysFiles());

    Drop({QUrl(QStringLiteral("https://example.org/x.mp4"))});
    EXPECT_FALSE(Accepted);
    EXPECT_EQ(Links.size(), 1);
}

TEST_F(FilesWindow, CtrlOPlaysTheChosenFilesAndACancelChangesNothing)
{
    Open();
    // Qt delivers a keyboard shortcut only in the active window, so the key press has to wait for
    // activation.
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // Chosen is still empty, so the dialog is asked for and cancelled.
    QTest::keyClick(Form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Dialogs, 1);
    EXPECT_FALSE(Form->Core().PlaysFiles());

    Chosen = {UserFile(QStringLiteral("a.mp4")), UserFile(QStringLiteral("b.mp4"))};
    Form->OpenFilesAction()->trigger();
    EXPECT_EQ(Dialogs, 2);
    LetAutoPlayOpen();
    EXPECT_EQ(Media->URL(), Chosen[0]);
    EXPECT_EQ(Form->Core().Videos().Ids, Chosen);
}

struct CloseKeyRow
{
    const char *Name;
    Qt::Key Key;

    friend void PrintTo(const CloseKeyRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

// FilesWindow already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CloseKeys : public FilesWindow, public ::testing::WithParamInterface<CloseKeyRow>
{};

// The close button's way out: the engine stopped, exit code 0.
TEST_P(CloseKeys, CloseTheWindowAsItsCloseButtonDoes)
{
    Open();
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // Cleared after opening, so that a stop found below can come only from the key press.
    Package.Journal.clear();
    QTest::keyClick(Form.get(), GetParam().Key, Qt::ControlModifier);
    // Comparing the whole list also shows that the window asked to exit just once.
    EXPECT_EQ(Package.ExitCodes, QList<int>{0});
    EXPECT_TRUE(Package.Journal.contains(QStringLiteral("stop")));
}

INSTANTIATE_TEST_SUITE_P(Rows, CloseKeys,
                         ::testing::Values(CloseKeyRow{"ctrl_q", Qt::Key_Q}, CloseKeyRow{"ctrl_w", Qt::Key_W}),
                         RowName());

// The dialog offers what the desktop entry says the player opens: videos and
// sound files, each also on its own.
TEST(VideoFileDialog, OffersTheDesktopEntrysVideoAndSoundFiles)
{
    QFile Entry(QStringLiteral(TOVI_DESKTOP_ENTRY));
    ASSERT_TRUE(Entry.open(QIODevice::ReadOnly));
    QStringList Declared;
    for (const QByteArray &Line : Entry.readAll().split('\n')) {
        // The prefix is 9 characters long. Entries end in a semicolon by custom, so empty parts
        // are skipped: "MimeType=video/mp4;audio/ogg;" yields two types.
        if (Line.startsWith("MimeType="))
            Declared = QString::fromUtf8(Line.mid(9)).split(u';', Qt::SkipEmptyParts);
    }
    // The check runs one way: a type the entry declares but the player does not list passes
    // unnoticed.
    for (const QString &Type : PlayedFileTypes())
        EXPECT_TRUE(Declared.contains(Type)) << Type.toStdString();

    const QStringList Filters = VideoFileFilters();
    // Asserted, not merely expected, because the lines below index into the list. The order is
    // fixed too: everything playable, videos, sound files, all files.
    ASSERT_EQ(Filters.size(), 4);
    for (const char *Pattern : {"*.mp4", "*.mkv", "*.webm", "*.mp3", "*.m4a", "*.flac", "*.ogg", "*.opus", "*.wav"})
        EXPECT_TRUE(Filters.first().contains(QLatin1String(Pattern))) << Pattern;
    EXPECT_TRUE(Filters.at(1).startsWith(QLatin1String("Videos (")));
    EXPECT_FALSE(Filters.at(1).contains(QLatin1String("*.mp3")));
    EXPECT_TRUE(Filters.at(2).startsWith(QLatin1String("Sound files (")));
    EXPECT_TRUE(Filters.at(2).contains(QLatin1String("*.mp3")));
    EXPECT_FALSE(Filters.at(2).contains(QLatin1String("*.mp4 ")));
    EXPECT_EQ(Filters.last(), QStringLiteral("All files (*)"));
}

} // namespace
