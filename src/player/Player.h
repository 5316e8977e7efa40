#pragma once
// Player: playback as the user and the desktop know it, without a window. It
// reads the package's catalogue and the command line, opens videos in the
// engine, follows the engine's play states (auto-play, auto-advance, the clip
// window), seeks with the seek that waits for the length, and keeps the volume,
// the mute and the wish for full screen. The window's buttons and keys, the
// desktop's media controls and links all drive it through the operations
// below; each change is told by Changed(), and Status() says what is now.
//
// Errors of an operation are exceptions (Application.h) for the caller's guard;
// the player's own timers run their handlers under the standard error report.

#include "media/MediaControl.h"
#include "player/Catalogue.h"
#include "player/ClipWindow.h"
#include "player/EndAction.h"
#include "player/PlayerStatus.h"
#include "player/Resume.h"
#include "player/TranscriptReader.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

class QTimer;
struct CommandLineWords;

class Player : public QObject
{
    Q_OBJECT
public:
    // The package and the words the player starts with.
    struct Package
    {
        QString AppDir;         // the package folder, with a trailing '/'
        QString ExeFileName;    // the program's file name, which names the settings file
        QStringList Parameters; // the command-line words, without the program path
        QStringList Files = {}; // files to play as they are, in place of the package's catalogue
        // The memory's folder (MemoryStore.h); empty: nothing is remembered.
        QString MemoryFolder = {};
    };

    // Engine is the caller's and must outlive the player's use of it (Close()).
    Player(Package Given, MediaControl *Engine, QObject *Parent = nullptr);
    ~Player() override;

    MediaControl *Engine() const { return WMP; }
    PlayerStatus Status() const;

    // Start-up and close: Player.cpp. Begin is the window's first showing:
    // auto-play starts, or the first video is named.
    void Begin();
    // Stops the engine and lets go of it; Closing() is told.
    void Close();

    // Settings and command line: PlayerSettings.cpp.
    QString SettingsFileName() const;
    void LoadSettings();
    QString VideoFileOf(const QString &Id) const;
    // A link handed over by a later start of the program: its command-line
    // words (video=, starttime=, endtime=, autoplay) take the place of the
    // start's, what plays stops, and the link's video opens as at start. One
    // that comes before Begin is taken as the start's own words.
    void OpenLink(const QStringList &Words);

    // Files from outside any package, played as they are: PlayerFiles.cpp.
    // Paths (absolute) take the catalogue's place and play from the first, with
    // no package's settings, caption or clip window; the last one's end stops.
    // A file that cannot be played is reported, and the next one opens. Files
    // that all lie in the package's own Video/ folder play as its videofile=
    // word makes them instead.
    void OpenFiles(const QStringList &Paths);
    bool PlaysFiles() const { return PlainFiles; }
    // Whether every one of Paths lies in the Video/ folder of the package in AppDir.
    static bool ArePackageVideos(const QString &AppDir, const QStringList &Paths);
    // The words that play Paths as the package's videos: videofile= and autoplay.
    static QStringList PackageVideoWords(const QStringList &Paths);
    // The name a video is shown by: its ID, or a file's name.
    QString VideoTitle(const QString &Id) const;
    // The window's title: the package's caption; with files, the current
    // file's name before the program's.
    QString WindowTitle() const;
    // The title and artist tags of the user's file open now; empty otherwise.
    MediaTags FileTags() const;

    // Catalogue and navigation: PlayerCatalogue.cpp.
    // StartOffset: seconds into the video (the clip); an opening at 0 may resume.
    void OpenVideo(QString Name, double StartOffset, bool IsId);
    // Opens the catalogue's entry at Index, as the video menu and the moves
    // through the catalogue do.
    void OpenEntry(int Index);
    void PlayNextVideo();
    void PlayPrevVideo();
    // Next and Previous as the buttons, the keys and the desktop ask: only
    // where the catalogue has one (never in clip mode).
    void Next();
    void Previous();
    // PlayTimer on, and what it will open prepared in the engine meanwhile.
    void StartPlayTimer();
    void PlayTimerTimer();
    int CatalogueIndexOf(const QString &Id) const { return VideoIds.IndexOf(Id); }
    // Next and Previous from the place of the current video (the first while
    // none is current).
    void UpdateButtonStates();

