// The main window's start-up (settings, command line, show) and close.

#include "controls/Lumocomponentutils.h"
#include "controls/Lumopanel.h"
#include "desktop/ExitDeadline.h"
#include "player/Application.h"
#include "support/FolderDigests.h"
#include "support/MainFormAccess.h"
#include "support/PackageFixture.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// The names the package check knows as controls of [Hints] are exactly those
// of the controls the window's hints are given to.
TEST(MainFormStartUp, TheControlNamesAreThoseTheHintsReach)
{
    PackageFixture Package;
    StartupEnvironment Startup = Package.Environment();
    QStringList Reached;
    // The window gets this callback in place of the fixture's own, so nothing is loaded here: it
    // only notes the name of the widget it is given and of that widget's descendants at any depth.
    // Reached is captured by reference and must therefore be declared before the form.
    Startup.LoadHints = [&](QWidget *Root, const ProfileFile &) {
        Reached << Root->objectName();
        for (const QWidget *Control : Root->findChildren<QWidget *>()) {
            // Qt's own parts of its widgets (a list's scroll bars) are no controls.
            const QString Name = Control->objectName();
            // Left out are widgets without a name, Qt's internal ones and child windows such as
            // menus or dialogs. A new control that is given an object name counts at once, and
            // fails the test until ControlNames() lists it too.
            if (!Name.isEmpty() && !Name.startsWith(QLatin1String("qt_")) && !Control->isWindow())
                Reached << Name;
        }
    };
    // Constructing the form is what runs the callback; the window need not be shown, and Reached
    // is complete after this line.
    TMainForm Form(Startup);
    // The callback may meet a name more than once, so duplicates go, and both lists are sorted
    // because only membership matters. Names keeps its duplicates, so a name listed twice in
    // ControlNames() fails the comparison.
    Reached.removeDuplicates();
    Reached.sort();
    QStringList Names = TMainForm::ControlNames();
    Names.sort();
    EXPECT_EQ(Reached, Names);
}

TEST(MainFormStartUp, CreatesEveryComponentByName)
{
    PackageFixture Package;
    auto Form = Package.MakeForm();
    for (const char *Name : {"ControlPanel",
                             "ControlImage",
                             "PlayButton",
                             "StopButton",
                             "PauseButton",
                             "PrevButton",
                             "NextButton",
                             "WebButton",
                             "AboutButton",
                             "CBoxButton",
                             "TimelinePanel",
                             "TimelineImage",
                             "TimePanel",
                             "TimeImage",
                             "VolSliderPanel",
                             "VolSliderImage",
                             "UpdateDisplayTimer",
                             "PlayTimer",
                             "PopupMenu",
                             "WMPUTimer",
                             "WMPP",
                             "WMP",
                             "MuteButton",
                             "ApplicationEvents1",
                             "PositionTimer"}) {
        // The search goes through all descendants by object name, and asks for QObject rather than
        // QWidget because timers are among the names and are no widgets.
        EXPECT_NE(Form->findChild<QObject *>(QLatin1String(Name)), nullptr) << Name;
    }
    EXPECT_EQ(Form->objectName(), QStringLiteral("MainForm"));
    // Nothing runs before the window shows.
    EXPECT_FALSE(Form->Core().PollsPlayback());
    EXPECT_FALSE(Form->Core().NextOnItsWay());
    EXPECT_FALSE(Form->Core().SeekWaitsForLength());
    EXPECT_FALSE(Inside(Form).WMPUTimer->isActive());
    EXPECT_EQ(Inside(Form).WMPUTimer->interval(), 200);
    // The player's timers, found by their names.
    for (const auto &[Name, Interval] :
         {std::pair{"UpdateDisplayTimer", 50}, std::pair{"PlayTimer", 100}, std::pair{"PositionTimer", 10}}) {
        // These three are looked for under the core, not the form, which also pins down who holds
        // them. The assertion ends the test on a missing timer, as the next line reads its
        // interval.
        const auto *Timer = Form->Core().findChild<QTimer *>(QLatin1String(Name));
        ASSERT_NE(Timer, nullptr) << Name;
        EXPECT_EQ(Timer->interval(), Interval) << Name;
    }
    // The whole list is compared: construction may send the engine this one call and no other, so
    // a call added to the start-up fails here.
    EXPECT_EQ(Package.Media->Calls, QStringList{QStringLiteral("setFullScreen 0")});
}

