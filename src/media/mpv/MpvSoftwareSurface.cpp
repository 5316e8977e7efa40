#include "media/mpv/MpvSoftwareSurface.h"

#include <QPainter>
#include <QTimer>

#include <cstring>

#include <mpv/client.h>
#include <mpv/render.h>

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
    mpv_render_context_set_update_callback(RenderContext, &MpvSoftwareSurface::OnMpvUpdate, this);
    // Tell the owner once the event loop runs, as the GL surface does.
    QTimer::singleShot(0, this, [this] {
        if (OnRenderReady)
            OnRenderReady();
    });
}

MpvSoftwareSurface::~MpvSoftwareSurface()
{
    // After this no update callback can reach the half-destroyed widget.
    if (RenderContext) {
        mpv_render_context_set_update_callback(RenderContext, nullptr, nullptr);
        mpv_render_context_free(RenderContext);
    }
}

void MpvSoftwareSurface::OnMpvUpdate(void *Context)
{
    // Runs on one of mpv's threads: only post to the GUI thread, once per batch.
    auto *Self = static_cast<MpvSoftwareSurface *>(Context);
    if (!Self->UpdatePosted.exchange(true))
        QMetaObject::invokeMethod(Self, &MpvSoftwareSurface::HandleUpdate, Qt::QueuedConnection);
}

void MpvSoftwareSurface::HandleUpdate()
{
    UpdatePosted = false;
    if (!RenderContext)
        return;
    if (!(mpv_render_context_update(RenderContext) & MPV_RENDER_UPDATE_FRAME))
        return;
    // A frame that comes while black waits for ShowVideo().
    if (Black) {
        FrameWhileBlack = true;
        return;
    }
    RenderFrame();
    HasFrame = true;
    update();
}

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

void MpvSoftwareSurface::RenderFrame()
{
    const qreal Ratio = devicePixelRatioF();
    const QSize Size = (QSizeF(size()) * Ratio).toSize();
    if (Size.isEmpty())
        return;
    if (Frame.size() != Size) {
        Frame = QImage(Size, QImage::Format_RGB32);
        Frame.setDevicePixelRatio(Ratio);
    }
    int RenderSize[2] = {Size.width(), Size.height()};
    // QImage's RGB32 is 0xffRRGGBB in a native word: bytes B, G, R, x on little-endian.
    char Format[] = "bgr0";
    size_t Stride = static_cast<size_t>(Frame.bytesPerLine());
    // Never wait for the frame's display time on the GUI thread.
    int BlockForTargetTime = 0;
    mpv_render_param Params[] = {
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &BlockForTargetTime},
        {MPV_RENDER_PARAM_SW_SIZE, RenderSize},
        {MPV_RENDER_PARAM_SW_FORMAT, Format},
        {MPV_RENDER_PARAM_SW_STRIDE, &Stride},
        {MPV_RENDER_PARAM_SW_POINTER, Frame.bits()},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(RenderContext, Params);
    // mpv leaves the fourth byte of "bgr0" undefined (it writes 0), and RGB32
    // promises 0xff there: X11 ignores the byte, Wayland's compositors take it
    // for alpha and show the video see-through. ("bgra" would have mpv write
    // it, but leaves the bars beside the picture transparent.)
    MakeOpaque(Frame.bits(), Stride, Size.width(), Size.height());
}

void MpvSoftwareSurface::Redraw()
{
    if (RenderContext && HasFrame) {
        RenderFrame();
        update();
    }
}

void MpvSoftwareSurface::ShowBlack()
{
    Black = true;
    FrameWhileBlack = false;
    HasFrame = false;
    update();
}

void MpvSoftwareSurface::ShowVideo()
{
    if (!Black)
        return;
    Black = false;
    // The first frame may have come already, and a paused file sends no other.
    if (FrameWhileBlack && RenderContext) {
        FrameWhileBlack = false;
        RenderFrame();
        HasFrame = true;
        update();
    }
}

void MpvSoftwareSurface::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    Redraw();
}

void MpvSoftwareSurface::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    if (!HasFrame || Frame.isNull()) {
        Painter.fillRect(rect(), Qt::black);
        return;
    }
    if (Frame.deviceIndependentSize().toSize() != size())
        Painter.fillRect(rect(), Qt::black);
    Painter.drawImage(0, 0, Frame);
    if (OnFramePresented)
        OnFramePresented();
}
