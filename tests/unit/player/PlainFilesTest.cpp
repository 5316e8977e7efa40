// The user's own files, played as they are in place of a package's videos, on
// the player with the scripted engine and no window.

#include "player/Application.h"
#include "player/Speeds.h"
#include "support/ConsoleOutput.h"
#include "support/CoreFixture.h"
#include "support/RowName.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The package (with its own caption, catalogue and no auto-play) stays
// beside the player, so that whatever of it leaks into the files shows.
const QByteArray CourseSettings = "[Settings]\nMainCaption=Course One\nAutoPlay=0\nShowFlyByHints=1\n";

class PlainFiles : public CoreFixture
{
protected:
    void SetUp() override { Package.WriteCatalogue(ThreeIds, CourseSettings); }
    void TearDown() override { Application::SetTitle(QStringLiteral("Tovi")); }

    // A file of the user's outside the package, written there.
    QString UserFile(const QString &Name)
    {
        const QString Path = Elsewhere.filePath(Name);
        QDir().mkpath(QFileInfo(Path).absolutePath());
        QFile File(Path);
        File.open(QIODevice::WriteOnly);
        File.write("stands in for a video");
        return Path;
    }
    // The player started on Files, as the command line gives them.
    void StartOn(const QStringList &Files)
    {
        Engine = std::make_unique<ScriptedMediaControl>();
        Media = Engine.get();
        Core = std::make_unique<Player>(Player::Package{Package.AppDir(), QStringLiteral("tovi"), {}, Files}, Media);
        Core->LoadSettings();
        Core->Begin();
        Media->TakeCalls();
    }
    // The timer's opening, and the engine's report that it plays.
    void OpenedByTheTimer()
    {
        ASSERT_TRUE(Core->NextOnItsWay());
        Core->PlayTimerTimer();
        Media->EmitPlayState(PlayStates::Transitioning);
        Media->EmitPlayState(PlayStates::Playing);
    }
    void EndsByItself()
    {
        Media->EmitPlayState(PlayStates::MediaEnded);
        Media->EmitPlayState(PlayStates::Stopped);
    }
    QTemporaryDir ElsewhereDir;
    QDir Elsewhere{ElsewhereDir.path()};
};

TEST_F(PlainFiles, PlayInOrderWithNothingOfThePackageAndStopAfterTheLast)
{
    const QString First = UserFile(QStringLiteral("lesson.mp4"));
    const QString Second = UserFile(QStringLiteral("Autoplay settings.mp4"));
    StartOn({First, Second});
    EXPECT_TRUE(Core->PlaysFiles());
    EXPECT_FALSE(Core->ShowsHints());
    EXPECT_EQ(Core->Videos().Ids, (QStringList{First, Second}));
    EXPECT_FALSE(Core->CurrentClip().ClipMode);
    EXPECT_EQ(Core->WindowTitle(), QStringLiteral("Tovi"));

    OpenedByTheTimer();
    PlayerStatus Status = Core->Status();
    EXPECT_EQ(Status.Title, QStringLiteral("Tovi"));
    EXPECT_EQ(Status.Video, QStringLiteral("lesson.mp4"));
    EXPECT_EQ(Status.File, First);
    EXPECT_EQ(Status.VideoIndex, 0);
    EXPECT_TRUE(Status.CanGoNext);
    EXPECT_FALSE(Status.CanGoPrevious);
    EXPECT_EQ(Core->WindowTitle(), QStringLiteral("lesson.mp4 - Tovi"));

    EndsByItself();
    OpenedByTheTimer();
    Status = Core->Status();
    EXPECT_EQ(Status.Video, QStringLiteral("Autoplay settings.mp4"));
    EXPECT_FALSE(Status.CanGoNext);
    EXPECT_TRUE(Status.CanGoPrevious);

    // The last one's end: stopped, and nothing opens again.
    EndsByItself();
    Media->TakeCalls();
    if (Core->NextOnItsWay())
        Core->PlayTimerTimer();
    EXPECT_TRUE(Media->TakeCalls().filter(QStringLiteral("setURL")).isEmpty());
    EXPECT_FALSE(Core->NextOnItsWay());
    EXPECT_EQ(Core->Status().PlayState, PlayStates::Stopped);
}

