// What screen readers are told of the skinned controls: names, roles, states,
// values, and the actions that work them as the mouse would.

#include "controls/Lumoaccessible.h"
#include "controls/Lumolist.h"
#include "controls/Lumopanel.h"
#include "controls/Lumoslider.h"
#include "controls/TImage.h"
#include "support/RowName.h"

#include "support/QtPrinters.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Qt keeps the interface in its own cache and owns it: callers must not delete it. The tests hold
// the pointer while they change the control and expect it to answer for the new state.
QAccessibleInterface *Of(QWidget *Control)
{
    return QAccessible::queryAccessibleInterface(Control);
}

QString NameOf(QWidget *Control)
{
    return Of(Control)->text(QAccessible::Name);
}

// Form is the parent of the controls the tests create with new, so they are deleted along with it
// when a test ends.
class Controls : public ::testing::Test
{
protected:
    Controls() { Form.resize(200, 100); }
    QWidget Form;
};

struct NameRow
{
    const char *Name;
    QString Hint; // as the settings' hints leave it, lines broken
    QString AccessibleName;
    QString Caption;
    QString Expected;

    // Lets GoogleTest print a row by its name in a failure message instead of dumping its bytes.
    friend void PrintTo(const NameRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class ButtonNames : public Controls, public ::testing::WithParamInterface<NameRow>
{};

TEST_P(ButtonNames, TheHintFirstThenTheOwnersNameThenTheCaption)
{
    // The three sources of a name are set in each row, empty or not, so the expected text shows
    // which of them wins.
    auto *Button = new TLumoPanel(&Form);
    Button->setProperty("Hint", GetParam().Hint);
    Button->setAccessibleName(GetParam().AccessibleName);
    Button->SetText(GetParam().Caption);
    EXPECT_EQ(NameOf(Button), GetParam().Expected);
    // The hint is the name already; it is not read twice.
    EXPECT_EQ(Of(Button)->text(QAccessible::Description), QString());
}

// The first row has a hint and a differing accessible name, and the hint wins. A line break inside
// a hint is read as a space, while a hint of nothing but blanks counts as none and lets the
// accessible name through.
INSTANTIATE_TEST_SUITE_P(
    Rows, ButtonNames,
    ::testing::Values(NameRow{"hint", "Play", "Play video", "", "Play"},
                      NameRow{"hint_of_two_lines", "Play\nStarts the video", "Play", "", "Play Starts the video"},
                      NameRow{"blank_hint", " \n ", "Next video", "", "Next video"},
                      NameRow{"no_hint", "", "Next video", "Go", "Next video"},
                      NameRow{"caption_only", "", "", "Go on", "Go on"}, NameRow{"nothing", "", "", "", ""}),
    RowName());

TEST_F(Controls, AButtonIsAPushButtonThatClicksWhilePressedAndEnabled)
{
    auto *Button = new TLumoPanel(&Form);
    QSignalSpy Clicks(Button, &TLumoPanel::Click);
    QAccessibleInterface *Face = Of(Button);
    EXPECT_EQ(Face->role(), QAccessible::Button);
    EXPECT_FALSE(Face->state().checkable);
    // Without the CheckButton role the checked look must not reach screen readers, so the state
    // stays unchecked.
    Button->SetChecked(true); // a look only
    EXPECT_FALSE(Face->state().checked);

    QAccessibleActionInterface *Actions = Face->actionInterface();
    ASSERT_NE(Actions, nullptr);
    EXPECT_TRUE(Actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    Actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Clicks.count(), 1);

    // The same action on a disabled button does nothing: the count stays at the one click from
    // before.
    Button->setEnabled(false);
    EXPECT_TRUE(Face->state().disabled);
    Actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Clicks.count(), 1);
}

TEST_F(Controls, ACheckButtonShowsItsCheckedState)
{
    auto *Button = new TLumoPanel(&Form);
    Button->SetAccessibleRole(TLumoPanelRole::CheckButton);
    QSignalSpy Clicks(Button, &TLumoPanel::Click);
    QAccessibleInterface *Face = Of(Button);
    EXPECT_EQ(Face->role(), QAccessible::Button);
    EXPECT_TRUE(Face->state().checkable);
    EXPECT_FALSE(Face->state().checked);
    // The owner sets the state here, and the interface fetched earlier reports it without being
    // asked for again.
    Button->SetChecked(true);
    EXPECT_TRUE(Face->state().checked);
    // Toggling is the click; what it checks is the owner's business.
    Face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Clicks.count(), 1);
    EXPECT_TRUE(Face->state().checked);
}

