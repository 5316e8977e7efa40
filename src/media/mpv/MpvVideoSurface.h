#pragma once
// MpvVideoSurface: the widget that libmpv renders into. Two kinds exist because
// mpv refuses software OpenGL: MpvGlSurface (OpenGL render API, for hardware
// OpenGL) and MpvSoftwareSurface (the "sw" render API into a QImage).

#include <functional>

class QWidget;

class MpvVideoSurface
{
public:
    virtual ~MpvVideoSurface() = default;

    virtual QWidget *Widget() = 0;

    // Whether mpv's render context exists, so a file can be loaded with video.
    virtual bool RenderReady() const = 0;

    // Draws the current frame again at the widget's present size.
    virtual void Redraw() = 0;

    // Shows black instead of video until ShowVideo(): a stopped, ended or failed
    // file leaves no picture behind, and late frames of it are not shown.
    virtual void ShowBlack() = 0;
    // Shows mpv's frames again, from the next one on.
    virtual void ShowVideo() = 0;

    // Called once, on the GUI thread, when the render context has been created.
    std::function<void()> OnRenderReady;
    // Called on the GUI thread after each frame that reached the widget.
    std::function<void()> OnFramePresented;
};