    // Playback and the clip window: PlayerPlayback.cpp.
    void WMPPlayStateChange(PlayStates NewState);
    void WMPStopPositionReached();
    // The Play button: resumes a paused video, else opens the current one
    // (the clip's in clip mode) from its start.
    void Play();
    // The Pause button: pauses, or resumes a paused video.
    void Pause();
    // The Stop button: stops, and no next video follows.
    void Stop();
    // Space: starts the video while stopped, else pauses or resumes.
    void TogglePlayback();
    // Resumes or starts playback, unless it plays already.
    void ResumePlayback();
    // Pauses playback, unless it is stopped or paused already.
    void PausePlayback();
    // One frame forward or back while paused; nothing otherwise.
    void StepFrame(bool Back);
    // Reads the engine (PollPlayback) and tells the change.
    void UpdateDisplay();
    void PollPlayback();
    void UpdateDisplayTimerTimer();
    // The engine's newest state, which a pause, a resume or an end asked for
    // or met just before may have changed without having been reported yet.
    PlayStates NewestPlayState() const;

    // Seeking: PlayerSeek.cpp.
    void SeekTo(double Fraction);
    // A press on the timeline at Fraction of its span: seeks, and while
    // stopped starts the video and holds the seek until its length is known.
    void TimelinePress(double Fraction);
    // The same press at Seconds into the video (into the clip in clip mode);
    // nothing while the span is unknown.
    void TimelinePressAt(double Seconds);
    // A hand dragging along the timeline, at Fraction of its span: each place
    // on the way shows quickly (the keyframe before it, where no clip window
    // could be left) and the timeline follows the hand; the release seeks to
    // its place exactly.
    void ScrubTo(double Fraction);
    void ScrubEnd(double Fraction);
    // Back to the start of the video (of the clip in clip mode) while one is open.
    void SeekToStart();
    // Another program's seek to Seconds into the video (into the clip): moves
    // an open video and never starts one. A video still opening takes the
    // place once its length is known; a stopped player holds nothing to move.
    void MoveTo(double Seconds);
    void PositionTimerTimer();

    // Volume, mute and full screen: PlayerVolume.cpp.
    float GetVolume();
    void SetVolume(float Fraction);
    // Moves the volume by Percent whole percent, within 0..100, and tells it
    // with a notice on the video.
    void StepVolume(int Percent);
    bool Muted() const { return Mute; }
    void ToggleMute();
    // Full screen on or off, where the settings allow it.
    void ToggleFullScreen(bool On);
    // Full screen on when it is off and off when it is on.
    void SwitchFullScreen();

    // The codec check and the web site: PlayerCodec.cpp.
    int CheckCodec();
    // The address the web button opens; empty when the settings give none
    // that may be opened.
    QUrl WebSiteAddress() const;

    // What the panel shows besides Status().
    const Catalogue &Videos() const { return VideoIds; }
    const ClipWindow &CurrentClip() const { return Clip; }
    QString CurrentVideoName() const { return VideoTitle(CurrentVideo); }
    QString CurrentVideoId() const { return CurrentVideo; }
    // The current video's place in the catalogue, -1 with none or outside it.
    int CurrentPlace() const { return CurrentVideo.isEmpty() ? -1 : CurrentEntry; }
    // The place that plays next: the first while nothing is current, even in
    // an empty catalogue (whose opening reports it); none after the last.
    std::optional<int> NextPlace() const { return CurrentVideo.isEmpty() ? 0 : VideoIds.NextAfter(CurrentEntry); }
    // The timeline's fill: a pending seek, else the position over the span.
    double TimelineFraction() const;
    double TimelineSpan() const { return Clip.Span(Duration); }
    double ShownPosition() const { return Position; }
    bool ShowsHints() const { return ShowFlyByHints; }
    bool AutoPlays() const { return AutoPlay; }

