// Scrubbing as a user sees it: a drag along the timeline from 10 % to 90 % of
// a paused video over 2 s, 20 moves a second through XTest, on a 720p clip
// with a keyframe every 5 s, while the screen is read back from the X server.
// The clip shows each frame's number in bands down its middle. Measured: the
// new frames shown during the drag (per second), and the time from the
// release to the frame the picture then settles on, which should be the exact
// frame of the release point. mpv is driven the same way in the same run: a
// key for each place of the drag, bound (with --input-conf) to a percent seek
// to the keyframe there, and at the release one to the exact place. Runs
// under an X server (bench/player-costs starts Xvfb).
//   scrub CLIP
// prints: tovi frames/s, tovi release ms, tovi settled frame, mpv frames/s,
// mpv release ms, mpv settled frame, the frame of the release point; then the
// timeline's preview: its new pictures a second during the drag, and, over 8
// places the pointer comes to rest on (the drag's clip paused), the median
// time from the pointer's move to the preview's first picture and to its exact
// one; and mpv's keyframe seek to the same places by a key bound to it, the
// median time from the key to the new frame; then the player's wakeups a
// second with the pointer away after all that (paused), the threads it keeps
// against before the first look, and its CPU share (%) playing the clip from
// its start with the pointer away and then moving along the timeline.

#include "../MpvProcess.h"
#include "e2e/Desktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// Xlib last: it defines names that Qt's headers use.
#include "../XDirect.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

constexpr int Moves = 40;    // over the 2 s of the drag
constexpr int MoveMs = 50;   // 20 moves a second
constexpr double From = 0.1; // of the timeline
constexpr double To = 0.9;
constexpr double ClipSeconds = 60;
constexpr double FramesPerSecond = 25;
constexpr int VideoHeight = 419; // the player's video area; mpv's window is its size
constexpr int Bits = 11;
constexpr int TimelineLeft = 168, TimelineWidth = 566, TimelineY = 70; // in the player's window

struct Result
{
    double FramesPerSecond = 0;  // new frames shown during the drag
    double ReleaseMs = -1;       // release to the settled frame
    int Settled = -1;            // the frame the picture settled on
    double PreviewPerSecond = 0; // new pictures in the timeline's preview during the drag
    double FirstLookMs = -1;     // a pointer resting on the timeline (a key for mpv): its first picture
    double ExactLookMs = -1;     // and the exact one (the keyframe's for mpv)
    // The player's costs around its preview: wakeups a second with the pointer
    // away after the looks, the threads it keeps then against before the
    // first look, and its CPU share while playing, pointer away and hovering.
    double AwayWakeups = -1;
    int ThreadsKept = -1;
    double PlayingCpuAway = -1;
    double PlayingCpuHovering = -1;
};

// The frame number the clip shows in the column at Centre's x, Height high;
// -1 before any video is there.
int FrameShown(XDirect &X, const QPoint &Centre, int Height = VideoHeight)
{
    const std::vector<QRgb> Column = X.Column(Centre.x(), Centre.y() - Height / 2, Height);
    if (Column.size() != size_t(Height))
        return -1;
    int Number = 0;
    for (int Bit = 0; Bit < Bits; ++Bit) {
        const QRgb Pixel = Column[size_t((Bit * 2 + 1) * Height / (2 * Bits))];
        const int Light = qRed(Pixel) + qGreen(Pixel) + qBlue(Pixel);
        if (Light > 3 * 200)
            Number |= 1 << Bit;
        else if (Light > 3 * 60)
            return -1; // neither black nor white: no frame of the clip
    }
    return Number;
}

// Drives one drag: Press() at the start, Move(I) for each of the moves, then
// Release(); reads the screen all along.
// Counts the new numbers a reader sees.
struct Changes
{
    int Last = -1;
    int Count = 0;
    void See(int Now)
    {
        if (Now >= 0 && Now != Last) {
            ++Count;
            Last = Now;
        }
    }
};

