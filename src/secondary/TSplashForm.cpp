/*
 * Shows a borderless picture at start-up and closes it again without help. FromSettings builds the
 * window, loads the picture, centres it and sets the interval, but the timer runs only once
 * showEvent calls FormShow. A timer tick, a closing key and a double click on the picture each
 * call accept, which leads to done, where the timer stops before the dialog closes. Keys reach
 * FormKeyPress either directly or through the event filter on Image.
 */
#include "secondary/TSplashForm.h"

#include "controls/PicUtils.h"
#include "controls/TImage.h"
#include "settings/Paths.h"
#include "settings/ProfileFile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <limits>

TSplashForm::TSplashForm(QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(QStringLiteral("SplashForm"));
    setFocusPolicy(Qt::StrongFocus);
    Image = new TImage(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(0, 0, 497, 329);
    Image->setCursor(Qt::WaitCursor);
    // The window sees the keys and double clicks meant for the picture first.
    Image->installEventFilter(this);
    setFixedSize(497, 329);
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(5000);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

std::unique_ptr<TSplashForm> TSplashForm::FromSettings(const QString &AppDir, const QString &SettingsFile)
{
    const ProfileFile Settings(SettingsFile);
    const QString FileName = JoinPackagePath(
        AppDir + QStringLiteral("Data/"),
        Settings.ReadString(QStringLiteral("Settings"), QStringLiteral("SplashImage"), QStringLiteral("Splash.bmp")));
    // Only a regular file: a folder, a device or a pipe named by the settings
    // is no picture, and reading a pipe would never end.
    if (!QFileInfo(FileName).isFile())
        return nullptr;
    auto Splash = std::make_unique<TSplashForm>();
    Splash->LoadPicture(FileName);
    // Centring uses the window's current size, so it has to come after LoadPicture has fitted the
    // window to the picture.
    if (const QScreen *Screen = QGuiApplication::primaryScreen())
        Splash->CentreOn(Screen->geometry());
    Splash->Timer->setInterval(
        SplashInterval(Settings.ReadInteger(QStringLiteral("Settings"), QStringLiteral("ShowSplashSec"), 5)));
    return Splash;
}

void TSplashForm::LoadPicture(const QString &FileName)
{
    LoadImageToPicture(Image->Picture, FileName);
    const QSize Size = Image->Picture.size();
    Image->setGeometry(0, 0, Size.width(), Size.height());
    setFixedSize(Size);
}

void TSplashForm::CentreOn(const QRect &Screen)
{
    move(SplashOrigin(Screen, size()));
}

bool TSplashForm::ShouldShow() const
{
    // SplashInterval gives 0 for a time of zero or less; started with that, the timer would fire
    // as soon as the event loop got round to it.
    return Timer->interval() > 0 && !Image->Picture.isNull();
}

void TSplashForm::FormShow()
{
    Timer->start();
}

void TSplashForm::FormClose()
{
    Timer->stop();
}

void TSplashForm::FormKeyPress(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape || Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
        accept();
    // Accepting every key, not just the closing ones, keeps Qt from passing the event on to a
    // parent widget.
    Event->accept();
}

void TSplashForm::ImageDblClick()
{
    accept();
}

void TSplashForm::TimerTimer()
{
    accept();
}

void TSplashForm::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Frameless windows are not always given the focus; the keys must reach it.
    activateWindow();
    FormShow();
}

void TSplashForm::done(int Result)
{
    // Stopped first, so that no tick can call accept on a dialog that has already closed.
    FormClose();
    QDialog::done(Result);
}

void TSplashForm::keyPressEvent(QKeyEvent *Event)
{
    FormKeyPress(Event);
}

bool TSplashForm::eventFilter(QObject *Watched, QEvent *Event)
{
    // Returning true ends the handling here, so Image itself gets neither its key presses nor its
    // double clicks.
    if (Watched == Image) {
        if (Event->type() == QEvent::KeyPress) {
            FormKeyPress(static_cast<QKeyEvent *>(Event));
            return true;
        }
        if (Event->type() == QEvent::MouseButtonDblClick) {
            ImageDblClick();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

QPoint SplashOrigin(const QRect &Screen, const QSize &Window)
{
    // The screen's own corner is added because a screen need not start at 0,0. A 497 by 329 window
    // on a 1920 by 1080 screen at 1920,0 goes to x = 1920 + 1423 / 2 = 2631 and y = 751 / 2 = 375.
    return {Screen.x() + (Screen.width() - Window.width()) / 2, Screen.y() + (Screen.height() - Window.height()) / 2};
}

int SplashInterval(int Seconds)
{
    if (Seconds <= 0)
        return 0;
    // Multiplied in 64 bits, since 3000000 seconds make 3000000000 ms, more than an int holds; the
    // result is then held to 2147483647.
    const qint64 Milliseconds = qint64(Seconds) * 1000;
    return Milliseconds > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                          : static_cast<int>(Milliseconds);
}
