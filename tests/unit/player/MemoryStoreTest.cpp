// The memory store on a real file system: what it writes reads back, a damaged
// or unreadable file and a folder or disk that refuses writes cost one line and
// never the memory of the run, it keeps the most recent videos, and two
// players saving at once lose nothing but the older value of one video.

#include "player/MemoryStore.h"
#include "support/RowName.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A store in a folder of the test's own, its lines kept, its clock the test's.
struct TestStore
{
    // Both hooks capture this, so a TestStore must stay where it was made. They read the members
    // at the time of the call, so a test can move Time between two changes.
    explicit TestStore(const QString &Folder) : Store(Folder)
    {
        Store.Warn = [this](const QString &Line) { Lines << Line; };
        Store.Clock = [this] { return Time; };
    }
    MemoryStore Store;
    QStringList Lines;
    // Stands still unless a test moves it.
    qint64 Time = 1000;
};

// The same index gives the same key in any store or process, which is how two players meet at one
// video.
QString Key(int Index)
{
    return MemoryStore::VideoKey(QStringLiteral("/courses/one"), QStringLiteral("Video%1").arg(Index));
}

// Runs Body in a child process and gives its exit code: for what changes the
// process itself (its limits, its user), and for players running at once.
int InChild(const std::function<int()> &Body)
{
    // The child works on a copy of the test's memory, so what it learns comes back through its
    // exit code and the files it leaves.
    const pid_t Child = fork();
    // _exit runs no destructors, so the child does not remove the temporary folder that the parent
    // still uses.
    if (Child == 0)
        _exit(Body());
    int Status = 0;
    waitpid(Child, &Status, 0);
    // A child killed by a signal gives 255, which matches neither result the tests expect, 0 or 7.
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : 255;
}

// Drops root's right to write anywhere, so that a folder's mode binds.
void ActAsNobody()
{
    // The group goes first: once the user is no longer root, the process may not change its group.
    // 99 cannot be mistaken for the 7 that the caller waits for.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        _exit(99);
}

// Gives each test a temporary folder, removed with the fixture.
class Memory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // Two levels that do not exist yet, so the first save has to make them.
        Folder = Dir.path() + QStringLiteral("/state/tovi");
    }
    // A file that cannot be opened reads as no bytes.
    QByteArray FileBytes() const
    {
        QFile File(Folder + QStringLiteral("/memory.json"));
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    // Makes the folder itself, because no store has saved yet when a test plants a file.
    void WriteFileBytes(const QByteArray &Bytes) const
    {
        QDir().mkpath(Folder);
        QFile File(Folder + QStringLiteral("/memory.json"));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Bytes);
    }
    // What a store that starts now reads back.
    std::optional<VideoMemory> ReadBack(const QString &VideoKey) const
    {
        // A new store knows only what is on disk, so the answer cannot come from the memory of the
        // store under test.
        TestStore Fresh(Folder);
        Fresh.Store.Load();
        return Fresh.Store.Video(VideoKey);
    }

    QTemporaryDir Dir;
    QString Folder;
};

TEST_F(Memory, WhatIsSavedReadsBackInTheNextRun)
{
    TestStore First(Folder);
    First.Store.Load();
    // The space and the letters outside ASCII have to survive the way into the file and back.
    const QString Course = QStringLiteral("/opt/Kurs Ünï");
    const QString Lesson = MemoryStore::VideoKey(Course, QStringLiteral("Basics"));
    const QString File = MemoryStore::FileKey(QStringLiteral("/home/u/My film.mkv"), 123456789);
    First.Store.SetVideo(Lesson, {754.5, 1800, false});
    First.Store.SetVideo(File, {12, 20, true});
    First.Store.SetCourse(Course, {1.25, true, QStringLiteral("de"), true});
    ASSERT_TRUE(First.Store.Save());
    EXPECT_FALSE(First.Store.Unsaved());

    TestStore Second(Folder);
    Second.Store.Load();
    // The clock stood at 1000 for all three changes, yet they carry 1000, 1001 and 1002: changes
    // made within one tick still have an order.
    EXPECT_EQ(Second.Store.Video(Lesson), (VideoMemory{754.5, 1800, false, 1000}));
    EXPECT_EQ(Second.Store.Video(File), (VideoMemory{12, 20, true, 1001}));
    EXPECT_EQ(Second.Store.Course(Course), (CourseMemory{1.25, true, QStringLiteral("de"), true, 1002}));
    // IDs match in any letter case.
    EXPECT_TRUE(Second.Store.Video(MemoryStore::VideoKey(Course, QStringLiteral("BASICS"))));
    // The number is part of the key: the same path with 5 in place of 123456789 is another file.
    EXPECT_FALSE(Second.Store.Video(MemoryStore::FileKey(QStringLiteral("/home/u/My film.mkv"), 5)));
    EXPECT_TRUE(First.Lines.isEmpty() && Second.Lines.isEmpty());
}

