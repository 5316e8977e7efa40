/*
 * Builds what the engine tests run on: clips copied into a package folder, settings that list
 * them, and a main window whose media control is a real libmpv one. WriteCatalogueOf comes before
 * MakeRealForm, so the window finds its videos.
 */
#include "RealPackage.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <clocale>

QString TestClip(const QString &Name)
{
    return QStringLiteral(TOVI_TEST_MEDIA_DIR "/") + Name;
}

bool WaitUntil(const std::function<bool()> &Condition, int TimeoutMs)
{
    return QTest::qWaitFor(Condition, TimeoutMs);
}

StateLog::StateLog(MediaControl *Media)
{
    // Only changes after this point are logged, so the log has to exist before playback starts.
    QObject::connect(Media, &MediaControl::playStateChange, Media, [this](PlayStates State) { States.append(State); });
}

CommaDecimalLocale::CommaDecimalLocale() : Before(setlocale(LC_NUMERIC, nullptr))
{
    const QString Name = QStringLiteral("de_DE.UTF-8");
    QProcess::execute(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                                    QStringLiteral("UTF-8"), Folder.filePath(Name)});
    // Set before setlocale, which searches this folder for the new locale.
    qputenv("LOCPATH", Folder.path().toLocal8Bit());
    // A failed localedef shows up here: setlocale returns null and Active() stays false.
    Set = setlocale(LC_NUMERIC, Name.toLatin1().constData()) != nullptr;
}

CommaDecimalLocale::~CommaDecimalLocale()
{
    setlocale(LC_NUMERIC, Before.constData());
    qunsetenv("LOCPATH");
}

RealPackage::RealPackage() = default;

void RealPackage::WriteCatalogueOf(const QList<QPair<QString, QString>> &IdsAndClips, const QByteArray &MoreSettings)
{
    QByteArray Ini = "[Video]\n";
    for (const auto &[Id, Clip] : IdsAndClips) {
        // QFile::copy never overwrites, so two IDs can share one clip.
        QFile::copy(TestClip(Clip), PathOf(QStringLiteral("Video/") + Clip));
        Ini += Id.toUtf8() + "=" + Clip.toUtf8() + "\n";
    }
    // MoreSettings follows the [Video] entries, so other settings need their own section header.
    WriteSettings(Ini + MoreSettings);
}

std::unique_ptr<TMainForm> RealPackage::MakeRealForm(const QStringList &Parameters, SurfaceKind Kind)
{
    StartupEnvironment Startup = Environment(Parameters);
    Startup.CreateMediaControl = [this, Kind](QWidget *Parent) {
        // Engine stays null until the window calls this.
        Engine = new MpvMediaControl(Kind, Parent);
        return Engine;
    };
    return std::make_unique<TMainForm>(Startup);
}
