#pragma once
// A package folder whose Video folder holds the generated test clips, and a main
// window on it with the real libmpv engine (software surface).

#include "MpvMediaControl.h"
#include "PackageFixture.h"
#include "QtPrinters.h"

#include <QList>

#include <functional>

// The test clips made at build time.
QString TestClip(const QString &Name);

// Runs the event loop until Condition holds or TimeoutMs pass.
bool WaitUntil(const std::function<bool()> &Condition, int TimeoutMs = 20000);

// Records the play states a media control reports, in order.
struct StateLog
{
    explicit StateLog(MediaControl *Media);
    QList<int> States;
    bool Saw(int State) const { return States.contains(State); }
};

class RealPackage : public PackageFixture
{
public:
    RealPackage();
    // Copies the named test clips into Video/ and lists them in [Video] under IDs.
    void WriteCatalogueOf(const QList<QPair<QString, QString>> &IdsAndClips, const QByteArray &MoreSettings = {});
    std::unique_ptr<TMainForm> MakeRealForm(const QStringList &Parameters = {});

    MpvMediaControl *Engine = nullptr;
};