TEST_F(Memory, AMissingFileIsAnEmptyMemoryAndNoProblem)
{
    TestStore Store(Folder);
    Store.Store.Load();
    EXPECT_EQ(Store.Store.VideoCount(), 0);
    EXPECT_TRUE(Store.Lines.isEmpty());
    EXPECT_FALSE(QDir(Folder).exists()) << "nothing is made before there is something to save";
}

// --- Files that cannot be read ----------------------------------------------

struct DamageRow
{
    const char *Name;
    QByteArray Bytes; // the file's content; empty: memory.json is a folder
    const char *Said; // in the line

    // GoogleTest finds this when it prints a parameter, and so shows the row's name instead of its
    // raw bytes.
    friend void PrintTo(const DamageRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

// Takes the parameter through WithParamInterface because Memory already brings the Test base.
class DamagedFile : public Memory, public ::testing::WithParamInterface<DamageRow>
{};

TEST_P(DamagedFile, IsSaidOnceAndWrittenAfresh)
{
    const DamageRow &Row = GetParam();
    // A folder of that name cannot be opened as a file, which gives a read failure that holds for
    // root too.
    if (Row.Bytes.isEmpty())
        QDir().mkpath(Folder + QStringLiteral("/memory.json"));
    else
        WriteFileBytes(Row.Bytes);
    TestStore Store(Folder);
    Store.Store.Load();
    EXPECT_EQ(Store.Store.VideoCount(), 0);
    // Asserted, not expected, because the next lines read Lines[0].
    ASSERT_EQ(Store.Lines.size(), 1);
    EXPECT_TRUE(Store.Lines[0].contains(Folder + QStringLiteral("/memory.json"))) << Store.Lines[0].toStdString();
    EXPECT_TRUE(Store.Lines[0].contains(QLatin1String(Row.Said))) << Store.Lines[0].toStdString();

    // The run goes on with a memory of its own, and the next save replaces
    // the damaged file (a folder in its place cannot be: that is said too).
    Store.Store.SetVideo(Key(1), {40, 100, false});
    EXPECT_EQ(Store.Store.Video(Key(1))->Place, 40);
    const bool Saved = Store.Store.Save();
    // Only the row with the folder expects the save to fail. It then has two lines, one from
    // loading and one from saving; the other rows keep the single line from loading.
    EXPECT_EQ(Saved, !Row.Bytes.isEmpty());
    EXPECT_EQ(Store.Lines.size(), Saved ? 1 : 2);
    if (Saved) {
        EXPECT_EQ(ReadBack(Key(1))->Place, 40);
    }
}

// Two kinds of damage are told apart: what does not parse or open "cannot be read", while sound
// JSON with another version or without an object at the top is "not a memory file".
INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedFile,
    ::testing::Values(DamageRow{"cut_short", R"({"version":1,"videos":{"a":{"place":3,)", "cannot be read"},
                      DamageRow{"not_json", "\x89PNG\r\n\x1a\n\0\0\0", "cannot be read"},
                      DamageRow{"another_version", R"({"version":7,"videos":{}})", "not a memory file"},
                      DamageRow{"an_array", "[1,2,3]", "not a memory file"},
                      DamageRow{"a_folder_in_its_place", "", "cannot be read"}),
    RowName());

TEST_F(Memory, EntriesOfTheWrongShapeAreLeftOutAndTheRestKept)
{
    // Each bad video breaks one rule: a place below 0, a place given as text, an array where an
    // object belongs. Course c is dropped whole for its speed of 0, although its captions value is
    // fine.
    WriteFileBytes(R"({"version":1,"videos":{
        "good":{"place":30,"length":100,"watched":false,"at":5},
        "negative":{"place":-4,"length":100,"at":6},
        "text":{"place":"30","length":100,"at":7},
        "array":[1,2]},
      "courses":{"c":{"speed":0,"captions":true},"d":{"speed":1.5}}})");
    TestStore Store(Folder);
    Store.Store.Load();
    EXPECT_EQ(Store.Store.VideoCount(), 1);
    EXPECT_EQ(Store.Store.Video(QStringLiteral("good"))->Place, 30);
    EXPECT_FALSE(Store.Store.Course(QStringLiteral("c")));
    EXPECT_EQ(Store.Store.Course(QStringLiteral("d"))->Speed, 1.5);
}

