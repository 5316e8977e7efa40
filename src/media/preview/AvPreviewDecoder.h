#pragma once
// AvPreviewDecoder: the preview pictures of one file (media/PreviewPictures.h)
// from FFmpeg, decoded at a small size on a worker thread of its own. An ask
// seeks to the keyframe before its place, shows that picture at once and then
// decodes on to the exact place; a newer ask takes over the decoding when its
// place lies ahead in the same run of frames (and the frame reached so far
// shows), else the work is dropped and the newer place sought. The worker
// thread is started by an ask and ends as soon as no ask waits, so nothing of
// it runs while nobody looks; the decoder's end never waits for it.

#include "media/PreviewPictures.h"

#include <memory>

class AvPreviewDecoder final : public PreviewPictures
{
    Q_OBJECT
public:
    AvPreviewDecoder(const QString &File, QSize Box, QObject *Parent = nullptr);
    // Returns at once: a frame being decoded is finished and dropped by the
    // worker, which then ends.
    ~AvPreviewDecoder() override;

    void Show(double Seconds) override;
    void Rest() override;
    // Whether the worker has done with every ask: nothing more comes until
    // the next one.
    bool IsIdle() const;

    // The maker of these for the window (media/PreviewPictures.h).
    static std::unique_ptr<PreviewPictures> Make(const QString &File, QSize Box);

private:
    // The file, the asks and the worker's decoding: shared with the worker,
    // which may outlive this object by a frame.
    struct Work;
    std::shared_ptr<Work> Shared;
};
