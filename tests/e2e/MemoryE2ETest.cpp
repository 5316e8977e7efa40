// The memory as a learner meets it: a course that asks to be remembered is
// closed half-way, by its close button or by a signal, and opened again where
// it was; Home then goes to the start. colours.mp4 is red for 10 s, then
// green, then blue. Each test prints what it measured.

#include "Desktop.h"
#include "FinishTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

namespace {

using namespace Desktop;

struct EndRow
{
    const char *Name;
    bool BySignal; // SIGTERM, as a session's end sends it; else the close button
};

class Resume : public ::testing::TestWithParam<EndRow>
{
protected:
    QString VideoColour() const { return ColourName(PixelAt(Player->VideoCentre())); }
    bool WaitForVideo(const QString &Colour, int TimeoutMs = 15000)
    {
        return WaitUntil([&] { return VideoColour() == Colour; }, TimeoutMs);
    }
    // The first colour of red, green or blue the video shows.
    QString FirstColour()
    {
        QString Seen;
        WaitUntil([&] {
            Seen = VideoColour();
            return Seen == u"red" || Seen == u"green" || Seen == u"blue";
        });
        return Seen;
    }
    int End(bool BySignal)
    {
        if (!BySignal)
            return Player->Close();
        ::kill(pid_t(Player->Process.processId()), SIGTERM);
        if (!Player->Process.waitForFinished(10000))
            return -1;
        return Player->Process.exitStatus() == QProcess::NormalExit ? Player->Process.exitCode() : -1;
    }
    void TearDown() override { FinishTest(Player.get()); }

    std::unique_ptr<PlayerProcess> Player;
};

TEST_P(Resume, ACourseClosedHalfWayOpensWhereItWas)
{
    Player = std::make_unique<PlayerProcess>(QList<QPair<QString, QString>>{{"Colours", "colours.mp4"}},
                                             "AutoPlay=1\nRemember=1\n");
    const QString Memory = Player->Environment({}).value(QStringLiteral("XDG_STATE_HOME")) + "/tovi/memory.json";
    ASSERT_TRUE(Player->Start({}));
    ASSERT_TRUE(WaitForVideo(QStringLiteral("red")));
    Key(QStringLiteral("l"));
    ASSERT_TRUE(WaitForVideo(QStringLiteral("green")));
    Pause(1500);
    EXPECT_EQ(End(GetParam().BySignal), 0);
    ASSERT_TRUE(QFile::exists(Memory));

    QElapsedTimer Clock;
    Clock.start();
    ASSERT_TRUE(Player->Start({}));
    const QString First = FirstColour();
    std::cout << GetParam().Name << ": opened again showing " << First.toStdString() << " after " << Clock.elapsed()
              << " ms\n";
    Screenshot().save(QStringLiteral("/tmp/tovi-e2e-resumed.png"));
    EXPECT_EQ(First, QStringLiteral("green"));
    Key(QStringLiteral("Home"));
    EXPECT_TRUE(WaitForVideo(QStringLiteral("red"), 3000));
}

INSTANTIATE_TEST_SUITE_P(Rows, Resume,
                         ::testing::Values(EndRow{"close_button", false}, EndRow{"terminate_signal", true}),
                         [](const ::testing::TestParamInfo<EndRow> &Info) { return std::string(Info.param.Name); });

TEST(Memory, ACourseWithoutRememberWritesNothing)
{
    PlayerProcess Player({{"Colours", "colours.mp4"}}, "AutoPlay=1\n");
    const QString State = Player.Environment({}).value(QStringLiteral("XDG_STATE_HOME"));
    ASSERT_TRUE(Player.Start({}));
    Key(QStringLiteral("l"));
    Pause(1500);
    EXPECT_EQ(Player.Close(), 0);
    EXPECT_FALSE(QDir(State).exists()) << "nothing under " << State.toStdString();
}

} // namespace
