// The installed program on the user's own files, as the desktop and a terminal
// start it: no package's splash or title, the files in order, a black stop at
// the end, a word for each file that cannot play, the quit keys and a second
// window beside the first. run-e2e-installed installs the build into a
// temporary prefix and names its program in TOVI_INSTALLED_PLAYER.

#include "Desktop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Desktop;

// The installed player as a separate process, its standard error kept apart.
class InstalledPlayer
{
public:
    ~InstalledPlayer()
    {
        if (Process.state() != QProcess::NotRunning) {
            Process.kill();
            Process.waitForFinished(5000);
        }
    }
    bool Start(const QStringList &Arguments, const QString &Folder = QString())
    {
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        Environment.remove(QStringLiteral("TOVI_PACKAGE"));
        Process.setProcessEnvironment(Environment);
        Process.setStandardOutputFile(QProcess::nullDevice());
        Process.setStandardErrorFile(Log.filePath(QStringLiteral("stderr.log")));
        if (!Folder.isEmpty())
            Process.setWorkingDirectory(Folder);
        Process.start(qEnvironmentVariable("TOVI_INSTALLED_PLAYER"), Arguments);
        return Process.waitForStarted(10000);
    }
    // The visible windows of the process, by their X ids.
    QStringList Windows() const
    {
        return Run(QStringLiteral("xdotool"),
                   {"search", "--onlyvisible", "--pid", QString::number(Process.processId()), "--name", "."})
            .split('\n', Qt::SkipEmptyParts);
    }
    QString TitleOf(const QString &Window) const { return Run(QStringLiteral("xdotool"), {"getwindowname", Window}); }
    // Waits for the main window: the one whose title ends with the program's
    // name. Every other window seen meanwhile is kept in Others.
    bool WaitForMainWindow(const QString &Title)
    {
        return WaitUntil([&] {
            for (const QString &Window : Windows()) {
                const QString Name = TitleOf(Window);
                if (Name == Title) {
                    Main = Window;
                    return true;
                }
                if (!Name.endsWith(QStringLiteral("Tovi")) && !Others.contains(Name))
                    Others << Name;
            }
            return false;
        });
    }
    QRect Client() const { return WindowRect(Main); }
    QString VideoColour() const
    {
        const QRect Area = Client();
        return ColourName(PixelAt(Area.topLeft() + QPoint(Area.width() / 2, 81 + (Area.height() - 81) / 2)));
    }
    bool WaitForVideo(const QString &Colour, int TimeoutMs = 15000) const
    {
        return WaitUntil([&] { return VideoColour() == Colour; }, TimeoutMs);
    }
    QStringList ErrorLines() const
    {
        QFile File(Log.filePath(QStringLiteral("stderr.log")));
        if (!File.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(File.readAll()).split('\n', Qt::SkipEmptyParts).filter("cannot be played");
    }
    void KeyOnWindow(const QString &Name)
    {
        Run(QStringLiteral("xdotool"), {"windowactivate", "--sync", Main});
        Key(Name);
    }

    QProcess Process;
    QString Main;
    QStringList Others;

private:
    QTemporaryDir Log;
};

class PlainFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("TOVI_INSTALLED_PLAYER"))
            GTEST_SKIP() << "run by run-e2e-installed, with the program installed";
    }
    void TearDown() override
    {
        if (HasFailure()) {
            const QString Name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
            Screenshot().save(QStringLiteral("/tmp/tovi-e2e-files-") + Name + QStringLiteral(".png"));
        }
    }
    // A copy of a generated clip under another name, in the test's folder.
    QString Clip(const QString &Generated, const QString &Name)
    {
        const QString Path = QDir(Folder.path()).filePath(Name);
        QFile::copy(QStringLiteral(TOVI_E2E_MEDIA_DIR "/") + Generated, Path);
        return Path;
    }
    std::unique_ptr<InstalledPlayer> Launch(const QStringList &Arguments, const QString &Title)
    {
        auto Player = std::make_unique<InstalledPlayer>();
        EXPECT_TRUE(Player->Start(Arguments, Folder.path()));
        EXPECT_TRUE(Player->WaitForMainWindow(Title)) << "no window titled " << Title.toStdString();
        return Player;
    }
    // What the desktop reads of the player over MPRIS.
    static QVariant Mpris(const QString &Interface, const QString &Property)
    {
        QDBusInterface Properties(QStringLiteral("org.mpris.MediaPlayer2.tovi"),
                                  QStringLiteral("/org/mpris/MediaPlayer2"),
                                  QStringLiteral("org.freedesktop.DBus.Properties"), QDBusConnection::sessionBus());
        const QDBusMessage Reply = Properties.call(QStringLiteral("Get"), Interface, Property);
        return Reply.arguments().isEmpty() ? QVariant() : Reply.arguments().first().value<QDBusVariant>().variant();
    }
    static int ExitCodeAfterClose(InstalledPlayer &Player, const QString &Keys)
    {
        Player.KeyOnWindow(Keys);
        if (!Player.Process.waitForFinished(10000))
            return -1;
        return Player.Process.exitStatus() == QProcess::NormalExit ? Player.Process.exitCode() : -1;
    }

    QTemporaryDir Folder;
};

