/*
 * Drives a real player process from outside, through the X11 tools xdotool, xwininfo and wmctrl,
 * and reads the result from the screen. PlayerProcess first lays out a package with its own
 * settings and clips, then Start launches it and waits for its window. The window id found there
 * is what Client, Grab, VideoCentre and Close work with, so they need a successful Start first.
 */
#include "Desktop.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace Desktop {

QImage Screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QRgb PixelAt(const QPoint &Point)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, Point.x(), Point.y(), 1, 1).toImage().pixel(0, 0);
}

// Blocks until the tool ends or the time is up, and returns only its standard output. The exit
// code isn't looked at: a tool that fails or is missing shows as an empty or partial text.
QString Run(const QString &Program, const QStringList &Arguments)
{
    QProcess Tool;
    Tool.start(Program, Arguments);
    // Generous: on a loaded machine the tools themselves start slowly.
    Tool.waitForFinished(30000);
    return QString::fromLocal8Bit(Tool.readAllStandardOutput()).trimmed();
}

void Click(const QPoint &Point, int Button)
{
    // With --sync the click waits until the pointer has moved, so it lands on the new place.
    Run(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(Point.x()), QString::number(Point.y()),
                                    "click", QString::number(Button)});
}

void DoubleClick(const QPoint &Point)
{
    Run(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(Point.x()), QString::number(Point.y()),
                                    "click", "--repeat", "2", "--delay", "80", "1"});
}

// The button stays down between separate xdotool calls, and the held key is pressed before it and
// released after it, so the whole drag happens with the key down.
void Drag(const QPoint &From, const QPoint &To, int Button, const QString &HeldKey)
{
    const QString B = QString::number(Button);
    if (!HeldKey.isEmpty())
        Run(QStringLiteral("xdotool"), {"keydown", HeldKey});
    Run(QStringLiteral("xdotool"),
        {"mousemove", "--sync", QString::number(From.x()), QString::number(From.y()), "mousedown", B});
    // Ten small moves give the player a run of motion events instead of one jump. From (0, 0) to
    // (100, 50), step 3 is at (30, 15) and step 10 is exactly the end.
    for (int Step = 1; Step <= 10; ++Step) {
        const QPoint At = From + (To - From) * Step / 10;
        Run(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(At.x()), QString::number(At.y())});
        QTest::qWait(20);
    }
    Run(QStringLiteral("xdotool"), {"mouseup", B});
    if (!HeldKey.isEmpty())
        Run(QStringLiteral("xdotool"), {"keyup", HeldKey});
}

void Key(const QString &Name)
{
    Run(QStringLiteral("xdotool"), {"key", Name});
}

QRect WindowRect(const QString &Window)
{
    const QString Info = Run(QStringLiteral("xwininfo"), {"-id", Window});
    // Finds the first line that starts with the name and reads the number after its colon: "Width:
    // 640" gives 640. A missing line gives 0, so a window that is gone yields an empty rectangle.
    auto Field = [&](const QString &Name) {
        for (const QString &Line : Info.split('\n')) {
            if (Line.trimmed().startsWith(Name))
                return Line.section(':', 1).trimmed().toInt();
        }
        return 0;
    };
    return {Field(QStringLiteral("Absolute upper-left X")), Field(QStringLiteral("Absolute upper-left Y")),
            Field(QStringLiteral("Width")), Field(QStringLiteral("Height"))};
}

bool WaitUntil(const std::function<bool()> &Condition, int TimeoutMs)
{
    // Qt's events are processed while waiting, so the test's own timers and windows go on working.
    return QTest::qWaitFor(Condition, TimeoutMs);
}

void Pause(int Milliseconds)
{
    QTest::qWait(Milliseconds);
}

} // namespace Desktop

