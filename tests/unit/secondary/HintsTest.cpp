// Fly-by hints: the wrapping of a stored hint, and the hints the main window's
// controls get from the settings file by name and by tag.

#include "SecondaryTestSupport.h"
#include "controls/Lumocomponentutils.h"
#include "controls/Lumopanel.h"
#include "secondary/Hintsfromini.h"
#include "settings/ProfileFile.h"
#include "support/MainFormAccess.h"
#include "support/PackageFixture.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

QString Repeat(char Character, int Count)
{
    return QString(Count, QLatin1Char(Character));
}

// One stored hint and the text FormatHint must make of it; PrintTo lets a failure report name the
// row instead of dumping the object.
struct FormatRow
{
    const char *Name;
    QString Value;
    QString Expected;

    friend void PrintTo(const FormatRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class FormatHintRows : public ::testing::TestWithParam<FormatRow>
{};

TEST_P(FormatHintRows, GivesTheShownText)
{
    EXPECT_EQ(FormatHint(GetParam().Value), GetParam().Expected);
}

const QString A60 = Repeat('a', 60);

// Up to 60 characters only the bars change; longer text is also wrapped and trimmed. On the first
// line a space becomes a break once 60 characters precede it: 30 a's, a space and 29 b's make 60,
// so the next space breaks, while the earlier one, with 30 before it, stays. After a break 59
// characters are enough and 58 are not. A bar restarts the count: after 50 a's and a bar, the
// space behind 20 b's stays.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatHintRows,
    ::testing::Values(
        FormatRow{"Empty", QString(), QString()},
        FormatRow{"ShortTextAsRead", QStringLiteral("Play"), QStringLiteral("Play")},
        FormatRow{"BarBreaksTheLine", QStringLiteral("Play|it"), QStringLiteral("Play\nit")},
        FormatRow{"ShortTextKeepsATrailingBreak", QStringLiteral("Stop|"), QStringLiteral("Stop\n")},
        FormatRow{"SixtyCharactersAreNotTrimmed", u' ' + Repeat('a', 58) + u' ', u' ' + Repeat('a', 58) + u' '},
        FormatRow{"FirstBreakAtTheFirstSpaceWithSixtyBefore",
                  Repeat('a', 30) + u' ' + Repeat('b', 29) + u' ' + QStringLiteral("ccc dd"),
                  Repeat('a', 30) + u' ' + Repeat('b', 29) + u'\n' + QStringLiteral("ccc dd")},
        FormatRow{"NoBreakWithFiftyNineBefore", Repeat('x', 59) + u' ' + Repeat('y', 10) + QStringLiteral(" z"),
                  Repeat('x', 59) + u' ' + Repeat('y', 10) + QStringLiteral("\nz")},
        FormatRow{"LaterBreakAfterFiftyNine", A60 + u' ' + Repeat('b', 59) + QStringLiteral(" c"),
                  A60 + u'\n' + Repeat('b', 59) + QStringLiteral("\nc")},
        FormatRow{"NoLaterBreakAfterFiftyEight", A60 + u' ' + Repeat('b', 58) + QStringLiteral(" ccccc"),
                  A60 + u'\n' + Repeat('b', 58) + QStringLiteral(" ccccc")},
        FormatRow{"LongWordIsNeverSplit", Repeat('w', 100), Repeat('w', 100)},
        FormatRow{"BreakAfterALongWord", Repeat('w', 100) + QStringLiteral(" x"),
                  Repeat('w', 100) + QStringLiteral("\nx")},
        FormatRow{"BarRestartsTheCount", Repeat('a', 50) + u'|' + Repeat('b', 20) + QStringLiteral(" c"),
                  Repeat('a', 50) + u'\n' + Repeat('b', 20) + QStringLiteral(" c")},
        FormatRow{"LongTextLosesATrailingBar", QStringLiteral("  ") + Repeat('a', 70) + u'|', Repeat('a', 70)},
        FormatRow{"LongTextLosesABreakAtItsEnd", A60 + u' ', A60},
        FormatRow{"LongTextLosesControlCharactersAtItsEnds", u'\t' + Repeat('a', 70) + QStringLiteral("\r\t"),
                  Repeat('a', 70)}),
    RowName());

// Every widget of the window that shows a hint, by name or, without one, by its
// tooltip text.
QStringList WidgetsWithHints(QWidget *Root)
{
    QStringList Names;
    const QList<QWidget *> All = Root->findChildren<QWidget *>();
    // findChildren goes down the whole tree but leaves out Root itself, so it is appended.
    for (QWidget *Widget : All + QList<QWidget *>{Root}) {
        // Either sign is enough, so a widget with ShowHint set but no tooltip, or the reverse, is
        // listed too.
        if (!Widget->toolTip().isEmpty() || Widget->property("ShowHint").toBool())
            Names << (Widget->objectName().isEmpty() ? Widget->toolTip() : Widget->objectName());
    }
    Names.sort();
    return Names;
}

// A tooltip's text as Qt's tooltip label shows it: as HTML when
// Qt::mightBeRichText takes it for rich text, asking for every picture it names.
class ShownTip : public QTextDocument
{
public:
    // The text is set in the body and not through QTextDocument's own constructor: a virtual call
    // made while the base is built would not reach loadResource below.
    explicit ShownTip(const QString &ToolTip)
    {
        if (Qt::mightBeRichText(ToolTip))
            setHtml(ToolTip);
        else
            setPlainText(ToolTip);
        (void)size(); // lays the text out, which loads its pictures
    }
    QStringList Loaded;

protected:
    // Records the name and returns nothing, so a picture named in the text is noted without being
    // read from disk.
    QVariant loadResource(int, const QUrl &Name) override
    {
        Loaded << Name.toString();
        return {};
    }
};

struct ShownRow
{
    const char *Name;
    QByteArray Value;
    QString Shown;

