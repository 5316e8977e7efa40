// Tovi's entry: the command line, then either an answer without a window (help,
// version, the package check) or the application with its main window and
// libmpv behind it. The process ends when the main window closes.

#include "check/PackageCheck.h"
#include "controls/ForeignPictures.h"
#include "controls/PicUtils.h"
#include "controls/ScreenScale.h"
#include "desktop/DesktopServices.h"
#include "desktop/LinkHandoff.h"
#include "desktop/TerminationSignals.h"
#include "media/mpv/MpvFileProbe.h"
#include "media/mpv/MpvMediaControl.h"
#include "player/Application.h"
#include "player/StartupTrace.h"
#include "secondary/SecondaryWindows.h"
#include "settings/DeepLink.h"
#include "settings/LaunchOptions.h"
#include "settings/Paths.h"
#include "window/MessageBoxDialogs.h"
#include "window/TMainForm.h"
#include "window/VideoFileDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

[[noreturn]] void EndProcess(int ExitCode)
{
    std::fflush(nullptr);
    std::_Exit(ExitCode);
}

QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList Arguments;
    for (int Index = 1; Index < argc; ++Index)
        Arguments << QString::fromLocal8Bit(argv[Index]);
    return Arguments;
}

void Print(std::FILE *Stream, const QString &Text)
{
    std::fputs(Text.toLocal8Bit().constData(), Stream);
}

// The package to play or check: beside the program (as started, then as a
// file), else --package, else TOVI_PACKAGE, else the installed demo.
QString PackageDir(const char *Argv0, const LaunchOptions &Options)
{
    const QString Executable = ExecutableAppDir();
    return ChoosePackageDir({InvokedProgramDir(QString::fromLocal8Bit(Argv0)), Executable, Options.Package,
                             qEnvironmentVariable("TOVI_PACKAGE"), InstalledDemoDir(Executable)});
}

// The user's own files play in the installed demo's skin; where no demo is
// installed (a publisher's copy of the program), in the package's.
QString SkinPackageDir(const QString &PackageDir)
{
    const QString Demo = InstalledDemoDir(ExecutableAppDir());
    return QFileInfo(ResolveCaseInsensitive(Demo + QStringLiteral("Data/pics"))).isDir() ? Demo : PackageDir;
}

// tovi --check: every problem on its own line on standard output.
int CheckPackageFolder(int argc, char **argv, const LaunchOptions &Options)
{
    QCoreApplication App(argc, argv);
    // libmpv refuses to start unless numbers are read the C way.
    std::setlocale(LC_NUMERIC, "C");
    // A folder named for the check is checked, whatever would play.
    const QString AppDir = Options.CheckFolder.isEmpty()
                               ? PackageDir(argv[0], Options)
                               : QDir::cleanPath(QFileInfo(Options.CheckFolder).absoluteFilePath()) + u'/';
    const QString ExeFileName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    // A folder that is not there, or no package, is all there is to say.
    if (const QString Problem = PackageFolderProblem(AppDir, ExeFileName); !Problem.isEmpty()) {
        Print(stdout, Problem + u'\n');
        return 1;
    }
    MpvFileProbe Probe;
    EngineProbe Engine;
    Engine.Error = Probe.EngineError();
    Engine.ProblemWith = [&Probe](const QString &File) { return Probe.ProblemWith(File); };
    Engine.HasVideoDecoder = [&Probe](const QString &Codec) { return Probe.HasVideoDecoder(Codec); };
    const QList<PackageProblem> Problems = CheckPackage(AppDir, ExeFileName, Engine);
    Print(stdout, QStringLiteral("Checking the package in %1\n").arg(AppDir));
    for (const PackageProblem &Problem : Problems)
        Print(stdout, ProblemLine(Problem) + u'\n');
    Print(stdout, Problems.isEmpty() ? QStringLiteral("No problems found.\n")
                                     : QStringLiteral("%1 problem(s) found.\n").arg(Problems.size()));
    return Problems.isEmpty() ? 0 : 1;
}

// A link, against the package the program plays (Startup's) and the packages
// installed under the data folders.
std::optional<LinkRequest> ResolveLink(const QString &Link, const StartupEnvironment &Startup, QString &Error)
{
    return ResolveDeepLink(Link, Startup.AppDir, Startup.ExeFileName,
                           QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation), Error);
}