// --- Writes the file system refuses -------------------------------------------

TEST_F(Memory, AReadOnlyFolderCostsOneLineAndTheMemoryOfTheRunStays)
{
    TestStore Before(Folder);
    Before.Store.SetVideo(Key(1), {40, 100, false});
    ASSERT_TRUE(Before.Store.Save());
    const QByteArray Saved = FileBytes();
    // Without the write right nothing can be created or replaced in the folder, while the file in
    // it can still be read.
    ASSERT_TRUE(QFile::setPermissions(Folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
    // The temporary folder is open to its owner alone. A child that gave up root needs the search
    // right on every folder above the file, or it could not even load it.
    QFile::setPermissions(Dir.path(), QFile::permissions(Dir.path()) | QFileDevice::ExeOther);
    QFile::setPermissions(Dir.path() + QStringLiteral("/state"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                     | QFileDevice::ExeOwner | QFileDevice::ExeOther);
    // Root cannot be taken back once dropped, so this runs in a child and the test process keeps
    // its rights.
    const int Code = InChild([&] {
        ActAsNobody();
        TestStore Store(Folder);
        Store.Store.Load();
        Store.Store.SetVideo(Key(2), {50, 100, false});
        // Two failing saves with a change between them must still give one line.
        const bool First = Store.Store.Save();
        Store.Store.SetVideo(Key(3), {60, 100, false});
        const bool Second = Store.Store.Save();
        // 1: the saves failed; 2: one line; 4: the run still remembers both.
        return (!First && !Second ? 1 : 0) + (Store.Lines.size() == 1 ? 2 : 0)
               + (Store.Store.Video(Key(1)) && Store.Store.Video(Key(3)) ? 4 : 0);
    });
    // The owner needs the write right back so that the temporary folder can be emptied and
    // removed.
    QFile::setPermissions(Folder, QFile::permissions(Folder) | QFileDevice::WriteOwner);
    // 7 is 1 + 2 + 4, all three checks held. A lower number shows which one failed: 5 would mean
    // the count of lines was wrong.
    EXPECT_EQ(Code, 7);
    EXPECT_EQ(FileBytes(), Saved);
}

TEST_F(Memory, AFolderThatCannotBeMadeCostsOneLine)
{
    // A plain file in the path stops the folder from being made even for root, so no child process
    // is needed here.
    QFile Blocker(Dir.path() + QStringLiteral("/state"));
    ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly)); // a file where the folder would be
    Blocker.close();
    TestStore Store(Folder);
    Store.Store.Load();
    Store.Store.SetVideo(Key(1), {40, 100, false});
    EXPECT_FALSE(Store.Store.Save());
    EXPECT_FALSE(Store.Store.Save());
    ASSERT_EQ(Store.Lines.size(), 1);
    EXPECT_TRUE(Store.Lines[0].contains(QLatin1String("cannot be written")));
}

TEST_F(Memory, AFullDiskLeavesTheLastFileWhole)
{
    TestStore Before(Folder);
    Before.Store.SetVideo(Key(1), {40, 100, false});
    ASSERT_TRUE(Before.Store.Save());
    const QByteArray Saved = FileBytes();
    const int Code = InChild([&] {
        // The disk fills after a few bytes: every write past them fails.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit of 1024 bytes per file holds for the rest of the process, hence the child.
        // Going past it raises SIGXFSZ, which would kill the child by default; with the signal
        // ignored, the write returns an error that the store can handle.
        const rlimit Small{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &Small);
        TestStore Store(Folder);
        Store.Store.Load();
        // Adds 48 videos, 2 to 49, to the one loaded from the file. That makes the 49 counted
        // below and far more than 1024 bytes to write.
        for (int Index = 2; Index < 50; ++Index)
            Store.Store.SetVideo(Key(Index), {50, 100, false});
        const bool First = Store.Store.Save();
        return (!First ? 1 : 0) + (Store.Lines.size() == 1 ? 2 : 0) + (Store.Store.VideoCount() == 49 ? 4 : 0);
    });
    EXPECT_EQ(Code, 7);
    // Byte for byte the old file: the failed save must not have cut it short or written part of
    // the new one over it.
    EXPECT_EQ(FileBytes(), Saved);
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files), (QStringList{"memory.json"})) << "no temporary file is left";
}

// --- Bounded ------------------------------------------------------------------

