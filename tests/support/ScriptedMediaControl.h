#pragma once
// ScriptedMediaControl: a media control for logic tests. It records every call,
// answers reads from values the test sets, and reports play states only when the
// test says so.

#include "MediaControl.h"
#include "QtPrinters.h"

#include <QStringList>
#include <QWidget>

class ScriptedMediaControl final : public MediaControl
{
    Q_OBJECT
public:
    explicit ScriptedMediaControl(QObject *Parent = nullptr);
    ~ScriptedMediaControl() override;

    // Test side.
    QStringList Calls;                 // "setURL <path>", "play", "setCurrentPosition 30", ...
    QStringList *Journal = nullptr;    // also gets every call, and outlives the control
    int State = PlayStates::Undefined; // what playState() reads
    double PositionValue = 0;
    double DurationValue = 0;
    bool HasItemValue = true;
    int VolumeValue = 50;
    bool MuteValue = false;
    bool FullScreenValue = false;
    HResult ReadResult = HResults::Ok; // the result code of every checked read
    bool HasDecoderValue = true;       // what HasVideoDecoder() answers, for any codec
    // Sets the state and reports it now, as the engine's event would.
    void EmitPlayState(int NewState);
    // Calls since the last TakeCalls(), and forgets them.
    QStringList TakeCalls();

    QWidget *VideoWidget() override { return Video; }
    void setURL(const QString &Path) override;
    QString URL() const override { return Url; }
    void setCurrentPosition(double Seconds) override;
    HResult currentPosition(double &Seconds) override;
    void play() override;
    void pause() override;
    void stop() override;
    HResult playState(int &Value) override;
    HResult currentItem(bool &HasItem) override;
    HResult duration(double &Seconds) override;
    void setVolume(int Value) override;
    HResult volume(int &Value) override;
    void setMute(bool Muted) override;
    void setFullScreen(bool On) override;
    HResult fullScreen(bool &On) override;
    void RecreateWindow() override;
    bool HasVideoDecoder(const QString &Codec) const override;

private:
    void Record(const QString &Call);

    QString Url;
    QWidget *Video;
};
