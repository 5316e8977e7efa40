#pragma once
// MpvGlSurface: mpv's OpenGL renderer draws into textures on a thread of its
// own, and a QOpenGLWidget shows the newest one. Used where the OpenGL
// implementation is a hardware one; works on X11 and Wayland. A frame that
// takes long to draw (captions that are costly to lay out) never holds the
// window or the desktop's calls.

#include "media/mpv/MpvFrameRenderer.h"
#include "media/mpv/MpvVideoSurface.h"

#include <QMutex>
#include <QOpenGLTextureBlitter>
#include <QOpenGLWidget>
#include <QThread>

#include <memory>

struct mpv_handle;
struct mpv_render_context;
class QOffscreenSurface;
class QOpenGLFramebufferObject;

// The drawing thread's side: an OpenGL context that shares its textures with
// the widget's, mpv's render context made in it, and three framebuffers drawn
// in turn, never the one shown nor the one the widget last painted.
class MpvGlRenderer : public MpvFrameRenderer
{
    Q_OBJECT
public:
    // What the widget paints: a texture of the shared context and its size.
    struct Picture
    {
        unsigned Texture = 0;
        QSize Size;
        int Generation = -1;
    };

    MpvGlRenderer(mpv_handle *Mpv, QOpenGLContext *Share, QOffscreenSurface *Surface);
    ~MpvGlRenderer() override;

    // On the drawing thread: makes the context and mpv's render context;
    // Ready() tells whether it could.
    void Start();
    // On the drawing thread: lets mpv's render context go, with its context
    // current, and the framebuffers with it.
    void Stop();
    void Render() override;
    // GUI thread: the newest picture, which stays untouched until the widget
    // takes a newer one.
    Picture TakeShown();

signals:
    void Ready(bool Made);
    void Rendered(int Generation);

private:
    static void *GetProcAddress(void *Context, const char *Name);

    mpv_handle *Mpv;
    QOpenGLContext *Share;
    QOffscreenSurface *Surface;
    std::unique_ptr<QOpenGLContext> Context;
    std::unique_ptr<QOpenGLFramebufferObject> Buffers[3];
    QMutex Lock;    // guards what follows
    int Shown = -1; // the buffer of the newest picture
    int Taken = -1; // the buffer the widget painted last
    int ShownGeneration = -1;
};

class MpvGlSurface final : public QOpenGLWidget, public MpvVideoSurface
{
    Q_OBJECT
public:
    MpvGlSurface(mpv_handle *Mpv, QWidget *Parent = nullptr);
    ~MpvGlSurface() override;

    QWidget *Widget() override { return this; }
    bool RenderReady() const override { return Made; }
    void Redraw() override;
    void ShowBlack() override;
    void ShowVideo() override;

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int Width, int Height) override;

private:
    void StopRenderer();
    void ContextGoing();
    void TellSize();
    void AskForFrame();

    mpv_handle *Mpv;
    QThread RenderThread;
    std::unique_ptr<QOffscreenSurface> Offscreen;
    MpvGlRenderer *Renderer = nullptr;
    QOpenGLTextureBlitter Blitter;
    bool Made = false;
    FrameGate Gate;
};
