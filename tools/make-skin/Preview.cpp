// The preview sheet: the panel put together the way the player does it (with
// the player's own copy and blend), in a few situations and at two widths, and
// every picture of every button in all its states, enlarged.

#include "SkinLayout.h"
#include "SkinPictures.h"

#include "controls/Picdraw.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <map>

using namespace SkinLayout;
using namespace Qt::StringLiterals;

namespace {

// Which of a button's pictures a scene shows.
constexpr int Hover = 1;
// These are positions in TSkinButton::Pictures, in the order in which Buttons.cpp builds them.
constexpr int Lit = 2; // pressed or checked; the muted speaker
// Only for the transport buttons, which have four pictures; the others end at index 2.
constexpr int Disabled = 3;

const QColor Sheet(44, 46, 50);
const QColor Label(196, 200, 206);
// Separate from TSkinPalette's Accent, so a new accent colour has to be entered here as well.
const QColor Accent(20, 255, 20);
constexpr int Margin = 10;
// Fits the widest scene, 1280, with a margin on both sides.
constexpr int SheetWidth = 1280 + 2 * Margin;
constexpr int Zoom = 2;

// One situation of the panel: its width, which picture each button shows
// (by index into its pictures; idle when not named) and the displays.
struct TScene
{
    QString Caption;
    int Width = BackSize.width();
    // Keyed by TSkinButton::Control.
    std::map<QString, int> Shown;
    // Index into the knob pictures: 0 at rest, 1 dragged.
    int Knob = 0;
    // Volume and Progress are fractions from 0 to 1.
    double Volume = 0.5;
    double Progress = 0.5;
    QString Video;
    QString Time;
};

// Sized in pixels rather than points, so the text does not grow with the screen's resolution
// setting.
QFont PixelFont(const char *Family, int Pixels, bool Bold = false)
{
    QFont Font{QLatin1String(Family)};
    Font.setPixelSize(Pixels);
    Font.setBold(Bold);
    return Font;
}

// The stretched background: left part, right-hand margin at the right edge,
// the gap filled row by row with the first column of the margin.
QImage StretchedBack(const QImage &Back, int Width)
{
    QImage Panel(Width, Back.height(), QImage::Format_RGB32);
    Panel.fill(Qt::black);
    DrawOpaquePicture(Panel, 0, 0, Back);
    // First column of the right-hand margin within Back; everything left of it keeps its place.
    const int Split = Back.width() - StretchMargin;
    CopyRect(Panel, 0, 0, Back, 0, 0, Split, Back.height());
    CopyRect(Panel, Width - StretchMargin, 0, Back, Split, 0, StretchMargin, Back.height());
    // At the background's own width the gap is empty and the loop ends at once.
    for (int Row = 0; Split < Width - StretchMargin && Row < Back.height(); ++Row) {
        // When the panel is wider, the margin's copy starts further right, so this column still
        // holds what the first drawing of Back put there.
        const QRgb Colour = Panel.pixel(Split, Row);
        for (int Column = Split; Column < Width - StretchMargin; ++Column)
            Panel.setPixel(Column, Row, Colour);
    }
    return Panel;
}

void DrawDisplays(QImage &Panel, const TScene &Scene)
{
    QPainter Painter(&Panel);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.setPen(Accent);

    const QFont NameFont = PixelFont("Arial", 11);
    Painter.setFont(NameFont);
    // Cuts a long name off at the box; the clip is lifted again before the time and timeline are
    // drawn.
    Painter.setClipRect(NameBox);
    Painter.drawText(NameBox.left(),
                     NameBox.top() + 15 - QFontMetrics(NameFont).height() + QFontMetrics(NameFont).ascent(),
                     Scene.Video);
    Painter.setClipping(false);

    const QFont TimeFont = PixelFont("Tahoma", 19, true);
    const QFontMetrics Metrics(TimeFont);
    Painter.setFont(TimeFont);
    const int X = (TimePanel.width() - Metrics.horizontalAdvance(Scene.Time)) / 2;
    const int Y = (TimePanel.height() - Metrics.height()) / 2;
    Painter.drawText(TimePanel.left() + X, TimePanel.top() + Y + Metrics.ascent(), Scene.Time);

    // The bar starts 2 pixels in and ends 2 before the right edge. For a width of 204 and half
    // progress, Right is 102 and columns 2 to 101 are filled, as a QRect made from two points
    // includes both.
    const int Right = int((TimelinePanel.width() - 4) * Scene.Progress) + 2;
    if (Right > 2)
        Painter.fillRect(QRect(QPoint(TimelinePanel.left() + 2, TimelinePanel.top() + 2),
                               QPoint(TimelinePanel.left() + Right - 1, TimelinePanel.bottom() - 1)),
                         Accent);
    Painter.end();
}

// Works from back to front: stretched background, the fixed parts restored over it, displays,
// knob, then buttons. The restoring must precede DrawDisplays, or it would wipe out the time and
// the progress bar.
QImage ComposePanel(const QImage &Back, const std::vector<TSkinButton> &Buttons, const std::vector<TSkinPicture> &Knobs,
                    const TScene &Scene)
{
    QImage Panel = StretchedBack(Back, Scene.Width);
    // Timeline, time and volume are painted from the unstretched background.
    for (const QRect &Part : {TimePanel, TimelinePanel, VolSliderPanel})
        CopyRect(Panel, Part.left(), Part.top(), Back, Part.left(), Part.top(), Part.width(), Part.height());
    DrawDisplays(Panel, Scene);
    const QImage &Knob = Knobs[Scene.Knob].Image;
    // Volume 0 puts the knob at the left end and 1 puts its right edge on the panel's.
    // Knob.width() counts device pixels, so this fits pictures drawn at scale 1.
    const int KnobLeft = int((VolSliderPanel.width() - Knob.width()) * Scene.Volume);
    DrawAlphaPicture(Panel, VolSliderPanel.left() + KnobLeft, VolSliderPanel.top(), Knob);

    for (const TSkinButton &Button : Buttons) {
        const auto Found = Scene.Shown.find(Button.Control);
        // A button the scene doesn't name shows picture 0. The index is not checked below, so a
        // scene may only ask for pictures the button has.
        const int Index = Found == Scene.Shown.end() ? 0 : Found->second;
        // Right-anchored buttons move by the extra width: 480 pixels more panel moves them 480 to
        // the right.
        const int Shift = Button.RightAnchored ? Scene.Width - BackSize.width() : 0;
        DrawAlphaPicture(Panel, Button.Place.left() + Shift, Button.Place.top(), Button.Pictures[Index].Image);
    }
    return Panel;
}

// A page filled from top to bottom. Caption and Picture draw at the current height without moving
// it, so several can stand side by side; the caller moves on with Down.
class TSheet
{
public:
    explicit TSheet(int Height) : FImage(SheetWidth, Height, QImage::Format_RGB32)
    {
        FImage.fill(Sheet);
        FPainter.begin(&FImage);
        FPainter.setRenderHint(QPainter::TextAntialiasing);
    }