PlayerProcess::PlayerProcess(const QList<QPair<QString, QString>> &IdsAndClips, const QByteArray &Settings)
{
    const QDir Root(Package.path());
    Root.mkpath(QStringLiteral("Data/pics"));
    Root.mkpath(QStringLiteral("Video"));
    QFile::copy(QStringLiteral(TOVI_PLAYER), Root.filePath(QStringLiteral("tovi")));
    // Lists plain files only, so the pics folder needs its own pass below.
    const QDir Demo(QStringLiteral(TOVI_DEMO_DATA));
    for (const QString &Name : Demo.entryList(QDir::Files))
        QFile::copy(Demo.filePath(Name), Root.filePath(QStringLiteral("Data/") + Name));
    const QDir Skin(Demo.filePath(QStringLiteral("pics")));
    for (const QString &Name : Skin.entryList(QDir::Files))
        QFile::copy(Skin.filePath(Name), Root.filePath(QStringLiteral("Data/pics/") + Name));

    // The given settings must be whole key=value lines: they land in the Settings section, ahead
    // of the fixed keys. The caption set here is the title WaitForWindow searches for. The Video
    // section comes last, so that the lines the loop appends belong to it.
    QByteArray Ini =
        "[Settings]\n" + Settings + "\nMainCaption=Tovi E2E\nShowSplashSec=0\nAboutCaption=About E2E\n[Video]\n";
    for (const auto &[Id, Clip] : IdsAndClips) {
        QFile::copy(QStringLiteral(TOVI_E2E_MEDIA_DIR "/") + Clip, Root.filePath(QStringLiteral("Video/") + Clip));
        Ini += Id.toUtf8() + "=" + Clip.toUtf8() + "\n";
    }
    QFile File(Root.filePath(QStringLiteral("Data/tovi.ini")));
    // The demo data may have brought a file of this name, and QFile::copy keeps permissions;
    // removing it lets a read-only one be replaced.
    File.remove();
    File.open(QIODevice::WriteOnly);
    File.write(Ini);
}

PlayerProcess::~PlayerProcess()
{
    // A player still running, as after a failed test or a Close that timed out, is killed and
    // waited for before the members go.
    if (Process.state() != QProcess::NotRunning) {
        Process.kill();
        Process.waitForFinished(5000);
    }
}

QProcessEnvironment PlayerProcess::Environment(const QProcessEnvironment &Extra) const
{
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // A platform chosen for the test process would otherwise be inherited by the player.
    Environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The player's memory stays beside its log, out of the user's home.
    Environment.insert(QStringLiteral("XDG_STATE_HOME"), Log.filePath(QStringLiteral("state")));
    // Inserted last, so the caller's values win over those above, the platform included.
    Environment.insert(Extra);
    return Environment;
}

bool PlayerProcess::Launch(const QStringList &Arguments, const QProcessEnvironment &Extra)
{
    // What the player and its engine say goes to a log beside, not inside, the package.
    Process.setProcessChannelMode(QProcess::MergedChannels);
    // The channels, the file and the environment take effect at start, so they are set before it.
    Process.setStandardOutputFile(Log.filePath(QStringLiteral("player.log")));
    Process.setProcessEnvironment(Environment(Extra));
    Process.start(QDir(Package.path()).filePath(QStringLiteral("tovi")), Arguments);
    return Process.waitForStarted(10000);
}

bool PlayerProcess::Start(const QStringList &Arguments, const QProcessEnvironment &Extra)
{
    return Launch(Arguments, Extra) && WaitForWindow();
}

// Needs a running process, as the search goes by its id and the window's title.
bool PlayerProcess::WaitForWindow()
{
    const QString Pid = QString::number(Process.processId());
    const bool Found = Desktop::WaitUntil([&] {
        const QStringList Windows =
            Desktop::Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", Pid, "--name", "Tovi E2E"})
                .split('\n', Qt::SkipEmptyParts);
        if (Windows.isEmpty())
            return false;
        // The first window found is kept; xdotool prints ids in decimal, one to a line.
        MainWindow = Windows.first().toULongLong();
        return true;
    });
    if (!Found)
        return false;
    Desktop::Run(QStringLiteral("xdotool"), {"windowactivate", "--sync", QString::number(MainWindow)});
    Desktop::Pause(300);
    return true;
}

QRect PlayerProcess::Client() const
{
    return Desktop::WindowRect(QString::number(MainWindow));
}

QPoint PlayerProcess::VideoCentre() const
{
    const QRect Area = Client();
    // Leaves out the top 81 pixels of the window: at 640 by 561 the centre is (320, 321) from its
    // corner.
    return Area.topLeft() + QPoint(Area.width() / 2, 81 + (Area.height() - 81) / 2);
}

QImage PlayerProcess::Grab(const QRect &ClientRect) const
{
    // The window's place is asked anew each time, so a window that has moved is still grabbed
    // correctly.
    const QRect OnScreen = ClientRect.translated(Client().topLeft());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, OnScreen.x(), OnScreen.y(), OnScreen.width(), OnScreen.height())
        .toImage();
}

// Asks the window to close, as its close button would, and returns the player's exit code. A crash
// or ten seconds without an end gives -1; in the latter case the process is left to the
// destructor.
int PlayerProcess::Close()
{
    Desktop::Run(QStringLiteral("wmctrl"), {"-i", "-c", QString::number(MainWindow)});
    if (!Process.waitForFinished(10000))
        return -1;
    return Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
}
