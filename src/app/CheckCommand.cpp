/*
 * Resolves which package folder to check, prints what is wrong with it and turns the result into
 * an exit code. A problem with the folder itself ends the run before the media engine is created;
 * otherwise the engine's answers feed the package check through callbacks.
 */
#include "app/CheckCommand.h"

#include "app/AppStart.h"
#include "check/PackageCheck.h"
#include "media/mpv/MpvFileProbe.h"
#include "settings/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <clocale>
#include <cstdio>

namespace {

void PrintLine(const QString &Text)
{
    // The temporary byte array lives until fputs returns, so the pointer stays valid.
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
    // Both callbacks hold Probe by reference, so Engine must not be used after this function
    // returns.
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

int CheckPackageFolder(int argc, char **argv, const LaunchOptions &Options)
{
    // Constructed before the locale call below: on Unix it takes the locale from the environment,
    // which would undo the numeric setting.
    QCoreApplication App(argc, argv);
    InstallTranslations(QCoreApplication::applicationDirPath());
    // libmpv refuses to start unless numbers are read the C way.
    std::setlocale(LC_NUMERIC, "C");
    const StartFacts Facts = FactsOf(argv[0], false);
    // With /home/u as working directory, "a/../pkg/" becomes "/home/u/pkg/": cleanPath drops the
    // trailing slash, and one is added back.
    const QString AppDir = Options.CheckFolder.isEmpty()
                               ? PackageDirOf(Options, Facts)
                               : QDir::cleanPath(QFileInfo(Options.CheckFolder).absoluteFilePath()) + u'/';
    return PrintPackageCheck(AppDir, Facts.ExeFileName);
}
