#pragma once
// TSplashForm: the borderless picture shown above every window at start-up for
// a few seconds. A tick of its timer, Escape, Enter or a double click on the
// picture closes it; every other character key is swallowed.

#include <QDialog>

#include <memory>

class QTimer;
class TImage;

class TSplashForm : public QDialog
{
    Q_OBJECT
public:
    explicit TSplashForm(QWidget *Parent = nullptr);

    TImage *Image = nullptr;
    QTimer *Timer = nullptr;

    // The splash the settings describe: the picture SplashImage from the Data
    // folder decoded into Image, the window centred on the primary screen, and
    // the timer set from ShowSplashSec. Null when there is no such picture file.
    // Errors of the picture loader go to the caller.
    static std::unique_ptr<TSplashForm> FromSettings(const QString &AppDir, const QString &SettingsFile);

    // Decodes the picture into Image and fits the window around it.
    void LoadPicture(const QString &FileName);
    void CentreOn(const QRect &Screen);
    // Whether the splash is worth showing: a time was set and a picture decoded.
    bool ShouldShow() const;

    void FormShow();
    void FormClose();
    void FormKeyPress(QKeyEvent *Event);
    void ImageDblClick();
    void TimerTimer();

    // Every way of closing ends here: the timer stops with the window.
    void done(int Result) override;

protected:
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
};

// The top-left corner that centres a window on a screen, each half of the
// difference truncated toward zero; negative for a window larger than the screen.
QPoint SplashOrigin(const QRect &Screen, const QSize &Window);

// The timer interval in milliseconds for a splash time in seconds. Zero means
// no splash, and so does a negative time; long times are held to what a timer
// can count.
int SplashInterval(int Seconds);
