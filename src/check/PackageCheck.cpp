#include "check/PackageCheck.h"

#include "check/KnownKeys.h"

#include "controls/PicUtils.h"
#include "player/Captions.h"
#include "player/PackageRules.h"
#include "player/PlayerServices.h"
#include "player/Speeds.h"
#include "settings/Paths.h"
#include "settings/ProfileFile.h"
#include "window/PanelLayout.h"
#include "window/TMainForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// A file the package names, as the player finds it.
struct Located
{
    QString Path;          // where the player finds it (or would look)
    bool Exists = false;   // a regular file is there
    bool CaseOnly = false; // found only by ignoring letter case
};

// A value as the player reads it: either slash separates folders.
QString Slashed(QString Value)
{
    return Value.replace(u'\\', u'/');
}

Located Locate(const QString &Base, const QString &Value)
{
    const QString Written = Slashed(Value);
    Located File;
    File.Path = JoinPackagePath(Base, Value);
    File.Exists = QFileInfo(File.Path).isFile();
    File.CaseOnly = File.Exists && File.Path != Base + Written;
    return File;
}

class Checker
{
    Q_DECLARE_TR_FUNCTIONS(PackageCheck)

public:
    Checker(const QString &Folder, const EngineProbe &Probe) : AppDir(Folder), Engine(Probe) {}

    // False when the settings file cannot be read at all.
    bool Settings(const QString &Expected, const QString &Found);
    void Values(const ProfileFile &Settings);
    void Catalogue(const ProfileFile &Settings);
    void Skin();
    void SplashAndAbout(const ProfileFile &Settings);
    void EngineDecoders();
    // The learner's settings and the caption files beside the videos.
    void Learning(const ProfileFile &Settings);
    // Keys of [Settings] and [Hints] that the player does not know.
    void UnknownKeys(const ProfileFile &Settings);

    QList<PackageProblem> Problems;

private:
    QString Relative(const QString &Path) const { return Path.startsWith(AppDir) ? Path.mid(AppDir.size()) : Path; }
    void Add(const QString &Path, const QString &Text) { Problems.append({Relative(Path), Text}); }
    // A missing file, or one found only by ignoring letter case; true when it
    // is there. NamedBy says which entry names the file, when one does.
    bool Present(const Located &File, const QString &WhenMissing, const QString &NamedBy = QString());
    // Keys of Section given more than once: the first is the one read.
    void Repeated(const ProfileFile &Settings, const QString &Section);
    bool DecodesAsPicture(const Located &File, QSize &Size);

    QString AppDir;
    const EngineProbe &Engine;
    QHash<QString, QString> Probed; // the engine's answer for each video file, asked once
};

bool Checker::Present(const Located &File, const QString &WhenMissing, const QString &NamedBy)
{
    if (!File.Exists) {
        Add(File.Path, WhenMissing);
        return false;
    }
    if (File.CaseOnly)
        Add(File.Path, NamedBy.isEmpty() ? tr("found only by ignoring letter case; give the file the name the "
                                              "package writes, or write its name, so that they match")
                                         : tr("found only by ignoring letter case (%1 names it); give the file the "
                                              "name the package writes, or write its name, so that they match")
                                               .arg(NamedBy));
    return true;
}

void Checker::Repeated(const ProfileFile &Settings, const QString &Section)
{
    QHash<QString, QString> First; // the first spelling of each name
    QSet<QString> Told;
    for (const QString &Key : Settings.ReadSection(Section)) {
        const QString Name = Key.toCaseFolded();
        if (!First.contains(Name)) {
            First.insert(Name, Key);
            continue;
        }
        if (Told.contains(Name))
            continue;
        Told.insert(Name);
        Add(Settings.FileName(), tr("[%1] %2 is given more than once; the player reads only the first, "
                                    "%2=%3; remove the others")
                                     .arg(Section, First[Name], Settings.ReadString(Section, Key, QString())));
    }
}

