// The control panel as a screen reader meets it: every control named and of
// its kind, its states and values following playback, and the two sliders
// worked through their accessible values as the mouse works them.

#include "controls/Lumopanel.h"
#include "controls/TImage.h"
#include "support/MainFormAccess.h"
#include "support/PlayerFixture.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

// Qt keeps the interface in its own cache, so callers must not delete it.
QAccessibleInterface *Of(QWidget *Control)
{
    return QAccessible::queryAccessibleInterface(Control);
}

class AccessiblePanel : public PlayerFixture
{
protected:
    // Looked up anew at each call, so it also holds after a test starts a second form.
    QWidget *Control(const char *Name) { return Form->findChild<QWidget *>(QLatin1String(Name)); }
    QAccessibleInterface *Face(const char *Name) { return Of(Control(Name)); }
    // Null for a control that has no value to offer, which is why the tests assert on it before
    // reading.
    QAccessibleValueInterface *Value(const char *Name) { return Face(Name)->valueInterface(); }
};

// The names come from the window itself here, as no hints are set. The list and the sliders must
// also report their own roles, since a reader tells the user from the role how to work them.
TEST_F(AccessiblePanel, EveryControlHasAPlainNameAndItsRoleWithoutHints)
{
    Start();
    const struct
    {
        const char *Control;
        const char *Name;
        QAccessible::Role Role;
        bool Checkable;
    } Rows[] = {
        {"PlayButton", "Play", QAccessible::Button, true},
        {"PauseButton", "Pause", QAccessible::Button, true},
        {"StopButton", "Stop", QAccessible::Button, false},
        {"PrevButton", "Previous video", QAccessible::Button, false},
        {"NextButton", "Next video", QAccessible::Button, false},
        {"WebButton", "Web site", QAccessible::Button, false},
        {"AboutButton", "About", QAccessible::Button, false},
        {"MuteButton", "Mute", QAccessible::Button, true},
        {"CBoxButton", "Video list", QAccessible::ComboBox, false},
        {"VolSliderImage", "Volume", QAccessible::Slider, false},
        {"TimelineImage", "Position", QAccessible::Slider, false},
        {"TimeImage", "Time", QAccessible::StaticText, false},
    };
    for (const auto &Row : Rows) {
        QAccessibleInterface *Control = Face(Row.Control);
        ASSERT_NE(Control, nullptr) << Row.Control;
        EXPECT_EQ(Control->text(QAccessible::Name), QLatin1String(Row.Name)) << Row.Control;
        EXPECT_EQ(Control->role(), Row.Role) << Row.Control;
        // Only Play, Pause and Mute have an on and an off state to report; the others merely act
        // when pressed.
        EXPECT_EQ(Control->state().checkable, Row.Checkable) << Row.Control;
    }
}

TEST_F(AccessiblePanel, AHintFromTheSettingsIsTheName)
{
    Start({}, ThreeIds, "[Hints]\nPlayButton=Play|Starts the video from its beginning\nVolSliderImage=Loudness\n");
    // The bar of the hint becomes a space in the spoken name, where the tool tip has a line break.
    // Stop, which has no hint, keeps its built-in name.
    EXPECT_EQ(Face("PlayButton")->text(QAccessible::Name), QStringLiteral("Play Starts the video from its beginning"));
    EXPECT_EQ(Face("VolSliderImage")->text(QAccessible::Name), QStringLiteral("Loudness"));
    EXPECT_EQ(Face("StopButton")->text(QAccessible::Name), QStringLiteral("Stop"));
}

TEST_F(AccessiblePanel, CheckedAndDisabledStatesFollowPlayback)
{
    Start();
    // The states are bit fields, so they are turned into plain bools before they are returned.
    auto Checked = [&](const char *Name) { return bool(Face(Name)->state().checked); };
    auto Disabled = [&](const char *Name) { return bool(Face(Name)->state().disabled); };
    EXPECT_TRUE(Disabled("PrevButton"));
    EXPECT_FALSE(Disabled("NextButton"));

    Playing(100);
    EXPECT_TRUE(Checked("PlayButton"));
    EXPECT_FALSE(Checked("PauseButton"));
    Media->EmitPlayState(PlayStates::Paused);
    EXPECT_FALSE(Checked("PlayButton"));
    EXPECT_TRUE(Checked("PauseButton"));

    // Two steps lead from the first of the three videos to the last, so now it is Next that has
    // nowhere to go.
    Form->NextButtonClick();
    Form->NextButtonClick();
    EXPECT_TRUE(Disabled("NextButton"));
    EXPECT_FALSE(Disabled("PrevButton"));

    EXPECT_FALSE(Checked("MuteButton"));
    Form->MuteButtonClick();
    EXPECT_TRUE(Checked("MuteButton"));
}

