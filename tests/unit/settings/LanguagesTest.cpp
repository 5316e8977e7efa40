#include "settings/Languages.h"

#include <QFileInfo>
#include <QHash>
#include <gtest/gtest.h>

namespace {

// An environment written as "NAME=value NAME=value".
EnvironmentReader Environment(const char *Text)
{
    QHash<QString, QString> Values;
    for (const QString &Pair : QString::fromUtf8(Text).split(u' ', Qt::SkipEmptyParts))
        Values.insert(Pair.section(u'=', 0, 0), Pair.section(u'=', 1));
    return [Values](const char *Name) { return Values.value(QString::fromLatin1(Name)); };
}

// As desktops choose with gettext: LANGUAGE is a list that counts unless the
// locale is set to C or POSIX; LC_ALL comes before LC_MESSAGES, that before LANG;
// a language without a catalogue gives way to the next, and English (the
// source) or the end of the list means English.
TEST(Languages, ChooseTheCatalogueAsGettextDoes)
{
    const struct
    {
        const char *Name;
        const char *Environment;
        const char *Wanted;
        const char *Chosen; // with catalogues for de, fr and es
    } Rows[] = {
        {"nothing set", "", "", ""},
        {"LANG", "LANG=de_DE.UTF-8", "de_DE", "de"},
        {"LANG with a modifier", "LANG=fr_FR.UTF-8@euro", "fr_FR", "fr"},
        {"LC_MESSAGES beats LANG", "LANG=fr_FR.UTF-8 LC_MESSAGES=es_ES.UTF-8", "es_ES", "es"},
        {"LC_ALL beats LC_MESSAGES", "LC_ALL=de_AT.UTF-8 LC_MESSAGES=fr_FR.UTF-8 LANG=es_ES", "de_AT", "de"},
        {"LANGUAGE beats the locale", "LANG=de_DE.UTF-8 LANGUAGE=fr", "fr", "fr"},
        {"LANGUAGE under C.UTF-8", "LANG=C.UTF-8 LANGUAGE=es", "es", "es"},
        {"LANGUAGE under C is ignored", "LANG=C LANGUAGE=de", "", ""},
        {"LANGUAGE under LC_ALL=C is ignored", "LC_ALL=C LANG=fr_FR.UTF-8 LANGUAGE=de", "", ""},
        {"LANGUAGE under POSIX is ignored", "LC_ALL=POSIX LANGUAGE=de", "", ""},
        {"LANGUAGE without a locale", "LANGUAGE=de", "de", "de"},
        {"LANGUAGE=C", "LANG=de_DE.UTF-8 LANGUAGE=C", "C", ""},
        {"a list skips what has no catalogue", "LANG=de_DE.UTF-8 LANGUAGE=pt_BR:it:es", "pt_BR,it,es", "es"},
        {"English first in the list", "LANG=de_DE.UTF-8 LANGUAGE=en_GB:de", "en_GB,de", ""},
        {"empty items of the list", "LANG=de_DE.UTF-8 LANGUAGE=:fr::", "fr", "fr"},
        {"no catalogue at all", "LANG=pt_BR.UTF-8", "pt_BR", ""},
        {"English locale", "LANG=en_US.UTF-8", "en_US", ""},
    };
    const QStringList Catalogues{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
    for (const auto &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        const QStringList Wanted = MessageLanguages(Environment(Row.Environment));
        EXPECT_EQ(Wanted.join(u','), QString::fromUtf8(Row.Wanted));
        EXPECT_EQ(CatalogueLanguage(Wanted, [&](const QString &Language) { return Catalogues.contains(Language); }),
                  QString::fromUtf8(Row.Chosen));
    }
}

TEST(Languages, AFullNameWithACatalogueBeatsItsLanguage)
{
    const QStringList Catalogues{QStringLiteral("pt_BR"), QStringLiteral("pt")};
    const auto Has = [&](const QString &Language) { return Catalogues.contains(Language); };
    EXPECT_EQ(CatalogueLanguage({QStringLiteral("pt_BR")}, Has), QStringLiteral("pt_BR"));
    EXPECT_EQ(CatalogueLanguage({QStringLiteral("pt_PT")}, Has), QStringLiteral("pt"));
}

// The program in the build tree (demo/) finds the catalogues the build
// compiled, where an installed program finds its own: share/ beside its folder.
TEST(Languages, TheBuildTreesProgramFindsTheCompiledCatalogues)
{
    const QStringList Folders = CatalogueFolders(QStringLiteral(TOVI_BUILD_DIR "/demo"));
    for (const char *Language : {"de", "fr", "es"}) {
        SCOPED_TRACE(Language);
        EXPECT_TRUE(QFileInfo::exists(Folders.value(0) + QStringLiteral("/tovi_") + QLatin1String(Language)
                                      + QStringLiteral(".qm")));
    }
    EXPECT_EQ(CatalogueFolders(QStringLiteral("/usr/bin")).value(0), QStringLiteral("/usr/share/tovi/translations"));
    EXPECT_EQ(CatalogueFolders(QStringLiteral("/opt/tovi")).value(1), QStringLiteral("/opt/tovi/lib/translations"));
}

} // namespace