TEST(MainFormStartUp, WithoutSettingsFileEverythingTakesItsDefault)
{
    PackageFixture Package;
    // The file must go before MakeForm, because the settings are read while the form is
    // constructed.
    QFile::remove(Package.PathOf(QStringLiteral("Data/tovi.ini")));
    auto Form = Package.MakeForm();
    EXPECT_EQ(Application::Title(), QStringLiteral("tovi"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("tovi"));
    EXPECT_FALSE(Form->Core().AutoPlays());
    EXPECT_TRUE(Form->Core().Status().FullScreenEnabled);
    EXPECT_TRUE(Form->Core().Videos().Ids.isEmpty());
    EXPECT_FALSE(Form->Core().CurrentClip().ClipMode);
    EXPECT_TRUE(Inside(Form).PlayButton->toolTip().isEmpty());
    // The path is still reported although no file is there, so it does not depend on the file
    // having been found.
    EXPECT_EQ(Form->SettingsFileName(), Package.PathOf(QStringLiteral("Data/tovi.ini")));
}

TEST(MainFormStartUp, ReadsSettingsThenTheCommandLine)
{
    PackageFixture Package;
    // The values are written in less usual forms on purpose: a hexadecimal 0x1 must count as true,
    // the quotes around the caption must not show in the title, and the bar in the hint must
    // become a line break in the tool tip.
    Package.WriteCatalogue({QStringLiteral("Intro"), QStringLiteral("Basics"), QStringLiteral("Advanced")},
                           "[Settings]\nAutoPlay=0x1\nFullScreenEnabled=0\nMainCaption=\"Course One\"\n"
                           "[Hints]\nPlayButton=Play|it\n");
    // The parameter's name is in capitals and the video's in small letters, and both must still be
    // understood. The last parameter has no meaning to the player and must change nothing.
    auto Form = Package.MakeForm({QStringLiteral("VIDEO=basics"), QStringLiteral("starttime=30"),
                                  QStringLiteral("endtime=90.5"), QStringLiteral("ignored")});
    EXPECT_EQ(Form->Core().Videos().Ids, (QStringList{"Intro", "Basics", "Advanced"}));
    EXPECT_TRUE(Form->Core().AutoPlays());
    EXPECT_FALSE(Form->Core().Status().FullScreenEnabled);
    EXPECT_EQ(Application::Title(), QStringLiteral("Course One"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Course One"));
    EXPECT_TRUE(Form->Core().CurrentClip().ClipMode);
    EXPECT_TRUE(Form->Core().CurrentClip().CmdLineIsId);
    // The name is kept as it was typed, not in the catalogue's spelling; matching without regard
    // to case happens at the look-up.
    EXPECT_EQ(Form->Core().CurrentClip().CmdLineVideo, QStringLiteral("basics"));
    EXPECT_DOUBLE_EQ(Form->Core().CurrentClip().StartTime, 30);
    EXPECT_DOUBLE_EQ(Form->Core().CurrentClip().EndTime, 90.5);
    EXPECT_EQ(Inside(Form).PlayButton->toolTip(), QStringLiteral("Play\nit"));
    // The id is found whatever its case, and the path takes the catalogue's spelling: ADVANCED
    // gives Video/Advanced.mp4, which matters on a file system that tells the cases apart.
    EXPECT_EQ(Form->Core().VideoFileOf(QStringLiteral("ADVANCED")),
              Package.PathOf(QStringLiteral("Video/Advanced.mp4")));
}

TEST(MainFormShow, WithoutAutoPlayNamesTheFirstVideoAndOpensNothing)
{
    PackageFixture Package;
    Package.WriteCatalogue({QStringLiteral("Intro"), QStringLiteral("Basics")});
    auto Form = Package.MakeForm();
    EXPECT_FALSE(Inside(Form).Shown);
    Form->show();
    EXPECT_TRUE(Inside(Form).Shown);
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Intro"));
    EXPECT_FALSE(Form->Core().NextOnItsWay());
    // The first of two videos is current, so there is one after it and none before it.
    EXPECT_TRUE(Inside(Form).PlayButton->isEnabled());
    EXPECT_TRUE(Inside(Form).NextButton->isEnabled());
    EXPECT_FALSE(Inside(Form).PrevButton->isEnabled());
    // Recorded calls carry their arguments, as in "setURL <path>", so the list is joined and
    // searched for the bare name instead of being asked for an equal entry.
    EXPECT_FALSE(Package.Media->Calls.join(' ').contains(QStringLiteral("setURL")));
}

TEST(MainFormShow, WithAutoPlayOpensTheFirstVideoWhenPlayTimerFires)
{
    PackageFixture Package;
    Package.WriteCatalogue({QStringLiteral("Intro"), QStringLiteral("Basics")}, "[Settings]\nAutoPlay=1\n");
    auto Form = Package.MakeForm();
    Form->show();
    // With AutoPlay, show() only arms the timer. No video is current until it fires, unlike the
    // start without AutoPlay, which names the first one at once.
    EXPECT_TRUE(Form->Core().CurrentVideoId().isEmpty());
    ASSERT_TRUE(Form->Core().NextOnItsWay());
    EXPECT_FALSE(Package.Media->Calls.join(' ').contains(QStringLiteral("setURL")));

    // Taking the calls also empties the record, so the comparison below sees only what the timer's
    // handler sent.
    Package.Media->TakeCalls();
    // The handler is called directly instead of waiting for its interval, so the test does not
    // depend on the event loop's timing.
    Form->Core().PlayTimerTimer();
    EXPECT_FALSE(Form->Core().NextOnItsWay());
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Intro"));
    // The order is part of the check: the file is set first, then the start and stop positions,
    // and play comes last, so that playback begins with all three in place.
    EXPECT_EQ(Package.Media->TakeCalls(),
              (QStringList{QStringLiteral("setURL ") + Package.PathOf(QStringLiteral("Video/Intro.mp4")),
                           QStringLiteral("setCurrentPosition 0"), QStringLiteral("setStopPosition 0"),
                           QStringLiteral("play")}));
}

TEST(MainFormShow, ResizeBeforeShowLeavesTheMediaControlAlone)
{
    PackageFixture Package;
    auto Form = Package.MakeForm();
    Form->resize(900, 600);
    // Qt holds back the resize event of a hidden widget until it is shown, so the handler is
    // called by hand to arm the timer.
    Form->FormResize();
    ASSERT_TRUE(Inside(Form).WMPUTimer->isActive());
    Package.Media->TakeCalls();
    Form->WMPUTimerTimer();
    EXPECT_TRUE(Package.Media->Calls.isEmpty());
    // The handler leaves its timer running while the window is hidden, so the postponed work gets
    // another turn later.
    EXPECT_TRUE(Inside(Form).WMPUTimer->isActive());
}

TEST(MainFormClose, StopsAndDestroysTheMediaControlAndExitsWithZeroWritingNothing)
{
    PackageFixture Package;
    Package.WriteCatalogue({QStringLiteral("Intro")}, "[Settings]\nAutoPlay=1\n");
    // Taken before the form is made, so that a file written during start-up or playback shows as a
    // difference too, not only one written at the close.
    const auto Before = FolderDigests(Package.AppDir());
    auto Form = Package.MakeForm();
    Form->show();
    Form->Core().PlayTimerTimer();
    Package.Media->EmitPlayState(PlayStates::Playing);
    ASSERT_TRUE(Form->Core().PollsPlayback());
    // A QPointer turns null when its object is destroyed, which lets the test ask about the engine
    // after the close without touching freed memory.
    QPointer<MediaControl> Media = Package.Media;
    // From here on the journal holds what the close causes and nothing from the start or the
    // playing.
    Package.Journal.clear();

    Form->close();
    // The engine reports the stop before stop() returns, and the state handler
    // writes the mute setting as at every change.
    EXPECT_EQ(Package.Journal, (QStringList{QStringLiteral("stop"), QStringLiteral("setMute 0")}));
    EXPECT_TRUE(Media.isNull());
    // The form itself outlives close(), so its own pointer to the engine must have been reset and
    // not left dangling.
    EXPECT_EQ(Inside(Form).WMP, nullptr);
    EXPECT_FALSE(Form->Core().PollsPlayback());
    // One entry means the close asked for the end of the process exactly once.
    EXPECT_EQ(Package.ExitCodes, QList<int>{0});
    EXPECT_EQ(FolderDigests(Package.AppDir()), Before);
}

// An engine whose teardown does not return, as a wedged engine's did: the
// close ends the process all the same, with 0, once the deadline has passed.
// Held by the engine, it goes with it, and holds its teardown up.
class StuckTeardown : public QObject
{
public:
    using QObject::QObject;
    // Runs while the engine deletes its children. Should the 30 seconds pass without the deadline
    // acting, the process ends with 3, which sets this failure apart from the others.
    ~StuckTeardown() override
    {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        std::_Exit(3);
    }
};

TEST(MainFormClose, EndsTheProcessWithZeroWhenTheEnginesTeardownHangs)
{
    // In this style the child process starts the test program afresh instead of carrying on from a
    // bare fork, where only the forking thread would survive.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // All of this runs in the child process, and only its exit code comes back: 0 is the expected
    // end, 3 means the teardown outlasted the deadline, 4 that close() returned with the process
    // still alive.
    const auto CloseOnAStuckEngine = [] {
        PackageFixture Package;
        StartupEnvironment Startup = Package.Environment();
        Startup.CreateMediaControl = [](QWidget *Parent) {
            auto *Media = new ScriptedMediaControl(Parent);
            Media->SetVideoWidget(new QWidget(Parent));
            // As a child of the engine it is deleted by the engine's own destructor, which cannot
            // finish before this one does.
            new StuckTeardown(Media);
            return Media;
        };
        Startup.Terminate = [](int ExitCode) { std::_Exit(ExitCode); };
        // The deadline gets a real exit as its action. std::_Exit runs no destructors and no exit
        // handlers, so it can end the process while the main thread is still held in the teardown.
        Startup.ArmExitDeadline = [](int ExitCode) {
            ExitDeadline::Arm(ExitDeadline::Teardown, ExitCode, [](int Code) { std::_Exit(Code); });
        };
        TMainForm Form(Startup);
        Form.show();
        Form.close();
        std::_Exit(4);
    };
    EXPECT_EXIT(CloseOnAStuckEngine(), ::testing::ExitedWithCode(0), "");
}

TEST(MainFormFailures, AnErrorFromConstructionLeavesTheConstructor)
{
    PackageFixture Package;
    StartupEnvironment Startup = Package.Environment();
    // The return type is spelled out because the body only throws, and the compiler could not
    // deduce a MediaControl pointer from it.
    Startup.CreateMediaControl = [](QWidget *) -> MediaControl * { throw Exception(QStringLiteral("no engine")); };
    EXPECT_THROW(TMainForm Form(Startup), Exception);
}

// A picture missing from the skin is told once, by name; its control is
// drawn empty and everything else works: the catalogue is read and plays.
TEST(MainFormFailures, ASkinPictureMissingIsToldOnceAndThePlayerWorksWithoutIt)
{
    // Stands ready before the form is made, since the missing pictures are told during
    // construction, and collects the dialogs in Asked.
    ScriptedDialogs Dialogs;
    PackageFixture Package;
    Package.WriteSettings("[Settings]\nMainCaption=Course\n[Video]\nOne=one.mp4\nTwo=two.mp4\nThree=three.mp4\n");
    for (const char *Video : {"Video/one.mp4", "Video/two.mp4", "Video/three.mp4"})
        Package.WriteFile(QLatin1String(Video), "video");
    for (const char *Picture : {"Data/pics/Play02.png", "Data/pics/vol02.png"})
        ASSERT_TRUE(QFile::remove(Package.PathOf(QLatin1String(Picture)))) << Picture;
    auto Form = Package.MakeForm();
    // Two pictures are missing but one dialog is expected, naming both, so the losses are gathered
    // before the user is told.
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    const QString Told = Dialogs.Asked[0].Text;
    EXPECT_TRUE(Told.contains(QStringLiteral("Data/pics/Play02.png"))) << Told.toStdString();
    EXPECT_TRUE(Told.contains(QStringLiteral("Data/pics/vol02.png"))) << Told.toStdString();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Course"));

    Form->show();
    Form->PlayButtonClick();
    // Showing the window and starting playback must add no second message about the same pictures.
    EXPECT_EQ(Dialogs.Asked.size(), 1) << Dialogs.Asked.last().Text.toStdString();
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("One"));
    EXPECT_TRUE(Package.Media->Calls.contains(QStringLiteral("play"))) << Package.Media->Calls.join(u' ').toStdString();
}

TEST(MainFormFailures, AnErrorInATimerHandlerIsReportedOnceAndTheTimerStops)
{
    ScriptedDialogs Dialogs;
    PackageFixture Package;
    // AutoPlay is on but there is no [Video] section. The timer's handler thus reaches for entry 0
    // of an empty list, and that raises the error.
    Package.WriteSettings("[Settings]\nAutoPlay=1\nMainCaption=Course\n");
    auto Form = Package.MakeForm();
    Form->show();
    ASSERT_TRUE(Form->Core().NextOnItsWay());
    // Fired by the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Dialogs.Asked.isEmpty(); }, 5000));
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_EQ(Dialogs.Asked[0].Caption, QStringLiteral("Course"));
    EXPECT_EQ(Dialogs.Asked[0].Text, QStringLiteral("List index out of bounds (0)"));
    // Were the timer still running, the handler would fail again at each interval and bring up one
    // dialog after another.
    EXPECT_FALSE(Form->Core().NextOnItsWay());
    EXPECT_FALSE(Package.Media->Calls.join(' ').contains(QStringLiteral("setURL")));
}

} // namespace
