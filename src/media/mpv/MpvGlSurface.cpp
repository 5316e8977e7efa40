/*
 * Draws mpv's video on a separate thread and paints the result in the widget. mpv's news leads to
 * Render(), which fills a free framebuffer, publishes it under the lock and emits Rendered; the
 * widget's thread checks the generation with the gate and schedules a paint, and paintGL() takes
 * the newest texture and blits it. The renderer lives only as long as the widget's GL context:
 * initializeGL() builds it and ContextGoing() tears it down, both waiting for the drawing thread.
 */
#include "media/mpv/MpvGlSurface.h"

#include <QMutexLocker>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

#include <mpv/client.h>
#include <mpv/render_gl.h>

MpvGlRenderer::MpvGlRenderer(mpv_handle *MpvHandle, QOpenGLContext *ShareWith, QOffscreenSurface *Drawn)
    : Mpv(MpvHandle), Share(ShareWith), Surface(Drawn)
{}

MpvGlRenderer::~MpvGlRenderer() = default;

void *MpvGlRenderer::GetProcAddress(void *, const char *Name)
{
    QOpenGLContext *Current = QOpenGLContext::currentContext();
    return Current ? reinterpret_cast<void *>(Current->getProcAddress(Name)) : nullptr;
}

void MpvGlRenderer::Start()
{
    Context = std::make_unique<QOpenGLContext>();
    Context->setFormat(Share->format());
    Context->setShareContext(Share);
    if (!Context->create() || !Context->makeCurrent(Surface)) {
        emit Ready(false);
        return;
    }
    mpv_opengl_init_params GlInit{&MpvGlRenderer::GetProcAddress, nullptr};
    char ApiType[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param Params[] = {
        {MPV_RENDER_PARAM_API_TYPE, ApiType},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &GlInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    // On failure the pointer goes back to null, which is what Render() and Stop() test; the GL
    // context stays until Stop().
    if (mpv_render_context_create(&RenderContext, Mpv, Params) < 0) {
        RenderContext = nullptr;
        emit Ready(false);
        return;
    }
    mpv_render_context_set_update_callback(RenderContext, &MpvFrameRenderer::OnMpvUpdate, this);
    emit Ready(true);
}

void MpvGlRenderer::Stop()
{
    if (!Context)
        return;
    // Freeing mpv's render context and the framebuffers releases GL objects, so their context must
    // be current until both are gone.
    Context->makeCurrent(Surface);
    if (RenderContext) {
        // After this no news of mpv reaches the renderer.
        mpv_render_context_set_update_callback(RenderContext, nullptr, nullptr);
        mpv_render_context_free(RenderContext);
        RenderContext = nullptr;
    }
    for (auto &Buffer : Buffers)
        Buffer.reset();
    Context->doneCurrent();
    Context.reset();
}

void MpvGlRenderer::Render()
{
    const QSize Size = Target().Size;
    int Index = 0;
    {
        const QMutexLocker Locked(&Lock);
        // At most two of the three buffers are excluded, so Index ends at 2 or less: Shown 0 and
        // Taken 1 give 2, and both at -1 give 0. TakeShown() may run during the drawing, but it
        // can only take Shown, which is not this buffer.
        while (Index == Shown || Index == Taken)
            ++Index;
    }
    if (!RenderContext || Size.isEmpty() || !Context->makeCurrent(Surface))
        return;
    // Read before drawing: if the generation changes meanwhile, the frame keeps the old number and
    // the gate turns it away.
    const int DrawnFor = Generation;
    std::unique_ptr<QOpenGLFramebufferObject> &Buffer = Buffers[Index];
    // Only the buffer about to be drawn is resized; the one on screen keeps its old size until its
    // turn comes.
    if (!Buffer || Buffer->size() != Size)
        Buffer = std::make_unique<QOpenGLFramebufferObject>(Size);
    mpv_opengl_fbo Fbo{static_cast<int>(Buffer->handle()), Size.width(), Size.height(), 0};
    // Matches OriginBottomLeft in paintGL(); changing one without the other turns the picture
    // upside down.
    int FlipY = 1;
    // Frames are drawn as they come; the widget shows each once it is drawn.
    int BlockForTargetTime = 0;
    mpv_render_param Params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &Fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &FlipY},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &BlockForTargetTime},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(RenderContext, Params);
    // The widget's context reads the texture: it must be whole first.
    Context->functions()->glFinish();
    {
        const QMutexLocker Locked(&Lock);
        Shown = Index;
        ShownGeneration = DrawnFor;
    }
    emit Rendered(DrawnFor);
}

MpvGlRenderer::Picture MpvGlRenderer::TakeShown()
{
    const QMutexLocker Locked(&Lock);
    if (Shown < 0 || !Buffers[Shown])
        return {};
    Taken = Shown;
    return {Buffers[Shown]->texture(), Buffers[Shown]->size(), ShownGeneration};
}

MpvGlSurface::MpvGlSurface(mpv_handle *MpvHandle, QWidget *Parent) : QOpenGLWidget(Parent), Mpv(MpvHandle)
{
    RenderThread.setObjectName(QStringLiteral("tovi/video"));
}