    friend void PrintTo(const ShownRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class HintsShown : public ::testing::TestWithParam<ShownRow>
{};

// Follows one value from the settings file to the text a tooltip displays. The Hint property must
// hold the plain text itself, while the tooltip is compared through ShownTip, by what it displays
// and not by its raw string.
TEST_P(HintsShown, AsPlainTextWithTheirLineBreaks)
{
    const ShownRow &Row = GetParam();
    QTemporaryDir Dir;
    QFile Ini(Dir.filePath(QStringLiteral("tovi.ini")));
    ASSERT_TRUE(Ini.open(QIODevice::WriteOnly));
    Ini.write("[Hints]\nHinted=" + Row.Value + "\n");
    // Closed before LoadHints reads the file by its path, so that the buffered bytes have been
    // written out.
    Ini.close();
    QWidget Control;
    Control.setObjectName(QStringLiteral("Hinted"));

    LoadHints(&Control, ProfileFile(Ini.fileName()), QString());
    EXPECT_EQ(Control.property("Hint").toString(), Row.Shown) << "the stored hint is the plain text";
    const ShownTip Tip(Control.toolTip());
    EXPECT_EQ(Tip.toPlainText(), Row.Shown);
    // This holds for the img row too: the tag must appear as characters and ask for no file.
    EXPECT_EQ(Tip.Loaded, QStringList());
}

// Qt::mightBeRichText looks for a tag before the first line break, so the rows place one on either
// side of that break. In the last row 3 + 60 + 4 = 67 characters stand before the space, which
// therefore becomes a break.
INSTANTIATE_TEST_SUITE_P(
    Table, HintsShown,
    ::testing::Values(ShownRow{"Plain", "Play|it", QStringLiteral("Play\nit")},
                      ShownRow{"TagInTheFirstLine", "<b>Play</b>|now", QStringLiteral("<b>Play</b>\nnow")},
                      ShownRow{"TagInALaterLine", "Play|<b>now</b>", QStringLiteral("Play\n<b>now</b>")},
                      ShownRow{"PictureOfALocalFile", "<img src=\"/etc/hostname\"> Stop",
                               QStringLiteral("<img src=\"/etc/hostname\"> Stop")},
                      ShownRow{"EntitiesBesideATag", "<i>a</i> &amp; b &lt; c",
                               QStringLiteral("<i>a</i> &amp; b &lt; c")},
                      ShownRow{"RunsOfBlanksBesideATag", "<u>a</u>   b", QStringLiteral("<u>a</u>   b")},
                      ShownRow{"HtmlDocument", "<html><body><h1>Big</h1></body></html>",
                               QStringLiteral("<html><body><h1>Big</h1></body></html>")},
                      ShownRow{"WrappedLongText", "<b>" + QByteArray(60, 'a') + "</b> " + QByteArray(10, 'b'),
                               "<b>" + Repeat('a', 60) + "</b>\n" + Repeat('b', 10)}),
    RowName());

// Making the form already loads the hints, so LoadHints is not called here. Section and key match
// although the file has them in lower case, and an empty value, as for PauseButton, gives neither
// a tooltip nor ShowHint.
TEST(Hints, ComeByTheControlsNameAsTheSettingsFileMatchesKeys)
{
    PackageFixture Package;
    Package.WriteSettings("[hints]\nplaybutton=Play\nMainForm=The player\nStopButton=Stop|now\nPauseButton=\n"
                          "PopupMenu=Not a control\nWMP=Double-click\n");
    auto Form = Package.MakeForm();
    EXPECT_EQ(Inside(Form).PlayButton->toolTip(), QStringLiteral("Play"));
    EXPECT_TRUE(Inside(Form).PlayButton->property("ShowHint").toBool());
    EXPECT_EQ(Inside(Form).StopButton->toolTip(), QStringLiteral("Stop\nnow"));
    EXPECT_EQ(Form->toolTip(), QStringLiteral("The player"));
    EXPECT_TRUE(Inside(Form).PauseButton->toolTip().isEmpty());
    EXPECT_FALSE(Inside(Form).PauseButton->property("ShowHint").toBool());
    EXPECT_EQ(WidgetsWithHints(Form.get()), (QStringList{"MainForm", "PlayButton", "StopButton", "WMP"}));
    // The popup menu is a window of its own, not a control of the main window.
    EXPECT_TRUE(Inside(Form).PopupMenu->toolTip().isEmpty());
}

// A nonempty value under the control's name wins; otherwise a nonzero tag N reads the key TagN,
// negative numbers included. PlayButton carries tag 7 and still shows its own text, not "Seven".
TEST(Hints, ComeByTheTagWhenTheNameGivesNone)
{
    PackageFixture Package;
    Package.WriteSettings("[Hints]\nStopButton=\nTag5=Five\nTag7=Seven\nTag0=Zero\nTag-3=Minus three\n"
                          "PlayButton=By name\n");
    auto Form = Package.MakeForm();
    auto MakeUnnamed = [&](int Value) {
        // Owned by ControlPanel, its parent. It gets no object name, so only the tag can lead it
        // to a hint.
        auto *Widget = new QWidget(Inside(Form).ControlPanel);
        SetTag(Widget, Value);
        return Widget;
    };
    QWidget *Seven = MakeUnnamed(7);
    QWidget *Zero = MakeUnnamed(0);
    QWidget *Negative = MakeUnnamed(-3);
    SetTag(Inside(Form).StopButton, 5);
    SetTag(Inside(Form).PlayButton, 7);
    Zero->setToolTip(QStringLiteral("designed"));

    // MakeForm loaded the hints before these widgets and tags existed, so they are loaded once
    // more.
    LoadHints(Form.get(), ProfileFile(Form->SettingsFileName()), QString());
    EXPECT_EQ(Seven->toolTip(), QStringLiteral("Seven"));
    EXPECT_TRUE(Seven->property("ShowHint").toBool());
    EXPECT_EQ(Zero->toolTip(), QString()) << "tag 0 reads no key, and the old hint goes";
    EXPECT_FALSE(Zero->property("ShowHint").toBool());
    EXPECT_EQ(Negative->toolTip(), QStringLiteral("Minus three"));
    EXPECT_EQ(Inside(Form).StopButton->toolTip(), QStringLiteral("Five"))
        << "an empty value by name falls back to the tag";
    EXPECT_EQ(Inside(Form).PlayButton->toolTip(), QStringLiteral("By name"));
}

// The section is the prefix followed by "Hints": "Course" reads [CourseHints], even though [Hints]
// has a value for the same button.
TEST(Hints, ThePrefixNamesTheSection)
{
    PackageFixture Package;
    Package.WriteSettings("[Hints]\nPlayButton=Plain\n[CourseHints]\nPlayButton=Course\n");
    auto Form = Package.MakeForm();
    LoadHints(Form.get(), ProfileFile(Form->SettingsFileName()), QStringLiteral("Course"));
    EXPECT_EQ(Inside(Form).PlayButton->toolTip(), QStringLiteral("Course"));
}

// With ShowFlyByHints=0 no widget may have a tooltip or ShowHint, although the file holds hints
// for a button and for the window itself.
TEST(Hints, AreLeftEmptyWhenTheSettingsTurnThemOff)
{
    PackageFixture Package;
    Package.WriteSettings("[Settings]\nShowFlyByHints=0\n[Hints]\nPlayButton=Play\nMainForm=The player\nTag0=Zero\n");
    auto Form = Package.MakeForm();
    EXPECT_EQ(WidgetsWithHints(Form.get()), QStringList());
}

} // namespace
