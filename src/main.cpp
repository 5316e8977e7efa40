// Tovi's entry: the command line, then either an answer without a window (help,
// version, the package check) or the application with its main window and
// libmpv behind it, as the start plan says. The process ends when the main
// window closes.

#include "app/AppStart.h"
#include "app/CheckCommand.h"
#include "app/DesktopWiring.h"
#include "controls/ForeignPictures.h"
#include "controls/PicUtils.h"
#include "controls/ScreenScale.h"
#include "desktop/LinkHandoff.h"
#include "desktop/TerminationSignals.h"
#include "player/Application.h"
#include "player/StartupTrace.h"
#include "secondary/SecondaryWindows.h"
#include "settings/Languages.h"
#include "window/MessageBoxDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void EndProcess(int ExitCode)
{
    std::fflush(nullptr);
    std::_Exit(ExitCode);
}

void Print(std::FILE *Stream, const QString &Text)
{
    std::fputs(Text.toLocal8Bit().constData(), Stream);
}

// What this start of Program does, its warnings said.
StartPlan PlanThisStart(const char *Program)
{
    // Qt has taken its own options out of the arguments by now.
    StartPlan Plan = PlanStart(ParseLaunchOptions(QCoreApplication::arguments().mid(1)), FactsOf(Program, true));
    for (const QString &Line : Plan.Warnings)
        Print(stderr, Line + u'\n');
    return Plan;
}

// The main window of Startup, with the About window of the package Playing;
// nullptr when it could not be made, which has been said.
TMainForm *MakeMainForm(const StartupEnvironment &Startup, SecondaryWindows &Windows, const PlayedPackage &Playing)
{
    try {
        auto *Form = new TMainForm(Startup);
        // After the main window: the About caption defaults to the title that
        // it read from the settings. The user's own files have no About window.
        if (!Form->Core().PlaysFiles())
            Windows.MakeAboutWindow(Playing.AppDir, Form->SettingsFileName(), Form->windowTitle());
        return Form;
    } catch (...) {
        Application::HandleException();
        return nullptr;
    }
}

int Play(int argc, char **argv)
{
    QApplication App(argc, argv);
    InstallTranslations(QCoreApplication::applicationDirPath());
    StartupTrace::Mark("qapplication");
    MessageBoxDialogs MessageBoxes;
    Dialogs::SetDefault(&MessageBoxes);
    SetUpApplication();
    const StartPlan Plan = PlanThisStart(argv[0]);
    // A player of the same package already runs: it takes the link, and no
    // second window opens.
    if (!Plan.HandOver.isEmpty() && LinkHandoff::HandOver(Plan.HandOver, Plan.Start.AppDir))
        return 0;
    if (!Plan.Refusal.isEmpty()) {
        Application::ShowException(Plan.Refusal);
        // The package already plays: the learner goes back to that window.
        if (LinkHandoff::RaiseRunning(Plan.Start.AppDir))
            return 1;
    }
    const PlayedPackage Playing{Plan.Start.AppDir, Plan.Start.ExeFileName};
    StartupEnvironment Startup = EnvironmentOf(Plan, EndProcess);
    std::unique_ptr<DesktopServices> Services;
    Startup.Announce = [&Services, &Playing](TMainForm &Shown) { Services = OfferToDesktop(Shown, Playing); };
    SecondaryWindows Windows;
    Windows.Attach(Startup);
    TMainForm *Form = nullptr;
    // A signal to end closes the window as its close button does; before the
    // window is there, nothing is held and the process just ends.
    TerminationSignals Ending([&Form](int) { Form ? void(Form->close()) : EndProcess(0); });
    Startup.OpenLink = [&Form, &Playing](const QString &Link) { OpenDroppedLink(*Form, Playing, Link); };
    if (!(Form = MakeMainForm(Startup, Windows, Playing)))
        return 0;
    // A start whose settings could not be read has not offered itself yet.
    if (!Services)
        Services = OfferToDesktop(*Form, Playing);
    Form->move(Form->pos() + Plan.Cascade);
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
    QStringList Arguments;
    for (int Index = 1; Index < argc; ++Index)
        Arguments << QString::fromLocal8Bit(argv[Index]);
    const LaunchOptions Options = ParseLaunchOptions(Arguments);
    switch (Options.What) {
    case LaunchOptions::Action::Help: {
        // The translators need an application.
        QCoreApplication App(argc, argv);
        InstallTranslations(QCoreApplication::applicationDirPath());
        Print(stdout, LaunchHelpText(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()));
        return 0;
    }
    case LaunchOptions::Action::Version: Print(stdout, QStringLiteral("tovi " TOVI_VERSION "\n")); return 0;
    case LaunchOptions::Action::Check: return CheckPackageFolder(argc, argv, Options);
    case LaunchOptions::Action::Play: break;
    }
    return Play(argc, argv);
}