MpvGlSurface::~MpvGlSurface()
{
    ContextGoing();
}

void MpvGlSurface::ContextGoing()
{
    StopRenderer();
    makeCurrent();
    if (Blitter.isCreated())
        Blitter.destroy();
    doneCurrent();
}

void MpvGlSurface::StopRenderer()
{
    if (!Renderer)
        return;
    // No two calls on the render context may overlap: it goes on its thread,
    // and the thread ends before anything else is let go.
    QMetaObject::invokeMethod(Renderer, &MpvGlRenderer::Stop, Qt::BlockingQueuedConnection);
    RenderThread.quit();
    RenderThread.wait();
    delete Renderer;
    Renderer = nullptr;
    Made = false;
    // The textures went with the renderer, so paintGL() shows black until a new renderer delivers
    // a frame.
    Gate.Lost();
}

void MpvGlSurface::initializeGL()
{
    // Moving the widget to another top-level window recreates its GL context:
    // the drawing context shared the old one's textures and goes with it.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &MpvGlSurface::ContextGoing, Qt::UniqueConnection);
    Blitter.create();
    if (!Offscreen) {
        Offscreen = std::make_unique<QOffscreenSurface>();
        Offscreen->setFormat(context()->format());
        Offscreen->create();
    }
    Renderer = new MpvGlRenderer(Mpv, context(), Offscreen.get());
    Renderer->moveToThread(&RenderThread);
    connect(Renderer, &MpvGlRenderer::Rendered, this, [this](int DrawnFor) {
        // Frames drawn before the last change between black and video, and
        // any while black, are not shown.
        if (!Gate.Shows(DrawnFor))
            return;
        Gate.Took();
        update();
    });
    // The renderer belongs to the drawing thread, so its signals arrive here queued: Made changes
    // once the event loop runs again, after initializeGL() has returned.
    connect(Renderer, &MpvGlRenderer::Ready, this, [this](bool Ready) {
        Made = Ready;
        if (Ready && OnRenderReady)
            OnRenderReady();
    });
    // Set before the renderer starts, because Render() draws nothing while the size is empty.
    TellSize();
    RenderThread.start();
    // The shared context is made on the drawing thread while the widget's is
    // not current on this one.
    doneCurrent();
    QMetaObject::invokeMethod(Renderer, &MpvGlRenderer::Start, Qt::BlockingQueuedConnection);
    makeCurrent();
}

void MpvGlSurface::TellSize()
{
    // Device pixels: a widget of 800x450 at ratio 1.5 is drawn at 1200x675.
    if (Renderer)
        Renderer->SetTarget((QSizeF(size()) * devicePixelRatioF()).toSize(), devicePixelRatioF());
}

void MpvGlSurface::AskForFrame()
{
    TellSize();
    // Needs a renderer, which both callers have checked for. Queued, so the GUI thread does not
    // wait for the drawing.
    QMetaObject::invokeMethod(Renderer, &MpvGlRenderer::Render, Qt::QueuedConnection);
}

void MpvGlSurface::resizeGL(int, int)
{
    TellSize();
    Redraw();
}

void MpvGlSurface::Redraw()
{
    if (Renderer && Gate.HasFrame())
        AskForFrame();
}

void MpvGlSurface::ShowBlack()
{
    Gate.ToBlack(Renderer);
    update();
}

void MpvGlSurface::ShowVideo()
{
    if (Gate.ToVideo(Renderer))
        AskForFrame();
}

void MpvGlSurface::paintGL()
{
    QOpenGLFunctions *Gl = context()->functions();
    const MpvGlRenderer::Picture Shown = Renderer && Gate.HasFrame() ? Renderer->TakeShown() : MpvGlRenderer::Picture();
    const QSize Viewport = (QSizeF(size()) * devicePixelRatioF()).toSize();
    // After a resize the last picture still has the old size and is blitted unscaled from the top
    // left. A 1000x600 picture in a 1200x675 viewport leaves 200 pixels at the right and 75 at the
    // bottom, which this clears to black.
    if (Shown.Texture == 0 || !Gate.Shows(Shown.Generation) || Shown.Size != Viewport) {
        Gl->glClearColor(0, 0, 0, 1);
        Gl->glClear(GL_COLOR_BUFFER_BIT);
    }
    if (Shown.Texture == 0 || !Gate.Shows(Shown.Generation))
        return;
    Gl->glViewport(0, 0, Viewport.width(), Viewport.height());
    Blitter.bind();
    Blitter.blit(Shown.Texture,
                 QOpenGLTextureBlitter::targetTransform(QRectF(QPointF(0, 0), QSizeF(Shown.Size)),
                                                        QRect(QPoint(0, 0), Viewport)),
                 QOpenGLTextureBlitter::OriginBottomLeft);
    Blitter.release();
    // Reached only when a video frame was painted, not for a black one.
    if (OnFramePresented)
        OnFramePresented();
}
