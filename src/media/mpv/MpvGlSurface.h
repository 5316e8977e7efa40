#pragma once
// MpvGlSurface: mpv's OpenGL renderer draws into a QOpenGLWidget. Used where the
// OpenGL implementation is a hardware one; works on X11 and Wayland.

#include "media/mpv/MpvVideoSurface.h"

#include <QOpenGLWidget>

#include <atomic>

struct mpv_handle;
struct mpv_render_context;

class MpvGlSurface final : public QOpenGLWidget, public MpvVideoSurface
{
    Q_OBJECT
public:
    MpvGlSurface(mpv_handle *Mpv, QWidget *Parent = nullptr);
    ~MpvGlSurface() override;

    QWidget *Widget() override { return this; }
    bool RenderReady() const override { return RenderContext != nullptr; }
    void Redraw() override { update(); }
    void ShowBlack() override;
    void ShowVideo() override
    {
        Black = false;
        update();
    }

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    static void OnMpvUpdate(void *Context);
    static void *GetProcAddress(void *Context, const char *Name);
    void FreeRenderContext();
    void ContextGoing();

    mpv_handle *Mpv;
    mpv_render_context *RenderContext = nullptr;
    std::atomic<bool> UpdatePosted{false};
    bool Black = false;
};