TEST_F(AccessiblePanel, InClipModeTheCatalogueButtonsAreDisabled)
{
    // Basics stands between two other videos, so both buttons would be enabled in ordinary
    // playback; it is the clip given on the command line that turns them off.
    Start({QStringLiteral("video=Basics")});
    Playing(100);
    for (const char *Name : {"PrevButton", "NextButton"})
        EXPECT_TRUE(Face(Name)->state().disabled) << Name;
}

TEST_F(AccessiblePanel, TheVideoListTellsTheVideoChosen)
{
    Start();
    // The value is there before anything plays, and must follow when the video changes.
    EXPECT_EQ(Face("CBoxButton")->text(QAccessible::Value), QStringLiteral("Intro"));
    Playing(100);
    Form->NextButtonClick();
    EXPECT_EQ(Face("CBoxButton")->text(QAccessible::Value), QStringLiteral("Basics"));
}

// The fraction the slider shows of 29 percent lies just below 0.29; the
// value a screen reader reads is the engine's whole percent.
TEST_F(AccessiblePanel, TheVolumeSliderReadsTheEnginesPercentAndSetsItAsTheKnobDoes)
{
    Start();
    Media->SetVolumeValue(29);
    // Changing the engine's volume alone does not move the slider; drawing it is what takes the
    // new value over.
    Form->DrawVolume();
    ASSERT_NE(Value("VolSliderImage"), nullptr);
    EXPECT_DOUBLE_EQ(Value("VolSliderImage")->currentValue().toDouble(), 29);
    EXPECT_DOUBLE_EQ(Value("VolSliderImage")->maximumValue().toDouble(), 100);

    Value("VolSliderImage")->setCurrentValue(73);
    // The list is compared whole: setting the value sends the engine one call, and reading it
    // before sent none.
    EXPECT_EQ(Media->Calls, QStringList{QStringLiteral("setVolume 73")});
    EXPECT_DOUBLE_EQ(Value("VolSliderImage")->currentValue().toDouble(), 73);
}

TEST_F(AccessiblePanel, TheTimelineReadsThePlaceInTheVideoOrClipAndSeeksThere)
{
    // In a clip the slider counts from the clip's start. From 30 to 90 the span is 60, the
    // engine's 60 shows as 30, and asking for 45 seeks to 30 + 45 = 75. Without a clip both scales
    // are the same.
    const struct
    {
        QStringList Parameters;
        double At;       // the engine's position
        double Shown;    // the slider's value
        double Span;     // its maximum
        double Asked;    // what a screen reader asks for
        QString Written; // what the engine is told
    } Rows[] = {
        {{}, 25, 25, 100, 50, "setCurrentPosition 50"},
        {{"video=Basics", "starttime=30", "endtime=90"}, 60, 30, 60, 45, "setCurrentPosition 75"},
    };
    for (const auto &Row : Rows) {
        Start(Row.Parameters);
        Playing(100, Row.At);
        // The slider takes its place from the display update, so this must run before the value is
        // read.
        Form->Core().UpdateDisplay();
        const std::string Case = Row.Parameters.join(u' ').toStdString();
        ASSERT_NE(Value("TimelineImage"), nullptr) << Case;
        EXPECT_DOUBLE_EQ(Value("TimelineImage")->currentValue().toDouble(), Row.Shown) << Case;
        EXPECT_DOUBLE_EQ(Value("TimelineImage")->maximumValue().toDouble(), Row.Span) << Case;
        Value("TimelineImage")->setCurrentValue(Row.Asked);
        // The seek must be the first call; value(0) gives an empty string if there was none, so
        // the check fails instead of reading past the list.
        EXPECT_EQ(Media->Calls.value(0), Row.Written) << Case;
    }
}

TEST_F(AccessiblePanel, TheTimeReadoutTellsTheTimeItShows)
{
    Start();
    Playing(100, 65);
    Form->Core().UpdateDisplay();
    // 65 seconds read as minutes and two-digit seconds, the text a sighted user sees drawn as a
    // picture.
    EXPECT_EQ(Face("TimeImage")->text(QAccessible::Value), QStringLiteral("1:05"));
}

} // namespace
