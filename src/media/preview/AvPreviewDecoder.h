#pragma once
// AvPreviewDecoder: the preview pictures of one file (media/PreviewPictures.h)
// from FFmpeg, decoded at a small size on a worker thread of its own. An ask
// seeks to the keyframe before its place, shows that picture at once and then
// decodes on to the exact place; a newer ask takes over the decoding when its
// place lies ahead in the same run of frames, else the work is dropped and the
// newer place sought. The worker thread is started by an ask and ends about
// a second after the last one, so nothing of it runs while nobody looks.

#include "media/PreviewPictures.h"
#include "media/preview/AvPreviewStream.h"

#include <QMutex>
#include <QThreadPool>

#include <deque>
#include <optional>

class AvPreviewDecoder final : public PreviewPictures
{
    Q_OBJECT
public:
    AvPreviewDecoder(const QString &File, QSize Box, QObject *Parent = nullptr);
    ~AvPreviewDecoder() override;

    void Show(double Seconds) override;
    void Rest() override;
    // Whether the worker has done with every ask: nothing more comes until
    // the next one.
    bool IsIdle() const;

    // The maker of these for the window (media/PreviewPictures.h).
    static std::unique_ptr<PreviewPictures> Make(const QString &File, QSize Box);

private:
    // The worker's side: only it touches Stream and the cache.
    void Run();
    void Look(double Target, quint64 Serial);
    // Whether decoding toward Target goes on now that Decoded has come: a
    // newer ask ahead in the same run of frames takes it over (Target and
    // Serial become its own); any other newer ask, or the end, stops it.
    bool GoesOn(double &Target, quint64 &Serial, double Decoded);
    void Deliver(quint64 Serial, double Time, const VideoFrame &Picture, bool Exact);
    struct Kept
    {
        double Asked = 0;
        double Time = 0;
        VideoFrame Picture;
    };
    std::optional<Kept> Cached(double Asked) const;
    void Keep(double Asked, double Time, const VideoFrame &Picture);

    const QString File;
    const QSize Box;
    AvPreviewStream Stream;
    bool Opened = false; // an opening was tried
    std::deque<Kept> Recent;

    // Shared with the worker, under Lock.
    mutable QMutex Lock;
    std::optional<double> Wanted; // the newest ask not yet taken up
    quint64 Serial = 0;           // counts the asks and rests
    bool Running = false;         // a job is queued or running
    bool Ending = false;
    QThreadPool Pool;
};
