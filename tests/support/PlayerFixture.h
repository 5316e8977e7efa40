#pragma once
// PlayerFixture: the main window on a package of its own, shown, with the
// scripted engine: the base of the player's logic and pixel tests.

#include "support/CoreFixture.h"
#include "support/MainFormAccess.h"
#include "support/PackageFixture.h"

#include <gtest/gtest.h>

class PlayerFixture : public ::testing::Test
{
public:
    // The catalogue most tests play from.
    static inline const QStringList &ThreeIds = CoreFixture::ThreeIds;

protected:
    // Writes a catalogue of Ids with More settings, makes and shows the window,
    // and forgets what the engine was told during start-up.
    void Start(const QStringList &Parameters = {}, const QStringList &Ids = ThreeIds, const QByteArray &More = {});
    // Opens a video with the Play button and lets the engine report that it
    // plays, Length seconds long, at At; forgets the calls that made it.
    void Playing(double Length, double At = 0);
    // Opens Video and lets the engine bring the player to State, as
    // CoreFixture::Reach does; forgets the calls.
    void Reach(const QString &Video, PlayStates State) { CoreFixture::Reach(Form->Core(), *Media, Video, State); }
    // Engine calls with each opening as "open <its file's base name>".
    static QStringList Shortened(const QStringList &Calls) { return CoreFixture::Shortened(Calls); }

    PackageFixture Package;
    std::unique_ptr<TMainForm> Form;
    ScriptedMediaControl *Media = nullptr;
};