Result Drag(XDirect &X, const QPoint &Centre, const std::function<void()> &Press, const std::function<void(int)> &Move,
            const std::function<void()> &Release, const std::function<int()> &Preview = {})
{
    Result Out;
    QElapsedTimer Clock;
    Press();
    Clock.start();
    Changes Video{FrameShown(X, Centre)};
    Changes Look;
    for (int Step = 1; Step <= Moves; ++Step) {
        Move(Step);
        while (Clock.elapsed() < Step * MoveMs) {
            Video.See(FrameShown(X, Centre));
            if (Preview)
                Look.See(Preview());
            QTest::qWait(3);
        }
    }
    Out.FramesPerSecond = Video.Count / (Moves * MoveMs / 1000.0);
    Out.PreviewPerSecond = Look.Count / (Moves * MoveMs / 1000.0);
    int Last = -1;
    Release();
    Clock.restart();
    // Settled: the same frame for a whole second (at most 8 s).
    qint64 SameSince = 0;
    qint64 FirstOfLast = 0;
    Last = -2;
    while (Clock.elapsed() < 8000) {
        const qint64 At = Clock.nsecsElapsed();
        const int Now = FrameShown(X, Centre);
        if (Now != Last) {
            Last = Now;
            SameSince = At;
            FirstOfLast = At;
        } else if (Now >= 0 && At - SameSince > 1000000000LL) {
            Out.Settled = Now;
            Out.ReleaseMs = FirstOfLast / 1e6;
            break;
        }
        QTest::qWait(2);
    }
    return Out;
}

// The places a pointer rests on, as fractions of the timeline; each in
// another run of frames (a keyframe every 5 s) than the one before.
constexpr double Looks[] = {0.23, 0.71, 0.38, 0.86, 0.15, 0.57, 0.44, 0.92};
constexpr int PanelBottom = 74;           // the timeline's, in the player's window
constexpr QSize PreviewPicture{200, 113}; // the preview's picture of a 16:9 clip, below a border
constexpr int PreviewGap = 4;

int PixelOf(double Fraction)
{
    return int(TimelineWidth * Fraction + 0.5);
}

// The first frame at or after the place of the timeline's pixel Pixel.
int ExactFrameAt(int Pixel)
{
    return int(std::ceil(double(Pixel) / TimelineWidth * ClipSeconds * FramesPerSecond - 1e-6));
}

// The frame the player's preview shows with the pointer at the timeline's
// pixel Pixel; -1 when none is there.
int PreviewShown(XDirect &X, PlayerProcess &Tovi, int Pixel)
{
    const int Width = PreviewPicture.width() + 2;
    const int Left = std::clamp(TimelineLeft + Pixel - Width / 2, 0, Tovi.Client().width() - Width);
    const int Top = PanelBottom + PreviewGap + 1;
    return FrameShown(X, Tovi.At(Left + 1 + PreviewPicture.width() / 2, Top + PreviewPicture.height() / 2),
                      PreviewPicture.height());
}

