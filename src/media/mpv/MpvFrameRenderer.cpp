/*
 * Posts mpv's frame news to the drawing thread, which counts and draws each new frame, while the
 * gate compares that count and a generation number to decide what may show.
 */
#include "media/mpv/MpvFrameRenderer.h"

#include <QMutexLocker>

#include <mpv/render.h>

void MpvFrameRenderer::SetTarget(QSize Size, qreal Ratio)
{
    const QMutexLocker Locked(&TargetLock);
    Wanted = {Size, Ratio};
}

MpvFrameRenderer::DrawTarget MpvFrameRenderer::Target() const
{
    const QMutexLocker Locked(&TargetLock);
    return Wanted;
}

void MpvFrameRenderer::OnMpvUpdate(void *Context)
{
    auto *Self = static_cast<MpvFrameRenderer *>(Context);
    if (!Self->UpdatePosted.exchange(true))
        QMetaObject::invokeMethod(Self, &MpvFrameRenderer::Update, Qt::QueuedConnection);
}

void MpvFrameRenderer::Update()
{
    // Cleared before mpv is asked, so news that comes during the drawing posts another call.
    UpdatePosted = false;
    if (RenderContext && (mpv_render_context_update(RenderContext) & MPV_RENDER_UPDATE_FRAME)) {
        ++FrameCount;
        Render();
    }
}

void FrameGate::ToBlack(MpvFrameRenderer *Renderer)
{
    Black = true;
    Drawn = false;
    if (Renderer) {
        Generation = Renderer->NewGeneration();
        FramesAtBlack = Renderer->Frames();
    }
}

bool FrameGate::ToVideo(MpvFrameRenderer *Renderer)
{
    if (!Black || !Renderer)
        return false;
    Black = false;
    // With 7 frames at black and 7 now, the next one shows by itself; with 8, the caller must draw
    // again.
    if (Renderer->Frames() == FramesAtBlack)
        return false;
    Generation = Renderer->NewGeneration();
    return true;
}