    // What is under way, for whoever waits on the player: Player.cpp.
    // What follows (the first video, when auto-play starts) opens in a moment.
    bool NextOnItsWay() const;
    // The display follows the engine by polling: the position can move by itself.
    bool PollsPlayback() const;
    // A seek asked before the video's length was known lands once it is.
    bool SeekWaitsForLength() const;
    // A step that waits so: the seconds into the span where it lands.
    std::optional<double> WaitingStep() const { return PendingStep; }
    // Seconds of the whole video as far as the engine has told: 0 until then, and once stopped.
    double KnownLength() const { return Duration; }
    // An end the engine reports now is the video's own, and what follows it follows.
    bool AutoAdvances() const { return AutoAdvance; }

    // The learner's controls, each told on the video with a short notice.
    // Seeking by steps, PlayerSeek.cpp: Seconds forward (back when below 0)
    // from where playback is, kept within the video (the clip in clip mode);
    // before the length is known, the seek waits for it as a press on the
    // timeline's does. Nothing while stopped.
    void SeekBy(double Seconds);
    // Speed, PlayerSpeed.cpp: one of the package's speeds (Speeds.h), held for
    // every video of the run and never saved. SetSpeed takes the allowed speed
    // nearest to Rate; StepSpeed moves through them.
    const QList<double> &AllowedSpeeds() const { return SpeedList; }
    double Speed() const { return Rate; }
    void SetSpeed(double Rate);
    void StepSpeed(int Steps);
    void ResetSpeed();
    // Captions and sound tracks, PlayerTracks.cpp: the current file's own and
    // the caption files beside it (Captions.h). Whether captions show is the
    // player's wish, kept from video to video; a track chosen by Id, 0 for none.
    QList<MediaTrack> CaptionTracks() const;
    QList<MediaTrack> AudioTracks() const;
    bool CaptionsWanted() const { return ShowCaptions; }
    void ToggleCaptions();
    void ChooseCaption(int Id);
    void ChooseAudio(int Id);
    // The next caption track (none after the last), the next sound track.
    void CycleCaptions();
    void CycleAudio();
    // Chapters, PlayerTracks.cpp: those of the current file inside the clip
    // window; going to one seeks as the timeline does.
    QList<MediaChapter> Chapters() const;
    void NextChapter();
    void PreviousChapter();
    void GoToChapter(int Index);
    // The transcript, PlayerTranscript.cpp: every caption of the track the
    // player shows (the one chosen, else the one C would show), read off the
    // GUI thread while someone wants it. A video ending keeps its lines until
    // another opens. Changes of the lines and their state are told by
    // TranscriptChanged(), the line playing with Changed().
    void WantTranscript(bool On);
    bool TranscriptWanted() const { return WantsTranscript; }
    TranscriptState TranscriptStatus() const { return Transcript->State(); }
    // Those inside the clip window, in order of their start; times are
    // seconds from the media start.
    const QList<CaptionCue> &TranscriptLines() const { return TranscriptCues; }
    // The line playing: the last to start at or before the place shown; -1
    // before the first.
    qsizetype TranscriptLineNow() const;
    // Goes to the start of a line exactly, as a press on the timeline there
    // (a stopped video opens and goes there once its length is known).
    void GoToTranscriptLine(qsizetype Index);

