#include "media/preview/AvPreviewDecoder.h"

#include "media/preview/AvPreviewStream.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>
#include <deque>
#include <optional>
#include <thread>

namespace {

// The pictures kept: a hand going back over the timeline finds them at once.
constexpr size_t KeptPictures = 48;
// An ask names the same place as a kept one when it is this close (seconds).
constexpr double SamePlace = 0.001;
// How far before a place a second seek goes when the first landed after it:
// a file's index may count in decoding order, in which the frames shown just
// before a keyframe come after it.
constexpr double SeekLead = 0.5;

struct Kept
{
    double Asked = 0;
    double Time = 0;
    VideoFrame Picture;
};

} // namespace

struct AvPreviewDecoder::Work
{
    Work(const QString &Path, QSize Size) : File(Path), Box(Size) {}

    // The worker's side: only it touches Stream and the cache.
    void Run();
    void Look(double Target, quint64 Mine);
    // Whether decoding toward Target goes on now that Decoded has come: a
    // newer ask ahead in the same run of frames takes it over (Target and
    // Mine become its own); any other newer ask, a rest, or the end stops it.
    bool GoesOn(double &Target, quint64 &Mine, double Decoded);
    void Deliver(quint64 Mine, double Time, const VideoFrame &Picture, bool Exact);
    std::optional<Kept> Cached(double Asked) const;
    void Keep(double Asked, double Time, const VideoFrame &Picture);

    const QString File;
    const QSize Box;
    AvPreviewStream Stream;
    bool Opened = false; // an opening was tried
    std::deque<Kept> Recent;

    // Shared with the GUI thread, under Lock.
    QMutex Lock;
    AvPreviewDecoder *Owner = nullptr; // none once it has gone
    std::optional<double> Wanted;      // the newest ask not yet taken up
    quint64 Serial = 0;                // counts the asks and rests
    bool Running = false;              // a worker runs
};

AvPreviewDecoder::AvPreviewDecoder(const QString &File, QSize Box, QObject *Parent)
    : PreviewPictures(Parent), Shared(std::make_shared<Work>(File, Box))
{
    Shared->Owner = this;
}

AvPreviewDecoder::~AvPreviewDecoder()
{
    QMutexLocker Locked(&Shared->Lock);
    Shared->Owner = nullptr;
    Shared->Wanted.reset();
}

std::unique_ptr<PreviewPictures> AvPreviewDecoder::Make(const QString &File, QSize Box)
{
    return std::make_unique<AvPreviewDecoder>(File, Box);
}

void AvPreviewDecoder::Show(double Seconds)
{
    QMutexLocker Locked(&Shared->Lock);
    Shared->Wanted = Seconds;
    ++Shared->Serial;
    if (!std::exchange(Shared->Running, true))
        std::thread([Held = Shared] { Held->Run(); }).detach();
}

void AvPreviewDecoder::Rest()
{
    QMutexLocker Locked(&Shared->Lock);
    Shared->Wanted.reset();
    ++Shared->Serial;
}

bool AvPreviewDecoder::IsIdle() const
{
    QMutexLocker Locked(&Shared->Lock);
    return !Shared->Running;
}

void AvPreviewDecoder::Work::Run()
{
    for (;;) {
        double Target = 0;
        quint64 Mine = 0;
        {
            QMutexLocker Locked(&Lock);
            if (!Owner || !Wanted) {
                Running = false;
                return;
            }
            Target = *std::exchange(Wanted, std::nullopt);
            Mine = Serial;
        }
        if (!std::exchange(Opened, true))
            Stream.Open(File, Box);
        if (Stream.IsOpen())
            Look(Target, Mine);
    }
}

void AvPreviewDecoder::Work::Look(double Target, quint64 Mine)
{
    if (const std::optional<Kept> Hit = Cached(Target)) {
        Deliver(Mine, Hit->Time, Hit->Picture, true);
        return;
    }
    // Decoding goes on from where it stands when no keyframe lies between
    // there and the place: that is never slower than a seek.
    const std::optional<double> Now = Stream.Position();
    const bool OnItsWay = Now && *Now < Target && Stream.KeyframeBefore(Target) <= *Now;
    if (!OnItsWay && !Stream.SeekBefore(Target))
        return;
    bool First = !OnItsWay;
    bool SoughtAgain = false;
    while (const std::optional<AvPreviewStream::Frame> Frame = Stream.Next(Target)) {
        const quint64 Before = Mine;
        if (!GoesOn(Target, Mine, Frame->Time))
            return;
        // A hand moving on: the frame on the way to its place shows, nearer
        // to it than the keyframe, while decoding goes on toward the newest.
        if (Mine != Before && !First)
            Deliver(Mine, Frame->Time, Stream.Picture(), false);
        if (First && Frame->Time > Target + SamePlace && !std::exchange(SoughtAgain, true)) {
            Stream.SeekBefore(Target - SeekLead);
            continue;
        }
        // The first frame that starts at or after the place, as an exact seek shows.
        if (Frame->Time >= Target - SamePlace) {
            const VideoFrame Picture = Stream.Picture();
            Keep(Target, Frame->Time, Picture);
            Deliver(Mine, Frame->Time, Picture, true);
            return;
        }
        if (std::exchange(First, false))
            Deliver(Mine, Frame->Time, Stream.Picture(), false);
    }
    // The stream ended before the place: its last frame shows there.
    if (Stream.Position())
        Deliver(Mine, *Stream.Position(), Stream.Picture(), true);
}

bool AvPreviewDecoder::Work::GoesOn(double &Target, quint64 &Mine, double Decoded)
{
    QMutexLocker Locked(&Lock);
    if (!Owner)
        return false;
    if (Mine == Serial)
        return true;
    // A rest, or a newer place behind or past the next keyframe.
    if (!Wanted || *Wanted < Decoded || Stream.KeyframeBefore(*Wanted) > Decoded)
        return false;
    Target = *std::exchange(Wanted, std::nullopt);
    Mine = Serial;
    return true;
}

void AvPreviewDecoder::Work::Deliver(quint64 Mine, double Time, const VideoFrame &Picture, bool Exact)
{
    if (Picture.isEmpty())
        return;
    // Posted under the lock, so never to an owner that has gone; one still
    // queued when the owner goes is dropped with it, and one whose ask is no
    // longer the newest is dropped on arrival.
    QMutexLocker Locked(&Lock);
    if (!Owner || Mine != Serial)
        return;
    AvPreviewDecoder *To = Owner;
    QMetaObject::invokeMethod(
        To,
        [this, To, Mine, Time, Picture, Exact] {
            {
                QMutexLocker Arrived(&Lock);
                if (Mine != Serial)
                    return;
            }
            emit To->PictureReady(Time, Picture, Exact);
        },
        Qt::QueuedConnection);
}

std::optional<Kept> AvPreviewDecoder::Work::Cached(double Asked) const
{
    for (const Kept &Entry : Recent)
        if (std::abs(Entry.Asked - Asked) < SamePlace)
            return Entry;
    return std::nullopt;
}

void AvPreviewDecoder::Work::Keep(double Asked, double Time, const VideoFrame &Picture)
{
    if (Picture.isEmpty())
        return;
    Recent.push_front({Asked, Time, Picture});
    if (Recent.size() > KeptPictures)
        Recent.pop_back();
}
