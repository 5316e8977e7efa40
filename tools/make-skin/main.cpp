// make-skin: draws the bundled skin of the player, every picture from the
// palette in Palette.h, and writes it where the player looks for it.
//
//   make-skin OUTPUT_DIR [--preview FILE] [--icons ICON_DIR]
//
// writes the panel pictures to OUTPUT_DIR/pics/ and Splash.png to OUTPUT_DIR/;
// with --preview, also a sheet showing the panel put together and every
// button in all its states; with --icons, the application icon in the sizes of
// the desktop's icon theme, as ICON_DIR/hicolor/NxN/apps/<id>.png.

#include "PaintKit.h"
#include "SkinPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

bool Save(const QImage &Image, const QString &Path)
{
    if (Image.save(Path, "PNG"))
        return true;
    std::fprintf(stderr, "make-skin: cannot write %s\n", qPrintable(QDir::toNativeSeparators(Path)));
    return false;
}

int Usage()
{
    std::fprintf(stderr, "usage: make-skin OUTPUT_DIR [--preview FILE] [--icons ICON_DIR]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a GUI application, but nothing here needs a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);

    QString Output;
    QString Preview;
    QString Icons;
    const QStringList Arguments = App.arguments().mid(1);
    for (int Index = 0; Index < Arguments.size(); ++Index) {
        if (Arguments[Index] == QLatin1String("--preview") && Index + 1 < Arguments.size())
            Preview = Arguments[++Index];
        else if (Arguments[Index] == QLatin1String("--icons") && Index + 1 < Arguments.size())
            Icons = Arguments[++Index];
        else if (Output.isEmpty() && !Arguments[Index].startsWith(QLatin1Char('-')))
            Output = Arguments[Index];
        else
            return Usage();
    }
    if (Output.isEmpty())
        return Usage();

    const QDir Folder(Output);
    if (!Folder.mkpath(QStringLiteral("pics"))) {
        std::fprintf(stderr, "make-skin: cannot create %s\n",
                     qPrintable(QDir::toNativeSeparators(Folder.filePath(QStringLiteral("pics")))));
        return 1;
    }
    const QDir Pics(Folder.filePath(QStringLiteral("pics")));

    const TSkinPalette Palette;
    bool Written = true;
    // The panel's pictures at 1x, and at 2x as "name@2x.png" for screens of a
    // higher ratio; the preview and the splash at 1x.
    QImage Back;
    std::vector<TSkinButton> Buttons;
    std::vector<TSkinPicture> Knobs;
    for (const qreal Scale : {2.0, 1.0}) {
        SetDrawingScale(Scale);
        Back = DrawBack(Palette);
        Buttons = DrawButtons(Palette);
        Knobs = DrawKnobs(Palette);
        auto SaveAt = [&](const QImage &Image, QString Name) {
            if (Scale != 1)
                Name.insert(Name.lastIndexOf(u'.'), QStringLiteral("@2x"));
            Written = Save(Image, Pics.filePath(Name)) && Written;
        };
        SaveAt(Back, QStringLiteral("Back.png"));
        for (const TSkinButton &Button : Buttons)
            for (const TSkinPicture &Picture : Button.Pictures)
                SaveAt(Picture.Image, Picture.FileName);
        for (const TSkinPicture &Knob : Knobs)
            SaveAt(Knob.Image, Knob.FileName);
    }
    Written = Save(DrawSplash(Palette), Folder.filePath(QStringLiteral("Splash.png"))) && Written;
    if (!Preview.isEmpty())
        Written = Save(DrawPreview(Back, Buttons, Knobs), Preview) && Written;
    for (const int Size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        if (Icons.isEmpty())
            break;
        const QString Sized = QStringLiteral("hicolor/%1x%1/apps").arg(Size);
        Written =
            QDir(Icons).mkpath(Sized)
            && Save(DrawIcon(Palette, Size), QDir(Icons).filePath(Sized + QStringLiteral("/" TOVI_DESKTOP_ID ".png")))
            && Written;
    }
    return Written ? 0 : 1;
}
