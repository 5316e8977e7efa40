// The window in German, the language of the longest words: the controls'
// names, the menus and the transcript's texts translated from the compiled
// catalogue, everything still inside the window, the publisher's caption
// untouched.

#include "controls/TImage.h"
#include "support/MainFormAccess.h"
#include "support/MenuTexts.h"
#include "support/PlayerFixture.h"
#include "window/TranscriptPanel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Opens the window with the compiled German catalogue installed and checks the translated names,
// menus and transcript texts, and that the long words still fit. SetUp installs the translator
// before a test calls Start, so texts made while the form is built are already German. All tests
// start from the settings below, whose caption is the publisher's own and must come through
// unchanged. What the player remembers goes to a temporary folder, so a run begins without earlier
// viewings.
const QByteArray Remembering = "[Settings]\nMainCaption=Course One: Basics\nRemember=1\n";

class GermanWindow : public PlayerFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing catalogue is
        // reported once and not as a string of wrong texts.
        ASSERT_TRUE(Own.load(QStringLiteral(TOVI_TRANSLATIONS_BUILD_DIR "/tovi_de.qm")));
        QCoreApplication::installTranslator(&Own);
        Package.MemoryFolder = State.path() + QStringLiteral("/tovi");
    }
    void TearDown() override
    {
        // The form goes first, while the translator and the temporary folder still exist. Both are
        // members of this derived class and would otherwise be destroyed before the base class's
        // form. It also spares the form the language change that removing a translator sends out.
        Form.reset();
        QCoreApplication::removeTranslator(&Own);
    }
    // A menu as it pops up: no wider than the window it belongs to.
    void ExpectInsideTheWindow(QMenu *Menu, const char *Picture)
    {
        // The popup gives the menu its final size, and unlike exec it returns at once. The menu is
        // hidden again at the end so that the next one opens by itself.
        Menu->popup(Form->mapToGlobal(QPoint(0, 0)));
        EXPECT_LE(Menu->width(), Form->width()) << MenuItemTexts(Menu).join(u'|').toStdString();
        Menu->grab().save(QLatin1String(Picture));
        Menu->hide();
    }
    QTranslator Own;
    QTemporaryDir State;
};

TEST_F(GermanWindow, TheControlsAreNamedInGermanAndTheCaptionIsThePublishers)
{
    Start({}, ThreeIds, Remembering);
    const struct
    {
        const char *Control;
        const char *Name;
    } Rows[] = {
        {"PlayButton", "Wiedergabe"},    {"PauseButton", "Pause"},         {"StopButton", "Stopp"},
        {"PrevButton", "Voriges Video"}, {"NextButton", "Nächstes Video"}, {"MuteButton", "Stumm"},
        {"CBoxButton", "Videoliste"},    {"VolSliderImage", "Lautstärke"}, {"TimelineImage", "Position"},
        {"TimeImage", "Zeit"},           {"WebButton", "Website"},         {"AboutButton", "Info"},
    };
    for (const auto &Row : Rows) {
        QAccessibleInterface *Control =
            QAccessible::queryAccessibleInterface(Form->findChild<QWidget *>(QLatin1String(Row.Control)));
        ASSERT_NE(Control, nullptr) << Row.Control;
        // The names in the rows are UTF-8 bytes, so they are decoded explicitly; "Nächstes" would
        // not match if read as Latin-1.
        EXPECT_EQ(Control->text(QAccessible::Name), QString::fromUtf8(Row.Name)) << Row.Control;
    }
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Course One: Basics"));
    // The time readout keeps the panel's digits.
    const QString Time = QAccessible::queryAccessibleInterface(Inside(Form).TimeImage)->text(QAccessible::Value);
    // Accepts forms such as "0:00" and "1:02:03": digits, then at least one group of a colon and
    // two digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+(:[0-9]{2})+$")).match(Time).hasMatch())
        << Time.toStdString();
}