TEST_F(Controls, AComboBoxButtonTellsTheChoiceItShows)
{
    auto *Button = new TLumoPanel(&Form);
    Button->setAccessibleName(QStringLiteral("Video list"));
    Button->SetAccessibleRole(TLumoPanelRole::ComboBox);
    Button->SetValueText(QStringLiteral("Basics"));
    QSignalSpy Clicks(Button, &TLumoPanel::Click);
    QAccessibleInterface *Face = Of(Button);
    EXPECT_EQ(Face->role(), QAccessible::ComboBox);
    EXPECT_EQ(Face->text(QAccessible::Name), QStringLiteral("Video list"));
    EXPECT_EQ(Face->text(QAccessible::Value), QStringLiteral("Basics"));
    EXPECT_TRUE(Face->state().hasPopup);
    // Opening the menu arrives at the owner as an ordinary Click, the same signal the press action
    // gives on a plain button.
    Face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_EQ(Clicks.count(), 1);
}

TEST_F(Controls, ASliderGivesItsPositionAndRangeAndTakesANewOne)
{
    auto *Slider = new TLumoSlider(&Form);
    // The range is set first, so that 20 already lies inside 10 to 50 when it is assigned.
    Slider->SetMinPosition(10);
    Slider->SetMaxPosition(50);
    Slider->SetPosition(20);
    QSignalSpy Changes(Slider, &TLumoSlider::Change);
    QAccessibleInterface *Face = Of(Slider);
    EXPECT_EQ(Face->role(), QAccessible::Slider);
    QAccessibleValueInterface *Value = Face->valueInterface();
    ASSERT_NE(Value, nullptr);
    EXPECT_EQ(Value->currentValue().toInt(), 20);
    EXPECT_EQ(Value->minimumValue().toInt(), 10);
    EXPECT_EQ(Value->maximumValue().toInt(), 50);
    EXPECT_EQ(Face->text(QAccessible::Value), QStringLiteral("20"));

    // A value set through accessibility moves the slider itself and is announced by one Change, so
    // the owner can follow it.
    Value->setCurrentValue(35);
    EXPECT_EQ(Slider->Position(), 35);
    EXPECT_EQ(Changes.count(), 1);
    // A value beyond the range is clamped, not refused: 500 becomes the maximum, 50.
    Value->setCurrentValue(500);
    EXPECT_EQ(Slider->Position(), 50);

    // 15 lies within the range, so it is the disabled state alone that keeps the position at 50.
    Slider->setEnabled(false);
    Value->setCurrentValue(15);
    EXPECT_EQ(Slider->Position(), 50);
    EXPECT_TRUE(Face->state().disabled);
}

TEST_F(Controls, AListHasItsItemsAsChildrenAndAPressChoosesOne)
{
    auto *List = new TLumoList(&Form);
    List->SetItems({QStringLiteral("Intro"), QStringLiteral("Basics"), QStringLiteral("Advanced")});
    List->SetItemIndex(1);
    QSignalSpy Changes(List, &TLumoList::Change);
    QSignalSpy Clicks(List, &TLumoList::Click);
    QAccessibleInterface *Face = Of(List);
    EXPECT_EQ(Face->role(), QAccessible::List);
    // An assertion that ends the test, because child(2) is used further down without a null check.
    ASSERT_EQ(Face->childCount(), 3);
    QStringList Names;
    for (int Index = 0; Index < Face->childCount(); ++Index) {
        QAccessibleInterface *Item = Face->child(Index);
        EXPECT_EQ(Item->role(), QAccessible::ListItem);
        // Compares pointers, so an item has to hand back the very interface that was queried for
        // the list.
        EXPECT_EQ(Item->parent(), Face);
        EXPECT_EQ(Face->indexOfChild(Item), Index);
        EXPECT_EQ(Item->state().selected, Index == 1) << Index;
        Names << Item->text(QAccessible::Name);
    }
    EXPECT_EQ(Names, (QStringList{"Intro", "Basics", "Advanced"}));

    // Pressing the third item works as a mouse click on it would: the index goes from 1 to 2, with
    // one Change and one Click.
    Face->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(List->ItemIndex(), 2);
    EXPECT_EQ(Changes.count(), 1);
    EXPECT_EQ(Clicks.count(), 1);
    EXPECT_TRUE(Face->child(2)->state().selected);
}

