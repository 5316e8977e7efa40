#pragma once
// CoreFixture: the player on a package of its own with the scripted engine and
// no window, as the desktop and the tests of playback see it.

#include "player/Player.h"
#include "support/PackageFolder.h"
#include "support/ScriptedMediaControl.h"

#include <gtest/gtest.h>

#include <memory>

class CoreFixture : public ::testing::Test
{
public:
    // The catalogue most tests play from.
    static inline const QStringList ThreeIds{QStringLiteral("Intro"), QStringLiteral("Basics"),
                                             QStringLiteral("Advanced")};
    // Engine calls with each opening as "open <its file's base name>".
    static QStringList Shortened(const QStringList &Calls);
    // Opens Video and lets the engine bring the player to State: Stopped by
    // the Stop button once it played, Undefined as before the engine says
    // anything of the opening; forgets the calls.
    static void Reach(Player &Core, ScriptedMediaControl &Media, const QString &Video, PlayStates State);

protected:
    // Writes a catalogue of Ids with More settings, makes the player, reads
    // the settings and begins as the window's first showing does; forgets
    // what the engine was told meanwhile.
    void Start(const QStringList &Parameters = {}, const QStringList &Ids = ThreeIds, const QByteArray &More = {});
    // Opens a video with Play and lets the engine report that it plays,
    // Length seconds long, at At; forgets the calls that made it.
    void Playing(double Length, double At = 0);
    // The same for this player and its engine.
    void Reach(const QString &Video, PlayStates State) { Reach(*Core, *Media, Video, State); }
    // The file of the catalogue's video Id.
    QString VideoPath(const QString &Id) const { return Package.PathOf(QStringLiteral("Video/") + Id + ".mp4"); }

    PackageFolder Package;
    // The memory's folder the players start with; none by default.
    QString MemoryFolder;
    std::unique_ptr<ScriptedMediaControl> Engine; // new for each Start
    ScriptedMediaControl *Media = nullptr;
    std::unique_ptr<Player> Core;
};
