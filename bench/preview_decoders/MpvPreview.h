/*
 * Answers each ask for a still of the video with a quick picture, then an accurate one. Show
 * records the place and sends the first seek. libmpv's update callback queues Draw on the object's
 * own thread, where it renders, emits PictureReady and, after a first picture, sends the second
 * seek. Target and Exact carry the ask from Show to Draw, so pictures come only while the event
 * loop runs.
 */
#pragma once
// The other candidate for the preview pictures, kept for the benchmark: a
// second libmpv handle with no window, rendering into memory at the
// pictures' size through the software render API. An ask seeks to the
// keyframe before the place and, once that picture is drawn, exactly.

#include "media/PreviewPictures.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <QMetaObject>

#include <clocale>

class MpvPreview final : public PreviewPictures
{
public:
    MpvPreview(const QString &File, QSize Box) : Size(Box)
    {
        // QCoreApplication takes the locale from the environment, and mpv_create gives null unless
        // LC_NUMERIC is "C".
        std::setlocale(LC_NUMERIC, "C");
        Mpv = mpv_create();
        // keep-open holds the file at its end, so later seeks still have something to show.
        for (const auto &[Name, Value] : {std::pair{"vo", "libmpv"},
                                          {"pause", "yes"},
                                          {"aid", "no"},
                                          {"sid", "no"},
                                          {"hwdec", "no"},
                                          {"vd-lavc-threads", "1"},
                                          {"keep-open", "always"},
                                          {"audio-fallback-to-null", "yes"},
                                          {"config", "no"},
                                          {"osc", "no"}})
            mpv_set_option_string(Mpv, Name, Value);
        mpv_initialize(Mpv);
        char Api[] = MPV_RENDER_API_TYPE_SW;
        mpv_render_param Params[] = {{MPV_RENDER_PARAM_API_TYPE, Api}, {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_create(&Render, Mpv, Params);
        mpv_render_context_set_update_callback(Render, &MpvPreview::Updated, this);
        const QByteArray Path = File.toUtf8();
        const char *Load[] = {"loadfile", Path.constData(), nullptr};
        mpv_command(Mpv, Load);
    }
    ~MpvPreview() override
    {
        // The callback goes first so no new Draw is queued during teardown; libmpv wants the
        // context freed before its handle.
        mpv_render_context_set_update_callback(Render, nullptr, nullptr);
        mpv_render_context_free(Render);
        mpv_terminate_destroy(Mpv);
    }
    void Show(double Seconds) override
    {
        Target = Seconds;
        Exact = false;
        Seek("keyframes");
    }
    void Rest() override {}

private:
    // With Target 37 and "exact" this sends "seek 37.000 absolute+exact", without waiting for the
    // seek to finish.
    void Seek(const char *How)
    {
        const QByteArray Place = QByteArray::number(Target, 'f', 3);
        const QByteArray Flags = QByteArray("absolute+") + How;
        const char *Command[] = {"seek", Place.constData(), Flags.constData(), nullptr};
        mpv_command_async(Mpv, 0, Command);
    }
    // libmpv may call this on a thread of its own and forbids calls into its API from here, hence
    // the queued Draw.
    static void Updated(void *Self)
    {
        auto *Preview = static_cast<MpvPreview *>(Self);
        QMetaObject::invokeMethod(
            Preview, [Preview] { Preview->Draw(); }, Qt::QueuedConnection);
    }
    void Draw()
    {
        if (!(mpv_render_context_update(Render) & MPV_RENDER_UPDATE_FRAME))
            return;
        VideoFrame Picture;
        Picture.Width = Size.width();
        Picture.Height = Size.height();
        Picture.Stride = Size.width() * 4;
        // Four bytes a pixel: a 200 x 112 box gives rows of 800 bytes, 89600 in all.
        Picture.Pixels = QByteArray(qsizetype(Picture.Stride) * Picture.Height, '\0');
        int RenderSize[2] = {Picture.Width, Picture.Height};
        size_t Stride = size_t(Picture.Stride);
        char Format[] = "bgr0";
        mpv_render_param Params[] = {{MPV_RENDER_PARAM_SW_SIZE, RenderSize},
                                     {MPV_RENDER_PARAM_SW_FORMAT, Format},
                                     {MPV_RENDER_PARAM_SW_STRIDE, &Stride},
                                     {MPV_RENDER_PARAM_SW_POINTER, Picture.Pixels.data()},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_render(Render, Params) < 0)
            return;
        double Time = 0;
        mpv_get_property(Mpv, "time-pos", MPV_FORMAT_DOUBLE, &Time);
        // Reads the old value and sets true in one step, so an ask's first picture sends one exact
        // seek and the next sends none.
        const bool WasExact = std::exchange(Exact, true);
        emit PictureReady(Time, Picture, WasExact);
        if (!WasExact)
            Seek("exact");
    }

    QSize Size;
    mpv_handle *Mpv = nullptr;
    mpv_render_context *Render = nullptr;
    double Target = 0;
    // Starts true, so a picture drawn before any Show starts no seek.
    bool Exact = true;
};
