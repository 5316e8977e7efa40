/*
 * Finds the folders and files a package is made of. ChoosePackageDir picks the package from
 * candidate places that InvokedProgramDir, ExecutableAppDir and InstalledDemoDir can supply, and
 * SettingsFileName then names the settings file inside such a folder. FindInstalledPackage looks a
 * package up by name, first in the data folders and then through desktop entries. Lookups inside a
 * package go through ResolveCaseInsensitive, which reads the folders on disk at each call; nothing
 * is cached. Folders are passed around with a trailing '/', which WithSlash adds, because names
 * are simply appended to them.
 */
#include "settings/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    // Hidden and System bring in dot files and broken links too. The order does not matter, as the
    // loop keeps the smallest match: of "Data" and "DATA" it is "DATA".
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

// Walks back from the end to the nearest delimiter: "C:\Videos\a.mp4" gives "a.mp4", a path ending
// in a delimiter gives an empty name, and one without any comes back whole.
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
    // Only the last extension goes: "tour.v2.exe" reads Data/tour.v2.ini.
    if (Dot >= 0)
        Name.truncate(Dot);
    const QString Own = ResolveCaseInsensitive(AppDir + QStringLiteral("Data/") + Name + QStringLiteral(".ini"));
    if (QFileInfo::exists(Own))
        return Own;
    const QString Shared = ResolveCaseInsensitive(AppDir + QStringLiteral("Data/tovi.ini"));
    // When neither file exists the program's own path is returned, so the result may name a
    // missing file.
    return QFileInfo::exists(Shared) ? Shared : Own;
}

namespace {

// An empty folder stays empty; a slash added to it would turn "no place" into the root folder.
QString WithSlash(QString Folder)
{
    if (!Folder.isEmpty() && !Folder.endsWith(u'/'))
        Folder += u'/';
    return Folder;
}

// Without the test for empty, "Data" would be looked up in the working folder.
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
    // A named folder is taken without asking for Data/, so a mistyped --package does not fall
    // through to the demo.
    for (const QString &Named : {Places.Option, Places.Environment}) {
        if (!Named.isEmpty())
            return WithSlash(QFileInfo(Named).absoluteFilePath());
    }
    if (HasDataFolder(WithSlash(Places.InstalledDemo)))
        return WithSlash(Places.InstalledDemo);
    return WithSlash(Places.ExecutableDir);
}

bool LiesInFolder(const QString &Path, const QString &Folder)
{
    const QString Inside = QFileInfo(Path).canonicalFilePath();
    const QString Around = QFileInfo(Folder).canonicalFilePath();
    // The slash keeps "/a/Video2/x.mp4" from counting as inside "/a/Video"; the folder itself does
    // not count either.
    return !Inside.isEmpty() && !Around.isEmpty() && Inside.startsWith(WithSlash(Around));
}

QString InvokedProgramDir(const QString &Argv0)
{
    // A name with a slash was not looked up in PATH: "bin/tovi" started in /opt gives "/opt/bin/".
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
    // cleanPath resolves the ".." in the text alone and drops a trailing slash, hence the outer
    // WithSlash.
    return WithSlash(QDir::cleanPath(WithSlash(ExecutableDir) + QStringLiteral("../" TOVI_DEMO_DIR)));
}

// Base must already end in '/', and its own backslashes are left alone.
QString JoinPackagePath(const QString &Base, const QString &Value)
{
    QString Relative = Value;
    Relative.replace(u'\\', u'/');
    return ResolveCaseInsensitive(Base + Relative);
}

// Goes part by part, each looked up in the folder resolved so far. With /srv/data/tour.ini on
// disk, "/srv/DATA/Tour.ini" becomes "/srv", "/srv/data", then the full path. It does not go back
// to try another match when a later part is missing.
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
        // An empty Resolved after the first part means the path began with '/', so the root is
        // searched.
        const QString Folder = I == 0 ? QStringLiteral(".") : (Resolved.isEmpty() ? QStringLiteral("/") : Resolved);
        const QString Match = FindEntryIgnoringCase(Folder, Part);
        if (Match.isNull())
            return Path;
        Resolved = Prefix + Match;
    }
    return Resolved;
}

