#include "settings/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

bool IsPathDelimiter(QChar C)
{
    return C == u'\\' || C == u'/' || C == u':';
}

// The entry of Folder named Name without regard to case; of several, the first in
// code-unit order, so the choice does not depend on the order the system lists them.
QString FindEntryIgnoringCase(const QString &Folder, const QString &Name)
{
    const QStringList Entries =
        QDir(Folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    QString Best;
    for (const QString &Entry : Entries) {
        if (Entry.compare(Name, Qt::CaseInsensitive) == 0 && (Best.isNull() || Entry < Best))
            Best = Entry;
    }
    return Best;
}

} // namespace

QString ExecutableAppDir()
{
    // Without an application object there is no executable path to ask for; the
    // working folder is the best guess then.
    QString Dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (!Dir.endsWith(u'/'))
        Dir += u'/';
    return Dir;
}

QString FileNamePart(const QString &Path)
{
    qsizetype Start = Path.size();
    while (Start > 0 && !IsPathDelimiter(Path[Start - 1]))
        --Start;
    return Path.mid(Start);
}

QString SettingsFileName(const QString &AppDir, const QString &ExeFileName)
{
    QString Name = FileNamePart(ExeFileName);
    const qsizetype Dot = Name.lastIndexOf(u'.');
    if (Dot >= 0)
        Name.truncate(Dot);
    return ResolveCaseInsensitive(AppDir + QStringLiteral("Data/") + Name + QStringLiteral(".ini"));
}

QString JoinPackagePath(const QString &Base, const QString &Value)
{
    QString Relative = Value;
    Relative.replace(u'\\', u'/');
    return ResolveCaseInsensitive(Base + Relative);
}

QString ResolveCaseInsensitive(const QString &Path)
{
    if (Path.isEmpty() || QFileInfo::exists(Path))
        return Path;
    // An empty first part is the root of an absolute path; empty parts further on
    // come from doubled or trailing slashes and are kept as written.
    const QStringList Parts = Path.split(u'/');
    QString Resolved;
    for (qsizetype I = 0; I < Parts.size(); ++I) {
        const QString &Part = Parts[I];
        const QString Prefix = I == 0 ? QString() : Resolved + u'/';
        if (Part.isEmpty() || Part == u"." || Part == u".." || QFileInfo::exists(Prefix + Part)) {
            Resolved = Prefix + Part;
            continue;
        }
        const QString Folder = I == 0 ? QStringLiteral(".") : (Resolved.isEmpty() ? QStringLiteral("/") : Resolved);
        const QString Match = FindEntryIgnoringCase(Folder, Part);
        if (Match.isNull())
            return Path;
        Resolved = Prefix + Match;
    }
    return Resolved;
}
