#pragma once
// PreviewPictures: small pictures of one file's video at places along its
// timeline, for a look at where a click or a drag would land. They come from a
// decoder of their own, never from the engine that plays, so asking for them
// never moves the playing video.

#include "media/MediaControl.h"

#include <QObject>
#include <QSize>

#include <functional>
#include <memory>

class PreviewPictures : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~PreviewPictures() override = default;

    // Asks for the picture at Seconds from the media start. The newest ask
    // wins: the pictures of older ones that are not ready yet never come.
    virtual void Show(double Seconds) = 0;
    // Nobody looks any more: the work under way is dropped, and nothing is
    // told until the next ask.
    virtual void Rest() = 0;

signals:
    // On the GUI thread, never inside a call: a picture for the newest ask,
    // at most Box large (the decoder's), the video's shape kept. Time is the
    // picture's own, in seconds from the media start; Exact is false for a
    // quick one before the place (the keyframe before it, or a frame on the
    // way from there while a newer ask takes the decoding further), which
    // the exact one follows unless another ask comes first.
    void PictureReady(double Time, const VideoFrame &Picture, bool Exact);
};

// Makes the pictures of the file at File, each fitted into Box (device pixels).
// A file that cannot be read, or holds no video, gives no pictures.
using PreviewMaker = std::function<std::unique_ptr<PreviewPictures>(const QString &File, QSize Box)>;
