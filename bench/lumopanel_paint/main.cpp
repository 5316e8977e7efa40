// lumopanel_paint N: repaints a 65 x 33 TLumoPanel with an alpha picture
// over its background image N times on the offscreen platform, as the
// player's buttons are painted. Run it under callgrind with two values of N
// and divide the difference in instructions by the difference in N:
//
//   valgrind --tool=callgrind --callgrind-out-file=/tmp/cg.%p lumopanel_paint 200
//   valgrind --tool=callgrind --callgrind-out-file=/tmp/cg.%p lumopanel_paint 1200

#include "controls/Lumopanel.h"
#include "controls/TImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// A button picture with soft edges, so every alpha from 0 to 255 occurs.
QImage ButtonPicture()
{
    QImage Image(65, 33, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient Light(QPointF(22, 8), 50);
    Light.setColorAt(0, QColor(120, 170, 255, 255));
    Light.setColorAt(1, QColor(30, 60, 140, 200));
    Painter.setBrush(Light);
    Painter.setPen(Qt::NoPen);
    Painter.drawRoundedRect(QRectF(1, 1, 63, 31), 10, 10);
    return Image;
}

QImage BackgroundPicture(QSize Size)
{
    QImage Image(Size, QImage::Format_RGB32);
    for (int Y = 0; Y < Size.height(); ++Y)
        for (int X = 0; X < Size.width(); ++X)
            Image.setPixel(X, Y, qRgb(X % 256, (3 * Y) % 256, 90));
    return Image;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    const int Count = argc > 1 ? std::atoi(argv[1]) : 1000;

    QTemporaryDir Dir;
    const QString Path = Dir.filePath("button.png");
    ButtonPicture().save(Path, "PNG");

    QWidget Form;
    Form.resize(200, 50);
    auto *Background = new TImage(&Form);
    Background->setGeometry(0, 0, 200, 50);
    Background->Picture = BackgroundPicture(Background->size());
    auto *Panel = new TLumoPanel(&Form);
    Panel->setGeometry(80, 8, 65, 33);
    Panel->SetBackgroundImage(Background);
    Panel->SetUseAlpha(true);
    Panel->SetBkColor(Qt::black);
    Panel->SetPicOnIdle(Path);
    Form.show();
    QApplication::processEvents();

    QElapsedTimer Clock;
    Clock.start();
    for (int I = 0; I < Count; ++I)
        Panel->repaint();
    const qint64 Nanoseconds = Clock.nsecsElapsed();
    std::printf("painted %d times, %.1f us per paint (wall clock)\n", Count,
                Count > 0 ? Nanoseconds / 1000.0 / Count : 0.0);
    // The last line, so a benchmark can tell a whole run from one cut short.
    std::printf("done %d\n", Count);
    return 0;
}