    // The memory of what was watched, PlayerMemory.cpp (MemoryStore.h): kept
    // for the user's own files, and for a course whose settings say
    // Remember=1; never without a memory folder (--no-remember). An opening
    // from the start resumes where the video was left (Resume.h).
    bool Remembers() const;
    // How far the learner got in the catalogue's video Id; nothing while
    // nothing is remembered.
    std::optional<Resume::Progress> ProgressOf(const QString &Id) const;
    // Forgets every video of the course that plays, or the file that plays.
    void ForgetCurrent();
    // A tovi: link to the current catalogue video at the current second;
    // empty for a file of the user's, or while no video is current.
    QString MomentLink() const;

    // The A-B loop, PlayerLoop.cpp: the first mark is the loop's start, the
    // second its end, and playback repeats between them as a clip window
    // does (the engine stops at the end, and the video opens again at the
    // start); the third mark clears it. Another video clears it too.
    void MarkLoop();
    // The loop in seconds into the timeline's span, once both ends are marked.
    std::optional<std::pair<double, double>> LoopSpan() const;
    // Goes to Seconds into the video (the clip) exactly; opens the current
    // video there when none is open. False, with nothing done, past its end.
    bool GoTo(double Seconds);

    // A look along the timeline, PlayerPreview.cpp: the place at Fraction of
    // the timeline's span, in the media's seconds and in the timeline's, and
    // the title of the chapter that holds it (empty when none does); none
    // while the span is unknown. In a clip window every look lies inside it.
    struct TimelineLook
    {
        QString File; // the file the place is in
        double Media = 0;
        double Shown = 0;
        QString Chapter;
    };
    std::optional<TimelineLook> LookAt(double Fraction) const;
    // Whether a picture of the media at Seconds may show: one inside the
    // clip window in clip mode, any other.
    bool ShowsMediaTime(double Seconds) const;

signals:
    // What Status() gives may have changed: after each poll, change of state,
    // opening and seek, and after a change of the volume, the mute or full
    // screen.
    void Changed();
    // Playback moved to another place in the video: a seek, not playing on.
    void Seeked();
    // The transcript's lines or their state changed.
    void TranscriptChanged();
    // The player has stopped the engine for good; the process ends next.
    void Closing();

private:
    // The name OpenVideo(Name, .., IsId) opens, written back, and its index in
    // the catalogue; then its file (an error for an ID the catalogue lacks).
    int NameToOpen(QString &Name, bool &IsId, int Entry = -1) const;
    void SetCurrent(const QString &Video, int Entry);
    void OpenAt(QString Name, double StartOffset, bool IsId, int Entry);
    QString FileToOpen(const QString &Name, bool IsId, int Index) const;
    void SetNextPrevEnabled(int Index);
    // Files in place of the catalogue (PlayerFiles.cpp).
    void TakeFiles(const QStringList &Paths);
    // Whether the current file can be handed to the engine; when it cannot,
    // says why and opens the next file.
    bool CanTryCurrentFile();
    // The current file cannot be played: says why, and opens the next file.
    void CurrentFileFailed(const QString &Why);
    QTimer *MakeTimer(const char *Name, int Interval, void (Player::*OnTimer)());

    Package Given;
    QPointer<MediaControl> WMP;
    QTimer *UpdateDisplayTimer = nullptr;
    QTimer *PlayTimer = nullptr;
    QTimer *PositionTimer = nullptr;

    // The settings.
    Catalogue VideoIds;
    bool AutoPlay = false;
    bool FullScreenEnabled = true;
    bool ShowFlyByHints = true;
    // The command line's video and clip window.
    ClipWindow Clip;
    // Files played as they are fill the catalogue, each named by its path.
    bool PlainFiles = false;

    // Whether Begin has run: the window has shown, and playing may start.
    bool Begun = false;