namespace {

// The words of a desktop entry's Exec value: blanks separate them, double
// quotes group them, a backslash in quotes escapes the next character.
QStringList ExecWords(const QString &Exec)
{
    QStringList Words;
    QString Word;
    bool Quoted = false, InWord = false;
    for (qsizetype At = 0; At < Exec.size(); ++At) {
        const QChar C = Exec[At];
        if (Quoted && C == u'\\' && At + 1 < Exec.size()) {
            Word += Exec[++At];
        } else if (C == u'"') {
            // Quotes may open inside a word: --package="/a b" is the one word --package=/a b.
            // InWord is set so that "" still counts as an empty word.
            Quoted = !Quoted;
            InWord = true;
        } else if (!Quoted && C.isSpace()) {
            if (InWord)
                Words << Word;
            Word.clear();
            InWord = false;
        } else {
            Word += C;
            InWord = true;
        }
    }
    if (InWord)
        Words << Word;
    return Words;
}

// The keys of a desktop entry's [Desktop Entry] group that matter here.
struct EntryKeys
{
    QString Exec;
    QString Package;
};

EntryKeys ReadEntry(const QString &File)
{
    EntryKeys Keys;
    QFile Entry(File);
    // A desktop entry is a few kilobytes; anything larger is not one.
    if (Entry.size() > 256 * 1024 || !Entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return Keys;
    bool InGroup = false;
    while (!Entry.atEnd()) {
        const QString Line = QString::fromUtf8(Entry.readLine()).trimmed();
        // Each group header switches reading on or off, so the Exec of another group, such as an
        // action's, is not taken.
        if (Line.startsWith(u'['))
            InGroup = Line == u"[Desktop Entry]";
        else if (InGroup && Line.startsWith(QStringLiteral("Exec=")))
            Keys.Exec = Line.mid(5);
        else if (InGroup && Line.startsWith(QStringLiteral("X-Tovi-Package=")))
            Keys.Package = Line.mid(15).trimmed();
    }
    return Keys;
}

// Only the one-word form counts, and the first such word wins.
QString PackageOfExec(const QString &Exec)
{
    for (const QString &Word : ExecWords(Exec)) {
        if (Word.startsWith(QStringLiteral("--package=")))
            return Word.mid(10);
    }
    return {};
}

} // namespace

QString FindInstalledPackage(const QString &Name, const QStringList &DataFolders)
{
    // Name has to be a single folder name, since ".." or a slash would lead out of tovi/.
    if (Name.isEmpty() || Name.contains(u'/') || Name == u"." || Name == u"..")
        return {};
    for (const QString &Folder : DataFolders) {
        const QString Installed = WithSlash(Folder) + QStringLiteral("tovi/") + Name + u'/';
        if (HasDataFolder(Installed))
            return Installed;
    }
    // Entries are read only after every data folder was tried for an installed package, so an
    // installed one wins even from a later folder.
    for (const QString &Folder : DataFolders) {
        const QDir Applications(WithSlash(Folder) + QStringLiteral("applications"));
        for (const QString &File : Applications.entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
            const EntryKeys Keys = ReadEntry(Applications.filePath(File));
            if (File != Name + QStringLiteral(".desktop") && Keys.Package != Name)
                continue;
            const QString Package = PackageOfExec(Keys.Exec);
            // A relative path would depend on the working folder, so it is passed over and the
            // search goes on with the next entry.
            if (!Package.isEmpty() && QDir::isAbsolutePath(Package) && HasDataFolder(WithSlash(Package)))
                return WithSlash(QDir::cleanPath(Package));
        }
    }
    return {};
}
