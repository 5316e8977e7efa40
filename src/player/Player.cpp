// Player: construction, the timers, the start and the close, and the status.

#include "player/Player.h"

#include "player/Application.h"
#include "player/MemoryStore.h"
#include "player/StartupTrace.h"
#include "settings/Paths.h"

#include <QTimer>

Player::Player(Package Startup, MediaControl *Engine, QObject *Parent)
    : QObject(Parent), Given(std::move(Startup)), WMP(Engine)
{
    setObjectName(QStringLiteral("Player"));
    UpdateDisplayTimer = MakeTimer("UpdateDisplayTimer", 50, &Player::UpdateDisplayTimerTimer);
    PlayTimer = MakeTimer("PlayTimer", 100, &Player::PlayTimerTimer);
    PositionTimer = MakeTimer("PositionTimer", 10, &Player::PositionTimerTimer);
    PositionTimer->setTimerType(Qt::PreciseTimer);
    Transcript = new TranscriptReader({}, this);
    connect(Transcript, &TranscriptReader::Changed, this,
            [this] { Application::Guarded([this] { TranscriptRead(); }); });
    if (WMP) {
        connect(WMP, &MediaControl::playStateChange, this,
                [this](PlayStates State) { Application::Guarded([&] { WMPPlayStateChange(State); }); });
        connect(WMP, &MediaControl::stopPositionReached, this,
                [this] { Application::Guarded([this] { WMPStopPositionReached(); }); });
        connect(WMP, &MediaControl::tracksChanged, this,
                [this] { Application::Guarded([this] { EngineTracksChanged(); }); });
        connect(WMP, &MediaControl::timingChanged, this,
                [this] { Application::Guarded([this] { EngineTimingChanged(); }); });
    }
}

Player::~Player() = default;

QTimer *Player::MakeTimer(const char *Name, int Interval, void (Player::*OnTimer)())
{
    auto *Timer = new QTimer(this);
    Timer->setObjectName(QLatin1String(Name));
    Timer->setInterval(Interval);
    connect(Timer, &QTimer::timeout, this, [this, OnTimer] { Application::Guarded([&] { (this->*OnTimer)(); }); });
    return Timer;
}

void Player::Begin()
{
    StartupTrace::Mark("window-shown");
    Begun = true;
    SetCurrent({}, -1);
    if (AutoPlay)
        StartPlayTimer();
    else if (!VideoIds.isEmpty())
        SetCurrent(VideoIds.Ids.first(), 0);
    UpdateButtonStates();
    UpdateDisplay();
}

void Player::Close()
{
    // As a stop by the user: the engine's Stopped, reported inside stop(), is
    // no end of a video, and nothing opens on the way out.
    AutoAdvance = false;
    Ending.reset();
    PlayTimer->stop();
    RememberPlace();
    try {
        if (WMP)
            WMP->stop();
    } catch (...) {
        // Closing goes on whatever stopping the engine did.
    }
    UpdateDisplayTimer->stop();
    PositionTimer->stop();
    WMP = nullptr;
    ReadTranscript();
    emit Closing();
}

bool Player::NextOnItsWay() const
{
    return PlayTimer->isActive();
}

bool Player::PollsPlayback() const
{
    return UpdateDisplayTimer->isActive();
}

bool Player::SeekWaitsForLength() const
{
    return PositionTimer->isActive();
}

PlayerStatus Player::Status() const
{
    PlayerStatus Status;
    Status.PlayState = PlayState;
    Status.Title = Application::Title();
    Status.Video = CurrentVideo;
    // Until the clip first opens, the panel names the catalogue's first video;
    // the desktop is told of the clip's, which Play opens.
    if (Clip.ClipMode && CurrentFile.isEmpty()) {
        const int Index = Clip.CmdLineIsId ? VideoIds.IndexOf(Clip.CmdLineVideo) : -1;
        Status.Video = Index >= 0         ? VideoIds.Ids[Index]
                       : Clip.CmdLineIsId ? Clip.CmdLineVideo
                                          : FileNamePart(Clip.CmdLineVideo);
    }
    Status.VideoIndex = Status.Video.isEmpty()         ? -1
                        : Status.Video == CurrentVideo ? CurrentPlace()
                                                       : VideoIds.IndexOf(Status.Video);
    Status.Video = VideoTitle(Status.Video);
    if (PlainFiles && !Status.Video.isEmpty()) {
        const MediaTags Tags = FileTags();
        Status.Video = Tags.Title.isEmpty() ? Status.Video : Tags.Title;
        Status.Artist = Tags.Artist;
    }
    Status.File = CurrentFile;
    // The stopped state leaves Position as it was; the timeline shows the start.
    Status.Position = IsOpen(PlayState) ? Position : 0;
    Status.Length = Clip.Length(Duration);
    Status.Muted = Mute;
    Status.CanPlay = !VideoIds.isEmpty();
    Status.CanGoNext = NextEnabled;
    Status.CanGoPrevious = PrevEnabled;
    Status.CanSeek = Clip.Span(Duration) > 0;
    Status.FullScreenEnabled = FullScreenEnabled;
    Status.MovingOn = Ending && MovesOn(*Ending);
    Status.Rate = Rate;
    Status.MinimumRate = SpeedList.first();
    Status.MaximumRate = SpeedList.last();
    // Read without CheckHResult, which may ask the user: the status is read
    // often and nobody is waiting for an answer box. The engine is gone once
    // the player has closed.
    if (WMP) {
        bool On = false;
        if (WMP->fullScreen(On) >= 0)
            Status.FullScreen = On;
        int Volume = 0;
        if (WMP->volume(Volume) >= 0)
            Status.Volume = Volume;
    }
    return Status;
}