// Links from later starts of the program, from the desktop and dropped on the
// window: only a clip of the package Form plays; Why says what stands in the
// way of any other.
bool TakeLink(TMainForm &Form, const StartupEnvironment &Startup, const QString &Uri, QString *Why)
{
    const auto Request = ResolveLink(Uri, Startup, *Why);
    if (!Request)
        return false;
    if (Form.Core().PlaysFiles())
        *Why = QStringLiteral("this player plays files, not a package");
    else if (!LinkHandoff::SamePackage(Request->PackageDir, Startup.AppDir))
        *Why = QStringLiteral("the link is for another package");
    else
        Form.Core().OpenLink(Request->Words);
    return Why->isEmpty();
}

// What the player offers the desktop (MPRIS, links from later starts, the
// screen kept awake) for Form, the window of Startup's package.
std::unique_ptr<DesktopServices> OfferToDesktop(TMainForm &Form, const StartupEnvironment &Startup)
{
    DesktopServices::Options Desktop;
    Desktop.Bus = QDBusConnection::sessionBus();
    Desktop.Sandboxed = DesktopServices::RunsSandboxed();
    Desktop.Mpris.DesktopEntry = QStringLiteral(TOVI_DESKTOP_ID);
    // No package's links are handed to a player of files.
    if (!Form.Core().PlaysFiles())
        Desktop.Mpris.PackageFolder = QDir::cleanPath(QFileInfo(Startup.AppDir).absoluteFilePath());
    // A link to another package is refused, and its own start then plays it.
    Desktop.Mpris.OpenUri = [&Form, &Startup](const QString &Uri, QString *Why) {
        return TakeLink(Form, Startup, Uri, Why);
    };
    DesktopWindow Shown;
    Shown.Raise = [&Form] {
        // Until the splash has gone the window is not shown; it comes up by itself.
        if (!Form.isVisible() && !Form.isMinimized())
            return;
        Form.setWindowState(Form.windowState() & ~Qt::WindowMinimized);
        Form.show();
        Form.raise();
        Form.activateWindow();
    };
    Shown.Quit = [&Form] { Form.close(); };
    Shown.PortalHandle = [&Form] {
        // The portal knows X11 windows by their id; other windows it takes
        // without one.
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !Form.windowHandle())
            return QString();
        return QStringLiteral("x11:") + QString::number(Form.windowHandle()->winId(), 16);
    };
    // A second player opens beside the first, not over it.
    const int CascadeStep = 32;
    const int Others = DesktopServices::RunningPlayers(Desktop.Bus) % 8;
    Form.move(Form.pos() + QPoint(CascadeStep, CascadeStep) * Others);
    return std::make_unique<DesktopServices>(Form.Core(), std::move(Shown), Desktop);
}

