// The engine's promises, kept by the libmpv engine on real clips.

#include "support/EngineContract.h"
#include "RealPackage.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// Not in an anonymous namespace: the tests are named after it.
class MpvDriver
{
public:
    MpvDriver() : Engine(SurfaceKind::Software), Video(Engine.VideoWidget())
    {
        Video->resize(320, 240);
        Video->show();
    }
    MediaControl &Media() { return Engine; }
    void Open(const QString &Clip)
    {
        Engine.setURL(Clip);
        Engine.play();
    }
    bool WaitUntil(const std::function<bool()> &Condition) { return ::WaitUntil(Condition); }
    void Pause() { Engine.pause(); }
    void Resume() { Engine.play(); }
    // mpv ends the file at the stop position by itself.
    void EndAtStopPosition() {}
    QString LongClip() const { return TestClip(QStringLiteral("long.mp4")); }
    QString OtherClip() const { return TestClip(QStringLiteral("green.mp4")); }
    QString ShortClip() const { return TestClip(QStringLiteral("red.mp4")); }
    QString CaptionedClip() const { return TestClip(QStringLiteral("colours-captions.mp4")); }
    QString CaptionFile()
    {
        const QString Path = Scratch.filePath(QStringLiteral("lesson.srt"));
        QFile File(Path);
        if (File.open(QIODevice::WriteOnly))
            File.write("1\n00:00:00,000 --> 00:00:30,000\nHello\n");
        return Path;
    }

private:
    QTemporaryDir Scratch;
    MpvMediaControl Engine;
    QWidget *Video; // the engine's own
};

INSTANTIATE_TYPED_TEST_SUITE_P(Mpv, EngineContract, MpvDriver);