bool Checker::DecodesAsPicture(const Located &File, QSize &Size)
{
    const QImage Picture = DecodeAlphaPicture(File.Path);
    Size = Picture.size();
    if (Picture.isNull())
        Add(File.Path, tr("cannot be read as a picture; save it as PNG, JPEG or BMP"));
    return !Picture.isNull();
}

bool Checker::Settings(const QString &Expected, const QString &Found)
{
    QFile File(Found);
    if (!File.exists()) {
        Add(Expected, tr("the settings file is missing; create it with a [Video] section that names "
                         "the videos under Video/"));
        return false;
    }
    if (QFileInfo(Found).fileName() != QFileInfo(Expected).fileName()
        && QFileInfo(Found).fileName().compare(QFileInfo(Expected).fileName(), Qt::CaseInsensitive) == 0)
        Add(Found, tr("found only by ignoring letter case; name it %1").arg(Relative(Expected)));
    if (!File.open(QIODevice::ReadOnly)) {
        Add(Found, tr("cannot be read (%1); let every user read it").arg(File.errorString()));
        return false;
    }
    if (File.size() > ProfileFile::MaxFileSize) {
        Add(Found, tr("is larger than 64 MiB and reads as empty; a settings file is a few kilobytes"));
        return false;
    }
    const QByteArray Bytes = File.readAll();
    if (Bytes.startsWith("\xFE\xFF")) {
        Add(Found, tr("is in UTF-16 big-endian, which the player cannot read; save it as UTF-8"));
        return false;
    }
    if (!Bytes.startsWith("\xFF\xFE") && Bytes.contains('\0')) {
        Add(Found, tr("holds NUL bytes, as UTF-16 without a byte-order mark does; save it as UTF-8"));
        return false;
    }
    return true;
}

void Checker::Values(const ProfileFile &Settings)
{
    Repeated(Settings, QStringLiteral("Settings"));
    // A value that is not a number reads as the key's default.
    const struct
    {
        const char *Key;
        const char *Default;
        const char *Advice;
    } Numbers[] = {
        {"AutoPlay", QT_TR_NOOP("0 (no)"), QT_TR_NOOP("write 1 for yes or 0 for no")},
        {"FullScreenEnabled", QT_TR_NOOP("1 (yes)"), QT_TR_NOOP("write 1 for yes or 0 for no")},
        {"ShowFlyByHints", QT_TR_NOOP("1 (yes)"), QT_TR_NOOP("write 1 for yes or 0 for no")},
        {"ShowSplashSec", "5", QT_TR_NOOP("write the seconds as a whole number, 0 for no splash")},
        {"Captions", QT_TR_NOOP("1 when the package has caption files"), QT_TR_NOOP("write 1 for yes or 0 for no")},
        {"Remember", QT_TR_NOOP("0 (the player remembers nothing of the course)"),
         QT_TR_NOOP("write 1 for yes or 0 for no")},
    };
    const QString Section = QStringLiteral("Settings");
    const QString Absent = QStringLiteral("\x01");
    for (const auto &Number : Numbers) {
        const QString Value = Settings.ReadString(Section, QLatin1String(Number.Key), Absent);
        int Read = 0;
        if (Value != Absent && !ParseProfileInteger(Value, Read))
            Add(Settings.FileName(), tr("[Settings] %1=%2 is not a number, so the player takes %3; %4")
                                         .arg(QLatin1String(Number.Key), Value, tr(Number.Default), tr(Number.Advice)));
    }
    const QString WebSite = Settings.ReadString(Section, QStringLiteral("WebSite"), Absent);
    if (WebSite != Absent && WebSiteUrl(WebSite).isEmpty())
        Add(Settings.FileName(),
            tr("[Settings] WebSite=%1 is no web or mail address, so the web button does nothing; write "
               "an address such as https://example.org/")
                .arg(WebSite));
}

