// The engine's promises, kept by the scripted engine that the player's and the
// window's tests run on. Its driver reports what a real engine would report.

#include "support/EngineContract.h"
#include "support/ScriptedMediaControl.h"

// Not in an anonymous namespace: the tests are named after it.
class ScriptedDriver
{
public:
    MediaControl &Media() { return Engine; }
    void Open(const QString &Clip)
    {
        Engine.setURL(Clip);
        Engine.play();
        Engine.QueuePlayState(PlayStates::Transitioning);
        Engine.QueuePlayState(PlayStates::Playing);
        Engine.SetPosition(0);
        Engine.SetDuration(30);
        // The caption files given for the opening, offered once it has loaded,
        // or the clip's own track.
        QList<MediaTrack> Offered;
        for (const QString &File : Engine.CaptionFilesWritten) {
            Offered << MediaTrack{int(Offered.size()) + 1, File.section(u'/', -1), QString(), false};
            Offered.last().ExternalFile = File;
        }
        if (Clip == CaptionedClip()) {
            Offered << MediaTrack{1, QString(), QStringLiteral("en"), false};
            Offered.last().StreamIndex = 2;
            Engine.SetCaptionStream(
                Clip, 2,
                {{0.48, 2, "The red part"}, {12.44, 14, "Now {\\i1}green{\\i0}?"}, {23.2, 25, "And blue at last"}});
        }
        Engine.SetTracks(TrackKind::Caption, Offered);
    }
    bool WaitUntil(const std::function<bool()> &Condition) { return QTest::qWaitFor(Condition, 5000); }
    void Pause()
    {
        Engine.pause();
        Engine.QueuePlayState(PlayStates::Paused);
    }
    void Resume()
    {
        Engine.play();
        Engine.QueuePlayState(PlayStates::Playing);
    }
    void EndAtStopPosition() { Engine.ReachStopPosition(); }
    QString LongClip() const { return QStringLiteral("/videos/long.mp4"); }
    QString OtherClip() const { return QStringLiteral("/videos/other.mp4"); }
    QString ShortClip() const { return QStringLiteral("/videos/short.mp4"); }
    QString CaptionFile() const { return QStringLiteral("/videos/lesson.srt"); }
    QString CaptionedClip() const { return QStringLiteral("/videos/captioned.mp4"); }

private:
    ScriptedMediaControl Engine;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Scripted, EngineContract, ScriptedDriver);
