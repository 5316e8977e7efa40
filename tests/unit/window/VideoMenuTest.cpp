// The video menu and the Next and Prev buttons, against the scripted engine.

#include "controls/Lumocomponentutils.h"
#include "controls/Lumopanel.h"
#include "support/MainFormAccess.h"
#include "support/PlayerFixture.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

using VideoMenu = PlayerFixture;

// R&D is opened first, so the mark belongs on index 1, and an id with an ampersand goes through
// the list, the label and the opening.
TEST_F(VideoMenu, ListsEveryIdWithTheCurrentOneMarked)
{
    Start({}, {QStringLiteral("Intro"), QStringLiteral("R&D"), QStringLiteral("intro2")});
    Form->Core().OpenVideo(QStringLiteral("R&D"), 0, true);
    // Drops the calls made by opening R&D, so the first call checked below comes from choosing the
    // item.
    Media->TakeCalls();
    Form->PopupMenuPopup();
    Form->PopupMenuPopup(); // rebuilt, not appended
    const QList<QAction *> Items = Inside(Form).PopupMenu->actions();
    ASSERT_EQ(Items.size(), 3);
    for (int Index = 0; Index < Items.size(); ++Index) {
        // The action's data holds the plain id and its tag the position in the catalogue; the
        // label cannot serve as the id because it is escaped.
        EXPECT_EQ(Items[Index]->data().toString(), Form->Core().Videos().Ids[Index]);
        EXPECT_EQ(Tag(Items[Index]), Index);
        EXPECT_EQ(Items[Index]->isChecked(), Index == 1);
        EXPECT_TRUE(Items[Index]->actionGroup()->isExclusive());
    }
    // Qt takes a single & in an action's text as the mark of a shortcut letter, so it is doubled
    // to be shown.
    EXPECT_EQ(Items[1]->text(), QStringLiteral("R&&D"));

    // Choosing the video already open is no empty act: it opens again from 0.
    Items[1]->trigger();
    EXPECT_EQ(Shortened(Media->Calls).first(), QStringLiteral("open R&D"));
    EXPECT_TRUE(Media->Calls.contains(QStringLiteral("setCurrentPosition 0")));
}

TEST_F(VideoMenu, ClipModeDisablesBrowsing)
{
    // Basics stands between two others, so outside clip mode both buttons would be enabled.
    Start({QStringLiteral("video=Basics")}, ThreeIds);
    EXPECT_FALSE(Inside(Form).NextButton->isEnabled());
    EXPECT_FALSE(Inside(Form).PrevButton->isEnabled());
    Form->CBoxButtonClick();
    EXPECT_FALSE(Inside(Form).PopupMenu->isVisible());
    Form->Core().OpenVideo(QStringLiteral("Advanced"), 0, true);
    // The request for Advanced is ignored: clip mode holds in the core too, not just in the
    // buttons.
    EXPECT_EQ(Form->Core().CurrentVideoId(), QStringLiteral("Basics"));
    EXPECT_FALSE(Inside(Form).NextButton->isEnabled());
}

TEST_F(VideoMenu, NextAndPrevShowWhereTheCatalogueLeads)
{
    Start({}, ThreeIds);
    // The catalogue does not wrap round: its first video has no Prev and its last no Next.
    const struct
    {
        QString Id;
        bool Next, Prev;
    } Rows[] = {{"Intro", true, false}, {"Basics", true, true}, {"Advanced", false, true}};
    for (const auto &Row : Rows) {
        Form->Core().OpenVideo(Row.Id, 0, true);
        EXPECT_EQ(Inside(Form).NextButton->isEnabled(), Row.Next) << Row.Id.toStdString();
        EXPECT_EQ(Inside(Form).PrevButton->isEnabled(), Row.Prev) << Row.Id.toStdString();
    }
}

} // namespace