TEST_F(GermanWindow, TheMenusFitTheWindow)
{
    Start({}, ThreeIds, Remembering);
    Playing(100, 40);
    Media->SetChapters({{0, QStringLiteral("Anfang")}, {50, QStringLiteral("Ende")}});
    // Lets any queued news of the chapters reach the window before the menu is filled from it.
    QCoreApplication::processEvents();
    Form->FillVideoMenu();
    auto *Menu = Form->findChild<QMenu *>(QStringLiteral("VideoMenu"));
    const QStringList Items = MenuItemTexts(Menu);
    EXPECT_TRUE(Items.contains(QStringLiteral("Zu Zeit springen …\tStrg+G"))) << Items.join(u'|').toStdString();
    EXPECT_TRUE(Items.contains(QStringLiteral("Link zu dieser Stelle kopieren\tStrg+Umschalt+C")));
    ExpectInsideTheWindow(Menu, "/tmp/tovi-de-menu.png");
    for (const char *Sub : {"SpeedMenu", "CaptionsMenu", "ChaptersMenu"}) {
        SCOPED_TRACE(Sub);
        auto *Submenu = Menu->findChild<QMenu *>(QLatin1String(Sub));
        ASSERT_NE(Submenu, nullptr);
        ExpectInsideTheWindow(Submenu, "/tmp/tovi-de-submenu.png");
    }
    // The loop saves its submenus under one name, each over the one before, so the chapters get a
    // picture of their own here.
    ExpectInsideTheWindow(Menu->findChild<QMenu *>(QStringLiteral("ChaptersMenu")), "/tmp/tovi-de-chapters.png");

    // The video list with the marks of what was watched.
    Form->Core().OpenVideo(QStringLiteral("Intro"), 0, true);
    // Plays "Intro" to 97 of 100 and stops there, which is enough to count as watched.
    // UpdateDisplay comes before Stop so that the position is taken in while the video plays.
    // "Basics" was not opened and keeps the other mark.
    Media->SetDuration(100);
    Media->SetPosition(97);
    Media->EmitPlayState(PlayStates::Playing);
    Form->Core().UpdateDisplay();
    Form->Core().Stop();
    Form->PopupMenuPopup();
    QMenu *List = Inside(Form).PopupMenu;
    EXPECT_EQ(MenuItemTexts(List).value(0), QStringLiteral("Intro\t✓ angesehen"));
    EXPECT_EQ(MenuItemTexts(List).value(1), QStringLiteral("Basics\t○ nicht begonnen"));
    ExpectInsideTheWindow(List, "/tmp/tovi-de-video-list.png");
}

TEST_F(GermanWindow, TheTranscriptsTextsFitItsPanel)
{
    Start({}, ThreeIds, Remembering);
    // A child widget counts as visible only when its window is shown, so the check on the panel
    // depends on this.
    Form->show();
    Form->FormKeyUp(Qt::Key_T);
    QApplication::processEvents();
    QWidget *Panel = Inside(Form).Transcript;
    ASSERT_TRUE(Panel->isVisible());
    auto *Notice = Panel->findChild<QLabel *>(QStringLiteral("TranscriptNotice"));
    auto *Search = Panel->findChild<QLineEdit *>(QStringLiteral("TranscriptSearch"));
    EXPECT_EQ(Notice->text(), QStringLiteral("Kein Transkript für dieses Video"));
    EXPECT_EQ(Search->placeholderText(), QStringLiteral("Suchen"));
    EXPECT_EQ(Search->accessibleName(), QStringLiteral("Im Transkript suchen"));
    // The notice wraps inside the panel; every line of it shows.
    EXPECT_LE(Notice->geometry().right(), Panel->width());
    // heightForWidth gives the height the wrapped text needs at the label's actual width. A lower
    // label would cut off its last lines.
    EXPECT_GE(Notice->height(), Notice->heightForWidth(Notice->width()));
    Form->grab().save(QStringLiteral("/tmp/tovi-de-window.png"));
}

} // namespace