// As other players name a file: its title tag, with the artist's; its name
// when it has no title. A course's videos keep their catalogue's names.
TEST_F(PlainFiles, AFileIsNamedByItsOwnTitleTag)
{
    struct Row
    {
        const char *Name;
        MediaTags Tags;
        QString Video;
        QString Window;
    };
    const QList<Row> Rows{
        {"title_and_artist",
         {QStringLiteral("Setting the key"), QStringLiteral("Ada")},
         QStringLiteral("Setting the key"),
         QStringLiteral("Setting the key \u2013 Ada - Tovi")},
        {"title_alone",
         {QStringLiteral("Setting the key"), {}},
         QStringLiteral("Setting the key"),
         QStringLiteral("Setting the key - Tovi")},
        {"artist_alone",
         {{}, QStringLiteral("Ada")},
         QStringLiteral("lesson.mp4"),
         QStringLiteral("lesson.mp4 - Tovi")},
        {"none", {}, QStringLiteral("lesson.mp4"), QStringLiteral("lesson.mp4 - Tovi")},
    };
    for (const Row &Case : Rows) {
        SCOPED_TRACE(Case.Name);
        StartOn({UserFile(QStringLiteral("lesson.mp4"))});
        OpenedByTheTimer();
        Media->SetTags(Case.Tags);
        QCoreApplication::processEvents();
        EXPECT_EQ(Core->Status().Video, Case.Video);
        EXPECT_EQ(Core->Status().Artist, Case.Tags.Artist);
        EXPECT_EQ(Core->WindowTitle(), Case.Window);
        // Gone with the file.
        EndsByItself();
        EXPECT_EQ(Core->WindowTitle(), QStringLiteral("lesson.mp4 - Tovi"));
        Core->Close();
    }

    Start();
    Core->OpenVideo(QStringLiteral("Intro"), 0, true);
    Media->EmitPlayState(PlayStates::Playing);
    Media->SetTags({QStringLiteral("Setting the key"), QStringLiteral("Ada")});
    QCoreApplication::processEvents();
    EXPECT_EQ(Core->Status().Video, QStringLiteral("Intro"));
    EXPECT_TRUE(Core->Status().Artist.isEmpty());
}

TEST_F(PlainFiles, NextAndPreviousMoveOverTheFilesEvenOfOneName)
{
    // Two files of one name in two folders, and a name that differs in case
    // only: each its own entry.
    const QStringList Files{UserFile(QStringLiteral("a/clip.mp4")), UserFile(QStringLiteral("b/clip.mp4")),
                            UserFile(QStringLiteral("b/Clip.mp4"))};
    StartOn(Files);
    OpenedByTheTimer();
    Core->Next();
    EXPECT_EQ(Core->Status().File, Files[1]);
    Core->Next();
    EXPECT_EQ(Core->Status().File, Files[2]);
    EXPECT_EQ(Core->Status().VideoIndex, 2);
    Core->Next();
    EXPECT_EQ(Core->Status().File, Files[2]);
    Core->Previous();
    EXPECT_EQ(Core->Status().File, Files[1]);
    EXPECT_EQ(Core->CurrentVideoId(), Files[1]);
    EXPECT_EQ(Core->CurrentVideoName(), QStringLiteral("clip.mp4"));
}

struct UnplayableRow
{
    const char *Name;
    // The second of three files: "missing", "folder", "loop" (a symbolic link
    // to a link back to it), "dangling" (a link to nothing), "engine" (the
    // engine fails on it).
    QString Second;
    QString Reason;

