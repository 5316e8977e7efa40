#pragma once
// MpvSoftwareSurface: mpv's software renderer draws each frame into a QImage that a
// plain widget paints. Used where OpenGL is missing or is itself a software
// rasteriser, and on the offscreen platform. The drawing runs on a thread of
// its own: a frame that takes long to draw (captions that are costly to lay
// out) never holds the window or the desktop's calls.

#include "media/mpv/MpvFrameRenderer.h"
#include "media/mpv/MpvVideoSurface.h"

#include <QImage>
#include <QThread>
#include <QWidget>

struct mpv_handle;
struct mpv_render_context;

// The drawing thread's side: asks mpv for its frames and draws them at the
// size the widget last asked for, into one of two pictures in turn.
class MpvSoftwareRenderer : public MpvFrameRenderer
{
    Q_OBJECT
public:
    explicit MpvSoftwareRenderer(mpv_render_context *Context) { RenderContext = Context; }
    void Render() override;

signals:
    void Rendered(const QImage &Frame, int Generation);

private:
    QImage Pictures[2];
    int Next = 0;
};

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

    // The last frame drawn, as it is painted.
    const QImage &FrameImage() const { return Frame; }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void TakeFrame(const QImage &Drawn, int Generation);
    // The size and ratio to draw at, from the widget's.
    void TellSize();
    void AskForFrame();

    mpv_render_context *RenderContext = nullptr;
    QThread RenderThread;
    MpvSoftwareRenderer *Renderer = nullptr;
    QImage Frame;
    FrameGate Gate;
};
