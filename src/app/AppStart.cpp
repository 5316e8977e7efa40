#include "app/AppStart.h"

#include "desktop/DesktopServices.h"
#include "desktop/ExitDeadline.h"
#include "media/mpv/MpvMediaControl.h"
#include "media/preview/AvPreviewDecoder.h"
#include "player/Application.h"
#include "player/MemoryStore.h"
#include "player/StartupTrace.h"
#include "window/VideoFileDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStandardPaths>

#include <clocale>

StartFacts FactsOf(const char *Argv0, bool AskDesktop)
{
    StartFacts Facts;
    const QString Program = QString::fromLocal8Bit(Argv0);
    const QString Executable = ExecutableAppDir();
    Facts.Places = {
        InvokedProgramDir(Program), Executable, {}, qEnvironmentVariable("TOVI_PACKAGE"), InstalledDemoDir(Executable)};
    // A renamed copy or link of the program reads its own settings file.
    Facts.ExeFileName = QFileInfo(Program).fileName();
    Facts.DataFolders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    Facts.MemoryFolder = MemoryStore::DefaultFolder();
    if (AskDesktop)
        Facts.RunningPlayers = DesktopServices::RunningPlayers(QDBusConnection::sessionBus());
    return Facts;
}

void SetUpApplication()
{
    // libmpv refuses to start unless numbers are read the C way.
    std::setlocale(LC_NUMERIC, "C");
    Application::SetTitle(QStringLiteral("Tovi"));
    // So the desktop groups the windows under the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVI_DESKTOP_ID));
    // The program's own picture is read as the PNG it is: a format Qt must
    // find out loads every image plugin it has.
    QIcon Icon = QIcon::fromTheme(QStringLiteral(TOVI_DESKTOP_ID));
    if (Icon.isNull()) {
        QImageReader Reader(QStringLiteral(":/" TOVI_DESKTOP_ID ".png"), "png");
        Reader.setAutoDetectImageFormat(false);
        Icon = QIcon(QPixmap::fromImage(Reader.read()));
    }
    QApplication::setWindowIcon(Icon);
}

StartupEnvironment EnvironmentOf(const StartPlan &Plan, std::function<void(int ExitCode)> EndProcess)
{
    StartupEnvironment Startup;
    Startup.AppDir = Plan.Start.AppDir;
    Startup.ExeFileName = Plan.Start.ExeFileName;
    Startup.Parameters = Plan.Start.Parameters;
    Startup.Files = Plan.Start.Files;
    Startup.MemoryFolder = Plan.Start.MemoryFolder;
    Startup.Terminate = EndProcess;
    Startup.ArmExitDeadline = [EndProcess](int ExitCode) {
        ExitDeadline::Arm(ExitDeadline::Teardown, ExitCode, EndProcess);
    };
    const auto Surface = ChooseSurfaceKind();
    StartupTrace::Mark("surface-chosen");
    // For start-up benchmarks: end the process once the first frame is on screen.
    const bool ExitAfterFirstFrame = qEnvironmentVariableIntValue("TOVI_EXIT_AFTER_FIRST_FRAME") != 0;
    Startup.CreateMediaControl = [Surface, ExitAfterFirstFrame, EndProcess](QWidget *Parent) {
        auto *Media = new MpvMediaControl(Surface, Parent);
        Media->OnFramePresented = [ExitAfterFirstFrame, EndProcess] {
            StartupTrace::Mark("frame-painted");
            if (ExitAfterFirstFrame)
                EndProcess(0);
        };
        return Media;
    };
    Startup.CreatePreview = AvPreviewDecoder::Make;
    Startup.OpenWebAddress = [](const QUrl &Address) { return QDesktopServices::openUrl(Address); };
    Startup.ChooseFiles = ChooseVideoFiles;
    return Startup;
}
