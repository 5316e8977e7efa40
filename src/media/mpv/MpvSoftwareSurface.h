#pragma once
// MpvSoftwareSurface: mpv's software renderer draws each frame into a QImage that a
// plain widget paints. Used where OpenGL is missing or is itself a software
// rasteriser, and on the offscreen platform.

#include "media/mpv/MpvVideoSurface.h"

#include <QImage>
#include <QWidget>

#include <atomic>

struct mpv_handle;
struct mpv_render_context;

class MpvSoftwareSurface final : public QWidget, public MpvVideoSurface
{
    Q_OBJECT
public:
    MpvSoftwareSurface(mpv_handle *Mpv, QWidget *Parent = nullptr);
    ~MpvSoftwareSurface() override;

    QWidget *Widget() override { return this; }
    bool RenderReady() const override { return RenderContext != nullptr; }
    void Redraw() override;
    void ShowBlack() override;
    void ShowVideo() override;

    // The last frame rendered, as it is painted.
    const QImage &FrameImage() const { return Frame; }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    static void OnMpvUpdate(void *Context);
    void HandleUpdate();
    void RenderFrame();

    mpv_render_context *RenderContext = nullptr;
    std::atomic<bool> UpdatePosted{false};
    QImage Frame;
    bool HasFrame = false;
    bool Black = false;
    bool FrameWhileBlack = false; // a frame came while black, not shown
};