// A bare path and a file: URL, as a terminal and the desktop give them.
TEST_F(PlainFiles, AFilePlaysUnderItsOwnNameWithoutTheDemosSplash)
{
    const QString File = Clip(QStringLiteral("yellow.mp4"), QStringLiteral("lesson.mp4"));
    for (const QString &Argument : {File, QUrl::fromLocalFile(File).toString()}) {
        SCOPED_TRACE(Argument.toStdString());
        auto Player = Launch({Argument}, QStringLiteral("lesson.mp4 - Tovi"));
        EXPECT_TRUE(Player->WaitForVideo(QStringLiteral("yellow")));
        EXPECT_TRUE(Player->Others.isEmpty()) << Player->Others.join(", ").toStdString();
        EXPECT_EQ(Mpris(QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Identity")).toString(),
                  QStringLiteral("Tovi"));
        const QVariantMap Metadata =
            qdbus_cast<QVariantMap>(Mpris(QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Metadata")));
        EXPECT_EQ(Metadata.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("lesson.mp4"));
        EXPECT_EQ(ExitCodeAfterClose(*Player, QStringLiteral("ctrl+q")), 0);
    }
}

TEST_F(PlainFiles, TheLastFileEndsBlackAndStaysBlack)
{
    auto Player =
        Launch({Clip(QStringLiteral("blue4.mp4"), QStringLiteral("short.mp4"))}, QStringLiteral("short.mp4 - Tovi"));
    ASSERT_TRUE(Player->WaitForVideo(QStringLiteral("blue")));
    ASSERT_TRUE(Player->WaitForVideo(QStringLiteral("black"), 10000));
    QStringList Seen;
    for (int Sample = 0; Sample < 20; ++Sample) {
        Pause(250);
        Seen << Player->VideoColour();
    }
    EXPECT_EQ(Seen.filter(QStringLiteral("black")).size(), 20) << Seen.join(' ').toStdString();
    EXPECT_EQ(ExitCodeAfterClose(*Player, QStringLiteral("ctrl+w")), 0);
}

TEST_F(PlainFiles, TwoFilesPlayInOrderAndRightGoesToTheSecond)
{
    auto Player = Launch({Clip(QStringLiteral("cyan.mp4"), QStringLiteral("one.mp4")),
                          Clip(QStringLiteral("magenta.mp4"), QStringLiteral("two.mp4"))},
                         QStringLiteral("one.mp4 - Tovi"));
    ASSERT_TRUE(Player->WaitForVideo(QStringLiteral("cyan")));
    Player->KeyOnWindow(QStringLiteral("Right"));
    EXPECT_TRUE(Player->WaitForVideo(QStringLiteral("magenta")));
    EXPECT_EQ(Player->TitleOf(Player->Main), QStringLiteral("two.mp4 - Tovi"));
}

// Each one box and one line on stderr; the player stays up, and the file after
// them plays.
TEST_F(PlainFiles, FilesThatCannotPlayAreSaidOneByOne)
{
    const QString Missing = QDir(Folder.path()).filePath(QStringLiteral("missing.mp4"));
    const QString Subfolder = QDir(Folder.path()).filePath(QStringLiteral("lessons"));
    QDir().mkdir(Subfolder);
    const QString Text = QDir(Folder.path()).filePath(QStringLiteral("notes.mp4"));
    QFile Notes(Text);
    Notes.open(QIODevice::WriteOnly);
    Notes.write("not a video\n");
    Notes.close();
    const QString Good = Clip(QStringLiteral("green.mp4"), QStringLiteral("good.mp4"));

    InstalledPlayer Player;
    ASSERT_TRUE(Player.Start({Missing, Subfolder, Text, Good}, Folder.path()));
    const QStringList Bad{Missing, Subfolder, Text};
    for (int Said = 1; Said <= Bad.size(); ++Said) {
        SCOPED_TRACE(Bad[Said - 1].toStdString());
        ASSERT_TRUE(WaitUntil([&] { return Player.ErrorLines().size() == Said && Player.Windows().size() == 2; }))
            << Player.ErrorLines().join('\n').toStdString();
        EXPECT_TRUE(Player.ErrorLines().last().contains(Bad[Said - 1]));
        EXPECT_EQ(Player.Process.state(), QProcess::Running);
        // The box has the focus; Return answers it. (Each line is written
        // after the box before it has closed, so two windows with a new line
        // are the main window and the new box.)
        Pause(300);
        Key(QStringLiteral("Return"));
    }
    ASSERT_TRUE(WaitUntil([&] { return Player.Windows().size() == 1; }));
    ASSERT_TRUE(Player.WaitForMainWindow(QStringLiteral("good.mp4 - Tovi")));
    EXPECT_TRUE(Player.WaitForVideo(QStringLiteral("green")));
    EXPECT_EQ(Player.ErrorLines().size(), 3);
}

// Run from its folder, a file named like a word is the file.
TEST_F(PlainFiles, AFileNamedLikeAWordIsThatFile)
{
    Clip(QStringLiteral("magenta.mp4"), QStringLiteral("Autoplay settings.mp4"));
    auto Player = Launch({QStringLiteral("Autoplay settings.mp4")}, QStringLiteral("Autoplay settings.mp4 - Tovi"));
    EXPECT_TRUE(Player->WaitForVideo(QStringLiteral("magenta")));
}

TEST_F(PlainFiles, ASecondPlayerOpensBesideTheFirst)
{
    auto First =
        Launch({Clip(QStringLiteral("cyan.mp4"), QStringLiteral("first.mp4"))}, QStringLiteral("first.mp4 - Tovi"));
    ASSERT_TRUE(WaitUntil(
        [] { return Mpris(QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Identity")).isValid(); }));
    auto Second = Launch({Clip(QStringLiteral("magenta.mp4"), QStringLiteral("second.mp4"))},
                         QStringLiteral("second.mp4 - Tovi"));
    const QPoint Offset = Second->Client().topLeft() - First->Client().topLeft();
    EXPECT_GE(Offset.x(), 16);
    EXPECT_GE(Offset.y(), 16);
}

} // namespace
