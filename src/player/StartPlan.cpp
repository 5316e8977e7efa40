#include "player/StartPlan.h"

#include "settings/DeepLink.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The user's own files play in the installed demo's skin; where no demo is
// installed (a publisher's copy of the program), in the package's.
QString SkinPackageDir(const QString &PackageDir, const QString &DemoDir)
{
    return QFileInfo(ResolveCaseInsensitive(DemoDir + QStringLiteral("Data/pics"))).isDir() ? DemoDir : PackageDir;
}

// A second player opens a step below and right of the first, and the eighth
// next one where the first is.
QPoint CascadeFor(int RunningPlayers)
{
    const int Step = 32;
    return QPoint(Step, Step) * (RunningPlayers % 8);
}

} // namespace

QString PackageDirOf(const LaunchOptions &Options, const StartFacts &Facts)
{
    PackagePlaces Places = Facts.Places;
    Places.Option = Options.Package;
    return ChoosePackageDir(Places);
}

StartPlan PlanStart(const LaunchOptions &Options, const StartFacts &Facts)
{
    StartPlan Plan;
    for (const QString &Unknown : Options.Unknown)
        Plan.Warnings << QCoreApplication::translate("StartPlan", "tovi: unknown option %1 ignored (see tovi --help)")
                             .arg(Unknown);
    Player::Package &Start = Plan.Start;
    Start.AppDir = PackageDirOf(Options, Facts);
    Start.ExeFileName = Facts.ExeFileName;
    Start.Parameters = Options.Words;
    Start.MemoryFolder = Options.Remember ? Facts.MemoryFolder : QString();
    Plan.Cascade = CascadeFor(Facts.RunningPlayers);
    // Files of the package's own Video/ folder play as its videofile= word
    // has always made them; any others as they are, with nothing of a package.
    if (Player::ArePackageVideos(Start.AppDir, Options.Files)) {
        Start.Parameters << Player::PackageVideoWords(Options.Files);
    } else if (!Options.Files.isEmpty()) {
        Start.Files = Options.Files;
        Start.AppDir = SkinPackageDir(Start.AppDir, Facts.Places.InstalledDemo);
    }
    if (Options.Link.isEmpty())
        return Plan;
    // A link opens its clip in its package, found from the package that
    // would play; one that cannot be opened is said, and the start goes on
    // as without it.
    QString Error;
    const auto Request = ResolveDeepLink(Options.Link, Start.AppDir, Start.ExeFileName, Facts.DataFolders, Error);
    if (!Request) {
        Plan.Refusal = QCoreApplication::translate("StartPlan", "This link cannot be opened: %1").arg(Error);
        return Plan;
    }
    Plan.HandOver = Options.Link;
    Start.AppDir = Request->PackageDir;
    Start.Parameters = Request->Words;
    Start.Files.clear();
    return Plan;
}
