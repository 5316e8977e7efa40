// Where a clip window actually stops: the player opens
// `video=Clip starttime=1 endtime=2 autoplay` on a real clip through libmpv; the
// engine's position is read at each frame shown and when the stopped state
// arrives. Repeated, then the median and the worst of the last frame's position
// against the end are printed (below 0: before the end), and how many frames
// were shown at or after it. The position is the engine's time-pos, which may
// trail the frame on screen by a frame.
//   clip_end CLIP [RUNS]

#include "media/mpv/MpvMediaControl.h"
#include "window/TMainForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 2) {
        std::fprintf(stderr, "usage: clip_end CLIP [RUNS]\n");
        return 2;
    }
    const int Runs = argc > 2 ? std::max(1, atoi(argv[2])) : 20;
    constexpr double EndTime = 2.0;

    QTemporaryDir Package;
    QDir(Package.path()).mkpath(QStringLiteral("Data/pics"));
    QDir(Package.path()).mkpath(QStringLiteral("Video"));
    QFile::copy(QString::fromLocal8Bit(argv[1]), Package.filePath(QStringLiteral("Video/clip.mp4")));
    const QDir Skin(QStringLiteral(TOVI_DEMO_DATA "/pics"));
    for (const QString &Name : Skin.entryList(QDir::Files))
        QFile::copy(Skin.filePath(Name), Package.filePath(QStringLiteral("Data/pics/") + Name));
    QFile Ini(Package.filePath(QStringLiteral("Data/tovi.ini")));
    Ini.open(QIODevice::WriteOnly);
    Ini.write("[Settings]\nShowSplashSec=0\n[Video]\nClip=clip.mp4\n");
    Ini.close();

    std::vector<double> Overshoots;
    int LateFrames = 0;
    for (int Run = 0; Run < Runs; ++Run) {
        MpvMediaControl *Engine = nullptr;
        StartupEnvironment Startup;
        Startup.AppDir = Package.path() + QLatin1Char('/');
        Startup.ExeFileName = QStringLiteral("tovi");
        Startup.Parameters = {QStringLiteral("video=Clip"), QStringLiteral("starttime=1"), QStringLiteral("endtime=2"),
                              QStringLiteral("autoplay")};
        Startup.CreateMediaControl = [&Engine](QWidget *Parent) {
            Engine = new MpvMediaControl(SurfaceKind::Software, Parent);
            return Engine;
        };
        Startup.Terminate = [](int) {};
        TMainForm Form(Startup);
        Form.show();
        double StoppedAt = -1, LastFrameAt = -1;
        Engine->OnFramePresented = [&] {
            if (StoppedAt >= 0)
                return;
            Engine->currentPosition(LastFrameAt);
            LateFrames += LastFrameAt >= EndTime ? 1 : 0;
        };
        QObject::connect(Engine, &MediaControl::playStateChange, &Form, [&](PlayStates State) {
            if (State == PlayStates::Stopped && StoppedAt < 0)
                Engine->currentPosition(StoppedAt);
        });
        if (!QTest::qWaitFor([&] { return StoppedAt >= 0; }, 20000)) {
            std::fprintf(stderr, "clip_end: run %d did not stop\n", Run + 1);
            return 1;
        }
        if (LastFrameAt < 0) {
            std::fprintf(stderr, "clip_end: run %d showed no frame\n", Run + 1);
            return 1;
        }
        Overshoots.push_back(LastFrameAt - EndTime);
    }
    std::vector<double> Sorted = Overshoots;
    std::sort(Sorted.begin(), Sorted.end());
    const double Median =
        Sorted.size() % 2 ? Sorted[Sorted.size() / 2] : (Sorted[Sorted.size() / 2 - 1] + Sorted[Sorted.size() / 2]) / 2;
    std::printf("clip window end: the last frame shown, against endtime=%.0f s (%d runs)\n", EndTime, Runs);
    std::printf("  median            %6.1f ms\n", Median * 1000);
    std::printf("  latest            %6.1f ms\n", Sorted.back() * 1000);
    std::printf("  earliest          %6.1f ms\n", Sorted.front() * 1000);
    std::printf("  frames shown at or after the end: %d\n", LateFrames);
    return 0;
}
