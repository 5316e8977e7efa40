// The About window: its layout, caption, the document it loads at creation,
// the resources its viewer refuses, and the About button that shows it.

#include "SecondaryTestSupport.h"
#include "secondary/TAboutForm.h"
#include "secondary/TAboutViewer.h"
#include "support/PackageFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Settings and document are read while the form is made, so a test must write them before calling
// this. DefaultCaption is used when the settings have no AboutCaption.
std::unique_ptr<TAboutForm> MakeAbout(PackageFixture &Package, const QString &DefaultCaption = QStringLiteral("Title"))
{
    return std::make_unique<TAboutForm>(Package.AppDir(), Package.PathOf(QStringLiteral("Data/tovi.ini")),
                                        DefaultCaption);
}

TEST(AboutForm, HasItsFixedLayout)
{
    PackageFixture Package;
    const auto About = MakeAbout(Package);
    EXPECT_EQ(About->size(), QSize(510, 483));
    // Equal limits are what keeps the window from being resized.
    EXPECT_EQ(About->minimumSize(), About->maximumSize()) << "not resizable";
    EXPECT_FALSE(About->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(About->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(About->OK->geometry(), QRect(216, 448, 105, 25));
    EXPECT_EQ(About->OK->text(), QStringLiteral("OK"));
    EXPECT_TRUE(About->OK->isDefault());
    EXPECT_EQ(About->ScripPanel->geometry(), QRect(8, 8, 489, 425));
    About->show();
    // A border of 2 on each side: 489 - 4 = 485 wide and 425 - 4 = 421 high.
    EXPECT_EQ(About->Web->geometry(), QRect(2, 2, 485, 421)) << "the viewer fills the panel inside its border";
    EXPECT_TRUE(About->Web->isReadOnly());
    // With both link settings off, a click on a link neither replaces the document nor starts
    // another program.
    EXPECT_FALSE(About->Web->openLinks());
    EXPECT_FALSE(About->Web->openExternalLinks());
}

TEST(AboutForm, OkClosesItWithAccepted)
{
    PackageFixture Package;
    const auto About = MakeAbout(Package);
    About->show();
    About->OK->click();
    EXPECT_FALSE(About->isVisible());
    // The result outlives the closing, so it can still be read from the hidden dialog.
    EXPECT_EQ(About->result(), QDialog::Accepted);
}

TEST(AboutForm, CaptionComesFromTheSettingsOrIsTheMainWindowsCaption)
{
    PackageFixture Package;
    Package.WriteSettings("[Settings]\nMainCaption=Course One\n");
    // The main form reads MainCaption here, and its title serves as the default for the About
    // window below.
    auto Form = Package.MakeForm();
    // As at start-up: made after the main window has read its settings.
    EXPECT_EQ(MakeAbout(Package, Form->windowTitle())->windowTitle(), QStringLiteral("Course One"));
    // The form already made keeps "Course One" as its title, so the new text can only come from
    // AboutCaption, which wins over the default passed in.
    Package.WriteSettings("[Settings]\nMainCaption=Course One\nAboutCaption=About the course\n");
    EXPECT_EQ(MakeAbout(Package, Form->windowTitle())->windowTitle(), QStringLiteral("About the course"));
}

struct DocumentRow
{
    const char *Name;
    // Used twice, in the settings and as the file's name under Data, so both have the same
    // spelling.
    const char *FileName;
    // Raw bytes, because some rows are about the encoding. A lone 0xE9 before a blank is not valid
    // UTF-8 and is read as Windows-1252, while 0xC3 0xA9 is valid UTF-8; both show as é.
    QByteArray Content;
    QString Shown; // the viewer's plain text

    friend void PrintTo(const DocumentRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class AboutDocuments : public ::testing::TestWithParam<DocumentRow>
{};

TEST_P(AboutDocuments, ShowAsTextOrHtmlBySuffix)
{
    const DocumentRow &Row = GetParam();
    PackageFixture Package;
    // The document must be in place as well before the form is made.
    Package.WriteSettings(QByteArray("[Settings]\nAboutFile=") + Row.FileName + "\n");
    Package.WriteFile(QStringLiteral("Data/") + QLatin1String(Row.FileName), Row.Content);
    const auto About = MakeAbout(Package);
    // Plain text shows whether the content was parsed: "<b>Bold</b>" keeps its tags in a text
    // document and loses them in HTML. The suffix decides, in upper or lower case, and one that is
    // not known counts as text.
    EXPECT_EQ(About->Web->toPlainText(), Row.Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AboutDocuments,
    ::testing::Values(DocumentRow{"TextShowsMarkupAsWritten", "About.txt", "<b>Bold</b> & more",
                                  QStringLiteral("<b>Bold</b> & more")},
                      DocumentRow{"HtmSuffixIsHtml", "About.HTM", "<p><b>Bold</b> &amp; more</p>",
                                  QStringLiteral("Bold & more")},
                      DocumentRow{"HtmlSuffixIsHtml", "about.html", "<html><body><h1>Tovi</h1></body></html>",
                                  QStringLiteral("Tovi")},
                      DocumentRow{"OtherSuffixIsText", "About.nfo", "<i>x</i>", QStringLiteral("<i>x</i>")},
                      DocumentRow{"TextFromWindowsIsWindows1252", "About.txt", "Caf\xe9 \x93quoted\x94",
                                  QStringLiteral("Caf\u00e9 \u201cquoted\u201d")},
                      DocumentRow{"TextInUtf8", "About.txt", "Caf\xc3\xa9", QStringLiteral("Caf\u00e9")},
                      DocumentRow{"HtmlNamesItsEncoding", "About.htm",
                                  "<html><head><meta charset=\"windows-1252\"></head><body>Caf\xe9</body></html>",
                                  QStringLiteral("Caf\u00e9")}),
    RowName());

TEST(AboutForm, WithoutSettingsShowsAboutTxtFromTheDataFolder)
{
    PackageFixture Package;
    // The fixture comes with a settings file, so it is removed to reach the fallback.
    QFile::remove(Package.PathOf(QStringLiteral("Data/tovi.ini")));
    // Written in capitals on purpose: the fallback name is found without regard to case, also
    // where the file system tells cases apart.
    Package.WriteFile(QStringLiteral("Data/ABOUT.TXT"), "Made by the publisher.");
    const auto About = MakeAbout(Package, QStringLiteral("tovi"));
    EXPECT_EQ(About->Web->toPlainText(), QStringLiteral("Made by the publisher."));
    EXPECT_EQ(About->windowTitle(), QStringLiteral("tovi"));
}

TEST(AboutForm, AMissingDocumentOrAFolderShowsAnEmptyViewer)
{
    PackageFixture Package;
    // A file that does not exist, a folder in place of a file, and a name left empty. None may
    // fail or show something else.
    for (const QByteArray &Settings :
         {QByteArray("[Settings]\nAboutFile=Missing.txt\n"), QByteArray("[Settings]\nAboutFile=pics\n"),
          QByteArray("[Settings]\nAboutFile=\n")}) {
        Package.WriteSettings(Settings);
        const auto About = MakeAbout(Package);
        EXPECT_TRUE(About->Web->toPlainText().isEmpty()) << Settings.constData();
    }
}

TEST(AboutForm, LoadsItsDocumentOnceWhenMade)
{
    PackageFixture Package;
    Package.WriteFile(QStringLiteral("Data/About.txt"), "First");
    const auto About = MakeAbout(Package);
    // Changed after the form was made; showing and hiding must not read it again.
    Package.WriteFile(QStringLiteral("Data/About.txt"), "Second");
    About->show();
    About->hide();
    EXPECT_EQ(About->Web->toPlainText(), QStringLiteral("First"));
}

class AboutViewerResources : public ::testing::Test
{
protected:
    // The base class has no part in this: the viewer member already exists when these files are
    // written, so it has to look them up when asked, not when made.
    AboutViewerResources()
    {
        WritePicture(Package, QStringLiteral("Data/logo.png"), 3, 2);
        // Lies next to Data, not in it. Its size of 5 by 5 would give it away if it were loaded.
        WritePicture(Package, QStringLiteral("Outside.png"), 5, 5);
        // The name lies inside Data but leads outside, so a check of the name alone would let it
        // through.
        QFile::link(Package.PathOf(QStringLiteral("Outside.png")), Package.PathOf(QStringLiteral("Data/link.png")));
        Package.WriteFile(QStringLiteral("Data/style.css"), "p { color: red }");
    }
    // Asks the viewer the way its document would. The null check uses EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    QSize ImageOf(const QUrl &Name)
    {
        const QVariant Value = Viewer.loadResource(QTextDocument::ImageResource, Name);
        EXPECT_FALSE(Value.isNull()) << Name.toString().toStdString() << ": a null value lets the document load it";
        return Value.value<QImage>().size();
    }
    PackageFixture Package;
    // Declared after Package, since members are made in order and this one needs the package's
    // path.
    TAboutViewer Viewer{Package.PathOf(QStringLiteral("Data/"))};
};

TEST_F(AboutViewerResources, LoadsPicturesFromTheDataFolder)
{
    EXPECT_EQ(ImageOf(QUrl(QStringLiteral("logo.png"))), QSize(3, 2));
    EXPECT_EQ(ImageOf(QUrl(QStringLiteral("LOGO.png"))), QSize(3, 2)) << "found without regard to case";
    // A full file address is accepted too, as long as it leads into Data.
    EXPECT_EQ(ImageOf(QUrl::fromLocalFile(Package.PathOf(QStringLiteral("Data/logo.png")))), QSize(3, 2));
    EXPECT_EQ(Viewer.loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("style.css"))).toString(),
              QStringLiteral("p { color: red }"));
}

TEST_F(AboutViewerResources, RefusesEverythingElse)
{
    // What a refused name gives. No test picture here is 1 by 1, so the size alone tells a refusal
    // from a loaded file.
    const QSize Placeholder(1, 1);
    // Covers network addresses, ways out of the folder by "..", by full path and by link, a file
    // on another host, a file that is missing, and Qt's own built-in resources.
    for (const QUrl &Name :
         {QUrl(QStringLiteral("https://example.org/logo.png")), QUrl(QStringLiteral("http://127.0.0.1:1/logo.png")),
          QUrl(QStringLiteral("ftp://example.org/logo.png")), QUrl(QStringLiteral("../Outside.png")),
          QUrl::fromLocalFile(Package.PathOf(QStringLiteral("Outside.png"))), QUrl(QStringLiteral("link.png")),
          QUrl(QStringLiteral("file://server/share/logo.png")), QUrl(QStringLiteral("missing.png")),
          QUrl(QStringLiteral("qrc:/qt-project.org/styles/commonstyle/images/file-16.png"))}) {
        EXPECT_EQ(ImageOf(Name), Placeholder) << Name.toString().toStdString();
    }
    // Refused pages and style sheets have no placeholder picture; they come back as empty text.
    // The page must still not be null, for the same reason as with the images.
    const QVariant Page =
        Viewer.loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("https://example.org/")));
    EXPECT_FALSE(Page.isNull());
    EXPECT_TRUE(Page.toString().isEmpty());
    EXPECT_TRUE(Viewer.loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("../Outside.png")))
                    .toString()
                    .isEmpty());
}

