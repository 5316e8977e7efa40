#include "app/CheckCommand.h"

#include "check/PackageCheck.h"
#include "media/mpv/MpvFileProbe.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void PrintLine(const QString &Text)
{
    std::fputs((Text + u'\n').toLocal8Bit().constData(), stdout);
}

} // namespace

int PrintPackageCheck(const QString &AppDir, const QString &ExeFileName)
{
    // A folder that is not there, or no package, is all there is to say.
    if (const QString Problem = PackageFolderProblem(AppDir, ExeFileName); !Problem.isEmpty()) {
        PrintLine(Problem);
        return 1;
    }
    MpvFileProbe Probe;
    EngineProbe Engine;
    Engine.Error = Probe.EngineError();
    Engine.ProblemWith = [&Probe](const QString &File) { return Probe.ProblemWith(File); };
    Engine.HasVideoDecoder = [&Probe](const QString &Codec) { return Probe.HasVideoDecoder(Codec); };
    const QList<PackageProblem> Problems = CheckPackage(AppDir, ExeFileName, Engine);
    PrintLine(QCoreApplication::translate("PackageCheck", "Checking the package in %1").arg(AppDir));
    for (const PackageProblem &Problem : Problems)
        PrintLine(ProblemLine(Problem));
    PrintLine(Problems.isEmpty()
                  ? QCoreApplication::translate("PackageCheck", "No problems found.")
                  : QCoreApplication::translate("PackageCheck", "%n problem(s) found.", nullptr, int(Problems.size())));
    return Problems.isEmpty() ? 0 : 1;
}
