// The button and knob pictures: glossy round transport buttons, pill-shaped
// skip, web and about buttons, the list arrow, the speaker and the volume knob.

#include "ButtonLook.h"
#include "PaintKit.h"
#include "SkinLayout.h"
#include "SkinPictures.h"
#include "Symbols.h"

#include <QLinearGradient>
#include <QPainter>

using namespace SkinLayout;

namespace {

// One row per look: the file name's ending, the word the preview prints above the picture, and the
// look handed to ButtonPicture.
struct TState
{
    const char *Suffix;
    const char *Word;
    TLook Look;
};

// The order is a contract. MakeButton takes rows from the front, so a count of 3 leaves out the
// disabled picture. Checkable and the preview pick pictures by position, with 2 as the pressed
// one.
constexpr TState FourStates[] = {{"01", "idle", TLook::Idle},
                                 {"02", "hover", TLook::Hover},
                                 {"03", "down", TLook::Down},
                                 {"04", "disabled", TLook::Disabled}};

// Draws one picture per row of FourStates, up to StateCount, which must not exceed 4. Stem and
// suffix form the file name, so "Play" and "01" give Play01.png. Body and Symbol are in the
// picture's own coordinates, with Place's top left corner as the origin.
TSkinButton MakeButton(const QString &Control, const QString &Stem, QRect Place, bool RightAnchored, const TBody &Body,
                       const QPainterPath &Symbol, int StateCount, const TSkinPalette &Palette)
{
    TSkinButton Button{Control, Place, RightAnchored, {}};
    for (int Index = 0; Index < StateCount; ++Index) {
        const TState &State = FourStates[Index];
        Button.Pictures.push_back({Stem + QLatin1String(State.Suffix) + QStringLiteral(".png"),
                                   QLatin1String(State.Word),
                                   ButtonPicture(Place.size(), Body, Symbol, State.Look, Palette)});
    }
    return Button;
}

// The centre of a transport button's body in its own picture: on the
// transport row, at the horizontal panel position given.
QPointF TransportCentre(QRect Place, qreal PanelX)
{
    // Place's corner is subtracted to get from panel to picture coordinates: with a left edge at
    // 430, panel position 460 becomes 30.
    return {PanelX - Place.left(), qreal(TransportRow - Place.top())};
}

// A corner radius of half the diameter turns the rounded rectangle into a circle. A diameter of 44
// reaches 22 to each side of Centre.
TBody RoundBody(QPointF Centre, qreal Diameter)
{
    const qreal Radius = Diameter / 2;
    return {QRectF(Centre.x() - Radius, Centre.y() - Radius, Diameter, Diameter), Radius, 2.2};
}

// The ends are half circles because the radius is half the height: a 52 by 30 pill has radius 15
// and a straight middle 22 wide.
TBody PillBody(QPointF Centre, QSizeF Size, qreal Bezel)
{
    return {QRectF(Centre - QPointF(Size.width() / 2, Size.height() / 2), Size), Size.height() / 2, Bezel};
}

// Built apart from MakeButton because the third picture is a different drawing, not another look
// of the same symbol. It still sits at index 2, where other buttons keep their pressed picture.
TSkinButton MakeSpeaker(const TSkinPalette &Palette)
{
    const QSize Size = MuteButton.size();
    const qreal Left = 2;
    const qreal Middle = Size.height() / 2.0;
    const QPainterPath Speaker = SpeakerSymbol(Left, Middle);
    const QPainterPath Sounding = Speaker.united(SoundWaves(Left, Middle));
    // Value-initialised, so Outer is empty and ButtonPicture draws the symbol without a body.
    const TBody NoBody{};

    // Muted: the speaker without its waves, dimmed, and a red cross beside it.
    QImage Muted = NewLayer(Size);
    QPainter Painter(&Muted);
    Painter.setRenderHint(QPainter::Antialiasing);
    // Dims the speaker alone; opacity goes back to 1 before the cross, which would otherwise be
    // faded too.
    Painter.setOpacity(0.75);
    Painter.drawImage(0, 0, ButtonPicture(Size, NoBody, Speaker, TLook::Idle, Palette));
    Painter.setOpacity(1);
    const QPainterPath Cross = CrossSymbol(QPointF(Left + 11.5, Middle), 3);
    // The shadow goes down before the cross is filled, so it shows only around and below it.
    Painter.drawImage(0, 0, SoftShape(Size, Cross, QColor(0, 0, 0, 200), 1, QPointF(0, 1)));
    Painter.fillPath(Cross, Palette.MutedCross);
    Painter.end();

    return {QStringLiteral("MuteButton"),
            MuteButton,
            false,
            {{QStringLiteral("Speaker01.png"), QStringLiteral("idle"),
              ButtonPicture(Size, NoBody, Sounding, TLook::Idle, Palette)},
             {QStringLiteral("Speaker02.png"), QStringLiteral("hover / down"),
              ButtonPicture(Size, NoBody, Sounding, TLook::Hover, Palette)},
             {QStringLiteral("Speaker03.png"), QStringLiteral("checked (muted)"), Finished(Muted)}}};
}

// The volume knob: a small bright metal block with three grip grooves, which
// light up green while the knob is dragged.
QImage KnobPicture(bool Lit, const TSkinPalette &Palette)
{
    const QSize Size = KnobSize;
    // Leaves 1.5 pixels free below but 0.5 above, since the shadow is moved down by 1.2.
    const QRectF Outer(1.5, 0.5, Size.width() - 3, Size.height() - 2);
    QPainterPath Shape;
    Shape.addRoundedRect(Outer, 2.5, 2.5);
    QPainterPath Face;
    // The face is 0.8 smaller on each side, so that much of the outline colour stays visible as a
    // rim.
    Face.addRoundedRect(Outer.adjusted(0.8, 0.8, -0.8, -0.8), 1.8, 1.8);

    QImage Layer = NewLayer(Size);
    QPainter Painter(&Layer);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.drawImage(0, 0, SoftShape(Size, Shape, QColor(0, 0, 0, 190), 1, QPointF(0, 1.2)));
    if (Lit)
        Painter.drawImage(0, 0, SoftShape(Size, Shape, WithAlpha(Palette.Accent, 120), 1));
    Painter.fillPath(Shape, Palette.Outline);
    QLinearGradient Metal(Outer.topLeft(), Outer.bottomLeft());
    Metal.setColorAt(0, Palette.KnobTop);
    // The two middle stops lie close together but differ strongly in mix, which makes a glossy
    // break across the metal. Red goes from 196 at the top to 149 at 0.45, drops to 123 by 0.55
    // and ends at 92.
    Metal.setColorAt(0.45, Mix(Palette.KnobTop, Palette.KnobBottom, 0.45));
    Metal.setColorAt(0.55, Mix(Palette.KnobTop, Palette.KnobBottom, 0.7));
    Metal.setColorAt(1, Palette.KnobBottom);
    Painter.fillPath(Face, Metal);

    // The grooves are one-pixel columns on whole coordinates, so they are filled without
    // smoothing. Each has a light column to its right: dark at 4, 6 and 8, light at 5, 7 and 9.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    for (const int X : {4, 6, 8}) {
        Painter.fillRect(QRect(X, 4, 1, 7), Lit ? Palette.Accent : WithAlpha(Palette.Outline, 170));
        Painter.fillRect(QRect(X + 1, 4, 1, 7), QColor(255, 255, 255, Lit ? 60 : 90));
    }
    Painter.end();
    return Finished(Layer);
}

} // namespace

