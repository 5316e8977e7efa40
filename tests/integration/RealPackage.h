#pragma once
// A package folder whose Video folder holds the generated test clips, and a main
// window on it with the real libmpv engine (software surface).

#include "media/mpv/MpvMediaControl.h"
#include "support/PackageFixture.h"
#include "support/QtPrinters.h"

#include <QList>
#include <QTemporaryDir>

#include <functional>

// The test clips made at build time.
QString TestClip(const QString &Name);

// Runs the event loop until Condition holds or TimeoutMs pass.
bool WaitUntil(const std::function<bool()> &Condition, int TimeoutMs = 20000);

// Records the play states a media control reports, in order.
struct StateLog
{
    explicit StateLog(MediaControl *Media);
    QList<PlayStates> States;
    bool Saw(PlayStates State) const { return States.contains(State); }
};

// While it lives, numbers are written the German way (a decimal comma), as on
// a desktop set up in German without our start-up's fix; libmpv refuses to start
// then. The locale is made for the test with localedef in a folder of its own.
class CommaDecimalLocale
{
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    bool Active() const { return Set; }

private:
    QTemporaryDir Folder;
    QByteArray Before;
    bool Set = false;
};

class RealPackage : public PackageFixture
{
public:
    RealPackage();
    // Copies the named test clips into Video/ and lists them in [Video] under IDs.
    void WriteCatalogueOf(const QList<QPair<QString, QString>> &IdsAndClips, const QByteArray &MoreSettings = {});
    std::unique_ptr<TMainForm> MakeRealForm(const QStringList &Parameters = {},
                                            SurfaceKind Kind = SurfaceKind::Software);

    MpvMediaControl *Engine = nullptr;
};
