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
    const QString Own = ResolveCaseInsensitive(AppDir + QStringLiteral("Data/") + Name + QStringLiteral(".ini"));
    if (QFileInfo::exists(Own))
        return Own;
    const QString Shared = ResolveCaseInsensitive(AppDir + QStringLiteral("Data/tovi.ini"));
    return QFileInfo::exists(Shared) ? Shared : Own;
}

namespace {

QString WithSlash(QString Folder)
{
    if (!Folder.isEmpty() && !Folder.endsWith(u'/'))
        Folder += u'/';
    return Folder;
}

bool HasDataFolder(const QString &Folder)
{
    return !Folder.isEmpty() && QFileInfo(ResolveCaseInsensitive(Folder + QStringLiteral("Data"))).isDir();
}

} // namespace

QString ChoosePackageDir(const PackagePlaces &Places)
{
    for (const QString &Beside : {Places.InvokedDir, Places.ExecutableDir}) {
        if (HasDataFolder(WithSlash(Beside)))
            return WithSlash(Beside);
    }
    for (const QString &Named : {Places.Option, Places.Environment}) {
        if (!Named.isEmpty())
            return WithSlash(QFileInfo(Named).absoluteFilePath());
    }
    if (HasDataFolder(WithSlash(Places.InstalledDemo)))
        return WithSlash(Places.InstalledDemo);
    return WithSlash(Places.ExecutableDir);
}

QString InvokedProgramDir(const QString &Argv0)
{
    if (Argv0.contains(u'/'))
        return WithSlash(QFileInfo(Argv0).absolutePath());
    for (const QString &Folder : qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts)) {
        const QFileInfo Candidate(WithSlash(Folder) + Argv0);
        if (Candidate.isFile() && Candidate.isExecutable())
            return WithSlash(Candidate.absolutePath());
    }
    return {};
}

QString InstalledDemoDir(const QString &ExecutableDir)
{
    return WithSlash(QDir::cleanPath(WithSlash(ExecutableDir) + QStringLiteral("../" TOVI_DEMO_DIR)));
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
