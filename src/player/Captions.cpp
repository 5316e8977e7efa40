/*
 * Matches caption files to videos by name, checks whether a file's content reads as captions, and
 * steps through and names tracks. CaptionBelongsTo holds the matching rule, and both folder
 * searches, CaptionFilesOf and AnyCaptionFile, ask it about the names they list.
 * CaptionFileProblem reads the bytes, cuts them into lines and hands these to AssProblem or
 * TimedTextProblem, where an empty answer means that no problem was found. NextTrackId and
 * TrackName work on what they are given, and nothing is kept between calls but constants and
 * compiled patterns.
 */
#include "player/Captions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Lower case and without the dot, as IsCaptionFileName looks them up. A new suffix also needs its
// own branch further down: CaptionFileProblem checks all but "ass" as timed text, and CueTiming
// takes all but "vtt" for SubRip.
const QStringList CaptionSuffixes{QStringLiteral("srt"), QStringLiteral("vtt"), QStringLiteral("ass")};

// The name without its last extension.
QString Stem(const QString &Name)
{
    // A dot at the very start is no extension: ".srt" stays whole, while "lesson.de.srt" gives
    // "lesson.de".
    const qsizetype Dot = Name.lastIndexOf(u'.');
    return Dot > 0 ? Name.left(Dot) : Name;
}

// A language between the names: letters, digits and dashes ("de", "pt-BR").
bool IsLanguage(const QString &Text)
{
    // "zh-Hant-TW" passes; "forced" and "part2" do not, so such files are not taken for a
    // translation.
    static const QRegularExpression Language(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})*$"));
    return Language.match(Text).hasMatch();
}

// Caption files are small: a larger one is no caption file.
constexpr qint64 LargestCaptionFile = 16 * 1024 * 1024;

// Where each kind puts its timings.
const QRegularExpression &CueTiming(const QString &Suffix)
{
    // Hours are required, the fraction may follow a comma or a point, and text after the end time
    // is let through: "0:1:2,5 --> 0:1:4,0" passes.
    static const QRegularExpression Srt(
        QStringLiteral("^\\s*\\d+:\\d{1,2}:\\d{1,2}[,.]\\d{1,3}\\s*-->\\s*\\d+:\\d{1,2}:\\d{1,2}[,.]\\d{1,3}"));
    // Stricter than SubRip: blanks around the arrow, a point and three digits. Cue settings may
    // follow after a blank, as in "00:01.000 --> 00:04.000 align:start".
    static const QRegularExpression Vtt(
        QStringLiteral("^\\s*(\\d+:)?\\d{2}:\\d{2}\\.\\d{3}\\s+-->\\s+(\\d+:)?\\d{2}:\\d{2}\\.\\d{3}(\\s|$)"));
    return Suffix == QLatin1String("vtt") ? Vtt : Srt;
}

QString TimedTextProblem(const QStringList &Lines, const QString &Suffix)
{
    if (Suffix == QLatin1String("vtt") && !Lines.value(0).startsWith(QLatin1String("WEBVTT")))
        return QCoreApplication::translate("Captions", "does not begin with WEBVTT");
    int Cues = 0;
    for (qsizetype Index = 0; Index < Lines.size(); ++Index) {
        if (!Lines.at(Index).contains(QLatin1String("-->")))
            continue;
        // An arrow makes a line count as a timing wherever it stands, and the first that does not
        // match ends the check with its number, counted from 1.
        if (!CueTiming(Suffix).match(Lines.at(Index)).hasMatch())
            return QCoreApplication::translate("Captions", "line %1 is no timing of a caption (%2)")
                .arg(Index + 1)
                .arg(Lines.at(Index).trimmed());
        ++Cues;
    }
    return Cues == 0 ? QCoreApplication::translate("Captions", "holds no timed caption") : QString();
}

QString AssProblem(const QStringList &Lines)
{
    bool ScriptInfo = false;
    bool Events = false;
    bool Format = false;
    // Format counts once [Events] has been seen, because the styles section, which usually comes
    // earlier, has a Format line of its own.
    for (const QString &Line : Lines) {
        const QString Trimmed = Line.trimmed();
        if (Trimmed.compare(QLatin1String("[Script Info]"), Qt::CaseInsensitive) == 0)
            ScriptInfo = true;
        else if (Trimmed.compare(QLatin1String("[Events]"), Qt::CaseInsensitive) == 0)
            Events = true;
        else if (Events && Trimmed.startsWith(QLatin1String("Format:"), Qt::CaseInsensitive))
            Format = true;
    }
    if (!ScriptInfo)
        return QCoreApplication::translate("Captions", "has no [Script Info] section");
    if (!Events || !Format)
        return QCoreApplication::translate("Captions", "has no [Events] section with its Format line");
    return {};
}

} // namespace

bool IsCaptionFileName(const QString &Name)
{
    return CaptionSuffixes.contains(QFileInfo(Name).suffix().toLower());
}