    friend void PrintTo(const UnplayableRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class Unplayable : public PlainFiles, public ::testing::WithParamInterface<UnplayableRow>
{};

// One box captioned "Tovi" and one line on stderr, each naming the file and the
// reason; then the next file plays.
TEST_P(Unplayable, IsSaidOnceAndTheNextFilePlays)
{
    const QString First = UserFile(QStringLiteral("first.mp4"));
    QString Second = Elsewhere.filePath(QStringLiteral("second.mp4"));
    if (GetParam().Second == QLatin1String("folder")) {
        Elsewhere.mkdir(QStringLiteral("second.mp4"));
    } else if (GetParam().Second == QLatin1String("loop")) {
        QFile::link(Second, Elsewhere.filePath(QStringLiteral("back.mp4")));
        QFile::link(Elsewhere.filePath(QStringLiteral("back.mp4")), Second);
    } else if (GetParam().Second == QLatin1String("dangling")) {
        QFile::link(Elsewhere.filePath(QStringLiteral("gone.mp4")), Second);
    } else if (GetParam().Second == QLatin1String("engine"))
        Second = UserFile(QStringLiteral("second.mp4"));
    const QString Third = UserFile(QStringLiteral("third.mp4"));
    StartOn({First, Second, Third});
    OpenedByTheTimer();
    EndsByItself();

    ScriptedDialogs Dialogs;
    const QByteArray Errors = ConsoleOutputOf([&] {
        Core->PlayTimerTimer();
        if (GetParam().Second == QLatin1String("engine")) {
            Media->EmitPlayState(PlayStates::Transitioning);
            Media->EmitPlayState(PlayStates::Ready);
        }
    });
    const QString Said = Second + QStringLiteral(" cannot be played: ") + GetParam().Reason + u'.';
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_EQ(Dialogs.Asked[0].Caption, QStringLiteral("Tovi"));
    EXPECT_EQ(Dialogs.Asked[0].Text, Said);
    EXPECT_EQ(Dialogs.Asked[0].Kind, Dialogs::Icon::Error);
    EXPECT_EQ(QString::fromLocal8Bit(Errors), QStringLiteral("Tovi: ") + Said + u'\n');
    EXPECT_EQ(Core->Status().File, Third);
    EXPECT_EQ(Media->URL(), Third);
    EXPECT_FALSE(Core->NextOnItsWay());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Unplayable,
    ::testing::Values(UnplayableRow{"missing", "missing", "there is no such file"},
                      UnplayableRow{"folder", "folder", "it is a folder, not a file"},
                      UnplayableRow{"link_loop", "loop", "it is a loop of symbolic links"},
                      UnplayableRow{"dangling_link", "dangling", "it is a symbolic link to a file that is not there"},
                      UnplayableRow{"not_a_video", "engine", "it is not a video that Tovi can play"}),
    RowName());

TEST_F(PlainFiles, NoneThatCanPlaySaysSoForEachAndStops)
{
    ScriptedDialogs Dialogs;
    StartOn({Elsewhere.filePath(QStringLiteral("a.mp4")), Elsewhere.filePath(QStringLiteral("b.mp4"))});
    Core->PlayTimerTimer();
    EXPECT_EQ(Dialogs.Asked.size(), 2);
    EXPECT_TRUE(Media->Calls.filter(QStringLiteral("setURL")).isEmpty());
    EXPECT_FALSE(Core->NextOnItsWay());
    EXPECT_EQ(Core->Status().Video, QStringLiteral("b.mp4"));
}

// A file opened while a package plays: the package's caption, catalogue and
// clip are gone, and the file plays.
TEST_F(PlainFiles, OpenedWhileAPackagePlaysTakeItsPlace)
{
    Start({QStringLiteral("video=Basics"), QStringLiteral("autoplay")}, ThreeIds, CourseSettings);
    Core->PlayTimerTimer();
    Media->EmitPlayState(PlayStates::Playing);
    ASSERT_EQ(Core->Status().Title, QStringLiteral("Course One"));
    const QString File = UserFile(QStringLiteral("mine.mkv"));

    Media->TakeCalls();
    Core->OpenFiles({File});
    EXPECT_TRUE(Media->Calls.contains(QStringLiteral("stop")));
    OpenedByTheTimer();
    const PlayerStatus Status = Core->Status();
    EXPECT_EQ(Status.Title, QStringLiteral("Tovi"));
    EXPECT_EQ(Status.Video, QStringLiteral("mine.mkv"));
    EXPECT_EQ(Media->URL(), File);
    EXPECT_FALSE(Core->CurrentClip().ClipMode);
    EXPECT_EQ(Core->Videos().Ids, QStringList{File});
}

// The package's own videos, given as files, play as its videofile= word makes
// them, on the command line and when opened later.
TEST_F(PlainFiles, ThePackagesOwnVideosStayThePackages)
{
    const QStringList Own{VideoPath(QStringLiteral("Basics"))};
    EXPECT_TRUE(Player::ArePackageVideos(Package.AppDir(), Own));
    EXPECT_FALSE(Player::ArePackageVideos(Package.AppDir(), Own + QStringList{UserFile(QStringLiteral("x.mp4"))}));
    EXPECT_FALSE(Player::ArePackageVideos(Package.AppDir(), {}));
    EXPECT_EQ(Player::PackageVideoWords(Own), (QStringList{QStringLiteral("videofile=") + Own[0], "autoplay"}));

    Start({}, ThreeIds, CourseSettings);
    Core->OpenFiles(Own);
    EXPECT_FALSE(Core->PlaysFiles());
    EXPECT_TRUE(Core->CurrentClip().ClipMode);
    EXPECT_EQ(Core->CurrentClip().CmdLineVideo, Own[0]);
    EXPECT_EQ(Core->Status().Title, QStringLiteral("Course One"));
}

// The user's own files get what a package that sets nothing gets: every
// speed, and the captions on when a file has its own caption file; given on
// the command line, and opened after a course that allowed one speed with
// captions off.
TEST_F(PlainFiles, GetTheLearnersDefaultsWhateverTheCourseSet)
{
    const QString Video = UserFile(QStringLiteral("talk.mp4"));
    const QString Other = UserFile(QStringLiteral("other/quiet.mp4"));
    struct Row
    {
        const char *Name;
        QStringList Files;
        bool Captions;
    };
    const Row Rows[] = {{"no_caption_file", {Other}, false}, {"one_has_a_caption_file", {Other, Video}, true}};
    UserFile(QStringLiteral("talk.srt"));
    for (const Row &Case : Rows) {
        SCOPED_TRACE(Case.Name);
        StartOn(Case.Files);
        EXPECT_EQ(Core->AllowedSpeeds(), Speeds::Standard());
        EXPECT_EQ(Core->CaptionsWanted(), Case.Captions);

        Start({}, ThreeIds, CourseSettings + "Speeds=\nCaptions=0\n");
        ASSERT_EQ(Core->AllowedSpeeds(), QList<double>{1.0});
        Core->OpenFiles(Case.Files);
        EXPECT_EQ(Core->AllowedSpeeds(), Speeds::Standard());
        EXPECT_EQ(Core->CaptionsWanted(), Case.Captions);
    }
}

// A file listed twice is two entries: each plays in its place, and the list
// ends after its last entry, whatever names came before.
TEST_F(PlainFiles, AFileListedTwicePlaysInEachOfItsPlacesAndTheListEnds)
{
    const QString A = UserFile(QStringLiteral("a.mp4"));
    const QString B = UserFile(QStringLiteral("b.mp4"));
    for (const QStringList &Files : {QStringList{A, B, A}, QStringList{A, A, B}}) {
        SCOPED_TRACE(Files.join(u' ').toStdString());
        StartOn(Files);
        QStringList Played;
        QList<int> Places;
        while (Core->NextOnItsWay() && Played.size() < 5) {
            Media->TakeCalls();
            OpenedByTheTimer();
            if (Media->TakeCalls().filter(QStringLiteral("setURL")).isEmpty())
                break;
            Played << Core->Status().File;
            Places << Core->Status().VideoIndex;
            EndsByItself();
        }
        EXPECT_EQ(Played, Files);
        EXPECT_EQ(Places, (QList<int>{0, 1, 2}));
    }
}

} // namespace