void Checker::Catalogue(const ProfileFile &Settings)
{
    const QStringList Ids = Settings.ReadSection(QStringLiteral("Video"));
    if (Ids.isEmpty())
        Add(Settings.FileName(), tr("[Video] names no video; list the videos as ID=file, the files "
                                    "under Video/"));
    Repeated(Settings, QStringLiteral("Video"));
    QSet<QString> Told;
    for (const QString &Id : Ids) {
        // A key given twice is one entry, told once above.
        if (Told.contains(Id.toCaseFolded()))
            continue;
        Told.insert(Id.toCaseFolded());
        const QString Value = Settings.ReadString(QStringLiteral("Video"), Id, QString());
        if (Value.isEmpty()) {
            Add(Settings.FileName(), tr("[Video] %1= names no file; write the file's name under Video/").arg(Id));
            continue;
        }
        const QString Written = Slashed(Value);
        if (Written.startsWith(u'/') || (Written.size() > 1 && Written[1] == u':'))
            Add(Settings.FileName(), tr("[Video] %1=%2 is written as a full path, but the player looks "
                                        "for it under Video/; write its name under Video/")
                                         .arg(Id, Value));
        else if (Written.split(u'/').contains(QStringLiteral("..")))
            Add(Settings.FileName(), tr("[Video] %1=%2 leaves Video/, so the package plays it only where "
                                        "that file happens to be; put the file under Video/")
                                         .arg(Id, Value));
        const Located File = Locate(AppDir + QStringLiteral("Video/"), Value);
        if (!Present(File,
                     tr("missing, though [Video] %1 names it; put the file there or correct the "
                        "entry")
                         .arg(Id),
                     tr("[Video] %1").arg(Id)))
            continue;
        if (!Engine.ProblemWith)
            continue;
        if (!Probed.contains(File.Path)) {
            const QString Problem = Engine.ProblemWith(File.Path);
            Probed.insert(File.Path, Problem);
            if (!Problem.isEmpty())
                Add(File.Path, tr("%1; convert it, for example to H.264 video in an MP4 file").arg(Problem));
        }
    }
}

void Checker::Skin()
{
    const QString Pics = AppDir + QStringLiteral("Data/pics/");
    for (const SkinPictureUse &Use : SkinPictureUses()) {
        const Located File = Locate(Pics, Use.FileName);
        QSize Size;
        if (!Present(File, tr("missing, so %1 is drawn empty (the player says so when it starts, and "
                              "works on without it); add the picture")
                               .arg(Use.Control))
            || !DecodesAsPicture(File, Size))
            continue;
        const bool Knob = Use.Control == QLatin1String("VolSliderPanel");
        if (Use.FileName == QLatin1String("Back.png") && Size.height() < Use.Shown.height())
            Add(File.Path, tr("is %1 pixels high; the panel is %2, and the rest of it shows black")
                               .arg(Size.height())
                               .arg(Use.Shown.height()));
        else if (Knob && Size.width() >= 147)
            Add(File.Path, tr("is %1 pixels wide, as wide as the 147-pixel slider, so the knob cannot "
                              "move; make it narrower")
                               .arg(Size.width()));
        else if (!Knob && Use.Shown.width() > 0
                 && (Size.width() > Use.Shown.width() || Size.height() > Use.Shown.height()))
            Add(File.Path, tr("is %1x%2, larger than the %3x%4 of %5, so it is cut; make it that size")
                               .arg(Size.width())
                               .arg(Size.height())
                               .arg(Use.Shown.width())
                               .arg(Use.Shown.height())
                               .arg(Use.Control));
    }
}