bool CaptionBelongsTo(const QString &CaptionName, const QString &VideoName)
{
    // Without the second test "lesson.srt" would belong to "lesson.vtt", as their stems are equal.
    if (!IsCaptionFileName(CaptionName) || IsCaptionFileName(VideoName))
        return false;
    const QString Caption = Stem(CaptionName);
    const QString Video = Stem(VideoName);
    if (Caption.compare(Video, Qt::CaseInsensitive) == 0)
        return true;
    // The 1 is the dot, so at least one character must follow it. For "lesson.de" and "lesson", 9
    // > 7 holds and the text from 7 on is "de"; "lesson2" fails for want of the dot.
    return Caption.size() > Video.size() + 1 && Caption.startsWith(Video + u'.', Qt::CaseInsensitive)
           && IsLanguage(Caption.mid(Video.size() + 1));
}

QStringList CaptionFilesOf(const QString &VideoFile)
{
    const QFileInfo Video(VideoFile);
    QStringList Names;
    for (const QString &Name : Video.dir().entryList(QDir::Files | QDir::Readable)) {
        if (CaptionBelongsTo(Name, Video.fileName()))
            Names << Name;
    }
    const QString Plain = Stem(Video.fileName());
    // With "lesson.mp4", "lesson.vtt" comes before "lesson.de.srt" although "d" sorts before "v".
    // Two names with the plain stem, or two with a language, fall back to the order of their
    // names.
    std::sort(Names.begin(), Names.end(), [&](const QString &A, const QString &B) {
        const bool APlain = Stem(A).compare(Plain, Qt::CaseInsensitive) == 0;
        const bool BPlain = Stem(B).compare(Plain, Qt::CaseInsensitive) == 0;
        return APlain != BPlain ? APlain : A < B;
    });
    QStringList Files;
    for (const QString &Name : Names)
        Files << Video.dir().filePath(Name);
    return Files;
}

bool AnyCaptionFile(const QStringList &VideoFiles)
{
    // The key is the absolute folder, so relative and absolute paths into one folder share one
    // listing.
    QHash<QString, QStringList> VideosByFolder;
    for (const QString &File : VideoFiles) {
        const QFileInfo Video(File);
        VideosByFolder[Video.absolutePath()] << Video.fileName();
    }
    for (auto Folder = VideosByFolder.cbegin(); Folder != VideosByFolder.cend(); ++Folder) {
        for (const QString &Name : QDir(Folder.key()).entryList(QDir::Files | QDir::Readable)) {
            // Sorts out the other files before the inner loop, which runs over all videos of the
            // folder.
            if (!IsCaptionFileName(Name))
                continue;
            for (const QString &Video : Folder.value()) {
                if (CaptionBelongsTo(Name, Video))
                    return true;
            }
        }
    }
    return false;
}

QString CaptionFileProblem(const QString &Path)
{
    QFile File(Path);
    // Tested before the file is opened, so that an oversized one is not read into memory.
    if (File.size() > LargestCaptionFile)
        return QCoreApplication::translate("Captions", "is too large for a caption file");
    if (!File.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Captions", "cannot be read");
    // Timings and section names are ASCII in every encoding but UTF-16.
    QByteArray Bytes = File.readAll();
    if (Bytes.startsWith("\xFF\xFE") || Bytes.startsWith("\xFE\xFF"))
        return QCoreApplication::translate("Captions", "is UTF-16; save it as UTF-8");
    // The mark has to go, or the first line would not start with WEBVTT.
    if (Bytes.startsWith("\xEF\xBB\xBF"))
        Bytes.remove(0, 3);
    // Latin-1 turns each byte into one character, so no byte sequence can fail here. "\r\n" stands
    // first among the breaks: otherwise a Windows line end would count as two and the reported
    // line numbers would be wrong.
    const QStringList Lines = QString::fromLatin1(Bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    const QString Suffix = QFileInfo(Path).suffix().toLower();
    return Suffix == QLatin1String("ass") ? AssProblem(Lines) : TimedTextProblem(Lines, Suffix);
}

int NextTrackId(const QList<MediaTrack> &Tracks, bool WithNone)
{
    const auto Selected =
        std::find_if(Tracks.cbegin(), Tracks.cend(), [](const MediaTrack &Track) { return Track.Selected; });
    // With none selected the cycle starts at the first track; this is also the step that follows
    // the 0 given below.
    if (Selected == Tracks.cend())
        return Tracks.isEmpty() ? 0 : Tracks.first().Id;
    const auto Next = Selected + 1;
    if (Next != Tracks.cend())
        return Next->Id;
    // With tracks 1, 2 and 3 and the last selected, this gives 0 with WithNone, else 1.
    return WithNone ? 0 : Tracks.first().Id;
}

QString TrackName(const MediaTrack &Track, qsizetype Index)
{
    // A title and a language give both, as in "Commentary (en)".
    if (!Track.Title.isEmpty())
        return Track.Language.isEmpty() ? Track.Title : Track.Title + QStringLiteral(" (") + Track.Language + u')';
    return Track.Language.isEmpty() ? QCoreApplication::translate("Captions", "Track %1").arg(Index + 1)
                                    : Track.Language;
}
