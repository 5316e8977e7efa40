/*
 * Fills a start-up environment with callbacks that hand out scripted parts and record what the
 * window asks for. The callbacks capture the fixture itself, so it has to outlive each window made
 * from it.
 */
#include "support/PackageFixture.h"

#include "support/TestSkin.h"

#include <QWidget>

PackageFixture::PackageFixture()
{
    WriteTestSkin(PathOf(QStringLiteral("Data/pics")));
}

StartupEnvironment PackageFixture::Environment(const QStringList &Parameters)
{
    StartupEnvironment Startup;
    Startup.AppDir = AppDir();
    Startup.ExeFileName = QStringLiteral("tovi");
    Startup.Parameters = Parameters;
    Startup.MemoryFolder = MemoryFolder;
    // Runs when the environment's user asks for an engine, not here, so Media stays as it was
    // until then.
    Startup.CreateMediaControl = [this](QWidget *Parent) {
        Media = new ScriptedMediaControl(Parent);
        Media->Journal = &Journal;
        // A plain widget where the video would be, which the window places.
        Media->SetVideoWidget(new QWidget(Parent));
        return Media;
    };
    Startup.CreatePreview = [this](const QString &File, QSize Box) {
        // The raw pointer is taken before ownership moves to the caller; it dangles once the
        // caller destroys the preview.
        auto Made = std::make_unique<ScriptedPreview>(File, Box);
        Preview = Made.get();
        return Made;
    };
    // Only notes the code, so the test process keeps running.
    Startup.Terminate = [this](int ExitCode) { ExitCodes.append(ExitCode); };
    Startup.OpenWebAddress = [this](const QUrl &Address) {
        Opened.append(Address);
        return true;
    };
    Windows.Attach(Startup);
    return Startup;
}

std::unique_ptr<TMainForm> PackageFixture::MakeForm(const QStringList &Parameters)
{
    return std::make_unique<TMainForm>(Environment(Parameters));
}
