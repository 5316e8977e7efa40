// Repeats one piece of the control panel's work N times on the demo skin, for
// instruction counts under callgrind (run twice with different N and take the
// difference over the difference of N, so start-up cancels out):
//   panel_tick tick N     one UpdateDisplay while playing: poll, time readout, timeline
//   panel_tick layout N   one LayoutControlPanel at 1920 pixels wide
//   panel_tick spin N     a fixed arithmetic loop, for this machine's instructions per
//                         second (time it natively, count it under callgrind)
// Prints "done N" once all N steps have run, so a run cut short is told apart.

#include "../DemoSkinPackage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

volatile unsigned long long SpinSink;

void Spin(long Count)
{
    unsigned long long Value = 1;
    for (long Step = 0; Step < Count * 1000; ++Step)
        Value = Value * 6364136223846793005ULL + 1442695040888963407ULL;
    SpinSink = Value;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: panel_tick tick|layout|spin N\n");
        return 2;
    }
    const long Count = std::atol(argv[2]);
    if (std::strcmp(argv[1], "spin") == 0) {
        Spin(Count);
        std::printf("done %ld\n", Count);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    DemoSkinPackage Package;
    TMainForm Form(Package.Startup());
    ScriptedMediaControl *Engine = Package.Engine;
    Form.show();
    Form.resize(1920, 600);
    QApplication::processEvents();

    // A video named by its path alone: no file opens, the panel shows its name.
    Form.Core().OpenVideo(QStringLiteral("Welcome"), 0, false);
    Engine->SetDuration(600);
    Engine->EmitPlayState(PlayStates::Playing);
    if (std::strcmp(argv[1], "tick") == 0) {
        for (long Tick = 0; Tick < Count; ++Tick) {
            Engine->SetPosition(12.0 + Tick * 0.05);
            Form.Core().UpdateDisplay();
        }
    } else {
        for (long Step = 0; Step < Count; ++Step)
            Form.LayoutControlPanel(true);
    }
    Engine->Calls.clear();
    std::printf("done %ld\n", Count);
    return 0;
}
