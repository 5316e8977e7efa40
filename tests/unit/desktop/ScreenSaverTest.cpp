// The screen kept awake while a video plays, against scripted screen-saver
// services on a private session bus: which service is asked, when, and that
// at most one inhibition is held or asked for at any time.

#include "DesktopTestSupport.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedScreenSaver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ScreenSaver : public DesktopFixture
{
protected:
    QStringList Calls() const { return Saver->Calls; }
    // Created by each test that wants the service on the bus; left null, there is none. Being a
    // member of the derived class, it is destroyed before the fixture's bus.
    std::unique_ptr<ScriptedScreenSaver> Saver;
};

TEST_F(ScreenSaver, HeldWhilePlayingAndReleasedOnEveryWayOut)
{
    ScriptedDialogs CannotPlay;
    Saver = std::make_unique<ScriptedScreenSaver>(Bus.Connect(QStringLiteral("saver")));
    Serve();
    // The steps form one story on one player, each starting from the state the last one left. The
    // number after UnInhibit is that of the inhibition given back, counted from 1 in the order
    // granted, so a step added in the middle shifts the later ones.
    const struct
    {
        const char *Step;
        std::function<void()> Act;
        // What this step adds to the service's record; empty means that it must send nothing at
        // all.
        QStringList NewCalls;
        bool Awake;
    } Steps[] = {
        {"play", [&] { Playing(100); }, {"Inhibit Tovi|Course One"}, true},
        {"pause", [&] { Media->EmitPlayState(PlayStates::Paused); }, {"UnInhibit 1"}, false},
        {"resume", [&] { Media->EmitPlayState(PlayStates::Playing); }, {"Inhibit Tovi|Course One"}, true},
        {"next video opens",
         [&] {
             // A video that opens is in a passing state, neither playing nor stopped. The
             // inhibition is kept through it, not released and asked for again.
             Core->Next();
             Media->EmitPlayState(PlayStates::Transitioning);
         },
         {},
         true},
        {"next video plays", [&] { Media->EmitPlayState(PlayStates::Playing); }, {}, true},
        {"stop", [&] { Core->Stop(); }, {"UnInhibit 2"}, false},
        {"play again", [&] { Playing(100); }, {"Inhibit Tovi|Course One"}, true},
        // Auto-advance: the stop between two videos lets no screen saver in.
        {"end, a video following", [&] { Media->EmitPlayState(PlayStates::MediaEnded); }, {}, true},
        {"stopped before it", [&] { Media->EmitPlayState(PlayStates::Stopped); }, {}, true},
        {"the following video opens",
         [&] {
             // Calls the timer's handler directly instead of waiting for it to fire; this opens
             // the video that follows.
             Core->PlayTimerTimer();
             Media->EmitPlayState(PlayStates::Transitioning);
         },
         {},
         true},
        {"and plays", [&] { Media->EmitPlayState(PlayStates::Playing); }, {}, true},
        {"end of the last video", [&] { Media->EmitPlayState(PlayStates::MediaEnded); }, {"UnInhibit 3"}, false},
        {"stopped at the end", [&] { Media->EmitPlayState(PlayStates::Stopped); }, {}, false},
        {"nothing follows", [&] { Core->PlayTimerTimer(); }, {}, false},
        {"play once more", [&] { Playing(100); }, {"Inhibit Tovi|Course One"}, true},
        {"an opening that fails",
         [&] {
             // An opening that falls back to Ready has failed. Nothing plays any more, so the
             // inhibition kept through Transitioning has to go.
             Core->Previous();
             Media->EmitPlayState(PlayStates::Transitioning);
             Media->EmitPlayState(PlayStates::Ready);
         },
         {"UnInhibit 4"},
         false},
        {"play before closing", [&] { Playing(100); }, {"Inhibit Tovi|Course One"}, true},
        {"close", [&] { Core->Close(); }, {"UnInhibit 5"}, false},
    };
    QStringList Expected;
    for (const auto &Step : Steps) {
        Step.Act();
        // Requests and answers cross the bus asynchronously, so what the service recorded is
        // complete only after this.
        Settle();
        Expected << Step.NewCalls;
        EXPECT_EQ(Calls(), Expected) << Step.Step;
        EXPECT_EQ(Services->KeepsScreenAwake(), Step.Awake) << Step.Step;
        EXPECT_EQ(Saver->Held(), Step.Awake ? 1 : 0) << Step.Step;
    }
    // The check after each step sees only how it ended; this one also covers two inhibitions
    // overlapping for a moment within a step.
    EXPECT_EQ(Saver->MostHeld, 1);
    EXPECT_EQ(Services->InhibitMethod(), ScreenSaverInhibitor::Method::ScreenSaverService);
}

