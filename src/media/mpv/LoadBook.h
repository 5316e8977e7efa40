#pragma once
// LoadBook: which of mpv's loads is the one that should play, and what mpv's
// replies and file events mean for it. It knows nothing of libmpv itself:
// MpvMediaControl tells it what it sent and what mpv said, and acts on the
// answers.
//
// mpv tells files apart by their playlist entry: the reply to a loadfile names
// the entry, and start-file and end-file carry it. One loadfile does not always
// give one start (a newer loadfile or a stop that reaches mpv first cancels
// it), so loads are matched by id, never counted.

#include <QString>

#include <cstdint>
#include <optional>

class LoadBook
{
public:
    // What an event of mpv means for the player.
    enum class News
    {
        None,          // nothing the player hears of
        WantedLoaded,  // the wanted file is open
        WantedEnded,   // the wanted file ended (its reason with it); nothing is wanted any more
        WantedFailed,  // mpv refused the wanted load; nothing is wanted any more
        PreparedEnded, // the prepared file could not be opened, or ended; it is forgotten
    };
    struct Answer
    {
        News What = News::None;
        int EndReason = 0; // mpv's reason, with WantedEnded
        bool operator==(const Answer &) const = default;
    };

    // A file opened paused ahead of its opening: mpv's load of it is not the
    // wanted one until an opening of the same file adopts it.
    struct Preparation
    {
        QString File; // absolute
        double Start = 0;
        double Stop = 0;
        uint64_t Load = 0;  // serial of its loadfile; 0 until sent
        int64_t Entry = -1; // its playlist entry, once the reply has come
        double Duration = 0;
        bool Opens(const QString &Other, double OtherStart, double OtherStop) const
        {
            return File == Other && Start == OtherStart && Stop == OtherStop;
        }
    };

    // What the control sent: a loadfile's serial, its reply id.
    uint64_t NextLoad();
    // The load Serial is the one that should play from now on.
    void Want(uint64_t Serial);
    // Nothing should play (a stop, an end): whatever mpv still says of the
    // loads so far is no news.
    void WantNothing();
    // Whether any load should play, and whether any was ever sent.
    bool Wanting() const { return WantedLoad != 0; }
    bool SentAny() const { return LastLoad != 0; }

    // The preparation, made and dropped by the control.
    std::optional<Preparation> Prepared;
    // The prepared load becomes the wanted one, from where it stands; false
    // when there is none for File, Start and Stop that was sent.
    bool Adopt(const QString &File, double Start, double Stop);

    // mpv's events.
    Answer OnReply(uint64_t Serial, bool Failed, int64_t Entry);
    void OnStart(int64_t Entry) { StartedEntry = Entry; }
    Answer OnLoaded();
    Answer OnEnd(int64_t Entry, int Reason);

    // Whether the wanted file is open in mpv, and the prepared one.
    bool FileLoaded() const { return WantedEntry >= 0 && LoadedEntry == WantedEntry; }
    bool PreparedLoaded() const { return Prepared && Prepared->Entry >= 0 && LoadedEntry == Prepared->Entry; }
    // Whether what mpv reports now (a property's value) is of the wanted
    // file, or of the prepared one.
    bool ReportsWanted() const { return FileLoaded() && StartedEntry == WantedEntry; }
    bool ReportsPrepared() const { return PreparedLoaded() && StartedEntry == Prepared->Entry; }

private:
    Answer WantedEnd(int Reason);

    uint64_t LastLoad = 0;      // serial of the last loadfile sent
    uint64_t WantedLoad = 0;    // the load that should play; 0 when none
    int64_t WantedEntry = -1;   // its playlist entry, once the reply has come
    int64_t StartedEntry = -1;  // the entry mpv started last
    int64_t LoadedEntry = -1;   // the entry whose file is loaded, until it ends
    int64_t EarlyEndEntry = -1; // an end that came before the reply naming its entry
    int EarlyEndReason = 0;
};
