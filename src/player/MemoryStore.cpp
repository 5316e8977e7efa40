/*
 * Keeps what is remembered of videos and courses, in memory and in a JSON file that several
 * players can share. Setting or forgetting changes Memory at once and notes the key; Save then
 * takes a lock, reads the file afresh, merges the noted changes into it, writes it and adopts the
 * result as Memory. Stamps from Now decide which player's value wins and which entries go when a
 * limit is passed. Load replaces Memory, so it belongs before the first change.
 */
#include "player/MemoryStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A file with another version reads as damaged and the next save replaces it, so raising this
// number drops what older files hold.
constexpr int FormatVersion = 1;
// A second player holds the lock only while it merges and writes.
constexpr int LockWaitMs = 2000;
// A file this large is no memory of ours.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
// Separates a course or a path from the ID or the size in a key; no path or
// ID read from a settings file holds it.
constexpr QChar KeySeparator = u'\n';

// Also false for a missing key, whose value is undefined, and for a number written as text.
bool IsPlace(const QJsonValue &Value)
{
    return Value.isDouble() && std::isfinite(Value.toDouble()) && Value.toDouble() >= 0;
}

QJsonObject VideoObject(const VideoMemory &Video)
{
    // JSON numbers are read as doubles; milliseconds since 1970 stay far below 2^53, so a stamp
    // survives the round trip exactly.
    return {{QStringLiteral("place"), Video.Place},
            {QStringLiteral("length"), Video.Length},
            {QStringLiteral("watched"), Video.Watched},
            {QStringLiteral("at"), double(Video.Stamp)}};
}

std::optional<VideoMemory> VideoOf(const QJsonObject &Object)
{
    const QJsonValue Place = Object.value(QStringLiteral("place"));
    const QJsonValue Length = Object.value(QStringLiteral("length"));
    if (!IsPlace(Place) || !IsPlace(Length))
        return std::nullopt;
    // A missing "watched" reads as false and a missing "at" as 0, which makes the entry the
    // oldest: it loses to any later stamp in Merge.
    return VideoMemory{Place.toDouble(), Length.toDouble(), Object.value(QStringLiteral("watched")).toBool(),
                       qint64(Object.value(QStringLiteral("at")).toDouble())};
}

QJsonObject CourseObject(const CourseMemory &Course)
{
    return {{QStringLiteral("speed"), Course.Speed},
            {QStringLiteral("captions"), Course.Captions},
            {QStringLiteral("language"), Course.CaptionLanguage},
            {QStringLiteral("transcript"), Course.Transcript},
            {QStringLiteral("at"), double(Course.Stamp)}};
}

std::optional<CourseMemory> CourseOf(const QJsonObject &Object)
{
    const QJsonValue Speed = Object.value(QStringLiteral("speed"));
    // Zero passes IsPlace but is no speed to play at, so it drops the entry too.
    if (!IsPlace(Speed) || Speed.toDouble() == 0)
        return std::nullopt;
    return CourseMemory{Speed.toDouble(), Object.value(QStringLiteral("captions")).toBool(),
                        Object.value(QStringLiteral("language")).toString(),
                        Object.value(QStringLiteral("transcript")).toBool(),
                        qint64(Object.value(QStringLiteral("at")).toDouble())};
}

// Keeps the Limit most recent entries of Map.
template <class Entry>
void KeepRecent(QHash<QString, Entry> &Map, int Limit)
{
    if (Map.size() <= Limit)
        return;
    QList<qint64> Stamps;
    for (const Entry &Value : Map)
        Stamps << Value.Stamp;
    // The newest stamp of those that go.
    qsizetype Over = Map.size() - Limit;
    // Puts the stamp of rank Over in its sorted place without sorting the rest. With stamps 50,
    // 10, 40, 20, 30 and a Limit of 3, Over is 2 and the stamp found is 20, so 10 and 20 go.
    std::nth_element(Stamps.begin(), Stamps.begin() + (Over - 1), Stamps.end());
    const qint64 Oldest = Stamps[Over - 1];
    // Ties at the border: the first ones met go, until the limit holds.
    for (auto At = Map.begin(); At != Map.end();) {
        if (Over > 0 && At->Stamp <= Oldest) {
            // erase gives the entry after the removed one, so the loop steps on by itself only
            // when it keeps an entry.
            At = Map.erase(At);
            --Over;
        } else {
            ++At;
        }
    }
}

} // namespace