// Play and pause faster than the service answers: one inhibition is asked for
// at a time, and what was wanted meanwhile is caught up with at the answer.
TEST_F(ScreenSaver, ChangesBeforeTheAnswerNeverAskTwice)
{
    Saver = std::make_unique<ScriptedScreenSaver>(Bus.Connect(QStringLiteral("saver")));
    Serve();
    Playing(100);
    // No Settle in between, so these four changes come while the first request is unanswered. They
    // end in Playing, which is what that request asked for, so nothing more is sent.
    for (PlayStates State : {PlayStates::Paused, PlayStates::Playing, PlayStates::Paused, PlayStates::Playing})
        Media->EmitPlayState(State);
    Settle();
    EXPECT_EQ(Calls(), QStringList{"Inhibit Tovi|Course One"});
    EXPECT_TRUE(Services->KeepsScreenAwake());

    // Released at once, asked again, and let go when the answer comes.
    Media->EmitPlayState(PlayStates::Paused);
    // This asks for a second inhibition, and the pause after it comes before the answer. It cannot
    // be released without the number the answer brings, so UnInhibit 2 follows only then.
    Media->EmitPlayState(PlayStates::Playing);
    Media->EmitPlayState(PlayStates::Paused);
    Settle();
    EXPECT_EQ(Calls(),
              (QStringList{"Inhibit Tovi|Course One", "UnInhibit 1", "Inhibit Tovi|Course One", "UnInhibit 2"}));
    EXPECT_FALSE(Services->KeepsScreenAwake());
    EXPECT_EQ(Saver->Held(), 0);
    EXPECT_EQ(Saver->MostHeld, 1);
}

TEST_F(ScreenSaver, InASandboxThePortalIsAsked)
{
    // The ordinary service is there too and would answer, which makes the empty list of its calls
    // below mean something: in a sandbox it is not even tried.
    Saver = std::make_unique<ScriptedScreenSaver>(Bus.Connect(QStringLiteral("saver")));
    ScriptedPortal Portal(Bus.Connect(QStringLiteral("portal")));
    DesktopServices::Options Sandboxed;
    Sandboxed.Sandboxed = true;
    Serve({}, {}, Sandboxed);
    Playing(100);
    Settle();
    // Offscreen there is no X11 window to name.
    ASSERT_EQ(Portal.Calls, QStringList{"Inhibit |8|Course One"});
    EXPECT_EQ(Portal.Held(), 1);
    Media->EmitPlayState(PlayStates::Paused);
    Settle();
    // Stops the test here if the second call is missing. An inhibition from the portal is released
    // by closing the request object it returned, not by a number.
    ASSERT_EQ(Portal.Calls.size(), 2);
    EXPECT_TRUE(Portal.Calls.last().startsWith(QStringLiteral("Close /org/freedesktop/portal/desktop/request/")));
    EXPECT_EQ(Portal.Held(), 0);
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_EQ(Services->InhibitMethod(), ScreenSaverInhibitor::Method::Portal);
}

TEST_F(ScreenSaver, AServiceThatRefusesIsPassedOverForTheNextMeans)
{
    Saver = std::make_unique<ScriptedScreenSaver>(Bus.Connect(QStringLiteral("saver")));
    // Not being sandboxed, the player asks this service first. Its refusal must lead to the portal
    // without a further change of the playback state, and InhibitMethod then names the one that
    // granted it.
    Saver->Refuse = true;
    ScriptedPortal Portal(Bus.Connect(QStringLiteral("portal")));
    Serve();
    Playing(100);
    Settle();
    EXPECT_EQ(Calls(), QStringList{"Inhibit Tovi|Course One"});
    EXPECT_EQ(Portal.Calls, QStringList{"Inhibit |8|Course One"});
    EXPECT_TRUE(Services->KeepsScreenAwake());
    EXPECT_EQ(Services->InhibitMethod(), ScreenSaverInhibitor::Method::Portal);
}

TEST_F(ScreenSaver, WithoutAnyMeansNothingIsHeldAndPlaybackGoesOn)
{
    // Neither the screen-saver service nor the portal is on the bus in this test.
    Serve();
    Playing(100);
    Settle();
    EXPECT_FALSE(Services->KeepsScreenAwake());
    EXPECT_EQ(Services->InhibitMethod(), ScreenSaverInhibitor::Method::None);
    EXPECT_EQ(Core->Status().PlayState, PlayStates::Playing);
}

TEST_F(ScreenSaver, ServicesGoneBeforeTheAnswerStillGiveItBack)
{
    Saver = std::make_unique<ScriptedScreenSaver>(Bus.Connect(QStringLiteral("saver")));
    Serve();
    Playing(100);
    // The request has been sent but not answered when the services are destroyed. The answer still
    // grants inhibition 1, and unless something outlives them to give it back, the screen would
    // stay awake with nobody left to release it.
    Services.reset();
    Settle();
    EXPECT_EQ(Calls(), (QStringList{"Inhibit Tovi|Course One", "UnInhibit 1"}));
    EXPECT_EQ(Saver->Held(), 0);
}

} // namespace