TEST_F(Controls, AListItemThatIsGoneAnswersAsInvalid)
{
    auto *List = new TLumoList(&Form);
    List->SetItems({QStringLiteral("Intro"), QStringLiteral("Basics")});
    // Kept on purpose past the removal of its item, as a screen reader may do. The interface has
    // to stay alive and answer with empty values.
    QAccessibleInterface *Second = Of(List)->child(1);
    List->SetItems({QStringLiteral("Intro")});
    EXPECT_EQ(Of(List)->childCount(), 1);
    EXPECT_FALSE(Second->isValid());
    EXPECT_EQ(Second->text(QAccessible::Name), QString());
    // The action interface must still exist here, and pressing it must not select the missing
    // index 1 or the item that is left.
    Second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(List->ItemIndex(), -1);
}

TEST_F(Controls, APictureIsAGraphicUntilItShowsATextOrAValue)
{
    auto *Picture = new TImage(&Form);
    Picture->setAccessibleName(QStringLiteral("Time"));
    QAccessibleInterface *Face = Of(Picture);
    EXPECT_EQ(Face->role(), QAccessible::Graphic);
    EXPECT_EQ(Face->valueInterface(), nullptr);

    // The role is worked out when asked for: the same interface that was a graphic above is now
    // static text, with no new query.
    Picture->SetAccessibleText(QStringLiteral("1:05"));
    EXPECT_EQ(Face->role(), QAccessible::StaticText);
    EXPECT_EQ(Face->text(QAccessible::Name), QStringLiteral("Time"));
    EXPECT_EQ(Face->text(QAccessible::Value), QStringLiteral("1:05"));
}

TEST_F(Controls, APictureShowingAValueIsASliderWhoseOwnerDecides)
{
    auto *Picture = new TImage(&Form);
    // In order: the value, the minimum, the maximum and the step. The checks below read back 40,
    // 100 and 5, and the minimum shows in the clamping of -10.
    Picture->SetAccessibleValue({40, 0, 100, 5});
    QSignalSpy Asked(Picture, &TImage::AccessibleValueRequested);
    QAccessibleInterface *Face = Of(Picture);
    EXPECT_EQ(Face->role(), QAccessible::Slider);
    QAccessibleValueInterface *Value = Face->valueInterface();
    ASSERT_NE(Value, nullptr);
    EXPECT_DOUBLE_EQ(Value->currentValue().toDouble(), 40);
    EXPECT_DOUBLE_EQ(Value->maximumValue().toDouble(), 100);
    EXPECT_DOUBLE_EQ(Value->minimumStepSize().toDouble(), 5);

    // Asked within the range; the value shown stays until its owner shows another.
    for (const QVariant &Wanted : {QVariant(55), QVariant(-10), QVariant(1e9), QVariant(QStringLiteral("loud"))})
        Value->setCurrentValue(Wanted);
    // Four values were asked for and three requests came out: 55 unchanged, -10 raised to 0 and
    // 1e9 lowered to 100. "loud" is not a number and is dropped without a signal.
    ASSERT_EQ(Asked.count(), 3);
    EXPECT_DOUBLE_EQ(Asked.at(0).at(0).toDouble(), 55);
    EXPECT_DOUBLE_EQ(Asked.at(1).at(0).toDouble(), 0);
    EXPECT_DOUBLE_EQ(Asked.at(2).at(0).toDouble(), 100);
    // Nothing is connected that would take up the requests, so the picture still reports its first
    // value.
    EXPECT_DOUBLE_EQ(Value->currentValue().toDouble(), 40);
}

} // namespace
