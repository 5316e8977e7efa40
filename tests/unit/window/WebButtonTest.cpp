// The web-site button: the address it hands to the desktop, read at each
// click, and the addresses it refuses to open.

#include "controls/Lumopanel.h"
#include "player/PlayerServices.h"
#include "support/MainFormAccess.h"
#include "support/PackageFixture.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

// Turns the addresses into text, so a failed comparison prints something readable.
QStringList Texts(const QList<QUrl> &Addresses)
{
    QStringList Result;
    for (const QUrl &Address : Addresses)
        Result << Address.toString();
    return Result;
}

// Clicks once in a fresh package with these settings and returns the addresses that were opened,
// as recorded in Package.Opened. The package is declared before the form and so outlives it.
QStringList ClickWith(const QByteArray &Settings)
{
    PackageFixture Package;
    Package.WriteSettings(Settings);
    auto Form = Package.MakeForm();
    Form->WebButtonClick();
    return Texts(Package.Opened);
}

TEST(WebButton, OpensThePublishersSiteWithoutASetting)
{
    // The section is there but the WebSite key is not, so the built-in address is used.
    EXPECT_EQ(ClickWith("[Settings]\n"), QStringList{QString::fromLatin1(PublisherWebSite)});
}

TEST(WebButton, ReadsTheAddressAtEachClick)
{
    PackageFixture Package;
    Package.WriteSettings("[Settings]\nWebSite=https://example.org/one\n");
    auto Form = Package.MakeForm();
    // Emits the button's own signal instead of calling the handler as ClickWith does, so the
    // connection between them is tested as well.
    emit Inside(Form).WebButton->Click();
    // The settings change under the same form. An address read once at the start would give the
    // first one twice.
    Package.WriteSettings("[Settings]\nWebSite=https://example.org/two\n");
    emit Inside(Form).WebButton->Click();
    EXPECT_EQ(Texts(Package.Opened), (QStringList{"https://example.org/one", "https://example.org/two"}));
}

// One WebSite value and the address it should lead to.
struct AddressRow
{
    const char *Name;
    QString Value;
    QString Opened; // empty: nothing is opened

    friend void PrintTo(const AddressRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class WebAddresses : public ::testing::TestWithParam<AddressRow>
{};

TEST_P(WebAddresses, OpenOnlyWebAndMailAddresses)
{
    const AddressRow &Row = GetParam();
    const QStringList Opened = ClickWith("[Settings]\nWebSite=" + Row.Value.toUtf8() + "\n");
    // An empty Opened stands for an empty list, not for a list with one empty address, so a
    // refused value must cause no call at all.
    EXPECT_EQ(Opened, Row.Opened.isEmpty() ? QStringList() : QStringList{Row.Opened});
}

INSTANTIATE_TEST_SUITE_P(
    Table, WebAddresses,
    ::testing::Values(
        AddressRow{"Https", QStringLiteral("https://example.org/course?id=3"),
                   QStringLiteral("https://example.org/course?id=3")},
        AddressRow{"Http", QStringLiteral("http://example.org"), QStringLiteral("http://example.org")},
        AddressRow{"SchemeInCapitals", QStringLiteral("HTTPS://Example.org/"), QStringLiteral("https://example.org/")},
        AddressRow{"Mailto", QStringLiteral("mailto:info@example.org"), QStringLiteral("mailto:info@example.org")},
        // Packages made on Windows often give the site as a browser's address
        // bar takes it: a bare "www." host is a web address.
        AddressRow{"BareWwwHost", QStringLiteral("www.example.org"), QStringLiteral("https://www.example.org")},
        AddressRow{"BareWwwHostWithPath", QStringLiteral("www.example.org/course?id=3"),
                   QStringLiteral("https://www.example.org/course?id=3")},
        AddressRow{"BareWwwHostWithPort", QStringLiteral("www.example.org:8080/"),
                   QStringLiteral("https://www.example.org:8080/")},
        AddressRow{"BareWwwInCapitals", QStringLiteral("WWW.Example.org"), QStringLiteral("https://www.example.org")},
        AddressRow{"BareHostWithoutWww", QStringLiteral("example.org"), QString()},
        AddressRow{"WwwAlone", QStringLiteral("www."), QString()},
        AddressRow{"WwwAsUserOfAnotherHost", QStringLiteral("www.example.org@other.example/"), QString()},
        AddressRow{"WwwWithBlanks", QStringLiteral("www.exa mple.org"), QString()},
        AddressRow{"FileAddress", QStringLiteral("file:///etc/passwd"), QString()},
        AddressRow{"LocalPath", QStringLiteral("/usr/bin/xterm"), QString()},
        AddressRow{"WindowsPath", QStringLiteral("C:\\Windows\\notepad.exe"), QString()},
        AddressRow{"CommandLine", QStringLiteral("xterm -e sh"), QString()},
        AddressRow{"Script", QStringLiteral("javascript:alert(1)"), QString()},
        AddressRow{"OtherScheme", QStringLiteral("smb://server/share"), QString()},
        AddressRow{"HttpWithoutHost", QStringLiteral("http:readme.txt"), QString()},
        AddressRow{"NotStrictlyAnAddress", QStringLiteral("https://exa mple.org/"), QString()},
        AddressRow{"Empty", QString(), QString()}),
    RowName());

} // namespace
