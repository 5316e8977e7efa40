#pragma once
// mpv as the benchmarks run it beside the player: at its best on this machine
// (--no-config, --vo=x11, no sound device needed), its window the size of the
// player's video area.

#include "e2e/Desktop.h"

#include <QProcess>
#include <QStringList>

// Starts mpv with Arguments after the common ones, waits for its window and
// activates it; gives the window, empty when none came.
inline QString StartMpv(QProcess &Mpv, const QStringList &Arguments)
{
    Mpv.setProcessChannelMode(QProcess::MergedChannels);
    Mpv.setStandardOutputFile(QProcess::nullDevice());
    Mpv.start(QStringLiteral("mpv"), QStringList{"--no-config", "--audio-fallback-to-null=yes", "--vo=x11",
                                                 "--keep-open=yes", "--geometry=804x419"}
                                         + Arguments);
    QString Window;
    Desktop::WaitUntil([&] {
        Window = Desktop::Run(QStringLiteral("xdotool"),
                              {"search", "--onlyvisible", "--pid", QString::number(Mpv.processId())})
                     .section('\n', 0, 0);
        return !Window.isEmpty();
    });
    if (!Window.isEmpty())
        Desktop::Run(QStringLiteral("xdotool"), {"windowactivate", "--sync", Window});
    return Window;
}
