/*
 * Paints the test skin in memory and writes it as PNG, which is lossless, so a loaded picture can
 * be compared with the header's colour formulas.
 */
#include "support/TestSkin.h"

#include <QDir>
#include <QImage>

namespace {

void Save(const QImage &Image, const QString &Folder, const QString &Name)
{
    Image.save(Folder + QLatin1Char('/') + Name, "PNG");
}

QImage Filled(int Width, int Height, QRgb Colour)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    Image.fill(Colour);
    return Image;
}

} // namespace

void WriteTestSkin(const QString &Folder)
{
    // QImage::save creates no folders, so the path must exist before the first picture is written.
    QDir().mkpath(Folder);
    QImage Back(TestBackWidth, 81, QImage::Format_RGB32);
    for (int Y = 0; Y < Back.height(); ++Y) {
        for (int X = 0; X < Back.width(); ++X)
            Back.setPixel(X, Y, TestBackPixel(X, Y));
    }
    Save(Back, Folder, QStringLiteral("Back.png"));

    const struct
    {
        const char *Name;
        int Width, Height, States;
    } Buttons[] = {
        {"Speaker", 21, 16, 3}, {"Play", 48, 52, 4}, {"Stop", 48, 52, 4},  {"Pause", 46, 58, 4}, {"Next", 64, 52, 4},
        {"Prev", 64, 52, 4},    {"Web", 47, 24, 3},  {"About", 47, 24, 3}, {"CBox", 15, 15, 3},
    };
    // Each state gets its own file with a two-digit number: Play in state 2 becomes Play02.png,
    // filled with qRgb(80, 200, 175).
    for (const auto &Button : Buttons) {
        for (int State = 1; State <= Button.States; ++State) {
            Save(Filled(Button.Width, Button.Height, TestButtonPixel(State)), Folder,
                 QStringLiteral("%1%2.png").arg(QLatin1String(Button.Name)).arg(State, 2, 10, QLatin1Char('0')));
        }
    }
    // The knobs differ only in blue, 250 against 0, so one pixel tells which is drawn.
    Save(Filled(TestKnobWidth, 16, qRgb(250, 250, 250)), Folder, QStringLiteral("vol01.png"));
    Save(Filled(TestKnobWidth, 16, qRgb(250, 250, 0)), Folder, QStringLiteral("vol02.png"));
}
