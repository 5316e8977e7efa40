#pragma once
// MpvFrameRenderer: what both video surfaces' drawing threads share: mpv's news
// of a frame posted to the drawing thread once per batch, the size to draw at,
// and the numbers that tell frames drawn before a change between black and
// video from those drawn after. FrameGate: the surface's side of it, on the
// GUI thread.

#include <QMutex>
#include <QObject>
#include <QSize>

#include <atomic>

struct mpv_render_context;

class MpvFrameRenderer : public QObject
{
    Q_OBJECT
public:
    // Any thread: the size in device pixels to draw at, and the ratio of
    // device pixels to the widget's.
    void SetTarget(QSize Size, qreal Ratio);
    // Any thread: frames drawn from now on carry the new number, so that the
    // window can tell them from those drawn before.
    int NewGeneration() { return ++Generation; }
    // Any thread: how many new frames mpv has had so far.
    int Frames() const { return FrameCount; }
    // mpv's news of a frame, on one of its threads: posted to the drawing
    // thread once per batch. Context is the renderer.
    static void OnMpvUpdate(void *Context);
    // On the drawing thread: the current frame again.
    virtual void Render() = 0;

protected:
    // The render context news are read from; set on the drawing thread.
    mpv_render_context *RenderContext = nullptr;
    std::atomic<int> Generation{0};
    struct DrawTarget
    {
        QSize Size;
        qreal Ratio = 1;
    };
    DrawTarget Target() const;

private:
    void Update();

    std::atomic<bool> UpdatePosted{false};
    std::atomic<int> FrameCount{0};
    mutable QMutex TargetLock;
    DrawTarget Wanted;
};

// Which of the renderer's frames the surface may show.
class FrameGate
{
public:
    // Black from now on: no frame drawn so far shows.
    void ToBlack(MpvFrameRenderer *Renderer);
    // Frames again; true when one came while black and must be drawn now (a
    // paused file sends no other), else the next one shows.
    bool ToVideo(MpvFrameRenderer *Renderer);
    // Whether a frame drawn with DrawnFor may show.
    bool Shows(int DrawnFor) const { return !Black && DrawnFor == Generation; }
    // A frame reached the surface, or none is there to draw again.
    void Took() { Drawn = true; }
    void Lost() { Drawn = false; }
    bool HasFrame() const { return Drawn; }
    bool IsBlack() const { return Black; }
    int Current() const { return Generation; }

private:
    int Generation = 0;    // of the frames that may show
    int FramesAtBlack = 0; // mpv's count of new frames when black began
    bool Drawn = false;
    bool Black = false;
};
