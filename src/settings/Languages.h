#pragma once
// Languages: which language the player's own texts are shown in, chosen from
// the environment as GNU gettext chooses (LANGUAGE, then LC_ALL, LC_MESSAGES,
// LANG), and the translators that carry the player's catalogue and Qt's own.
// English is the source language and needs no catalogue.

#include <QString>
#include <QStringList>

#include <functional>

// An environment variable's value by name; empty when it is unset.
using EnvironmentReader = std::function<QString(const char *Name)>;

// The languages the user reads, best first, as locale names without codeset or
// modifier ("de_DE", "fr"). LANGUAGE is a colon-separated list that counts
// unless the locale (the first of LC_ALL, LC_MESSAGES, LANG that is set) is C
// or POSIX; otherwise the locale alone. Empty for the C and POSIX locales and
// for an environment that sets none of these variables.
QStringList MessageLanguages(const EnvironmentReader &Variable);

// The first of Wanted that has a catalogue, by its full name ("pt_BR") or else
// its language ("pt"); empty for English: nothing wanted has one, or English
// (or C) comes before any that does.
QString CatalogueLanguage(const QStringList &Wanted, const std::function<bool(const QString &Language)> &HasCatalogue);

// Where the player's catalogues are, best first, for the program in
// ExecutableDir: installed beside it (share/tovi/translations, also the build
// tree's), in a portable folder (lib/translations), where it was installed.
QStringList CatalogueFolders(const QString &ExecutableDir);

// Installs on the application the translators of the environment's language:
// the player's catalogue (tovi_<language>.qm) and Qt's own (qtbase_<language>.qm,
// for its dialogs' buttons). Looks only at the few files the language names;
// a missing catalogue leaves the texts in English. Returns the language, or
// empty for English.
QString InstallTranslations(const QString &ExecutableDir);