TEST_F(Memory, KeepsTheMostRecentThousandVideos)
{
    TestStore Store(Folder);
    Store.Store.Load();
    for (int Index = 0; Index < MemoryStore::MaxVideos + 5; ++Index) {
        // A stamp of its own for each video makes the order of age certain: Key(0) is the oldest.
        ++Store.Time;
        Store.Store.SetVideo(Key(Index), {double(Index), 2000, false});
    }
    // The bound already holds in memory, before anything is saved. Five videos too many push out
    // Key(0) to Key(4), so Key(5) is the oldest left.
    EXPECT_EQ(Store.Store.VideoCount(), MemoryStore::MaxVideos);
    ASSERT_TRUE(Store.Store.Save());
    TestStore Next(Folder);
    Next.Store.Load();
    EXPECT_EQ(Next.Store.VideoCount(), MemoryStore::MaxVideos);
    for (int Index = 0; Index < 5; ++Index)
        EXPECT_FALSE(Next.Store.Video(Key(Index))) << Index;
    EXPECT_TRUE(Next.Store.Video(Key(5)));
    EXPECT_TRUE(Next.Store.Video(Key(MemoryStore::MaxVideos + 4)));

    // A video played again is recent again, and the oldest other one goes.
    Next.Time = Store.Time + 10;
    // The new stamp takes Key(5) out of the oldest place, so the video added next pushes out
    // Key(6).
    Next.Store.SetVideo(Key(5), {1, 2000, false});
    Next.Store.SetVideo(Key(5000), {1, 2000, false});
    ASSERT_TRUE(Next.Store.Save());
    EXPECT_TRUE(ReadBack(Key(5)));
    EXPECT_FALSE(ReadBack(Key(6)));
}

// --- Two players ----------------------------------------------------------------

TEST_F(Memory, TwoPlayersLoseNothingButTheOlderValueOfTheSameVideo)
{
    // Both orders of saving must end in the same file.
    for (const bool NewerSavesFirst : {false, true}) {
        // Clears the last round's file. Both stores then load before either saves, so neither
        // knows of the other's videos.
        QDir(Folder).removeRecursively();
        TestStore One(Folder);
        TestStore Two(Folder);
        One.Store.Load();
        Two.Store.Load();
        One.Store.SetVideo(Key(1), {10, 100, false});
        One.Store.SetVideo(Key(3), {30, 100, false});
        // One's changes are stamped 1000 and 1001, Two's 5000 and 5001, so Two has the newer value
        // of Key(3).
        Two.Time = 5000; // later
        Two.Store.SetVideo(Key(2), {20, 100, false});
        Two.Store.SetVideo(Key(3), {33, 100, true});
        // Here the older store saves last. If it simply wrote its own memory, Key(2) would be lost
        // and Key(3) would fall back from 33 to 30; a save has to merge with the file by stamp.
        if (NewerSavesFirst) {
            ASSERT_TRUE(Two.Store.Save());
            ASSERT_TRUE(One.Store.Save());
        } else {
            ASSERT_TRUE(One.Store.Save());
            ASSERT_TRUE(Two.Store.Save());
        }
        EXPECT_EQ(ReadBack(Key(1))->Place, 10) << NewerSavesFirst;
        EXPECT_EQ(ReadBack(Key(2))->Place, 20) << NewerSavesFirst;
        EXPECT_EQ(ReadBack(Key(3)), (VideoMemory{33, 100, true, 5001})) << NewerSavesFirst;
    }
}

TEST_F(Memory, TwoProcessesSavingAtTheSameTimeKeepEveryVideo)
{
    // The writers use separate ranges, 0 to 59 and 60 to 119, so no video replaces another and a
    // missing one means a lost save.
    constexpr int Each = 60;
    auto Writer = [&](int First) {
        // First is captured by value because the returned lambda outlives the call that it is a
        // parameter of.
        return [&, First] {
            MemoryStore Store(Folder);
            Store.Load();
            for (int Index = First; Index < First + Each; ++Index) {
                // Saving after every single change gives the two processes 60 saves each, and so
                // many chances to meet between reading and writing the file.
                Store.SetVideo(Key(Index), {double(Index), 1000, false});
                if (!Store.Save())
                    return 1;
            }
            return 0;
        };
    };
    // Forked here and not through InChild, which waits for its child and would run the two writers
    // one after the other.
    const pid_t One = fork();
    if (One == 0)
        _exit(Writer(0)());
    const int Two = InChild(Writer(Each));
    int Status = 0;
    // The first writer may still be saving when the second is done, so the file is read only after
    // both have ended.
    waitpid(One, &Status, 0);
    ASSERT_EQ(Two, 0);
    ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    TestStore After(Folder);
    After.Store.Load();
    EXPECT_EQ(After.Store.VideoCount(), 2 * Each);
}

