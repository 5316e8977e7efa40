// The preview pictures' decoders, side by side on the same clip: FFmpeg
// driven directly on a worker thread (the player's) and a second libmpv handle
// rendering into memory. For each: the first picture of a fresh decoder (the
// file opened), the time from an ask to its first picture and to the exact
// one over asks at scattered places, the new pictures a second during a 2 s
// drag of 20 asks a second from 10 % to 90 %, and the memory the decoder adds
// (resident, at its peak, against before it was made; a decoder made and
// dropped before that has brought in the libraries' code and tables, which the
// playing engine has loaded anyway).
// Each candidate runs in a process of its own, so that the memory of one is not
// counted against the other (bench/preview runs both).
//   preview_decoders ffmpeg|mpv CLIP SECONDS [ASKS]
// prints one line: the candidate, first picture ms, ask-to-first median and
// 90th percentile ms, ask-to-exact median and 90th percentile ms, drag
// pictures a second, extra MiB, threads kept 3 s after the last ask.

#include "MpvPreview.h"
#include "media/preview/AvPreviewDecoder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr QSize Box(200, 112);

double ResidentMiB()
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &Line : Status.readAll().split('\n'))
        if (Line.startsWith("VmRSS:"))
            return Line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

int ThreadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

double Percentile(std::vector<double> Values, double Part)
{
    if (Values.empty())
        return -1;
    std::sort(Values.begin(), Values.end());
    return Values[size_t(Part * double(Values.size() - 1) + 0.5)];
}

// Runs the event loop until Done says so, at most Ms.
bool WaitFor(const std::function<bool()> &Done, int Ms)
{
    QElapsedTimer Clock;
    Clock.start();
    while (!Done()) {
        if (Clock.elapsed() > Ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

struct Watch
{
    QElapsedTimer Clock;
    qint64 FirstNs = -1;
    qint64 ExactNs = -1;
    QByteArray LastPicture;
    int Changes = 0;
    double PeakMiB = 0;

    void Ask(PreviewPictures &Preview, double Seconds)
    {
        FirstNs = ExactNs = -1;
        Clock.start();
        Preview.Show(Seconds);
    }
    void Take(const VideoFrame &Picture, bool Exact)
    {
        const qint64 Now = Clock.nsecsElapsed();
        if (FirstNs < 0)
            FirstNs = Now;
        if (Exact && ExactNs < 0)
            ExactNs = Now;
        const QByteArray Digest = QCryptographicHash::hash(Picture.Pixels, QCryptographicHash::Md5);
        if (Digest != LastPicture)
            ++Changes;
        LastPicture = Digest;
        PeakMiB = std::max(PeakMiB, ResidentMiB());
    }
};

void Measure(const char *Name, const std::function<std::unique_ptr<PreviewPictures>()> &Make, double Length, int Asks)
{
    // The libraries' code and tables, which the playing engine has in memory
    // already, are not the decoder's: one picture first, then the baseline.
    {
        Watch Warm;
        std::unique_ptr<PreviewPictures> Preview = Make();
        QObject::connect(Preview.get(), &PreviewPictures::PictureReady,
                         [&](double, const VideoFrame &Picture, bool Exact) { Warm.Take(Picture, Exact); });
        Warm.Ask(*Preview, Length * 0.5);
        WaitFor([&] { return Warm.ExactNs >= 0; }, 10000);
    }
    // Its threads gone.
    WaitFor([] { return false; }, 1500);
    const double Before = ResidentMiB();
    const int ThreadsBefore = ThreadCount();
    Watch Seen;
    Seen.PeakMiB = Before;
    std::unique_ptr<PreviewPictures> Preview = Make();
    QObject::connect(Preview.get(), &PreviewPictures::PictureReady,
                     [&](double, const VideoFrame &Picture, bool Exact) { Seen.Take(Picture, Exact); });
    Seen.Ask(*Preview, Length * 0.37);
    WaitFor([&] { return Seen.ExactNs >= 0; }, 10000);
    const double Opening = Seen.FirstNs / 1e6;
    std::vector<double> First, Exact;
    for (int Ask = 0; Ask < Asks; ++Ask) {
        // Scattered places, none repeated: 0.05 .. 0.95 of the clip.
        const double Place = Length * (0.05 + 0.9 * std::fmod(0.618034 * (Ask + 1), 1.0));
        Seen.Ask(*Preview, Place);
        WaitFor([&] { return Seen.ExactNs >= 0; }, 10000);
        First.push_back(Seen.FirstNs / 1e6);
        Exact.push_back(Seen.ExactNs / 1e6);
    }
    // The drag: 40 asks over 2 s; the pictures that come meanwhile.
    Seen.Changes = 0;
    QElapsedTimer Drag;
    Drag.start();
    for (int Step = 1; Step <= 40; ++Step) {
        Preview->Show(Length * (0.1 + 0.8 * Step / 40));
        WaitFor([&] { return Drag.elapsed() >= Step * 50; }, 1000);
    }
    const double DragRate = Seen.Changes / 2.0;
    // Nobody looks any more: the threads the decoder keeps after 3 s.
    Preview->Rest();
    WaitFor([] { return false; }, 3000);
    std::printf("%-8s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %4d\n", Name, Opening, Percentile(First, 0.5),
                Percentile(First, 0.9), Percentile(Exact, 0.5), Percentile(Exact, 0.9), DragRate, Seen.PeakMiB - Before,
                ThreadCount() - ThreadsBefore);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    const QByteArray Candidate = argc > 1 ? argv[1] : "";
    if (argc < 4 || (Candidate != "ffmpeg" && Candidate != "mpv")) {
        std::fprintf(stderr, "usage: preview_decoders ffmpeg|mpv CLIP SECONDS [ASKS]\n");
        return 2;
    }
    const QString Clip = QString::fromLocal8Bit(argv[2]);
    const double Length = std::atof(argv[3]);
    const int Asks = argc > 4 ? std::atoi(argv[4]) : 20;
    if (Candidate == "ffmpeg")
        Measure(
            "ffmpeg", [&] { return AvPreviewDecoder::Make(Clip, Box); }, Length, Asks);
    else
        Measure(
            "mpv", [&] { return std::make_unique<MpvPreview>(Clip, Box); }, Length, Asks);
    return 0;
}