    void Caption(const QString &Text, int X = Margin)
    {
        FPainter.setFont(PixelFont("DejaVu Sans", 12));
        FPainter.setPen(Label);
        FPainter.drawText(X, FTop + 13, Text);
    }

    void Picture(const QImage &Image, int X, int Scale = 1)
    {
        // The fast transformation repeats pixels instead of smoothing them, so enlarged pictures
        // show their real pixels.
        FPainter.drawImage(QPoint(X, FTop),
                           Image.scaled(Image.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    // A negative value goes back up, which DrawStateTable uses to return to the caption line.
    void Down(int Pixels) { FTop += Pixels; }
    int Top() const { return FTop; }

    QImage Finish(int Height)
    {
        // The painter is closed before the image is cropped, so nothing can be drawn on the page
        // afterwards.
        FPainter.end();
        return FImage.copy(0, 0, SheetWidth, Height);
    }

private:
    // Declared before the painter, so that it is destroyed after it.
    QImage FImage;
    QPainter FPainter;
    int FTop = Margin;
};

// One enlarged cell per picture: the picture blended over the background
// copy that the button takes at its place, as the player shows it.
QImage OverBackground(const QImage &Back, QRect Place, const QImage &Picture)
{
    QImage Cell(Place.size(), QImage::Format_RGB32);
    CopyRect(Cell, 0, 0, Back, Place.left(), Place.top(), Place.width(), Place.height());
    DrawAlphaPicture(Cell, 0, 0, Picture);
    return Cell;
}

// Sets two buttons side by side per row, each with its name and then its pictures under their
// state words.
void DrawStateTable(TSheet &Page, const QImage &Back, const std::vector<TSkinButton> &Buttons,
                    const std::vector<TSkinPicture> &Knobs)
{
    // A copy, so the knob can be added as if it were a button; its background is taken from the
    // left end of the volume track.
    std::vector<TSkinButton> Rows = Buttons;
    Rows.push_back({u"volume knob"_s, QRect(VolSliderPanel.topLeft(), KnobSize), false, Knobs});
    const int Column = (SheetWidth - Margin) / 2;
    // Room for a picture 64 wide plus a gap of 12, or 140. Four cells after the 96 for the name
    // take a button in the left half to 654, just short of the right half at 655.
    const int Cell = 64 * Zoom + 12;
    for (std::size_t Row = 0; Row < Rows.size(); Row += 2) {
        int Tallest = 0;
        // The second test covers an odd number of rows, where the last one has a left side only.
        for (std::size_t Side = 0; Side < 2 && Row + Side < Rows.size(); ++Side) {
            const TSkinButton &Button = Rows[Row + Side];
            const int Left = Margin + int(Side) * Column;
            Page.Caption(Button.Control, Left);
            for (std::size_t Index = 0; Index < Button.Pictures.size(); ++Index) {
                const TSkinPicture &Shot = Button.Pictures[Index];
                const int X = Left + 96 + int(Index) * Cell;
                Page.Caption(Shot.State, X);
                Page.Down(18);
                Page.Picture(OverBackground(Back, Button.Place, Shot.Image), X, Zoom);
                Page.Down(-18);
            }
            // The taller of the two buttons, with its 18-pixel caption line, sets how far the page
            // moves down.
            Tallest = std::max(Tallest, Button.Place.height() * Zoom + 18);
        }
        Page.Down(Tallest + 12);
    }
}

} // namespace

QImage DrawPreview(const QImage &Back, const std::vector<TSkinButton> &Buttons, const std::vector<TSkinPicture> &Knobs)
{
    // A working height that must hold the whole sheet, since drawing beyond it is lost; Finish
    // crops it to the height used.
    TSheet Page(2400);
    const std::vector<TScene> Scenes = {
        {u"800 wide, all idle, as the player loads it"_s, 800, {}, 0, 0.5, 0.5, u"Welcome"_s, u"1:05"_s},
        {u"Playing: Play checked, muted, pointer on Next, volume knob held"_s,
         800,
         {{u"PlayButton"_s, Lit}, {u"MuteButton"_s, Lit}, {u"NextButton"_s, Hover}},
         1,
         0.8,
         0.3,
         u"Controls"_s,
         u"12:48"_s},
        {u"Paused: Pause checked, pointer on the list button and the web button"_s,
         800,
         {{u"PauseButton"_s, Lit}, {u"CBoxButton"_s, Hover}, {u"WebButton"_s, Hover}},
         0,
         0.25,
         0.75,
         u"Clips - a rather long video name that runs on under the list button"_s,
         u"1:02:03"_s},
        {u"Empty catalogue: transport disabled"_s,
         800,
         {{u"PlayButton"_s, Disabled},
          {u"PauseButton"_s, Disabled},
          {u"StopButton"_s, Disabled},
          {u"NextButton"_s, Disabled},
          {u"PrevButton"_s, Disabled}},
         0,
         0.5,
         0,
         QString(),
         u"0:00"_s},
        {u"Stretched to 1280 wide"_s, 1280, {}, 0, 0.5, 0.5, u"Welcome"_s, u"1:05"_s},
    };
    for (const TScene &Scene : Scenes) {
        Page.Caption(Scene.Caption);
        Page.Down(18);
        Page.Picture(ComposePanel(Back, Buttons, Knobs, Scene), Margin);
        Page.Down(BackSize.height() + 14);
    }
    Page.Caption(u"Every picture over its own piece of the background, enlarged %1 times"_s.arg(Zoom));
    Page.Down(24);
    DrawStateTable(Page, Back, Buttons, Knobs);
    return Page.Finish(Page.Top());
}
