/*
 * Answers each ask with one-colour pictures sent through the event loop, and compares serial
 * numbers on arrival to drop those that a later ask or a rest has overtaken.
 */
#include "support/ScriptedPreview.h"

#include <QMetaObject>

#include <algorithm>

void ScriptedPreview::Show(double Seconds)
{
    Asks.append(Seconds);
    const int Mine = ++Serial;
    // The lead is cut off at the start: with a lead of 2, asking for 30 gives the keyframe at 28,
    // and asking for 1.5 gives it at 0.
    Deliver(Mine, std::max(0.0, Seconds - KeyframeLead), KeyframeColour, false);
    if (ExactToo)
        Deliver(Mine, Seconds, ExactColour, true);
}

void ScriptedPreview::Rest()
{
    ++Rests;
    ++Serial;
}

void ScriptedPreview::Deliver(int Mine, double Time, unsigned Colour, bool Exact)
{
    VideoFrame Picture;
    Picture.Width = Box.width();
    Picture.Height = Box.width() * 9 / 16;
    Picture.Stride = Picture.Width * 4;
    Picture.Pixels.resize(qsizetype(Picture.Stride) * Picture.Height);
    std::fill_n(reinterpret_cast<unsigned *>(Picture.Pixels.data()), Picture.Width * Picture.Height, Colour);
    QMetaObject::invokeMethod(
        this,
        [this, Mine, Time, Picture, Exact] {
            if (Mine == Serial)
                emit PictureReady(Time, Picture, Exact);
        },
        Qt::QueuedConnection);
}
