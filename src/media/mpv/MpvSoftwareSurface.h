#pragma once
// MpvSoftwareSurface: mpv's software renderer draws each frame into a QImage that a
// plain widget paints. Used where OpenGL is missing or is itself a software
// rasteriser, and on the offscreen platform. The drawing runs on a thread of
// its own: a frame that takes long to draw (captions that are costly to lay
// out) never holds the window or the desktop's calls.

#include "media/mpv/MpvVideoSurface.h"

#include <QImage>
#include <QMutex>
#include <QThread>
#include <QWidget>

#include <atomic>

struct mpv_handle;
struct mpv_render_context;

// The drawing thread's side: asks mpv for its frames and draws them at the
// size the widget last asked for, into one of two pictures in turn.
class MpvSoftwareRenderer : public QObject
{
    Q_OBJECT
public:
    explicit MpvSoftwareRenderer(mpv_render_context *Context) : RenderContext(Context) {}

    // Any thread: the size in device pixels and the ratio to draw at.
    void SetTarget(QSize Size, qreal Ratio);
    // Any thread: frames drawn from now on carry the new number, so that the
    // window can tell them from those drawn before.
    int NewGeneration() { return ++Generation; }
    // Any thread: how many new frames mpv has had so far.
    int Frames() const { return FrameCount; }
    // mpv's news of a frame, on one of its threads: posted to the drawing
    // thread once per batch.
    static void OnMpvUpdate(void *Context);
    // On the drawing thread: the current frame again.
    void Render();

signals:
    void Rendered(const QImage &Frame, int Generation);

private:
    void Update();

    mpv_render_context *RenderContext;
    std::atomic<bool> UpdatePosted{false};
    std::atomic<int> Generation{0};
    std::atomic<int> FrameCount{0};
    QMutex TargetLock;
    QSize TargetSize;
    qreal TargetRatio = 1;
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
    int Generation = 0;    // of the frames that may show
    int FramesAtBlack = 0; // mpv's count of new frames when black began
    bool HasFrame = false;
    bool Black = false;
};