TEST(AboutForm, AnHtmlDocumentShowsOnlyPicturesOfTheDataFolder)
{
    PackageFixture Package;
    WritePicture(Package, QStringLiteral("Data/logo.png"), 30, 20);
    // Sizes differ from each other and from the 1 by 1 placeholder, so each result below can have
    // only one source.
    WritePicture(Package, QStringLiteral("Outside.png"), 50, 40);
    Package.WriteSettings("[Settings]\nAboutFile=About.htm\n");
    Package.WriteFile(
        QStringLiteral("Data/About.htm"),
        "<p><img src=\"logo.png\"><img src=\"../Outside.png\"><img src=\"https://example.org/x.png\"></p>");
    const auto About = MakeAbout(Package);
    About->show();
    QTextDocument *Document = About->Web->document();
    // Asked of the document, not the viewer, to show that the viewer's refusals reach the text as
    // it is laid out.
    EXPECT_EQ(Document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo.png"))).value<QImage>().size(),
              QSize(30, 20));
    EXPECT_EQ(
        Document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("../Outside.png"))).value<QImage>().size(),
        QSize(1, 1));
}

TEST(AboutButton, ShowsTheAboutWindowModally)
{
    PackageFixture Package;
    Package.WriteFile(QStringLiteral("Data/About.txt"), "Hello");
    auto Form = Package.MakeForm();
    // Made through the shared windows, which is where the button looks for it.
    Package.Windows.MakeAboutWindow(Package.AppDir(), Form->SettingsFileName(), Form->windowTitle());
    TAboutForm *About = Package.Windows.About();
    QString Shown;
    // Set up before the click, because the callback both reads the text and presses OK while the
    // window is modal.
    WhenModal Watch([&](QWidget *Modal) {
        // Compares the window itself, so a different dialog would show up as "another window" in
        // the failure.
        Shown = Modal == About ? About->Web->toPlainText() : QStringLiteral("another window");
        About->OK->click();
    });
    Form->AboutButtonClick();
    EXPECT_EQ(Watch.Count, 1);
    EXPECT_EQ(Shown, QStringLiteral("Hello"));
    EXPECT_FALSE(About->isVisible());
}

TEST(AboutButton, DoesNothingBeforeTheAboutWindowIsMade)
{
    PackageFixture Package;
    auto Form = Package.MakeForm();
    // Closes whatever might open, so a failure ends in a wrong count and not in a test that hangs.
    WhenModal Watch([](QWidget *Modal) { Modal->close(); });
    Form->AboutButtonClick();
    // Gives a window opened late the chance to be noticed before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Watch.Count, 0);
}

} // namespace
