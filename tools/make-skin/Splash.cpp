// Splash.png: the title card shown while the player starts.

#include "ButtonLook.h"
#include "PaintKit.h"
#include "SkinPictures.h"
#include "Symbols.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr QSize SplashSize{497, 329};
constexpr int FooterHeight = 38;

// Sizing in pixels rather than points keeps the text the same size whatever the screen's DPI,
// which matters because everything on the card sits at fixed pixel positions.
QFont SplashFont(const char *Family, int Pixels, QFont::Weight Weight)
{
    QFont Font{QLatin1String(Family)};
    Font.setPixelSize(Pixels);
    Font.setWeight(Weight);
    Font.setHintingPreference(QFont::PreferNoHinting);
    return Font;
}

// Must run before the other drawing steps: its opaque gradient is what first gives every pixel of
// the new image a defined value.
void DrawBackdrop(QPainter &Painter, const TSkinPalette &Palette, QPointF Glow)
{
    const QRectF Whole(QPointF(0, 0), SplashSize);
    QLinearGradient Fade(0, 0, 0, SplashSize.height());
    Fade.setColorAt(0, Palette.SplashTop);
    Fade.setColorAt(1, Palette.SplashBottom);
    Painter.fillRect(Whole, Fade);

    // The last stop is fully transparent and the gradient pads with it, so filling the whole card
    // adds nothing more than 230 pixels from Glow.
    QRadialGradient Halo(Glow, 230);
    Halo.setColorAt(0, WithAlpha(Palette.Accent, 34));
    Halo.setColorAt(0.5, WithAlpha(Palette.Accent, 10));
    Halo.setColorAt(1, WithAlpha(Palette.Accent, 0));
    Painter.fillRect(Whole, Halo);

    const QRectF Footer(0, SplashSize.height() - FooterHeight, SplashSize.width(), FooterHeight);
    Painter.fillRect(Footer, QColor(0, 0, 0, 110));
    Painter.fillRect(QRectF(Footer.topLeft(), QSizeF(Footer.width(), 1)), QColor(255, 255, 255, 22));

    Painter.setPen(QPen(Palette.SplashFrame, 1));
    Painter.setBrush(Qt::NoBrush);
    // A one-pixel pen is centred on its path, so the half-pixel inset puts the line exactly on the
    // outermost pixels instead of smearing it over two rows. The dark line follows one pixel
    // further in.
    Painter.drawRect(Whole.adjusted(0.5, 0.5, -0.5, -0.5));
    Painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    Painter.drawRect(Whole.adjusted(1.5, 1.5, -1.5, -1.5));
}

// The emblem: the panel's Play button, lit, at a large size.
void DrawEmblem(QPainter &Painter, const TSkinPalette &Palette, QPointF Centre)
{
    const qreal Diameter = 112;
    const QSize Size(140, 140);
    // Middle is (70, 68), so the 112-pixel disc spans 14 to 126 across and 12 to 124 down, leaving
    // 16 pixels free below it and 12 above.
    const QPointF Middle(Size.width() / 2.0, Size.height() / 2.0 - 2);
    const TBody Body{QRectF(Middle - QPointF(Diameter / 2, Diameter / 2), QSizeF(Diameter, Diameter)), Diameter / 2, 5};
    const QPainterPath Symbol = PlaySymbol(Middle, 42);
    Painter.drawImage(Centre - Middle, ButtonPicture(Size, Body, Symbol, TLook::Down, Palette));
}

void DrawTitles(QPainter &Painter, const TSkinPalette &Palette, qreal Left)
{
    const QFont Title = SplashFont("DejaVu Sans", 48, QFont::Bold);
    const QFont Demo = SplashFont("DejaVu Sans", 48, QFont::ExtraLight);
    Painter.setFont(Title);
    const QString Name = QStringLiteral("Tovi");
    const qreal Baseline = 136;
    // The shadow goes down first, two pixels lower, so that the title then covers all but its
    // lower edge.
    Painter.setPen(QColor(0, 0, 0, 150));
    Painter.drawText(QPointF(Left, Baseline + 2), Name);
    Painter.setPen(Palette.SplashTitle);
    Painter.drawText(QPointF(Left, Baseline), Name);
    // Measured from the font actually in use, so the second word still follows the first with a
    // 12-pixel gap if another family is substituted.
    const qreal After = Left + QFontMetricsF(Title).horizontalAdvance(Name) + 12;
    Painter.setFont(Demo);
    Painter.setPen(Palette.Accent);
    Painter.drawText(QPointF(After, Baseline), QStringLiteral("Demo"));

    // A green rule that fades out to the right.
    const QRectF Rule(Left + 2, Baseline + 18, SplashSize.width() - Left - 34, 2);
    // With Left at 190 the rule runs from x 192 to 465, and the gradient spans just that length,
    // reaching zero alpha at its right end.
    QLinearGradient Fade(Rule.topLeft(), Rule.topRight());
    Fade.setColorAt(0, WithAlpha(Palette.Accent, 230));
    Fade.setColorAt(1, WithAlpha(Palette.Accent, 0));
    Painter.fillRect(Rule, Fade);

    Painter.setFont(SplashFont("DejaVu Sans", 22, QFont::Normal));
    Painter.setPen(Palette.SplashTitle);
    Painter.drawText(QPointF(Left + 1, Baseline + 50), QStringLiteral("Getting Started"));
    Painter.setFont(SplashFont("DejaVu Sans", 12, QFont::Normal));
    Painter.setPen(Palette.SplashText);
    Painter.drawText(QPointF(Left + 2, Baseline + 74), QStringLiteral("Short videos show you around the player."));
}

void DrawFooter(QPainter &Painter, const TSkinPalette &Palette)
{
    // Both texts share this rectangle, inset 22 pixels at each side, and differ only in alignment.
    const QRectF Footer(22, SplashSize.height() - FooterHeight, SplashSize.width() - 44, FooterHeight);
    Painter.setFont(SplashFont("DejaVu Sans", 11, QFont::Normal));
    Painter.setPen(Palette.SplashText);
    Painter.drawText(Footer, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("tovi.example.org"));
    Painter.setPen(Mix(Palette.Accent, Palette.SplashBottom, 0.3));
    Painter.drawText(Footer, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Starting\u2026"));
}

} // namespace

QImage DrawSplash(const TSkinPalette &Palette)
{
    QImage Splash(SplashSize, QImage::Format_RGB32);
    QPainter Painter(&Splash);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    // The one point serves as the centre of both the halo and the emblem, so the glow stays behind
    // the button if it is moved.
    const QPointF Emblem(104, 142);
    DrawBackdrop(Painter, Palette, Emblem);
    DrawEmblem(Painter, Palette, Emblem);
    DrawTitles(Painter, Palette, 190);
    DrawFooter(Painter, Palette);
    Painter.end();
    return Splash;
}