MemoryStore::MemoryStore(QString StoreFolder) : Folder(std::move(StoreFolder))
{
    // Warn and Clock can be empty: Say and Now test them before calling.
    Warn = [](const QString &Line) {
        std::fputs((QStringLiteral("tovi: ") + Line + u'\n').toLocal8Bit().constData(), stderr);
    };
    Clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

QString MemoryStore::DefaultFolder()
{
    // A relative path is passed over, as the XDG base directory rules ask, and HOME is tried next.
    // With neither usable the answer is empty.
    const QString State = qEnvironmentVariable("XDG_STATE_HOME");
    if (!State.isEmpty() && QDir::isAbsolutePath(State))
        return QDir::cleanPath(State) + QStringLiteral("/tovi");
    const QString Home = qEnvironmentVariable("HOME");
    if (!Home.isEmpty() && QDir::isAbsolutePath(Home))
        return QDir::cleanPath(Home) + QStringLiteral("/.local/state/tovi");
    return {};
}

QString MemoryStore::FilePath() const
{
    return Folder + QStringLiteral("/memory.json");
}

// Only the ID is lowered, the course keeps its case: "Maths" and "Intro" give "Maths", the
// separator and "intro". ForgetCourse and Merge find a course's videos by the part up to and
// including the separator.
QString MemoryStore::VideoKey(const QString &Course, const QString &Id)
{
    // IDs match in any letter case, as in the catalogue.
    return Course + KeySeparator + Id.toLower();
}

// With the size in the key, a file replaced by one of another size under the same path does not
// inherit its memory.
QString MemoryStore::FileKey(const QString &Path, qint64 Size)
{
    return Path + KeySeparator + QString::number(Size);
}

void MemoryStore::Say(bool &Said, const QString &Line)
{
    // exchange sets the flag and gives its old value, so each flag lets one line through, and it
    // is used up even when Warn is empty.
    if (std::exchange(Said, true))
        return;
    if (Warn)
        Warn(Line);
}

// Two calls at clock 1000 give 1000 and 1001, and if the clock is then set back to 900 the next
// gives 1002.
qint64 MemoryStore::Now()
{
    // Strictly increasing within a run, so the most recent is always clear.
    LastStamp = std::max(LastStamp + 1, Clock ? Clock() : 0);
    return LastStamp;
}

// Nothing with Damaged left empty means that there is no file yet, which is no fault; nothing with
// a reason in Damaged means that the file is there but cannot be used. Load warns in the second
// case alone.
std::optional<MemoryStore::Contents> MemoryStore::ReadFile(QString &Damaged) const
{
    QFile File(FilePath());
    if (!File.exists())
        return std::nullopt;
    if (!File.open(QIODevice::ReadOnly)) {
        Damaged = File.errorString();
        return std::nullopt;
    }
    if (File.size() > MaxFileBytes) {
        Damaged = QCoreApplication::translate("MemoryStore", "it is too large");
        return std::nullopt;
    }
    QJsonParseError Error{};
    const QJsonDocument Document = QJsonDocument::fromJson(File.readAll(), &Error);
    const QJsonObject Root = Document.object();
    // A document that is valid JSON but no object, or has no version, ends here too; its version
    // reads as 0.
    if (Error.error != QJsonParseError::NoError || !Document.isObject()
        || Root.value(QStringLiteral("version")).toInt() != FormatVersion) {
        Damaged = Error.error != QJsonParseError::NoError
                      ? Error.errorString()
                      : QCoreApplication::translate("MemoryStore", "not a memory file");
        return std::nullopt;
    }
    Contents All;
    const QJsonObject Videos = Root.value(QStringLiteral("videos")).toObject();
    for (auto At = Videos.begin(); At != Videos.end(); ++At) {
        // A bad entry is left out by itself and the others are kept. A value that is no object
        // becomes an empty one, which VideoOf refuses for want of a place.
        if (const std::optional<VideoMemory> Video = VideoOf(At.value().toObject()))
            All.Videos.insert(At.key(), *Video);
    }
    const QJsonObject Courses = Root.value(QStringLiteral("courses")).toObject();
    for (auto At = Courses.begin(); At != Courses.end(); ++At) {
        if (const std::optional<CourseMemory> Course = CourseOf(At.value().toObject()))
            All.Courses.insert(At.key(), *Course);
    }
    return All;
}

bool MemoryStore::WriteFile(const Contents &All, QString &Why) const
{
    QJsonObject Videos;
    for (auto At = All.Videos.begin(); At != All.Videos.end(); ++At)
        Videos.insert(At.key(), VideoObject(At.value()));
    QJsonObject Courses;
    for (auto At = All.Courses.begin(); At != All.Courses.end(); ++At)
        Courses.insert(At.key(), CourseObject(At.value()));
    const QJsonObject Root{{QStringLiteral("version"), FormatVersion},
                           {QStringLiteral("videos"), Videos},
                           {QStringLiteral("courses"), Courses}};
    // A temporary file beside it, renamed over it once complete.
    QSaveFile File(FilePath());
    const QByteArray Bytes = QJsonDocument(Root).toJson(QJsonDocument::Compact);
    // Flushed here: Qt 6.4's commit renames the file over the old one even
    // when its own flush fails (a full disk), leaving a cut file behind.
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size() || !File.flush()) {
        Why = File.errorString();
        // After cancelWriting, commit discards the temporary file and leaves the old memory file
        // as it was.
        File.cancelWriting();
        File.commit();
        return false;
    }
    if (!File.commit()) {
        Why = File.errorString();
        return false;
    }
    return true;
}

