#pragma once
// EndAction: what follows a video that played to its end by itself, decided
// once when the engine reports the end.

enum class EndAction
{
    Advance,          // the catalogue's next video opens
    RepeatClip,       // clip mode: the clip plays again
    Stop,             // nothing follows: playback stays stopped
    ReportUnreachable // clip mode: the video ends before its clip starts; said once, nothing follows
};

// ClipMode: one video plays, limited to its clip. ReachedClip: the video was
// seen to be longer than the clip's start. HasNext: the catalogue has an entry
// after the video, which in clip mode stands for the clip again.
EndAction ActionAtEnd(bool ClipMode, bool ReachedClip, bool HasNext);

// Whether a video opens after the end: playback moves on rather than stops.
constexpr bool MovesOn(EndAction Action)
{
    return Action == EndAction::Advance || Action == EndAction::RepeatClip;
}
