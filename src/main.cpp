// Tovi's entry: the application, the main window with libmpv behind it, and the
// message loop. The process ends when the main window closes.

#include "app/Application.h"
#include "app/TMainForm.h"
#include "controls/PicUtils.h"
#include "media/mpv/MpvMediaControl.h"
#include "settings/Paths.h"
#include "windows/SecondaryWindows.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>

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

} // namespace

int main(int argc, char **argv)
{
    // Before any thread exists: it sets an environment variable.
    UseBundledFontMap(argv[0]);
    QApplication App(argc, argv);
    // libmpv refuses to start unless numbers are read the C way.
    std::setlocale(LC_NUMERIC, "C");
    Application::SetTitle(QStringLiteral("Tovi"));

    StartupEnvironment Startup;
    Startup.AppDir = ExecutableAppDir();
    Startup.ExeFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    Startup.Parameters = QCoreApplication::arguments().mid(1);
    Startup.Terminate = [](int ExitCode) { EndProcess(ExitCode); };
    const auto Surface = MpvMediaControl::ChooseSurfaceKind();
    // For start-up benchmarks: end the process once the first frame is on screen.
    const bool ExitAfterFirstFrame = qEnvironmentVariableIntValue("TOVI_EXIT_AFTER_FIRST_FRAME") != 0;
    Startup.CreateMediaControl = [Surface, ExitAfterFirstFrame](QWidget *Parent) {
        auto *Media = new MpvMediaControl(Surface, Parent);
        if (ExitAfterFirstFrame)
            Media->OnFramePresented = [] { EndProcess(0); };
        return Media;
    };

    Startup.OpenWebAddress = [](const QUrl &Address) { return QDesktopServices::openUrl(Address); };
    SecondaryWindows Windows;
    Windows.Attach(Startup);

    TMainForm *Form = nullptr;
    try {
        Form = new TMainForm(Startup);
        // After the main window: the About caption defaults to the title that
        // the main window read from the settings.
        Windows.MakeAboutWindow(Startup.AppDir, Form->SettingsFileName(), Form->windowTitle());
    } catch (...) {
        Application::HandleException();
        return 0;
    }
    Form->show();
    App.exec();
    return 0;
}