void MemoryStore::Load()
{
    QString Damaged;
    if (std::optional<Contents> Read = ReadFile(Damaged)) {
        // Replaces the entries but not the noted changes, whose keys would then point at values
        // that are gone; hence Load before any change.
        Memory = std::move(*Read);
        // What this run writes is newer than anything written before it,
        // even by a run that wrote several values within a millisecond.
        for (const VideoMemory &Video : std::as_const(Memory.Videos))
            LastStamp = std::max(LastStamp, Video.Stamp);
        for (const CourseMemory &Course : std::as_const(Memory.Courses))
            LastStamp = std::max(LastStamp, Course.Stamp);
    } else if (!Damaged.isEmpty())
        Say(SaidRead,
            QCoreApplication::translate(
                "MemoryStore", "the memory in %1 cannot be read (%2); playing without it, and writing it afresh")
                .arg(FilePath(), Damaged));
}

std::optional<VideoMemory> MemoryStore::Video(const QString &Key) const
{
    const auto At = Memory.Videos.constFind(Key);
    return At == Memory.Videos.constEnd() ? std::nullopt : std::optional<VideoMemory>(*At);
}

std::optional<CourseMemory> MemoryStore::Course(const QString &Name) const
{
    const auto At = Memory.Courses.constFind(Name);
    return At == Memory.Courses.constEnd() ? std::nullopt : std::optional<CourseMemory>(*At);
}

void MemoryStore::SetVideo(const QString &Key, VideoMemory Video)
{
    // Replaces whatever stamp the caller passed. As the newest stamp it also keeps this entry from
    // being the one that KeepRecent removes.
    Video.Stamp = Now();
    Memory.Videos.insert(Key, Video);
    Dirty.insert(Key);
    KeepRecent(Memory.Videos, MaxVideos);
}

void MemoryStore::SetCourse(const QString &Name, CourseMemory Choices)
{
    Choices.Stamp = Now();
    Memory.Courses.insert(Name, Choices);
    DirtyCourses.insert(Name);
    KeepRecent(Memory.Courses, MaxCourses);
}

void MemoryStore::ForgetCourse(const QString &Name)
{
    // The separator ends the prefix, so forgetting "Maths" leaves the videos of "Maths 2" alone.
    const QString Prefix = Name + KeySeparator;
    for (auto At = Memory.Videos.begin(); At != Memory.Videos.end();) {
        if (At.key().startsWith(Prefix)) {
            // The key is needed before erase ends the iterator. Left in Dirty, it would make Merge
            // write an empty value for a forgotten video.
            Dirty.remove(At.key());
            At = Memory.Videos.erase(At);
        } else {
            ++At;
        }
    }
    Memory.Courses.remove(Name);
    DirtyCourses.remove(Name);
    // Removing it from Memory is not enough, as the file still holds it. The time noted lets Merge
    // remove what was written up to now and keep what another player writes later.
    ForgottenCourses.insert(Name, Now());
}

