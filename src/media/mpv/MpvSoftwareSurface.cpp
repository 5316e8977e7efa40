#include "media/mpv/MpvSoftwareSurface.h"

#include <QMutexLocker>
#include <QPainter>
#include <QTimer>

#include <cstring>

#include <mpv/client.h>
#include <mpv/render.h>

namespace {

// Sets the fourth byte of every pixel, four pixels at a time: this runs over
// every frame shown.
void MakeOpaque(uchar *Bits, size_t Stride, int Width, int Height)
{
    using Pixels = quint32 __attribute__((vector_size(16)));
    const Pixels Opaque = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    for (int Row = 0; Row < Height; ++Row) {
        uchar *Line = Bits + Row * Stride;
        int Column = 0;
        for (; Column + 4 <= Width; Column += 4) {
            Pixels Four;
            std::memcpy(&Four, Line + Column * 4, sizeof Four);
            Four |= Opaque;
            std::memcpy(Line + Column * 4, &Four, sizeof Four);
        }
        for (; Column < Width; ++Column)
            reinterpret_cast<quint32 *>(Line)[Column] |= 0xFF000000u;
    }
}

} // namespace

void MpvSoftwareRenderer::Render()
{
    const auto [Size, Ratio] = Target();
    if (Size.isEmpty())
        return;
    const int DrawnFor = Generation;
    // The picture drawn before last: the window has let it go by now, unless
    // it has not yet taken the last one, when drawing copies it first.
    QImage &Picture = Pictures[Next];
    Next = 1 - Next;
    if (Picture.size() != Size)
        Picture = QImage(Size, QImage::Format_RGB32);
    Picture.setDevicePixelRatio(Ratio);
    int RenderSize[2] = {Size.width(), Size.height()};
    // QImage's RGB32 is 0xffRRGGBB in a native word: bytes B, G, R, x on little-endian.
    char Format[] = "bgr0";
    size_t Stride = static_cast<size_t>(Picture.bytesPerLine());
    // Frames are drawn as they come; the window shows each once it is drawn.
    int BlockForTargetTime = 0;
    mpv_render_param Params[] = {
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &BlockForTargetTime},
        {MPV_RENDER_PARAM_SW_SIZE, RenderSize},
        {MPV_RENDER_PARAM_SW_FORMAT, Format},
        {MPV_RENDER_PARAM_SW_STRIDE, &Stride},
        {MPV_RENDER_PARAM_SW_POINTER, Picture.bits()},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(RenderContext, Params);
    // mpv leaves the fourth byte of "bgr0" undefined (it writes 0), and RGB32
    // promises 0xff there: X11 ignores the byte, Wayland's compositors take it
    // for alpha and show the video see-through. ("bgra" would have mpv write
    // it, but leaves the bars beside the picture transparent.)
    MakeOpaque(Picture.bits(), Stride, Size.width(), Size.height());
    emit Rendered(Picture, DrawnFor);
}

MpvSoftwareSurface::MpvSoftwareSurface(mpv_handle *Mpv, QWidget *Parent) : QWidget(Parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);

    char ApiType[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param Params[] = {
        {MPV_RENDER_PARAM_API_TYPE, ApiType},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&RenderContext, Mpv, Params) < 0) {
        RenderContext = nullptr;
        return;
    }
    Renderer = new MpvSoftwareRenderer(RenderContext);
    Renderer->moveToThread(&RenderThread);
    connect(Renderer, &MpvSoftwareRenderer::Rendered, this, &MpvSoftwareSurface::TakeFrame);
    RenderThread.setObjectName(QStringLiteral("tovi/video"));
    RenderThread.start();
    mpv_render_context_set_update_callback(RenderContext, &MpvFrameRenderer::OnMpvUpdate, Renderer);
    // Tell the owner once the event loop runs, as the GL surface does.
    QTimer::singleShot(0, this, [this] {
        if (OnRenderReady)
            OnRenderReady();
    });
}

MpvSoftwareSurface::~MpvSoftwareSurface()
{
    if (!RenderContext)
        return;
    // The drawing thread ends first: no two calls on the render context may
    // overlap. After the callback is gone no news reaches the renderer.
    RenderThread.quit();
    RenderThread.wait();
    mpv_render_context_set_update_callback(RenderContext, nullptr, nullptr);
    mpv_render_context_free(RenderContext);
    delete Renderer;
}

void MpvSoftwareSurface::TakeFrame(const QImage &Drawn, int DrawnFor)
{
    // Frames drawn before the last change between black and video, and any
    // while black, are not shown.
    if (!Gate.Shows(DrawnFor))
        return;
    Frame = Drawn;
    Gate.Took();
    update();
}

void MpvSoftwareSurface::TellSize()
{
    Renderer->SetTarget((QSizeF(size()) * devicePixelRatioF()).toSize(), devicePixelRatioF());
}

void MpvSoftwareSurface::AskForFrame()
{
    // The ratio may have changed without a resize: the widget moved to
    // another screen.
    TellSize();
    QMetaObject::invokeMethod(Renderer, &MpvSoftwareRenderer::Render, Qt::QueuedConnection);
}

void MpvSoftwareSurface::Redraw()
{
    if (Renderer && Gate.HasFrame())
        AskForFrame();
}

void MpvSoftwareSurface::ShowBlack()
{
    Gate.ToBlack(Renderer);
    update();
}

void MpvSoftwareSurface::ShowVideo()
{
    if (Gate.ToVideo(Renderer))
        AskForFrame();
}

void MpvSoftwareSurface::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    if (Renderer)
        TellSize();
    Redraw();
}

void MpvSoftwareSurface::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    if (!Gate.HasFrame() || Frame.isNull()) {
        Painter.fillRect(rect(), Qt::black);
        return;
    }
    if (Frame.deviceIndependentSize().toSize() != size())
        Painter.fillRect(rect(), Qt::black);
    Painter.drawImage(0, 0, Frame);
    if (OnFramePresented)
        OnFramePresented();
}