// The Control strings are also the keys by which the preview's scenes choose pictures, so a
// renamed button must be renamed there too. Web and About are marked as right-anchored, which
// makes ComposePanel move them along with a wider panel.
std::vector<TSkinButton> DrawButtons(const TSkinPalette &Palette)
{
    // The transport group: small round Stop, large round Pause and Play in the
    // middle, wide pills for Prev and Next, evenly spaced along the row.
    const QPointF Stop = TransportCentre(StopButton, 414);
    const QPointF Pause = TransportCentre(PauseButton, 460);
    const QPointF Play = TransportCentre(PlayButton, 508);
    const QSizeF Pill(52, 30);
    // Half the pill's width is added here and taken off for Next, so the outer ends of the two
    // pills land exactly on TransportLeft and TransportRight.
    const QPointF Prev = TransportCentre(PrevButton, TransportLeft + Pill.width() / 2);
    const QPointF Next = TransportCentre(NextButton, TransportRight - Pill.width() / 2);

    // Centred across the picture; with a height of 19, a centre at 11.5 puts the body between 2
    // and 21.
    const QPointF Web = QPointF(WebButton.width() / 2.0, 11.5);
    const QPointF About = QPointF(AboutButton.width() / 2.0, 11.5);
    const QSizeF Small(41, 19);
    const QPointF List(CBoxButton.width() / 2.0, CBoxButton.height() / 2.0);

    // Play and Pause show their pressed picture also while checked.
    auto Checkable = [](TSkinButton Button) {
        // Changes the label only, and needs a button with at least three pictures.
        Button.Pictures[2].State = QStringLiteral("down / checked");
        return Button;
    };
    return {
        MakeSpeaker(Palette),
        Checkable(MakeButton(QStringLiteral("PlayButton"), QStringLiteral("Play"), PlayButton, false,
                             RoundBody(Play, 44), PlaySymbol(Play, 17), 4, Palette)),
        MakeButton(QStringLiteral("StopButton"), QStringLiteral("Stop"), StopButton, false, RoundBody(Stop, 38),
                   StopSymbol(Stop, 12), 4, Palette),
        Checkable(MakeButton(QStringLiteral("PauseButton"), QStringLiteral("Pause"), PauseButton, false,
                             RoundBody(Pause, 44), PauseSymbol(Pause, 16), 4, Palette)),
        MakeButton(QStringLiteral("NextButton"), QStringLiteral("Next"), NextButton, false, PillBody(Next, Pill, 1.8),
                   SkipSymbol(Next, 11, true), 4, Palette),
        MakeButton(QStringLiteral("PrevButton"), QStringLiteral("Prev"), PrevButton, false, PillBody(Prev, Pill, 1.8),
                   SkipSymbol(Prev, 11, false), 4, Palette),
        MakeButton(QStringLiteral("WebButton"), QStringLiteral("Web"), WebButton, true, PillBody(Web, Small, 1.2),
                   GlobeSymbol(Web, 6), 3, Palette),
        MakeButton(QStringLiteral("AboutButton"), QStringLiteral("About"), AboutButton, true,
                   PillBody(About, Small, 1.2), InfoSymbol(About, 6), 3, Palette),
        MakeButton(QStringLiteral("CBoxButton"), QStringLiteral("CBox"), CBoxButton, false,
                   {QRectF(0.5, 0.5, 14, 14), 3, 0.8}, ArrowDownSymbol(List + QPointF(0, 0.5), 7), 3, Palette),
    };
}

// A scene's Knob value indexes this list: 0 at rest, 1 dragged.
std::vector<TSkinPicture> DrawKnobs(const TSkinPalette &Palette)
{
    return {{QStringLiteral("vol01.png"), QStringLiteral("at rest"), KnobPicture(false, Palette)},
            {QStringLiteral("vol02.png"), QStringLiteral("dragged"), KnobPicture(true, Palette)}};
}
