// Seek latency as a user sees it: from the seek request to the new frame on the
// screen, both programs driven alike through the X server: the player by a
// click on its timeline, mpv by a key bound (with --input-conf) to an exact seek
// to the same place, as a click on its own seek bar is. A plain percent seek
// would land on the keyframe before the place (2.0 s for 2.5 s here), which
// needs less decoding. On a clip whose first half is red and second half blue,
// paused or playing; mpv's window is the size of the player's video area. Runs
// under an X server (bench/player-costs starts Xvfb); prints medians in ms.
//   seek_latency CLIP [RUNS [paused|playing]]

#include "../MpvProcess.h"
#include "e2e/Desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// Xlib last: it defines names that Qt's headers use.
#include "../XDirect.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    const size_t Middle = Values.size() / 2;
    return Values.size() % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2;
}

// Milliseconds from Request() until the pixel at Where turns Colour.
double TimeUntil(const QPoint &Where, const QString &Colour, const std::function<void()> &Request)
{
    QElapsedTimer Clock;
    Clock.start();
    Request();
    while (ColourName(Desktop::PixelAt(Where)) != Colour) {
        if (Clock.elapsed() > 10000)
            return -1;
        QTest::qWait(2);
    }
    return Clock.nsecsElapsed() / 1e6;
}

std::vector<double> PlayerLatencies(int Runs, bool Paused)
{
    PlayerProcess Player(QList<QPair<QString, QString>>{{"Halves", "halves.mp4"}});
    std::vector<double> Times;
    if (!Player.Start({QStringLiteral("video=Halves"), QStringLiteral("autoplay")}))
        return Times;
    const QPoint Centre = Player.VideoCentre();
    Desktop::WaitUntil([&] { return ColourName(Desktop::PixelAt(Centre)) == QLatin1String("red"); });
    XDirect Pointer;
    Pointer.MoveTo(Centre);
    // Paused, as a user looking for a place in the video: Space pauses.
    if (Paused)
        Pointer.Press(XK_space);
    QTest::qWait(500);
    for (int Run = 0; Run < Runs; ++Run) {
        const bool ToBlue = Run % 2 == 0;
        Pointer.MoveTo(Player.At(168 + (ToBlue ? 566 * 3 / 4 : 566 / 8), 70));
        QTest::qWait(100);
        const double Ms =
            TimeUntil(Centre, ToBlue ? QStringLiteral("blue") : QStringLiteral("red"), [&] { Pointer.Click(); });
        if (Ms >= 0)
            Times.push_back(Ms);
        QTest::qWait(300);
    }
    Player.Close();
    return Times;
}

std::vector<double> MpvLatencies(const QString &Clip, int Runs, bool Paused)
{
    std::vector<double> Times;
    QTemporaryDir Dir;
    // b and r: exact seeks to the places the player's clicks name.
    const QString Keys = Dir.filePath(QStringLiteral("input.conf"));
    QFile KeyFile(Keys);
    if (!KeyFile.open(QIODevice::WriteOnly))
        return Times;
    KeyFile.write("b seek 75 absolute-percent+exact\nr seek 12.5 absolute-percent+exact\n");
    KeyFile.close();
    QProcess Mpv;
    const QString Window = StartMpv(Mpv, Paused ? QStringList{"--pause", "--input-conf=" + Keys, Clip}
                                                : QStringList{"--input-conf=" + Keys, Clip});
    if (Window.isEmpty())
        return Times;
    const QPoint Centre = Desktop::WindowRect(Window).center();
    XDirect Keyboard;
    Keyboard.MoveTo(Centre);
    Desktop::WaitUntil([&] { return ColourName(Desktop::PixelAt(Centre)) == QLatin1String("red"); });
    QTest::qWait(500);
    for (int Run = 0; Run < Runs; ++Run) {
        const bool ToBlue = Run % 2 == 0;
        const double Ms = TimeUntil(Centre, ToBlue ? QStringLiteral("blue") : QStringLiteral("red"),
                                    [&] { Keyboard.Press(ToBlue ? XK_b : XK_r); });
        if (Ms >= 0)
            Times.push_back(Ms);
        QTest::qWait(300);
    }
    Mpv.kill();
    Mpv.waitForFinished(5000);
    return Times;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication App(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: seek_latency CLIP [RUNS [paused|playing]]\n");
        return 2;
    }
    const QString Clip = QString::fromLocal8Bit(argv[1]);
    const int Runs = argc > 2 ? std::max(2, atoi(argv[2])) : 10;
    const bool Paused = argc <= 3 || std::strcmp(argv[3], "playing") != 0;
    const std::vector<double> Player = PlayerLatencies(Runs, Paused);
    const std::vector<double> Mpv = MpvLatencies(Clip, Runs, Paused);
    if (Player.empty() || Mpv.empty()) {
        std::fprintf(stderr, "seek_latency: no seek was seen (player %zu, mpv %zu)\n", Player.size(), Mpv.size());
        return 1;
    }
    std::printf("%.1f %.1f %zu %zu\n", Median(Player), Median(Mpv), Player.size(), Mpv.size());
    return 0;
}
