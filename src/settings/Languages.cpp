/*
 * Picks the language of the program's texts from the environment and installs the translations for
 * it. InstallTranslations passes the wishes gathered by MessageLanguages to CatalogueLanguage,
 * whose callback searches the folders of CatalogueFolders for a matching file and notes its path.
 * An empty result means the untranslated English texts stay. The application object must exist by
 * then, as it owns the translators.
 */
#include "settings/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>

namespace {

// "de_DE.UTF-8@euro" -> "de_DE".
QString WithoutCodeset(const QString &Locale)
{
    QString Name = Locale.trimmed();
    if (const qsizetype At = Name.indexOf(u'@'); At >= 0)
        Name.truncate(At);
    if (const qsizetype Dot = Name.indexOf(u'.'); Dot >= 0)
        Name.truncate(Dot);
    return Name;
}

bool IsPlainLocale(const QString &Name)
{
    return Name == u"C" || Name == u"POSIX";
}

bool IsSourceLanguage(const QString &Name)
{
    return IsPlainLocale(Name) || Name == u"en" || Name.startsWith(u"en_");
}

} // namespace

QStringList MessageLanguages(const EnvironmentReader &Variable)
{
    QString Locale;
    // The first variable that is not empty decides alone; the ones after it are not looked at.
    for (const char *Name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        Locale = Variable(Name);
        if (!Locale.isEmpty())
            break;
    }
    // gettext shows the untranslated texts in the C locale whatever LANGUAGE
    // says (a script's LC_ALL=C reads English); C.UTF-8 is not C there, and
    // neither is it here. With no locale set at all, LANGUAGE still counts,
    // as it does for Qt's own choice.
    if (IsPlainLocale(Locale))
        return {};
    QStringList Languages;
    // Names are compared after the codeset is cut, so "de_AT.UTF-8:de_AT:fr" gives de_AT and fr.
    // The locale is used only if this list comes out empty.
    for (const QString &Item : Variable("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
        if (const QString Name = WithoutCodeset(Item); !Name.isEmpty() && !Languages.contains(Name))
            Languages << Name;
    }
    if (Languages.isEmpty() && !Locale.isEmpty())
        Languages << WithoutCodeset(Locale);
    return Languages;
}

QString CatalogueLanguage(const QStringList &Wanted, const std::function<bool(const QString &Language)> &HasCatalogue)
{
    for (const QString &Name : Wanted) {
        // Tested before any catalogue is looked for, because English needs none: "en:de" stays
        // English even where a German catalogue exists.
        if (IsSourceLanguage(Name))
            return {};
        if (HasCatalogue(Name))
            return Name;
        // The bare language is tried before the next wish: "pt_BR" then "de" asks for pt_BR, pt
        // and de, in that order.
        const QString Language = Name.section(u'_', 0, 0);
        if (Language != Name && HasCatalogue(Language))
            return Language;
    }
    return {};
}

QStringList CatalogueFolders(const QString &ExecutableDir)
{
    const QString Dir = QDir::cleanPath(ExecutableDir) + u'/';
    // The order is the order of search: the first folder that holds the file wins.
    return {QDir::cleanPath(Dir + QStringLiteral("../" TOVI_TRANSLATIONS_DIR)),
            Dir + QStringLiteral("lib/translations"), QStringLiteral(TOVI_TRANSLATIONS_INSTALL_DIR)};
}

QString InstallTranslations(const QString &ExecutableDir)
{
    const QStringList Folders = CatalogueFolders(ExecutableDir);
    QString Found;
    const QString Language =
        CatalogueLanguage(MessageLanguages([](const char *Name) { return QString::fromLocal8Bit(qgetenv(Name)); }),
                          [&](const QString &Name) {
                              for (const QString &Folder : Folders) {
                                  const QString File = Folder + QStringLiteral("/tovi_") + Name + QStringLiteral(".qm");
                                  // Found is set only when the answer is true, and
                                  // CatalogueLanguage stops at that answer, so Found is the file
                                  // of the language it returns.
                                  if (QFileInfo(File).isFile()) {
                                      Found = File;
                                      return true;
                                  }
                              }
                              return false;
                          });
    if (Language.isEmpty())
        return {};
    // Owned by the application, which keeps them until it ends.
    auto *Own = new QTranslator(QCoreApplication::instance());
    if (Own->load(Found))
        QCoreApplication::installTranslator(Own);
    auto *Toolkit = new QTranslator(QCoreApplication::instance());
    // Qt's own texts come from a separate catalogue. If it cannot be loaded, only those stay
    // untranslated, and the language is still returned.
    if (Toolkit->load(QStringLiteral("qtbase_") + Language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(Toolkit);
    return Language;
}
