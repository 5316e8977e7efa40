#pragma once
// MemoryStore: what the player remembers of the videos it played, between
// runs: for each video the place it was left at, its length and whether it
// was watched; for each course the speed and the captions chosen. One small
// JSON file in the user's state folder ($XDG_STATE_HOME/tovi/memory.json).
//
// Saving merges with the file as it is on disk, under a lock, and replaces it
// atomically: a second player saving at the same time loses nothing but the
// older value of a video both wrote. The file keeps the most recent MaxVideos
// videos. Whatever goes wrong with the file (unreadable, damaged, a folder that
// cannot be made or written, a full disk) is said once, in one line through
// Warn, and the memory goes on in this run without it: nothing here throws.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct VideoMemory
{
    double Place = 0;  // seconds into the video where it was left
    double Length = 0; // the video's length then; 0 when not known
    bool Watched = false;
    qint64 Stamp = 0; // when it was written, in milliseconds since the epoch

    bool operator==(const VideoMemory &) const = default;
};

struct CourseMemory
{
    double Speed = 1;
    bool Captions = false;
    QString CaptionLanguage; // of the caption track chosen; empty when none was named
    bool Transcript = false; // whether the transcript shows beside the video
    qint64 Stamp = 0;

    bool operator==(const CourseMemory &) const = default;
};

class MemoryStore
{
public:
    static constexpr int MaxVideos = 1000;
    static constexpr int MaxCourses = 200;

    // Folder is the store's own folder, made when the first save needs it.
    explicit MemoryStore(QString Folder);

    // The folder the XDG base-directory rules give: $XDG_STATE_HOME/tovi when
    // that is an absolute path, else $HOME/.local/state/tovi; empty without either.
    static QString DefaultFolder();
    QString FilePath() const;

    // A course's video is known by its course (the package folder) and ID, a
    // file of the user's by its path and size.
    static QString VideoKey(const QString &Course, const QString &Id);
    static QString FileKey(const QString &Path, qint64 Size);

    // Reads the file: a missing one is an empty memory; one that cannot be
    // read or is damaged is said and taken as empty (and replaced at the next
    // save).
    void Load();
    std::optional<VideoMemory> Video(const QString &Key) const;
    std::optional<CourseMemory> Course(const QString &Course) const;
    // Notes a change for the next save, stamped now.
    void SetVideo(const QString &Key, VideoMemory Memory);
    void SetCourse(const QString &Course, CourseMemory Memory);
    // Forgets every video of Course and the course's choices, or one video.
    void ForgetCourse(const QString &Course);
    void ForgetVideo(const QString &Key);
    // Whether changes wait for a save.
    bool Unsaved() const
    {
        return !Dirty.isEmpty() || !DirtyCourses.isEmpty() || !Forgotten.isEmpty() || !ForgottenCourses.isEmpty();
    }
    // The number of videos remembered.
    int VideoCount() const { return int(Memory.Videos.size()); }
    // Merges the changes into the file on disk and replaces it; false when it
    // could not be written (said once: no more saves are tried in this run).
    bool Save();

    // Where the one line of a problem goes: standard error by default.
    std::function<void(const QString &Line)> Warn;
    // The time stamps come from here: the wall clock by default.
    std::function<qint64()> Clock;

private:
    struct Contents
    {
        QHash<QString, VideoMemory> Videos;
        QHash<QString, CourseMemory> Courses;
    };
    // The file's contents; nothing when it is missing. Damaged says why it
    // could not be read, when it could not.
    std::optional<Contents> ReadFile(QString &Damaged) const;
    bool WriteFile(const Contents &All, QString &Why) const;
    void Merge(Contents &Disk) const;
    // Says Line unless Said: one line for reading, one for writing.
    void Say(bool &Said, const QString &Line);
    qint64 Now();

    QString Folder;
    Contents Memory;
    QSet<QString> Dirty;        // video keys changed since the last save
    QSet<QString> DirtyCourses; // courses changed since the last save
    // Video keys, and courses (every video of them), forgotten since, with
    // when: what another player wrote later stays.
    QHash<QString, qint64> Forgotten;
    QHash<QString, qint64> ForgottenCourses;
    bool Broken = false; // a save failed: no more are tried
    bool SaidRead = false;
    bool SaidWrite = false;
    qint64 LastStamp = 0;
};
