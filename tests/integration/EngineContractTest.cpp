// The engine's promises, kept by the libmpv engine on real clips.

#include "support/EngineContract.h"
#include "RealPackage.h"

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

private:
    MpvMediaControl Engine;
    QWidget *Video; // the engine's own
};

INSTANTIATE_TYPED_TEST_SUITE_P(Mpv, EngineContract, MpvDriver);