int Play(int argc, char **argv)
{
    QApplication App(argc, argv);
    StartupTrace::Mark("qapplication");
    MessageBoxDialogs MessageBoxes;
    Dialogs::SetDefault(&MessageBoxes);
    // libmpv refuses to start unless numbers are read the C way.
    std::setlocale(LC_NUMERIC, "C");
    Application::SetTitle(QStringLiteral("Tovi"));
    // So the desktop groups the windows under the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVI_DESKTOP_ID));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral(TOVI_DESKTOP_ID), QIcon(QStringLiteral(":/" TOVI_DESKTOP_ID ".png"))));

    // Qt has taken its own options out of the arguments by now.
    const LaunchOptions Options = ParseLaunchOptions(QCoreApplication::arguments().mid(1));
    for (const QString &Unknown : Options.Unknown)
        Print(stderr, QStringLiteral("tovi: unknown option %1 ignored (see tovi --help)\n").arg(Unknown));

    StartupEnvironment Startup;
    Startup.AppDir = PackageDir(argv[0], Options);
    // The name the program was started by: a renamed copy or link reads its own
    // settings file.
    Startup.ExeFileName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    Startup.Parameters = Options.Words;
    // Files given play as they are, with nothing of the package; those of its
    // own Video/ folder play as its videofile= word has always made them.
    if (Player::ArePackageVideos(Startup.AppDir, Options.Files)) {
        Startup.Parameters << Player::PackageVideoWords(Options.Files);
    } else if (!Options.Files.isEmpty()) {
        Startup.Files = Options.Files;
        Startup.AppDir = SkinPackageDir(Startup.AppDir);
    }
    // A link opens its clip in its package; one that cannot be opened is said
    // so, and the player starts as it would without it.
    if (!Options.Link.isEmpty()) {
        QString Error;
        const auto Request = ResolveLink(Options.Link, Startup, Error);
        if (Request) {
            // A player of the same package already runs: it takes the link,
            // and no second window opens.
            if (LinkHandoff::HandOver(Options.Link, Request->PackageDir))
                return 0;
            Startup.AppDir = Request->PackageDir;
            Startup.Parameters = Request->Words;
            Startup.Files.clear();
        } else {
            Application::ShowException(QStringLiteral("This link cannot be opened: ") + Error);
        }
    }
    Startup.Terminate = [](int ExitCode) { EndProcess(ExitCode); };
    const auto Surface = ChooseSurfaceKind();
    StartupTrace::Mark("surface-chosen");
    // For start-up benchmarks: end the process once the first frame is on screen.
    const bool ExitAfterFirstFrame = qEnvironmentVariableIntValue("TOVI_EXIT_AFTER_FIRST_FRAME") != 0;
    Startup.CreateMediaControl = [Surface, ExitAfterFirstFrame](QWidget *Parent) {
        auto *Media = new MpvMediaControl(Surface, Parent);
        Media->OnFramePresented = [ExitAfterFirstFrame] {
            StartupTrace::Mark("frame-painted");
            if (ExitAfterFirstFrame)
                EndProcess(0);
        };
        return Media;
    };
    Startup.OpenWebAddress = [](const QUrl &Address) { return QDesktopServices::openUrl(Address); };
    Startup.ChooseFiles = ChooseVideoFiles;
    std::unique_ptr<DesktopServices> Services;
    Startup.Announce = [&Services, &Startup](TMainForm &Shown) { Services = OfferToDesktop(Shown, Startup); };
    SecondaryWindows Windows;
    Windows.Attach(Startup);

    TMainForm *Form = nullptr;
    // A signal to end closes the window as its close button does; before the
    // window is there, nothing is held and the process just ends.
    TerminationSignals Ending([&Form](int) {
        if (Form)
            Form->close();
        else
            EndProcess(0);
    });
    // A dropped link that is not this player's opens as the desktop would open
    // it: the program started on it finds its package and its player.
    Startup.OpenLink = [&Form, &Startup](const QString &Link) {
        QString Why;
        if (TakeLink(*Form, Startup, Link, &Why))
            return;
        if (!ResolveLink(Link, Startup, Why))
            Application::ShowException(QStringLiteral("This link cannot be opened: ") + Why);
        else
            QProcess::startDetached(QCoreApplication::applicationFilePath(), {Link});
    };
    try {
        Form = new TMainForm(Startup);
        // After the main window: the About caption defaults to the title that
        // the main window read from the settings. The user's own files have
        // no About window.
        if (!Form->Core().PlaysFiles())
            Windows.MakeAboutWindow(Startup.AppDir, Form->SettingsFileName(), Form->windowTitle());
    } catch (...) {
        Application::HandleException();
        return 0;
    }
    // A start whose settings could not be read has not offered itself yet.
    if (!Services)
        Services = OfferToDesktop(*Form, Startup);
    Form->show();
    App.exec();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    StartupTrace::Mark("main");
    // Before any thread exists: they set environment variables.
    UseBundledFontMap(argv[0]);
    KeepRatioAtLeastOne();
    // A child started to decode pictures does only that.
    if (argc == 2 && qstrcmp(argv[1], ForeignPictures::Option) == 0)
        return ForeignPictures::ServeStandardStreams();
    // The pictures Qt cannot read are decoded by children of this program.
    const QString Self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    ForeignPictures::ChildDecoder Pictures(Self);
    if (!Self.isEmpty())
        Pictures.Install();
    // What needs no window is answered before Qt looks for a display.
    const LaunchOptions Options = ParseLaunchOptions(ArgumentsOf(argc, argv));
    switch (Options.What) {
    case LaunchOptions::Action::Help:
        Print(stdout, LaunchHelpText(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()));
        return 0;
    case LaunchOptions::Action::Version: Print(stdout, QStringLiteral("tovi " TOVI_VERSION "\n")); return 0;
    case LaunchOptions::Action::Check: return CheckPackageFolder(argc, argv, Options);
    case LaunchOptions::Action::Play: break;
    }
    return Play(argc, argv);
}