    // What plays.
    QString CurrentFile;
    QString CurrentVideo;
    int CurrentEntry = -1; // its place in the catalogue: a name may be listed twice
    PlayStates PlayState = PlayStates::Undefined;
    double Duration = 0;
    double Position = 0;
    bool Mute = false;
    // Set while a video plays and cleared by a stop: a stopped state with the
    // flag still set is the end of a video, and the next one follows.
    bool AutoAdvance = false;
    // What follows the video that ended, from its end until the engine
    // reports on the next one (or nothing follows).
    std::optional<EndAction> Ending;
    // Counts the openings handed to the engine.
    int Openings = 0;
    // In clip mode: whether the video opened last is known to reach into its
    // clip (it is longer than the clip's start).
    bool ReachedClip = false;
    // Whether Next and Previous lead somewhere from the place last opened.
    bool NextEnabled = false;
    bool PrevEnabled = false;

    // The seek that waits for the length: its fraction, and how often
    // PositionTimer has fired for it.
    double PendingSeek = 0;
    int PositionTimerTicks = 0;
    // Where a hand dragging along the timeline is, in seconds into the span,
    // while the engine shows a keyframe near it.
    std::optional<double> ScrubPlace;
    // The engine's news of the position or the length, read while the poll
    // sleeps.
    void EngineTimingChanged();

    // The learner's controls.
    // A seek by keys that waits for the length: seconds into the span.
    std::optional<double> PendingStep;
    QList<double> SpeedList{1.0};
    double Rate = 1;
    bool ShowCaptions = false;
    int ChosenCaption = 0;  // the caption track last chosen, shown again by C
    QString ChosenLanguage; // its language, chosen again in the next video
    // [Settings] Speeds= and Captions=, read with the other settings.
    void LoadLearnerSettings(const class ProfileFile &Settings);
    void TakeLearnerDefaults(const QStringList &Files);
    // Chooses captions as the wish says once the engine knows the tracks.
    void EngineTracksChanged();
    // The transcript (PlayerTranscript.cpp): whether it is wanted, its
    // reading, the lines of the file it was read for inside the clip window.
    bool WantsTranscript = false;
    TranscriptReader *Transcript = nullptr;
    QString TranscriptFile;
    QList<CaptionCue> TranscriptCues;
    // Reads the lines of the track shown, as they are wanted.
    void ReadTranscript();
    void TranscriptRead();
    void Notice(const QString &Text);

    // The memory (PlayerMemory.cpp). [Settings] Remember=1, read with the
    // learner's settings.
    bool RememberWanted = false;
    // Made when first needed, and only when the player remembers.
    mutable std::unique_ptr<MemoryStore> Memory;
    MemoryStore *Store() const;
    // The course: its package folder as the file system names it.
    QString CourseName() const;
    // The memory's key of a catalogue video by Id, or of a file by its path;
    // empty when nothing is remembered.
    QString MemoryKeyFor(const QString &Id, const QString &File) const;
    // The current video's key, set by each opening.
    QString CurrentKey;
    QElapsedTimer SinceRemembered;
    // Notes where the current video is (at its end, when Ended), and saves.
    void RememberPlace(bool Ended = false);
    void NotePlace(MemoryStore &Memory, bool Ended);
    void RememberWhilePlaying();
    void SaveMemory();
    // The speed and captions of the course, noted at each change; taken back
    // with the settings.
    void RememberCourse();
    void RecallCourse();
    // The place in the media where an opening of the video of Key at
    // StartOffset resumes; ResumedStart: where it starts, resumed (and said)
    // or not, in seconds into the clip.
    std::optional<double> PlaceToResume(const QString &Key, double StartOffset) const;
    double ResumedStart(double StartOffset);
    // Cleared while an opening must start where it is asked to.
    bool MayResume = true;

    // The A-B loop (PlayerLoop.cpp), in the media's seconds.
    std::optional<double> LoopStart;
    std::optional<double> LoopEnd;
    // Seconds into the media where playback is now.
    double MediaPosition() const;
    // Opens the current file again from Start, stopping at Stop.
    void OpenAgain(double Start, double Stop);
    // Clears the loop; with Reopen, a video held at the loop's end plays on.
    void ClearLoop(bool Reopen);
};
