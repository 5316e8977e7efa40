#pragma once
// Which video surface shows the video in this session: OpenGL where the GPU
// draws it, the software surface elsewhere (mpv refuses software OpenGL).

#include <QByteArray>
#include <QString>

#include <optional>

enum class SurfaceKind
{
    Gl,
    Software
};

// What is known without asking OpenGL.
struct SurfaceFacts
{
    QByteArray Forced;           // TOVI_VIDEO_SURFACE
    QString Platform;            // Qt's platform plugin
    bool HasRenderNode = false;  // the kernel offers a GPU (/dev/dri/renderD*)
    QByteArray XcbGlIntegration; // QT_XCB_GL_INTEGRATION
    bool AlwaysSoftware = false; // LIBGL_ALWAYS_SOFTWARE
};

// The kind when the facts decide it, nothing when only a probe of OpenGL can tell.
std::optional<SurfaceKind> KnownSurfaceKind(const SurfaceFacts &Facts);

// The surface for this session: TOVI_VIDEO_SURFACE=gl or sw forces one;
// otherwise software on the offscreen platform, without OpenGL, or where
// OpenGL is itself a software rasteriser, and GL elsewhere.
SurfaceKind ChooseSurfaceKind();