void Checker::SplashAndAbout(const ProfileFile &Settings)
{
    const QString Section = QStringLiteral("Settings");
    const QString Data = AppDir + QStringLiteral("Data/");
    int Seconds = 5;
    ParseProfileInteger(Settings.ReadString(Section, QStringLiteral("ShowSplashSec"), QStringLiteral("5")), Seconds);
    if (Seconds != 0) {
        const Located Splash =
            Locate(Data, Settings.ReadString(Section, QStringLiteral("SplashImage"), QStringLiteral("Splash.bmp")));
        QSize Size;
        if (Present(Splash, tr("missing, so no splash shows; add it, or set ShowSplashSec=0")))
            DecodesAsPicture(Splash, Size);
    }
    const Located About =
        Locate(Data, Settings.ReadString(Section, QStringLiteral("AboutFile"), QStringLiteral("About.txt")));
    if (Present(About, tr("missing, so the About window shows nothing; add it, or name another file "
                          "in AboutFile")))
        if (QFileInfo(About.Path).size() > AboutDocumentMaxBytes)
            Add(About.Path, tr("is larger than 16 MiB, so the About window shows nothing"));
}

void Checker::UnknownKeys(const ProfileFile &Settings)
{
    const QStringList Controls = TMainForm::ControlNames();
    const struct
    {
        QString Section;
        const QStringList &Known;
        const char *Problem; // %1 the key, %2 the nearest known one
    } Sections[] = {
        {QStringLiteral("Settings"), SettingsKeys(),
         QT_TR_NOOP("[Settings] %1= is no setting the player reads, so it has no effect; the nearest setting is %2")},
        {QStringLiteral("Hints"), Controls,
         QT_TR_NOOP("[Hints] %1= names no control, so its hint shows nowhere; the nearest control is %2")},
    };
    for (const auto &Section : Sections) {
        QSet<QString> Told;
        for (const QString &Key : Settings.ReadSection(Section.Section)) {
            const bool Known = std::any_of(Section.Known.cbegin(), Section.Known.cend(), [&](const QString &Name) {
                return Name.compare(Key, Qt::CaseInsensitive) == 0;
            });
            if (Known || (Section.Section == u"Hints" && IsTagHintKey(Key)) || Told.contains(Key.toCaseFolded()))
                continue;
            Told.insert(Key.toCaseFolded());
            Add(Settings.FileName(), tr(Section.Problem).arg(Key, NearestKey(Key, Section.Known)));
        }
    }
}

void Checker::EngineDecoders()
{
    const QString EngineName = tr("video engine");
    if (!Engine.Error.isEmpty()) {
        Problems.append({EngineName, tr("%1; no video can be checked or played").arg(Engine.Error)});
        return;
    }
    if (Engine.HasVideoDecoder && !Engine.HasVideoDecoder(QStringLiteral("tscc")))
        Problems.append({EngineName, tr("has no decoder for the screen-capture codec (tscc), so screen "
                                        "recordings will not play; install an FFmpeg that has one")});
}

void Checker::Learning(const ProfileFile &Settings)
{
    const QString Absent = QStringLiteral("\x01");
    const QString SpeedText = Settings.ReadString(QStringLiteral("Settings"), QStringLiteral("Speeds"), Absent);
    if (SpeedText != Absent) {
        for (const QString &Item : Speeds::Parse(SpeedText).Rejected)
            Add(Settings.FileName(), tr("[Settings] Speeds= lists %1, which is no speed from %2 to %3, "
                                        "so the player leaves it out; write speeds such as 0.75, 1.5")
                                         .arg(Item)
                                         .arg(Speeds::Slowest)
                                         .arg(Speeds::Fastest));
    }
    // The videos of the catalogue by folder: a caption file in one of those
    // folders shows with the video whose name it has, and with no other.
    const QStringList Ids = Settings.ReadSection(QStringLiteral("Video"));
    // Without a catalogue no caption can belong anywhere; that is told once.
    if (Ids.isEmpty())
        return;
    QHash<QString, QStringList> VideosIn;
    VideosIn.insert(AppDir + QStringLiteral("Video"), {});
    for (const QString &Id : Ids) {
        const Located File =
            Locate(AppDir + QStringLiteral("Video/"), Settings.ReadString(QStringLiteral("Video"), Id, QString()));
        // A missing video is a problem of its own: its captions still belong to it.
        VideosIn[QFileInfo(File.Path).path()] << QFileInfo(File.Path).fileName();
    }
    for (auto Folder = VideosIn.cbegin(); Folder != VideosIn.cend(); ++Folder) {
        for (const QString &Name : QDir(Folder.key()).entryList(QDir::Files, QDir::Name)) {
            if (!IsCaptionFileName(Name))
                continue;
            const QString Path = Folder.key() + u'/' + Name;
            const bool Belongs = std::any_of(Folder.value().cbegin(), Folder.value().cend(),
                                             [&](const QString &Video) { return CaptionBelongsTo(Name, Video); });
            if (!Belongs)
                Add(Path, tr("has the name of no video of the catalogue, so it never shows; name it as "
                             "its video, as lesson.srt or lesson.en.srt for lesson.mp4"));
            else if (const QString Problem = CaptionFileProblem(Path); !Problem.isEmpty())
                Add(Path, tr("does not read as captions (%1); save it again from the captioning program").arg(Problem));
        }
    }
}

} // namespace

