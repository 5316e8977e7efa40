#include "media/mpv/SurfaceChoice.h"

#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

bool IsSoftwareRenderer(const QByteArray &Renderer)
{
    const QByteArray Name = Renderer.toLower();
    return Name.contains("llvmpipe") || Name.contains("softpipe") || Name.contains("swrast")
           || Name.contains("software");
}

} // namespace

std::optional<SurfaceKind> KnownSurfaceKind(const SurfaceFacts &Facts)
{
    const QByteArray Forced = Facts.Forced.toLower();
    if (Forced == "gl")
        return SurfaceKind::Gl;
    if (Forced == "sw" || Forced == "software")
        return SurfaceKind::Software;
    // A QOpenGLWidget cannot live on these platforms.
    if (Facts.Platform == QLatin1String("offscreen") || Facts.Platform == QLatin1String("minimal"))
        return SurfaceKind::Software;
    // Without a GPU, or with OpenGL turned off, any OpenGL is a software
    // rasteriser: the software surface costs less, and the probe that would
    // say so costs more than the rest of start-up (Mesa's rasteriser alone
    // adds some 50 MiB to the process).
    if (!Facts.HasRenderNode || Facts.AlwaysSoftware
        || (Facts.Platform == QLatin1String("xcb") && Facts.XcbGlIntegration == "none"))
        return SurfaceKind::Software;
    return std::nullopt;
}

SurfaceKind ChooseSurfaceKind()
{
    SurfaceFacts Facts;
    Facts.Forced = qgetenv("TOVI_VIDEO_SURFACE");
    Facts.Platform = QGuiApplication::platformName();
    Facts.HasRenderNode =
        !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    Facts.XcbGlIntegration = qgetenv("QT_XCB_GL_INTEGRATION");
    Facts.AlwaysSoftware = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0;
    if (const std::optional<SurfaceKind> Known = KnownSurfaceKind(Facts))
        return *Known;

    // A GPU is there: ask OpenGL whether it drives it.
    QOpenGLContext Context;
    if (!Context.create())
        return SurfaceKind::Software;
    QOffscreenSurface Offscreen;
    Offscreen.setFormat(Context.format());
    Offscreen.create();
    if (!Context.makeCurrent(&Offscreen))
        return SurfaceKind::Software;
    const auto *Renderer = reinterpret_cast<const char *>(Context.functions()->glGetString(GL_RENDERER));
    const bool Software = !Renderer || IsSoftwareRenderer(QByteArray(Renderer));
    Context.doneCurrent();
    return Software ? SurfaceKind::Software : SurfaceKind::Gl;
}
