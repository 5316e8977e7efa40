#include "media/preview/AvPreviewDecoder.h"

#include <QMutexLocker>

#include <cmath>

namespace {

// The pictures kept: a hand going back over the timeline finds them at once.
constexpr size_t KeptPictures = 48;
// How long the worker thread waits for another ask before it ends.
constexpr int ThreadRestMs = 1000;
// An ask names the same place as a kept one when it is this close (seconds).
constexpr double SamePlace = 0.001;
// How far before a place a second seek goes when the first landed after it:
// a file's index may count in decoding order, in which the frames shown just
// before a keyframe come after it.
constexpr double SeekLead = 0.5;

} // namespace

AvPreviewDecoder::AvPreviewDecoder(const QString &Path, QSize Size, QObject *Parent)
    : PreviewPictures(Parent), File(Path), Box(Size)
{
    Pool.setMaxThreadCount(1);
    Pool.setExpiryTimeout(ThreadRestMs);
}

AvPreviewDecoder::~AvPreviewDecoder()
{
    {
        QMutexLocker Locked(&Lock);
        Ending = true;
        Wanted.reset();
    }
    Pool.waitForDone();
}

std::unique_ptr<PreviewPictures> AvPreviewDecoder::Make(const QString &File, QSize Box)
{
    return std::make_unique<AvPreviewDecoder>(File, Box);
}

void AvPreviewDecoder::Show(double Seconds)
{
    QMutexLocker Locked(&Lock);
    Wanted = Seconds;
    ++Serial;
    if (!std::exchange(Running, true))
        Pool.start([this] { Run(); });
}

bool AvPreviewDecoder::IsIdle() const
{
    QMutexLocker Locked(&Lock);
    return !Running;
}

void AvPreviewDecoder::Rest()
{
    QMutexLocker Locked(&Lock);
    Wanted.reset();
    ++Serial;
}

void AvPreviewDecoder::Run()
{
    for (;;) {
        double Target = 0;
        quint64 Mine = 0;
        {
            QMutexLocker Locked(&Lock);
            if (Ending || !Wanted) {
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

void AvPreviewDecoder::Look(double Target, quint64 Mine)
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

bool AvPreviewDecoder::GoesOn(double &Target, quint64 &Mine, double Decoded)
{
    QMutexLocker Locked(&Lock);
    if (Ending)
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

void AvPreviewDecoder::Deliver(quint64 Mine, double Time, const VideoFrame &Picture, bool Exact)
{
    if (Picture.isEmpty())
        return;
    // Queued to the GUI thread; a picture whose ask is no longer the newest
    // is dropped there, and one still queued when this goes never comes.
    QMetaObject::invokeMethod(
        this,
        [this, Mine, Time, Picture, Exact] {
            {
                QMutexLocker Locked(&Lock);
                if (Mine != Serial)
                    return;
            }
            emit PictureReady(Time, Picture, Exact);
        },
        Qt::QueuedConnection);
}

std::optional<AvPreviewDecoder::Kept> AvPreviewDecoder::Cached(double Asked) const
{
    for (const Kept &Entry : Recent)
        if (std::abs(Entry.Asked - Asked) < SamePlace)
            return Entry;
    return std::nullopt;
}

void AvPreviewDecoder::Keep(double Asked, double Time, const VideoFrame &Picture)
{
    if (Picture.isEmpty())
        return;
    Recent.push_front({Asked, Time, Picture});
    if (Recent.size() > KeptPictures)
        Recent.pop_back();
}
