// controls-gallery: one of each skinned control over a painted skin, with
// pictures drawn at start into a temporary folder. Hover, press, drag and
// click them; the line at the bottom reports their events.

#include "controls/Lumolist.h"
#include "controls/Lumopanel.h"
#include "controls/Lumoslider.h"
#include "controls/TImage.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTemporaryDir>

namespace {

// Pictures drawn with QPainter and saved as PNG, so the controls load them
// as they would load a skin.
class TSkin
{
public:
    // Returns the full path, which is what the controls' picture setters take. The name alone
    // decides the file, so saving twice under one name replaces the first picture; callers keep
    // their names apart with prefixes.
    QString Save(const QString &Name, const QImage &Image)
    {
        const QString Path = FDir.filePath(Name + ".png");
        Image.save(Path, "PNG");
        return Path;
    }

    // A round-cornered button with soft, semi-transparent edges.
    QString Button(const QString &Name, QSize Size, QColor Face, QColor Rim)
    {
        // The alpha channel keeps the corners outside the rounded shape see-through. The fill is
        // needed because a new QImage holds undefined pixels.
        QImage Image(Size, QImage::Format_ARGB32);
        Image.fill(Qt::transparent);
        QPainter Painter(&Image);
        Painter.setRenderHint(QPainter::Antialiasing);
        // The light sits up and to the left of the middle and fades from a lighter face to the
        // plain one over 0.8 of the width.
        QRadialGradient Light(QPointF(Size.width() * 0.35, Size.height() * 0.25), Size.width() * 0.8);
        Light.setColorAt(0, Face.lighter(170));
        Light.setColorAt(1, Face);
        Painter.setBrush(Light);
        Painter.setPen(QPen(Rim, 2));
        // The pen is 2 wide and reaches 1 to each side of the outline, so an inset of 1.5 keeps it
        // inside the picture: at a width of 65 it covers 0.5 to 64.5 and its soft edge is not cut
        // off.
        Painter.drawRoundedRect(QRectF(1.5, 1.5, Size.width() - 3, Size.height() - 3), 9, 9);
        return Save(Name, Image);
    }

    QString Solid(const QString &Name, QSize Size, QColor Colour, QColor Edge = QColor())
    {
        QImage Image(Size, QImage::Format_RGB32);
        Image.fill(Colour);
        // The default colour is invalid, which means a picture without an edge.
        if (Edge.isValid()) {
            QPainter Painter(&Image);
            Painter.setPen(Edge);
            // With a pen one pixel wide drawRect covers one pixel more than the size it is given,
            // so 1 is taken off to keep the right and bottom edges in the picture.
            Painter.drawRect(0, 0, Size.width() - 1, Size.height() - 1);
        }
        return Save(Name, Image);
    }

