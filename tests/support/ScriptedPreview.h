#pragma once
// ScriptedPreview: preview pictures (media/PreviewPictures.h) for the window's
// tests, keeping the real decoder's contract: pictures come queued, never
// inside a call, only for the newest ask, and none after a rest. Each ask
// gives the keyframe's picture (KeyframeColour, KeyframeLead seconds before
// the place), then the exact one (ExactColour) unless ExactToo is off, both
// of the usual video's shape fitted into the box.

#include "media/PreviewPictures.h"

#include <QList>

class ScriptedPreview final : public PreviewPictures
{
public:
    ScriptedPreview(const QString &File, QSize Box) : File(File), Box(Box) {}

    void Show(double Seconds) override;
    void Rest() override;

    const QString File;
    const QSize Box;
    QList<double> Asks; // every place asked, in order
    int Rests = 0;
    bool ExactToo = true;
    double KeyframeLead = 2;
    static constexpr unsigned KeyframeColour = 0xFF2060C0;
    static constexpr unsigned ExactColour = 0xFFE0A020;

private:
    void Deliver(int Serial, double Time, unsigned Colour, bool Exact);
    int Serial = 0;
};