namespace {

// What stands in the way of checking AppDir at all; empty when nothing does.
QString FolderProblemText(const QString &AppDir, const QString &ExeFileName)
{
    const QFileInfo Folder(AppDir);
    if (!Folder.exists())
        return QCoreApplication::translate("PackageCheck", "there is no such folder");
    if (!Folder.isDir())
        return QCoreApplication::translate("PackageCheck",
                                           "is not a folder; name the folder that holds Data/ and Video/");
    const bool HasSettings = QFileInfo(SettingsFileName(AppDir, ExeFileName)).exists();
    if (!HasSettings && !QFileInfo(AppDir + QStringLiteral("Data")).isDir()
        && !QFileInfo(AppDir + QStringLiteral("Video")).isDir())
        return QCoreApplication::translate(
            "PackageCheck", "is not a package: it has neither Data/ nor Video/; name the folder that holds them");
    return {};
}

} // namespace

QString PackageFolderProblem(const QString &AppDir, const QString &ExeFileName)
{
    const QString Text = FolderProblemText(AppDir, ExeFileName);
    return Text.isEmpty() ? Text : ProblemLine({AppDir, Text});
}

QList<PackageProblem> CheckPackage(const QString &AppDir, const QString &ExeFileName, const EngineProbe &Engine)
{
    if (const QString Problem = FolderProblemText(AppDir, ExeFileName); !Problem.isEmpty())
        return {{AppDir, Problem}};
    Checker Check(AppDir, Engine);
    QString Name = FileNamePart(ExeFileName);
    if (const qsizetype Dot = Name.lastIndexOf(u'.'); Dot >= 0)
        Name.truncate(Dot);
    // The program's own settings file, or the shared one a renamed program falls back to.
    const QString Own = Name + QStringLiteral(".ini");
    const QString Found = SettingsFileName(AppDir, ExeFileName);
    const bool IsOwn = QFileInfo(Found).fileName().compare(Own, Qt::CaseInsensitive) == 0;
    const QString Expected = AppDir + QStringLiteral("Data/") + (IsOwn ? Own : QStringLiteral("tovi.ini"));
    // What follows from settings that cannot be read (no videos, default files)
    // would only repeat that one problem.
    if (Check.Settings(Expected, Found)) {
        const ProfileFile Settings(Found);
        Check.Values(Settings);
        Check.Catalogue(Settings);
        Check.SplashAndAbout(Settings);
        Check.Learning(Settings);
        Check.UnknownKeys(Settings);
    }
    Check.Skin();
    Check.EngineDecoders();
    return Check.Problems;
}

QString ProblemLine(const PackageProblem &Problem)
{
    return Problem.File + QStringLiteral(": ") + Problem.Text;
}