    // A track piece: a groove across the middle of its thickness.
    QString Groove(const QString &Name, QSize Size, bool Horizontal, QColor Colour)
    {
        QImage Image(Size, QImage::Format_RGB32);
        Image.fill(QColor(30, 34, 40));
        QPainter Painter(&Image);
        // The thickness is the side that does not run along the track. For a thickness of 20 the
        // band takes 8 to 11, four pixels about the middle, and runs the full length so that
        // neighbouring pieces join.
        const int Across = Horizontal ? Size.height() : Size.width();
        const QRect Band =
            Horizontal ? QRect(0, Across / 2 - 2, Size.width(), 4) : QRect(Across / 2 - 2, 0, 4, Size.height());
        Painter.fillRect(Band, Colour);
        return Save(Name, Image);
    }

private:
    // Removes the folder and its pictures when the skin is destroyed.
    QTemporaryDir FDir;
};

QImage PanelBackground(QSize Size)
{
    QImage Image(Size, QImage::Format_RGB32);
    QPainter Painter(&Image);
    QLinearGradient Fade(0, 0, 0, Size.height());
    Fade.setColorAt(0, QColor(50, 58, 70));
    Fade.setColorAt(1, QColor(18, 20, 26));
    // Covers the whole picture, so no separate fill is needed before it.
    Painter.fillRect(Image.rect(), Fade);
    Painter.setPen(QColor(70, 80, 96));
    // The lines slant at 45 degrees, 24 pixels apart. They make a button's background easy to
    // judge: where a see-through edge is blended with the wrong part of the picture, the lines
    // break.
    for (int X = 0; X < Size.width(); X += 24)
        Painter.drawLine(X, 0, X + Size.height(), Size.height());
    return Image;
}

TLumoFont Font(QColor Colour, int Pixels = 12, bool Bold = false)
{
    // Starts from the default, so fields other than the font and its colour keep their usual
    // values.
    TLumoFont Result = DefaultLumoFont();
    Result.Font = QFont(QStringLiteral("Tahoma"));
    Result.Font.setPixelSize(Pixels);
    Result.Font.setBold(Bold);
    Result.Color = Colour;
    return Result;
}

// Builds a button with a picture for each of its five states, all derived from one face colour
// except checked and disabled, which look the same on each button. Name becomes part of the file
// names and must differ between buttons. Parent owns the result.
TLumoPanel *MakeButton(TSkin &Skin, QWidget *Parent, TImage *Back, const QString &Name, QRect Place, QColor Face)
{
    auto *Button = new TLumoPanel(Parent);
    Button->setGeometry(Place);
    // The button needs the picture behind it to blend its soft edges, so Back has to live as long
    // as the button; here both are children of the same window.
    Button->SetBackgroundImage(Back);
    Button->SetUseAlpha(true);
    // The pictures are drawn at the button's own size, so they need no scaling.
    const QSize Size = Place.size();
    Button->SetPicOnIdle(Skin.Button(Name + "-idle", Size, Face, Face.darker(160)));
    Button->SetPicOnMouseMove(Skin.Button(Name + "-move", Size, Face.lighter(130), Qt::white));
    Button->SetPicOnMouseDown(Skin.Button(Name + "-down", Size, Face.darker(140), Qt::white));
    Button->SetPicOnChecked(Skin.Button(Name + "-checked", Size, QColor(20, 255, 20).darker(150), QColor(20, 255, 20)));
    Button->SetPicOnDisabled(Skin.Button(Name + "-disabled", Size, QColor(80, 80, 80), QColor(50, 50, 50)));
    Button->SetFontOnIdle(Font(Qt::white));
    Button->SetFontOnDisabled(Font(QColor(150, 150, 150)));
    Button->SetFontOnChecked(Font(Qt::black, 12, true));
    Button->SetTextMoveX(1);
    Button->SetTextMoveY(1);
    return Button;
}

// A slider with square ends, a grooved track that lights up under the
// pointer, and a knob that turns green while held.
TLumoSlider *MakeSlider(TSkin &Skin, QWidget *Parent, QRect Place, bool Horizontal)
{
    auto *Slider = new TLumoSlider(Parent);
    Slider->SetHorizontal(Horizontal);
    Slider->setGeometry(Place);
    const int Across = Horizontal ? Place.height() : Place.width();
    // Gives a piece its length along the track and the slider's thickness across it. For the
    // horizontal slider of 240 by 20, Piece(6) is 6 by 20; for the vertical one, 20 wide, it is 20
    // by 6.
    auto Piece = [&](int Along) { return Horizontal ? QSize(Along, Across) : QSize(Across, Along); };
    // Keeps the files of the two directions apart; without it the second slider would overwrite
    // the pictures of the first.
    const QString Kind = Horizontal ? "h-" : "v-";
    const QColor Frame(90, 100, 120);
    Slider->SetPicBackgroundLeft(Skin.Solid(Kind + "first", Piece(6), Frame));
    Slider->SetPicBackgroundRight(Skin.Solid(Kind + "last", Piece(6), Frame));
    Slider->SetPicSliderIdle(Skin.Solid(Kind + "knob", Piece(12), QColor(220, 220, 230), Qt::black));
    Slider->SetPicSliderHolded(Skin.Solid(Kind + "held", Piece(12), QColor(20, 255, 20), Qt::black));
    Slider->SetPicBackgroundIdle(Skin.Groove(Kind + "idle", Piece(16), Horizontal, QColor(80, 90, 110)));
    Slider->SetPicBackgroundMouseMove(Skin.Groove(Kind + "move", Piece(16), Horizontal, QColor(20, 200, 20)));
    return Slider;
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any widget is made.
    QApplication App(argc, argv);
    // Declared before the window and so destroyed after it: the folder outlasts the controls that
    // were given paths into it.
    TSkin Skin;

    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Tovi controls gallery"));
    Window.resize(640, 360);
    auto *Back = new TImage(&Window);
    Back->setGeometry(0, 0, 640, 320);
    // Back->size() is right only once the geometry has been set above. The picture covers 640 by
    // 320 and leaves the bottom 40 rows of the window to the report line.
    Back->Picture = PanelBackground(Back->size());

    auto *Report = new QLabel(&Window);
    Report->setGeometry(8, 328, 624, 24);
    // Captures only the label's pointer, so the handlers below can each hold a copy.
    auto Say = [Report](const QString &Text) { Report->setText(Text); };
    Say(QStringLiteral("Hover, press, drag and click the controls."));

    auto *Play = MakeButton(Skin, &Window, Back, "play", QRect(16, 16, 65, 33), QColor(40, 90, 170));
    Play->SetText(QStringLiteral("Play"));
    QObject::connect(Play, &TLumoPanel::Click, [Play, Say] {
        // The handler itself flips the checked state, then reads it back for the report.
        Play->SetChecked(!Play->Checked());
        Say(Play->Checked() ? QStringLiteral("Play: checked") : QStringLiteral("Play: unchecked"));
    });
    auto *Long = MakeButton(Skin, &Window, Back, "long", QRect(96, 16, 65, 33), QColor(150, 60, 40));
    // Wider than the button's 65 pixels, to show how a caption that does not fit is handled.
    Long->SetText(QStringLiteral("A caption far too long"));
    QObject::connect(Long, &TLumoPanel::Click, [Say] { Say(QStringLiteral("Long caption: click")); });
    auto *Lines = MakeButton(Skin, &Window, Back, "lines", QRect(176, 16, 65, 33), QColor(110, 50, 150));
    Lines->SetText(QStringLiteral("Two\nlines"));
    // Replaces the idle font that MakeButton has set, so it has to come after that call.
    Lines->SetFontOnIdle(Font(Qt::white, 11));
    auto *Off = MakeButton(Skin, &Window, Back, "off", QRect(256, 16, 65, 33), QColor(40, 90, 170));
    Off->SetText(QStringLiteral("Disabled"));
    Off->setEnabled(false);
    auto *Mute = MakeButton(Skin, &Window, Back, "mute", QRect(336, 16, 33, 33), QColor(170, 130, 30));
    QObject::connect(Mute, &TLumoPanel::Click, [Mute, Off, Say] {
        Mute->SetChecked(!Mute->Checked());
        // The disabled button follows this one: the first click checks it and enables Off, the
        // next disables it again.
        Off->setEnabled(Mute->Checked());
        Say(Mute->Checked() ? QStringLiteral("Round button checked: the disabled one is enabled")
                            : QStringLiteral("Round button unchecked"));
    });

    auto *Volume = MakeSlider(Skin, &Window, QRect(16, 80, 240, 20), true);
    // Set before the signal is connected, so the opening hint stays in the report line.
    Volume->SetPosition(30);
    QObject::connect(Volume, &TLumoSlider::Change,
                     [Volume, Say] { Say(QStringLiteral("Horizontal slider: %1").arg(Volume->Position())); });

    auto *Tall = MakeSlider(Skin, &Window, QRect(280, 70, 20, 230), false);
    // A range on both sides of zero, so that negative positions can be tried as well.
    Tall->SetMinPosition(-50);
    Tall->SetMaxPosition(50);
    QObject::connect(Tall, &TLumoSlider::Change,
                     [Tall, Say] { Say(QStringLiteral("Vertical slider: %1").arg(Tall->Position())); });

    auto *Videos = new TLumoList(&Window);
    // Only the place is given here, no size; the row pictures are 120 by 24, and SetAutoWidth
    // below lets the width follow the contents.
    Videos->move(336, 70);
    Videos->SetFontOnIdle(Font(QColor(200, 210, 220)));
    Videos->SetFontOnSelected(Font(QColor(20, 255, 20), 12, true));
    Videos->SetFontOnMouseDown(Font(Qt::white, 12, true));
    Videos->SetMoveX(1);
    Videos->SetMoveY(1);
    Videos->SetPicOnIdle(Skin.Solid("l-idle", QSize(120, 24), QColor(36, 40, 48), QColor(60, 66, 78)));
    Videos->SetPicOnMouseMove(Skin.Solid("l-move", QSize(120, 24), QColor(56, 64, 80), QColor(90, 100, 120)));
    Videos->SetPicOnSelected(Skin.Solid("l-sel", QSize(120, 24), QColor(20, 70, 20), QColor(20, 255, 20)));
    Videos->SetPicOnMouseDown(Skin.Solid("l-down", QSize(120, 24), QColor(10, 40, 10), QColor(20, 255, 20)));
    Videos->SetItems({QStringLiteral("Introduction"), QStringLiteral("First steps"),
                      QStringLiteral("Working with layers and masks"), QStringLiteral("Export")});
    Videos->SetAutoWidth(true);
    QObject::connect(Videos, &TLumoList::Change, [Videos, Say] {
        const int I = Videos->ItemIndex();
        // The index is below zero when nothing is selected and must be tested before Items().at(),
        // which needs a valid index.
        Say(I < 0 ? QStringLiteral("List: nothing selected") : QStringLiteral("List: %1").arg(Videos->Items().at(I)));
    });

    Window.show();
    // Runs until the window is closed. The locals then go in reverse order: the window with its
    // controls, the skin's folder, and the application last.
    return App.exec();
}
