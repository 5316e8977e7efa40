#include "support/PackageFixture.h"

#include "app/Application.h"
#include "support/TestSkin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PackageFixture::PackageFixture()
{
    // As at the start of the program.
    Application::SetTitle(QStringLiteral("Tovi"));
    QDir(Dir.path()).mkpath(QStringLiteral("Video"));
    WriteTestSkin(PathOf(QStringLiteral("Data/pics")));
}

QString PackageFixture::AppDir() const
{
    return Dir.path() + QLatin1Char('/');
}

QString PackageFixture::PathOf(const QString &Relative) const
{
    return AppDir() + Relative;
}

void PackageFixture::WriteFile(const QString &Relative, const QByteArray &Content)
{
    const QString Path = PathOf(Relative);
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile File(Path);
    if (File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        File.write(Content);
}

void PackageFixture::WriteSettings(const QByteArray &Ini)
{
    WriteFile(QStringLiteral("Data/tovi.ini"), Ini);
}

void PackageFixture::WriteCatalogue(const QStringList &Ids, const QByteArray &MoreSettings)
{
    QByteArray Ini = "[Video]\n";
    for (const QString &Id : Ids) {
        Ini += Id.toUtf8() + "=" + Id.toUtf8() + ".mp4\n";
        WriteFile(QStringLiteral("Video/") + Id + QStringLiteral(".mp4"), "not really a video");
    }
    WriteSettings(Ini + MoreSettings);
}

StartupEnvironment PackageFixture::Environment(const QStringList &Parameters)
{
    StartupEnvironment Startup;
    Startup.AppDir = AppDir();
    Startup.ExeFileName = QStringLiteral("tovi");
    Startup.Parameters = Parameters;
    Startup.CreateMediaControl = [this](QWidget *Parent) {
        Media = new ScriptedMediaControl(Parent);
        Media->Journal = &Journal;
        return Media;
    };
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