double Median(std::vector<double> Values)
{
    if (Values.empty())
        return -1;
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

// The pointer coming to rest on each of the places: the times to the
// preview's first picture and to the exact one, medians.
void RestOnTimeline(XDirect &X, PlayerProcess &Tovi, Result &Out)
{
    std::vector<double> First, Exact;
    for (const double Fraction : Looks) {
        X.MoveTo(Tovi.VideoCentre()); // off the timeline: the preview goes
        QTest::qWait(400);
        const int Pixel = PixelOf(Fraction);
        QElapsedTimer Clock;
        X.MoveTo(Tovi.At(TimelineLeft + Pixel, TimelineY));
        Clock.start();
        double FirstMs = -1;
        while (Clock.elapsed() < 5000) {
            const int Shown = PreviewShown(X, Tovi, Pixel);
            const double Ms = Clock.nsecsElapsed() / 1e6;
            if (Shown > 0 && FirstMs < 0)
                FirstMs = Ms;
            if (Shown == ExactFrameAt(Pixel)) {
                First.push_back(FirstMs);
                Exact.push_back(Ms);
                break;
            }
            QTest::qWait(2);
        }
    }
    Out.FirstLookMs = Median(First);
    Out.ExactLookMs = Median(Exact);
}

// CPU seconds, context switches and threads of a process so far.
struct Usage
{
    double Cpu = 0;
    long Switches = 0;
    int Threads = 0;
};

Usage UsageOf(qint64 Pid)
{
    Usage Out;
    const QString Root = QStringLiteral("/proc/%1").arg(Pid);
    QFile Stat(Root + QStringLiteral("/stat"));
    if (Stat.open(QIODevice::ReadOnly)) {
        // The fields after the command's closing parenthesis: utime is the 12th, stime the 13th.
        const QByteArray Line = Stat.readAll();
        const QList<QByteArray> Fields = Line.mid(Line.lastIndexOf(')') + 2).split(' ');
        Out.Cpu = (Fields.value(11).toDouble() + Fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
    }
    for (const QString &Task : QDir(Root + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ++Out.Threads;
        QFile TaskFile(Root + QStringLiteral("/task/") + Task + QStringLiteral("/status"));
        if (!TaskFile.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &Line : TaskFile.readAll().split('\n'))
            if (Line.contains("ctxt_switches:"))
                Out.Switches += Line.split(':').value(1).trimmed().toLong();
    }
    return Out;
}

// After the looks and the drag: the pointer away, paused, then playing with
// the pointer away and moving along the timeline.
void HoverCosts(XDirect &X, PlayerProcess &Tovi, int ThreadsBefore, Result &Out)
{
    const qint64 Pid = Tovi.Process.processId();
    X.MoveTo(Tovi.VideoCentre());
    QTest::qWait(1500);
    const Usage Away = UsageOf(Pid);
    QTest::qWait(5000);
    const Usage AwayEnd = UsageOf(Pid);
    Out.AwayWakeups = (AwayEnd.Switches - Away.Switches) / 5.0;
    Out.ThreadsKept = AwayEnd.Threads - ThreadsBefore;
    X.Press(XK_Home);
    X.Press(XK_space);
    QTest::qWait(1000);
    const Usage Playing = UsageOf(Pid);
    QTest::qWait(4000);
    const Usage PlayingAway = UsageOf(Pid);
    Out.PlayingCpuAway = 100 * (PlayingAway.Cpu - Playing.Cpu) / 4;
    for (int Step = 0; Step < 40; ++Step) {
        const double Fraction = 0.2 + 0.6 * std::abs(std::sin(Step * 0.15));
        X.MoveTo(Tovi.At(TimelineLeft + PixelOf(Fraction), TimelineY));
        QTest::qWait(100);
    }
    Out.PlayingCpuHovering = 100 * (UsageOf(Pid).Cpu - PlayingAway.Cpu) / 4;
}

Result Player(const QString &Clip)
{
    const QString Name = QFileInfo(Clip).fileName();
    PlayerProcess Tovi(QList<QPair<QString, QString>>{{"Scrub", Name}});
    if (!Tovi.Start({QStringLiteral("video=Scrub"), QStringLiteral("autoplay")}))
        return {};
    XDirect X;
    const QPoint Centre = Tovi.VideoCentre();
    Desktop::WaitUntil([&] { return FrameShown(X, Centre) > 10; });
    const int ThreadsBefore = UsageOf(Tovi.Process.processId()).Threads;
    X.MoveTo(Centre);
    X.Press(XK_space);
    QTest::qWait(800);
    const auto Place = [&](double Fraction) {
        return Tovi.At(TimelineLeft + int(TimelineWidth * Fraction + 0.5), TimelineY);
    };
    Result Looked;
    RestOnTimeline(X, Tovi, Looked);
    X.MoveTo(Place(From));
    QTest::qWait(300);
    int Pixel = PixelOf(From);
    Result Out = Drag(
        X, Centre, [&] { X.Button(true); },
        [&](int Step) {
            const double Fraction = From + (To - From) * Step / Moves;
            Pixel = PixelOf(Fraction);
            X.MoveTo(Place(Fraction));
        },
        [&] { X.Button(false); }, [&] { return PreviewShown(X, Tovi, Pixel); });
    Out.FirstLookMs = Looked.FirstLookMs;
    Out.ExactLookMs = Looked.ExactLookMs;
    HoverCosts(X, Tovi, ThreadsBefore, Out);
    Tovi.Close();
    return Out;
}

Result Mpv(const QString &Clip)
{
    QTemporaryDir Dir;
    // A key for each place of the drag: a-z, 0-9, F1-F4; Return for the release.
    std::vector<KeySym> Keys;
    for (KeySym Key = XK_a; Key <= XK_z; ++Key)
        Keys.push_back(Key);
    for (KeySym Key = XK_0; Key <= XK_9; ++Key)
        Keys.push_back(Key);
    for (KeySym Key = XK_F1; Key <= XK_F4; ++Key)
        Keys.push_back(Key);
    QFile Bindings(Dir.filePath(QStringLiteral("input.conf")));
    if (!Bindings.open(QIODevice::WriteOnly))
        return {};
    for (int Step = 1; Step <= Moves; ++Step) {
        const double Percent = 100 * (From + (To - From) * Step / Moves);
        Bindings.write(QByteArray(XKeysymToString(Keys[size_t(Step - 1)])) + " seek "
                       + QByteArray::number(Percent, 'f', 3) + " absolute-percent+keyframes\n");
    }
    // F5 to F12: mpv's own keyframe seek to each place a pointer rests on.
    for (size_t Look = 0; Look < std::size(Looks); ++Look) {
        const double Seconds = double(PixelOf(Looks[Look])) / TimelineWidth * ClipSeconds;
        Bindings.write(QByteArray(XKeysymToString(KeySym(XK_F5 + Look))) + " seek "
                       + QByteArray::number(Seconds, 'f', 3) + " absolute+keyframes\n");
    }
    const double Release = 100.0 * int(TimelineWidth * To + 0.5) / TimelineWidth;
    Bindings.write("ENTER seek " + QByteArray::number(Release, 'f', 3) + " absolute-percent+exact\n");
    Bindings.close();
    QProcess Process;
    const QString Window = StartMpv(Process, {"--pause", "--input-conf=" + Bindings.fileName(),
                                              "--start=" + QString::number(From * ClipSeconds), Clip});
    if (Window.isEmpty())
        return {};
    XDirect X;
    const QPoint Centre = Desktop::WindowRect(Window).center();
    X.MoveTo(Centre);
    Desktop::WaitUntil([&] { return FrameShown(X, Centre) >= 0; });
    QTest::qWait(800);
    std::vector<double> Seeks;
    for (size_t Look = 0; Look < std::size(Looks); ++Look) {
        const int Before = FrameShown(X, Centre);
        QElapsedTimer Clock;
        X.Press(KeySym(XK_F5 + Look));
        Clock.start();
        while (Clock.elapsed() < 5000) {
            const int Shown = FrameShown(X, Centre);
            if (Shown >= 0 && Shown != Before) {
                Seeks.push_back(Clock.nsecsElapsed() / 1e6);
                break;
            }
            QTest::qWait(2);
        }
        QTest::qWait(400);
    }
    Desktop::WaitUntil([&] { return FrameShown(X, Centre) >= 0; });
    X.Press(Keys[0]);
    QTest::qWait(800);
    Result Out = Drag(
        X, Centre, [] {}, [&](int Step) { X.Press(Keys[size_t(Step - 1)]); }, [&] { X.Press(XK_Return); });
    Out.FirstLookMs = Out.ExactLookMs = Median(Seeks);
    Process.kill();
    Process.waitForFinished(5000);
    return Out;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication App(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: scrub CLIP\n");
        return 2;
    }
    const QString Clip = QString::fromLocal8Bit(argv[1]);
    const Result Tovi = Player(Clip);
    const Result Other = Mpv(Clip);
    if (Tovi.Settled < 0 || Other.Settled < 0) {
        std::fprintf(stderr, "scrub: a picture never settled (player %d, mpv %d)\n", Tovi.Settled, Other.Settled);
        return 1;
    }
    // The frame of the release point: the player's timeline maps its pixels to
    // the clip's span.
    const double Fraction = double(int(TimelineWidth * To + 0.5)) / TimelineWidth;
    // An exact seek shows the first frame that starts at or after the place.
    const int Expected = int(std::ceil(Fraction * ClipSeconds * FramesPerSecond - 1e-6));
    std::printf("%.1f %.0f %d %.1f %.0f %d %d %.1f %.1f %.1f %.1f %.1f %d %.1f %.1f\n", Tovi.FramesPerSecond,
                Tovi.ReleaseMs, Tovi.Settled, Other.FramesPerSecond, Other.ReleaseMs, Other.Settled, Expected,
                Tovi.PreviewPerSecond, Tovi.FirstLookMs, Tovi.ExactLookMs, Other.FirstLookMs, Tovi.AwayWakeups,
                Tovi.ThreadsKept, Tovi.PlayingCpuAway, Tovi.PlayingCpuHovering);
    return 0;
}
