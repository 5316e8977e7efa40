// The transcript's costs, offscreen:
//   transcript show [N]   the time from T to the transcript of N lines (10,000)
//                         on screen, five times: the reading off the GUI thread,
//                         then the list laid out and painted
//   transcript cpu [S]    the player's CPU time while the real engine plays a
//                         720p clip: S seconds (5) with the transcript of 10,000
//                         lines hidden, then S seconds shown, twice, one run
//   transcript own F S    the time to read stream S of the file F whole, as
//                         the engine's reader does for a file's own track
// Prints one line a figure.

#include "media/mpv/MpvMediaControl.h"
#include "player/CaptionParser.h"
#include "support/ScriptedMediaControl.h"
#include "window/TMainForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

QByteArray Lesson(int Lines)
{
    QByteArray Srt;
    for (int Line = 0; Line < Lines; ++Line) {
        const int Ms = Line * 2500;
        const int End = Ms + 2000;
        Srt += QString::asprintf("%d\n%02d:%02d:%02d,%03d --> %02d:%02d:%02d,%03d\n", Line + 1, Ms / 3600000,
                                 Ms / 60000 % 60, Ms / 1000 % 60, Ms % 1000, End / 3600000, End / 60000 % 60,
                                 End / 1000 % 60, End % 1000)
                   .toLatin1();
        Srt += "Line " + QByteArray::number(Line) + " of the lesson, where the teacher says how to set the key\n\n";
    }
    return Srt;
}

// A package with the demo's skin and one video, Video/lesson.mp4 (Clip, or
// an empty stand-in), with the transcript of Lines lines beside it.
void MakePackage(const QTemporaryDir &Package, const QString &Clip, int Lines)
{
    const QDir Root(Package.path());
    Root.mkpath(QStringLiteral("Data/pics"));
    Root.mkpath(QStringLiteral("Video"));
    const QDir Skin(QStringLiteral(TOVI_DEMO_DATA "/pics"));
    for (const QString &Name : Skin.entryList(QDir::Files))
        QFile::copy(Skin.filePath(Name), Root.filePath(QStringLiteral("Data/pics/") + Name));
    QFile Settings(Root.filePath(QStringLiteral("Data/tovi.ini")));
    if (Settings.open(QIODevice::WriteOnly))
        Settings.write("[Settings]\nCaptions=0\n[Video]\nLesson=lesson.mp4\n");
    if (Clip.isEmpty()) {
        QFile Empty(Root.filePath(QStringLiteral("Video/lesson.mp4")));
        Empty.open(QIODevice::WriteOnly);
    } else {
        QFile::copy(Clip, Root.filePath(QStringLiteral("Video/lesson.mp4")));
    }
    QFile Srt(Root.filePath(QStringLiteral("Video/lesson.srt")));
    if (Srt.open(QIODevice::WriteOnly))
        Srt.write(Lesson(Lines));
}

StartupEnvironment Environment(const QTemporaryDir &Package, std::function<MediaControl *(QWidget *)> Engine)
{
    StartupEnvironment Startup;
    Startup.AppDir = Package.path() + QLatin1Char('/');
    Startup.ExeFileName = QStringLiteral("tovi");
    Startup.CreateMediaControl = std::move(Engine);
    Startup.Terminate = [](int) {};
    return Startup;
}

// Runs the event loop, sleeping while it has nothing to do, until Done.
void WaitFor(const std::function<bool()> &Done)
{
    QTimer Check; // the player's timers stop while it is paused
    Check.start(20);
    while (!Done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The longest time the event loop went without running a timer due every
// millisecond: how long the GUI thread was busy in one go.
class StallMeter
{
public:
    StallMeter()
    {
        Tick.setInterval(1);
        Tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&Tick, &QTimer::timeout, [this] {
            Worst = std::max(Worst, Since.nsecsElapsed() / 1e6);
            Since.restart();
        });
        Since.start();
        Tick.start();
    }
    double Longest()
    {
        Worst = std::max(Worst, Since.nsecsElapsed() / 1e6);
        return Worst;
    }

private:
    QTimer Tick;
    QElapsedTimer Since;
    double Worst = 0;
};

// One showing of the transcript, from T, measured; then T hides it again.
void ShowOnce(TMainForm &Form, ScriptedMediaControl &Engine, QListView *List, int Lines, int Round)
{
    // Playing somewhere in the middle, so that the list goes there.
    Engine.SetPosition(Lines * 1.25);
    Form.Core().UpdateDisplay();
    StallMeter Stalls;
    QElapsedTimer Clock;
    Clock.start();
    Form.FormKeyUp(Qt::Key_T);
    WaitFor([&] { return Form.Core().TranscriptStatus() == TranscriptState::Ready; });
    const double Read = Clock.nsecsElapsed() / 1e6;
    WaitFor([&] { return List->isVisible(); });
    Form.repaint();
    List->viewport()->repaint();
    const double Shown = Clock.nsecsElapsed() / 1e6;
    // The line playing, in the middle of the lesson, comes into view.
    const QModelIndex Playing = List->model()->index(int(Form.Core().TranscriptLineNow()), 0);
    WaitFor([&] { return List->viewport()->rect().contains(List->visualRect(Playing)); });
    const double InView = Clock.nsecsElapsed() / 1e6;
    std::printf("show %d lines, round %d: read %.1f ms, on screen %.1f ms, line playing in view %.1f ms, "
                "longest wait of the GUI thread %.1f ms (%lld lines)\n",
                Lines, Round, Read, Shown, InView, Stalls.Longest(), static_cast<long long>(List->model()->rowCount()));
    std::fflush(stdout);
    Form.FormKeyUp(Qt::Key_T);
    QApplication::processEvents();
}

int Show(int Lines)
{
    QTemporaryDir Package;
    MakePackage(Package, QString(), Lines);
    ScriptedMediaControl *Engine = nullptr;
    TMainForm Form(Environment(Package, [&Engine](QWidget *Parent) {
        Engine = new ScriptedMediaControl(Parent);
        return Engine;
    }));
    Form.show();
    Form.resize(1280, 720);
    Form.Core().Play();
    Engine->SetDuration(Lines * 2.5);
    Engine->EmitPlayState(PlayStates::Playing);
    MediaTrack Track{1, QStringLiteral("lesson.srt"), QString(), false};
    Track.ExternalFile = Package.filePath(QStringLiteral("Video/lesson.srt"));
    Engine->SetTracks(TrackKind::Caption, {Track});
    QApplication::processEvents();
    auto *List = Form.findChild<QListView *>(QStringLiteral("TranscriptList"));
    QElapsedTimer ParseClock;
    ParseClock.start();
    const CaptionParse Parsed = CaptionParser().ParseFile(Track.ExternalFile);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("parse %d lines off the GUI thread: %.1f ms (%lld lines)\n", Lines, ParseClock.nsecsElapsed() / 1e6,
                static_cast<long long>(Parsed.Cues.size()));
    for (int Round = 1; Round <= 5; ++Round)
        ShowOnce(Form, *Engine, List, Lines, Round);
    return 0;
}

double CpuSeconds()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_utime.tv_sec + Usage.ru_stime.tv_sec + (Usage.ru_utime.tv_usec + Usage.ru_stime.tv_usec) / 1e6;
}

