// Seek latency as a user sees it: from the seek request to the new frame on the
// screen, for the player (a click on its timeline) and for mpv (a seek command on
// its IPC socket), both paused, on a clip whose first half is red and second half
// blue; mpv's window is the size of the player's video area. Both seeks are exact,
// as a click on mpv's own seek bar is: a plain percent seek lands on the keyframe
// before the place (2.0 s for 2.5 s here), which needs less decoding. Runs
// under an X server (bench/player-costs starts Xvfb); prints medians in ms.
//   seek_latency CLIP [RUNS]

#include "e2e/Desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A click straight through the XTest extension: no helper process between the
// request and the X server, as with mpv's socket.
class DirectPointer
{
public:
    DirectPointer() : Connection(XOpenDisplay(nullptr)) {}
    ~DirectPointer()
    {
        if (Connection)
            XCloseDisplay(Connection);
    }
    void MoveTo(const QPoint &Where)
    {
        XTestFakeMotionEvent(Connection, -1, Where.x(), Where.y(), CurrentTime);
        XSync(Connection, False);
    }
    void Click()
    {
        XTestFakeButtonEvent(Connection, 1, True, CurrentTime);
        XTestFakeButtonEvent(Connection, 1, False, CurrentTime);
        XFlush(Connection);
    }
    void Press(KeySym Key)
    {
        const KeyCode Code = XKeysymToKeycode(Connection, Key);
        XTestFakeKeyEvent(Connection, Code, True, CurrentTime);
        XTestFakeKeyEvent(Connection, Code, False, CurrentTime);
        XFlush(Connection);
    }

private:
    Display *Connection;
};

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

std::vector<double> PlayerLatencies(int Runs)
{
    PlayerProcess Player(QList<QPair<QString, QString>>{{"Halves", "halves.mp4"}});
    std::vector<double> Times;
    if (!Player.Start({QStringLiteral("video=Halves"), QStringLiteral("autoplay")}))
        return Times;
    const QPoint Centre = Player.VideoCentre();
    Desktop::WaitUntil([&] { return ColourName(Desktop::PixelAt(Centre)) == QLatin1String("red"); });
    DirectPointer Pointer;
    // Paused, as a user looking for a place in the video: Space pauses.
    Pointer.MoveTo(Centre);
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

std::vector<double> MpvLatencies(const QString &Clip, int Runs)
{
    std::vector<double> Times;
    QTemporaryDir Dir;
    const QString Socket = Dir.filePath(QStringLiteral("mpv.sock"));
    QProcess Mpv;
    Mpv.setProcessChannelMode(QProcess::MergedChannels);
    Mpv.setStandardOutputFile(QProcess::nullDevice());
    Mpv.start(QStringLiteral("mpv"), {"--no-config", "--audio-fallback-to-null=yes", "--vo=x11", "--keep-open=yes",
                                      "--pause", "--geometry=804x419", "--input-ipc-server=" + Socket, Clip});
    QString Window;
    Desktop::WaitUntil([&] {
        Window = Desktop::Run(QStringLiteral("xdotool"),
                              {"search", "--onlyvisible", "--pid", QString::number(Mpv.processId())})
                     .section('\n', 0, 0);
        return !Window.isEmpty();
    });
    QLocalSocket Ipc;
    Desktop::WaitUntil([&] {
        Ipc.connectToServer(Socket);
        return Ipc.waitForConnected(100);
    });
    const QPoint Centre = Desktop::WindowRect(Window).center();
    Desktop::WaitUntil([&] { return ColourName(Desktop::PixelAt(Centre)) == QLatin1String("red"); });
    for (int Run = 0; Run < Runs; ++Run) {
        const bool ToBlue = Run % 2 == 0;
        const QByteArray Percent = ToBlue ? "75" : "12.5";
        const double Ms = TimeUntil(Centre, ToBlue ? QStringLiteral("blue") : QStringLiteral("red"), [&] {
            Ipc.write("{\"command\":[\"seek\",\"" + Percent + "\",\"absolute-percent+exact\"]}\n");
            Ipc.flush();
        });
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
        std::fprintf(stderr, "usage: seek_latency CLIP [RUNS]\n");
        return 2;
    }
    const QString Clip = QString::fromLocal8Bit(argv[1]);
    const int Runs = argc > 2 ? std::max(2, atoi(argv[2])) : 10;
    const std::vector<double> Player = PlayerLatencies(Runs);
    const std::vector<double> Mpv = MpvLatencies(Clip, Runs);
    if (Player.empty() || Mpv.empty()) {
        std::fprintf(stderr, "seek_latency: no seek was seen (player %zu, mpv %zu)\n", Player.size(), Mpv.size());
        return 1;
    }
    std::printf("%.1f %.1f %zu %zu\n", Median(Player), Median(Mpv), Player.size(), Mpv.size());
    return 0;
}