// --- Forgetting -----------------------------------------------------------------

TEST_F(Memory, ForgettingACourseTakesItsVideosAndChoicesFromTheFile)
{
    const QString One = QStringLiteral("/courses/one");
    // Begins with the whole path of the other course, so forgetting by a bare prefix would wrongly
    // take its videos too.
    const QString Other = QStringLiteral("/courses/one-more");
    TestStore Store(Folder);
    Store.Store.SetVideo(MemoryStore::VideoKey(One, QStringLiteral("a")), {10, 100, false});
    Store.Store.SetVideo(MemoryStore::VideoKey(Other, QStringLiteral("a")), {10, 100, false});
    Store.Store.SetCourse(One, {1.5, false, {}});
    ASSERT_TRUE(Store.Store.Save());

    TestStore Later(Folder); // another player, which saved something of the course since
    // Loads before the forgetting, so it still holds the course and its video a in memory.
    Later.Store.Load();
    // Stamped by a clock that stands at 1000, while video b below is set at 9000. That is why b
    // outlives the forgetting.
    Store.Store.ForgetCourse(One);
    Later.Time = 9000;
    Later.Store.SetVideo(MemoryStore::VideoKey(One, QStringLiteral("b")), {10, 100, false});
    // Later's save comes first, with the forgotten entries still in its memory. Store's save then
    // has to take them out of the file and leave b, which is newer.
    ASSERT_TRUE(Later.Store.Save());
    ASSERT_TRUE(Store.Store.Save());

    EXPECT_FALSE(ReadBack(MemoryStore::VideoKey(One, QStringLiteral("a"))));
    EXPECT_TRUE(ReadBack(MemoryStore::VideoKey(One, QStringLiteral("b"))));
    EXPECT_TRUE(ReadBack(MemoryStore::VideoKey(Other, QStringLiteral("a"))));
    TestStore Fresh(Folder);
    Fresh.Store.Load();
    EXPECT_FALSE(Fresh.Store.Course(One));

    const QString File = MemoryStore::FileKey(QStringLiteral("/f.mp4"), 3);
    Fresh.Store.SetVideo(File, {5, 9, false});
    ASSERT_TRUE(Fresh.Store.Save());
    // The video is already in the file, so the next save must remove it there and not merge it
    // back in.
    Fresh.Store.ForgetVideo(File);
    ASSERT_TRUE(Fresh.Store.Save());
    EXPECT_FALSE(ReadBack(File));
}

// --- Where it lives --------------------------------------------------------------

struct FolderRow
{
    const char *Name;
    // Unset and empty are separate cases, which is why this can be nullptr.
    const char *StateHome; // nullptr: unset
    const char *Home;
    const char *Folder;

    friend void PrintTo(const FolderRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class StateFolder : public ::testing::TestWithParam<FolderRow>
{};

TEST_P(StateFolder, FollowsTheBaseDirectoryRules)
{
    const FolderRow &Row = GetParam();
    // The environment belongs to the whole process, so the old values are kept for the tests that
    // follow.
    const QByteArray OldState = qgetenv("XDG_STATE_HOME");
    const QByteArray OldHome = qgetenv("HOME");
    Row.StateHome ? qputenv("XDG_STATE_HOME", Row.StateHome) : qunsetenv("XDG_STATE_HOME");
    qputenv("HOME", Row.Home);
    const QString Folder = MemoryStore::DefaultFolder();
    // Put back before the check, so that a failing row leaves nothing behind.
    qputenv("XDG_STATE_HOME", OldState);
    qputenv("HOME", OldHome);
    EXPECT_EQ(Folder, QString::fromUtf8(Row.Folder));
}

// An absolute XDG_STATE_HOME is used, with or without a slash at its end. A relative one is passed
// over in favour of .local/state under HOME.
INSTANTIATE_TEST_SUITE_P(Rows, StateFolder,
                         ::testing::Values(FolderRow{"state_home", "/s/state", "/home/u", "/s/state/tovi"},
                                           FolderRow{"unset", nullptr, "/home/u", "/home/u/.local/state/tovi"},
                                           FolderRow{"empty", "", "/home/u", "/home/u/.local/state/tovi"},
                                           FolderRow{"relative_is_ignored", "state", "/home/u",
                                                     "/home/u/.local/state/tovi"},
                                           FolderRow{"trailing_slash", "/s/state/", "/home/u", "/s/state/tovi"},
                                           FolderRow{"neither", "", "", ""}),
                         RowName());

} // namespace