// The CPU time of the process over Seconds of playback, as a share of one core.
double CpuShare(int Seconds)
{
    QElapsedTimer Clock;
    Clock.start();
    const double Before = CpuSeconds();
    QEventLoop Playing;
    QTimer::singleShot(Seconds * 1000, &Playing, &QEventLoop::quit);
    Playing.exec();
    return 100 * (CpuSeconds() - Before) / (Clock.elapsed() / 1000.0);
}

int Cpu(int Seconds)
{
    QTemporaryDir Package;
    MakePackage(Package, QStringLiteral(TOVI_BENCH_MEDIA_DIR "/clip720.mp4"), 10000);
    MpvMediaControl *Engine = nullptr;
    TMainForm Form(Environment(Package, [&Engine](QWidget *Parent) {
        Engine = new MpvMediaControl(SurfaceKind::Software, Parent);
        return Engine;
    }));
    Form.show();
    Form.resize(1280, 800);
    Form.Core().Play();
    WaitFor([&] { return Form.Core().Status().PlayState == PlayStates::Playing && Form.Core().KnownLength() > 0; });
    // Settled playing before the first measure; hidden and shown twice in
    // turn, so that a drift of the machine's load shows as a difference
    // between the rounds.
    CpuShare(1);
    for (int Round = 1; Round <= 2; ++Round) {
        const double Hidden = CpuShare(Seconds);
        Form.FormKeyUp(Qt::Key_T);
        WaitFor([&] { return Form.Core().TranscriptStatus() != TranscriptState::Reading; });
        CpuShare(1);
        const double Shown = CpuShare(Seconds);
        const qsizetype Count = Form.Core().TranscriptLines().size();
        Form.FormKeyUp(Qt::Key_T);
        std::printf("playback CPU, 720p, %d s each, round %d: transcript hidden %.1f %%, shown %.1f %% of a core "
                    "(%lld lines)\n",
                    Seconds, Round, Hidden, Shown, static_cast<long long>(Count));
        CpuShare(1);
    }
    Form.Core().Close();
    return 0;
}

// The time to read a file's own caption track whole, as the engine's reader
// does on a worker thread.
int Own(const QString &File, int Stream)
{
    MpvMediaControl Engine(SurfaceKind::Software);
    const CaptionStreamReader Reader = Engine.CaptionReader();
    QElapsedTimer Clock;
    Clock.start();
    const QList<CaptionCue> Cues = Reader(File, Stream, CaptionLimits().MaxCues + 1, [] { return false; });
    std::printf("read stream %d of %s: %.1f ms (%lld lines)\n", Stream, qPrintable(File), Clock.nsecsElapsed() / 1e6,
                static_cast<long long>(Cues.size()));
    return Cues.isEmpty() ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool Reads = argc == 4 && std::strcmp(argv[1], "own") == 0;
    if (!Reads && (argc < 2 || (std::strcmp(argv[1], "show") != 0 && std::strcmp(argv[1], "cpu") != 0))) {
        std::fprintf(stderr, "usage: transcript show [lines] | cpu [seconds] | own FILE STREAM\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (Reads)
        return Own(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (std::strcmp(argv[1], "show") == 0)
        return Show(argc > 2 ? std::atoi(argv[2]) : 10000);
    return Cpu(argc > 2 ? std::atoi(argv[2]) : 5);
}
