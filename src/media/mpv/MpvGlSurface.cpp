#include "media/mpv/MpvGlSurface.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <mpv/client.h>
#include <mpv/render_gl.h>

MpvGlSurface::MpvGlSurface(mpv_handle *MpvHandle, QWidget *Parent) : QOpenGLWidget(Parent), Mpv(MpvHandle) {}

MpvGlSurface::~MpvGlSurface()
{
    makeCurrent();
    FreeRenderContext();
    doneCurrent();
}

void MpvGlSurface::FreeRenderContext()
{
    if (!RenderContext)
        return;
    // After this no update callback can reach the widget; the GL context must be current.
    mpv_render_context_set_update_callback(RenderContext, nullptr, nullptr);
    mpv_render_context_free(RenderContext);
    RenderContext = nullptr;
}

void MpvGlSurface::ContextGoing()
{
    makeCurrent();
    FreeRenderContext();
    doneCurrent();
}

void *MpvGlSurface::GetProcAddress(void *, const char *Name)
{
    QOpenGLContext *Context = QOpenGLContext::currentContext();
    return Context ? reinterpret_cast<void *>(Context->getProcAddress(Name)) : nullptr;
}

void MpvGlSurface::initializeGL()
{
    // Moving the widget to another top-level window recreates its GL context; the
    // render context belongs to the old one and must go with it.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &MpvGlSurface::ContextGoing, Qt::UniqueConnection);

    mpv_opengl_init_params GlInit{&MpvGlSurface::GetProcAddress, nullptr};
    char ApiType[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param Params[] = {
        {MPV_RENDER_PARAM_API_TYPE, ApiType},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &GlInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&RenderContext, Mpv, Params) < 0) {
        RenderContext = nullptr;
        return;
    }
    mpv_render_context_set_update_callback(RenderContext, &MpvGlSurface::OnMpvUpdate, this);
    if (OnRenderReady)
        OnRenderReady();
}

void MpvGlSurface::OnMpvUpdate(void *Context)
{
    // Runs on one of mpv's threads: only post to the GUI thread, once per batch.
    auto *Self = static_cast<MpvGlSurface *>(Context);
    if (!Self->UpdatePosted.exchange(true)) {
        QMetaObject::invokeMethod(
            Self,
            [Self] {
                Self->UpdatePosted = false;
                Self->update();
            },
            Qt::QueuedConnection);
    }
}

void MpvGlSurface::ShowBlack()
{
    Black = true;
    update();
}

void MpvGlSurface::paintGL()
{
    if (!RenderContext || Black) {
        QOpenGLFunctions *Gl = context()->functions();
        Gl->glClearColor(0, 0, 0, 1);
        Gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const qreal Ratio = devicePixelRatioF();
    mpv_opengl_fbo Fbo{static_cast<int>(defaultFramebufferObject()), static_cast<int>(width() * Ratio),
                       static_cast<int>(height() * Ratio), 0};
    int FlipY = 1;
    // Never wait for the frame's display time on the GUI thread.
    int BlockForTargetTime = 0;
    mpv_render_param Params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &Fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &FlipY},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &BlockForTargetTime},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(RenderContext, Params);
    if (OnFramePresented)
        OnFramePresented();
}