void MemoryStore::ForgetVideo(const QString &Key)
{
    Memory.Videos.remove(Key);
    Dirty.remove(Key);
    Forgotten.insert(Key, Now());
}

// Changes Disk in place: first what was forgotten goes, then what was set comes in. The order
// matters for a video forgotten and then set again, which is in both Forgotten and Dirty: its old
// value is removed and its new one inserted.
void MemoryStore::Merge(Contents &Disk) const
{
    // What was forgotten here goes, unless another player wrote it since.
    for (auto At = ForgottenCourses.begin(); At != ForgottenCourses.end(); ++At) {
        const QString Prefix = At.key() + KeySeparator;
        // For a course forgotten at 500, a video stamped 400 goes and one stamped 600 stays.
        Disk.Videos.removeIf(
            [&](const auto &Entry) { return Entry.key().startsWith(Prefix) && Entry.value().Stamp <= At.value(); });
        // For a course that the file lacks, value gives a default one, and remove then does
        // nothing.
        if (Disk.Courses.value(At.key()).Stamp <= At.value())
            Disk.Courses.remove(At.key());
    }
    for (auto At = Forgotten.begin(); At != Forgotten.end(); ++At) {
        if (Disk.Videos.contains(At.key()) && Disk.Videos.value(At.key()).Stamp <= At.value())
            Disk.Videos.remove(At.key());
    }
    // The newer value of a video both players wrote wins.
    for (const QString &Key : Dirty) {
        const VideoMemory Mine = Memory.Videos.value(Key);
        // On equal stamps the file's value stays.
        if (!Disk.Videos.contains(Key) || Disk.Videos.value(Key).Stamp < Mine.Stamp)
            Disk.Videos.insert(Key, Mine);
    }
    for (const QString &Name : DirtyCourses) {
        const CourseMemory Mine = Memory.Courses.value(Name);
        if (!Disk.Courses.contains(Name) || Disk.Courses.value(Name).Stamp < Mine.Stamp)
            Disk.Courses.insert(Name, Mine);
    }
    // Each player keeps within the limits, but the two sets together can exceed them.
    KeepRecent(Disk.Videos, MaxVideos);
    KeepRecent(Disk.Courses, MaxCourses);
}

bool MemoryStore::Save()
{
    // After a failed write, later saves give up at once instead of trying the disk again.
    if (Broken)
        return false;
    if (!Unsaved())
        return true;
    QString Why;
    if (QDir().mkpath(Folder)) {
        // Held from the reading to the end of the writing, so that two players cannot both read
        // the old file and one overwrite the other's changes. It is released when Lock goes out of
        // scope.
        QLockFile Lock(Folder + QStringLiteral("/memory.lock"));
        // A player that holds the lock for long is stuck: the changes wait
        // for the next save.
        if (!Lock.tryLock(LockWaitMs) && Lock.error() == QLockFile::LockFailedError)
            return false;
        if (Lock.isLocked()) {
            // A damaged file was said when it was loaded; it is replaced.
            QString Damaged;
            // Read again because another player may have saved since Load. A missing or damaged
            // file gives empty contents, into which just this run's noted changes are merged.
            Contents All = ReadFile(Damaged).value_or(Contents{});
            Merge(All);
            if (WriteFile(All, Why)) {
                // Brings in what other players wrote. The notes are cleared only now that the file
                // holds them; after a failure they stay.
                Memory = std::move(All);
                Dirty.clear();
                DirtyCourses.clear();
                Forgotten.clear();
                ForgottenCourses.clear();
                return true;
            }
        } else {
            Why = QCoreApplication::translate("MemoryStore", "its lock cannot be made");
        }
    } else {
        Why = QCoreApplication::translate("MemoryStore", "the folder cannot be made");
    }
    // Reached when the folder, the lock file or the write failed, but not when another player
    // holds the lock: that case returned above and leaves the next save free to try.
    Broken = true;
    Say(SaidWrite, QCoreApplication::translate("MemoryStore",
                                               "the memory in %1 cannot be written (%2); playing on without saving it")
                       .arg(FilePath(), Why));
    return false;
}
