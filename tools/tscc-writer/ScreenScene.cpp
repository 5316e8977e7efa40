/*
 * Paints one frame of an imitation desktop on which notes are typed while a pointer wanders to a
 * Save button. DrawScreen repaints the scene from back to front, so later items cover earlier
 * ones. Text, frames, caret and pointer all end in Fill, the one place that writes pixels and
 * clips them to the bitmap. Nothing is remembered between calls: typing, clock, caret, pointer and
 * button all follow from the time passed in, so frames can be drawn in any order.
 */
#include "ScreenScene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Initialisers list red, green, blue; Fill stores the bytes as blue, green, red.
struct Colour
{
    std::uint8_t R, G, B;
};

constexpr Colour Desktop{58, 110, 165};
constexpr Colour Taskbar{192, 192, 192};
constexpr Colour White{255, 255, 255};
constexpr Colour Black{0, 0, 0};
constexpr Colour Face{212, 208, 200};
constexpr Colour Shadow{128, 128, 128};
constexpr Colour Ink{32, 32, 48};
constexpr Colour Link{0, 64, 192};
constexpr Colour Title{0, 84, 227};

void Fill(Bitmap &Screen, int Left, int Top, int Width, int Height, Colour C)
{
    // Clips to the bitmap, so callers may pass rectangles that hang over an edge: Left -3 with
    // Width 5 paints columns 0 and 1. A rectangle wholly outside leaves an empty range and paints
    // nothing.
    const int X0 = std::max(Left, 0), X1 = std::min(Left + Width, Screen.Width);
    const int Y0 = std::max(Top, 0), Y1 = std::min(Top + Height, Screen.Height);
    for (int Y = Y0; Y < Y1; ++Y) {
        for (int X = X0; X < X1; ++X) {
            std::uint8_t *P = Screen.At(X, Y);
            P[0] = C.B;
            P[1] = C.G;
            P[2] = C.R;
        }
    }
}

// A raised or sunken 3-D frame, as the classic desktop drew its buttons.
void Bevel(Bitmap &Screen, int Left, int Top, int Width, int Height, bool Sunken)
{
    const Colour Light = Sunken ? Shadow : White;
    const Colour Dark = Sunken ? White : Shadow;
    Fill(Screen, Left, Top, Width, 1, Light);
    Fill(Screen, Left, Top, 1, Height, Light);
    // Drawn after the light edges, so the bottom-left and top-right corners take the dark colour.
    Fill(Screen, Left, Top + Height - 1, Width, 1, Dark);
    Fill(Screen, Left + Width - 1, Top, 1, Height, Dark);
}

// A 5 x 7 pixel font for capitals, digits and a little punctuation; each row's
// five pixels are the low bits, the leftmost the highest.
struct Glyph
{
    char Character;
    std::uint8_t Rows[7];
};

constexpr Glyph Font[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}}, {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'/', {0x01, 0x02, 0x02, 0x04, 0x08, 0x08, 0x10}}, {'\'', {0x04, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
};

// Five columns of pixels and one blank between characters. The caret position uses it too, so it
// stays in step with the text.
constexpr int GlyphAdvance = 6;

// Letters are drawn as capitals. A character the font lacks, such as a space, draws nothing but
// still takes up its width.
void Text(Bitmap &Screen, int Left, int Top, const std::string &Line, Colour C)
{
    int X = Left;
    for (const char Raw : Line) {
        // toupper is undefined for negative values, which a plain char may hold, hence the detour
        // through unsigned char.
        const char Character = static_cast<char>(std::toupper(static_cast<unsigned char>(Raw)));
        for (const Glyph &G : Font) {
            if (G.Character != Character)
                continue;
            for (int Row = 0; Row < 7; ++Row) {
                for (int Column = 0; Column < 5; ++Column) {
                    // Column 0 tests bit 4 and column 4 tests bit 0.
                    if (G.Rows[Row] & (0x10 >> Column))
                        Fill(Screen, X + Column, Top + Row, 1, 1, C);
                }
            }
            break;
        }
        X += GlyphAdvance;
    }
}

// The pointer: 'B' black outline, 'W' white inside, blank transparent.
constexpr const char *Pointer[] = {
    "B           ", "BB          ", "BWB         ", "BWWB        ", "BWWWB       ", "BWWWWB      ",
    "BWWWWWB     ", "BWWWWWWB    ", "BWWWWWWWB   ", "BWWWWWWWWB  ", "BWWWWWBBBBB ", "BWWBWWB     ",
    "BWB BWWB    ", "BB  BWWB    ", "B    BWWB   ", "     BWWB   ", "      BB    ",
};

// Left and Top place the tip of the arrow, which is the first cell of the first row. Blank cells
// are skipped, so the scene shows through around the shape.
void DrawPointer(Bitmap &Screen, int Left, int Top)
{
    int Row = 0;
    for (const char *Line : Pointer) {
        for (int Column = 0; Line[Column]; ++Column) {
            if (Line[Column] == 'B')
                Fill(Screen, Left + Column, Top + Row, 1, 1, Black);
            else if (Line[Column] == 'W')
                Fill(Screen, Left + Column, Top + Row, 1, 1, White);
        }
        ++Row;
    }
}

// The first line is drawn as the heading, in the link colour. An empty line still costs one typed
// character, the line break.
constexpr const char *Notes[] = {
    "Welcome to the screen recording.",
    "This clip is stored in the screen-capture codec:",
    "runs of equal pixels, deflated with zlib.",
    "",
    "Only what changes between frames is stored,",
    "so a still desktop costs almost nothing.",
    "",
    "Press Save when the notes are done!",
};
constexpr double CharactersPerSecond = 28;

struct Point
{
    double X, Y;
};

// The pointer's path as fractions of the screen, one waypoint a second; from
// the last one it goes to the Save button and rests there.
constexpr Point Path[] = {{0.85, 0.80}, {0.60, 0.55}, {0.40, 0.35}, {0.30, 0.50}, {0.55, 0.45},
                          {0.70, 0.30}, {0.50, 0.60}, {0.65, 0.75}, {0.45, 0.70}};
// Also a time in seconds: the pointer reaches the button after this many, and the press is timed
// from it. Adding a waypoint delays both.
constexpr int Waypoints = static_cast<int>(sizeof(Path) / sizeof(Path[0]));

Point PointerAt(double Seconds, int Width, int Height, Point Button)
{
    const double Clamped = std::clamp(Seconds, 0.0, static_cast<double>(Waypoints));
    // At the very end Clamped equals Waypoints; the limit keeps the last segment with T at 1,
    // which lands on Button, rather than reading past the path.
    const int Segment = std::min(static_cast<int>(Clamped), Waypoints - 1);
    const Point From{Path[Segment].X * Width, Path[Segment].Y * Height};
    const Point To =
        Segment + 1 < Waypoints ? Point{Path[Segment + 1].X * Width, Path[Segment + 1].Y * Height} : Button;
    // Runs from 0 to 1 within the segment. The easing maps 0.25 to about 0.16 and 0.5 to 0.5, and
    // is flat at both ends, so the pointer slows at each waypoint.
    const double T = Clamped - Segment;
    // Eased, as a hand slows down before it stops.
    const double S = T * T * (3 - 2 * T);
    return {From.X + (To.X - From.X) * S, From.Y + (To.Y - From.Y) * S};
}

} // namespace

// Seconds must not be negative, because the number of typed characters derived from it becomes a
// string length.
void DrawScreen(Bitmap &Screen, double Seconds)
{
    const int W = Screen.Width, H = Screen.Height;
    Fill(Screen, 0, 0, W, H, Desktop);

    // Taskbar with a start button and a clock of the recording time.
    const int BarHeight = 24;
    Fill(Screen, 0, H - BarHeight, W, BarHeight, Taskbar);
    Fill(Screen, 0, H - BarHeight, W, 1, White);
    Bevel(Screen, 2, H - BarHeight + 3, 54, BarHeight - 6, false);
    Text(Screen, 12, H - BarHeight + 8, "START", Ink);
    char Clock[16];
    const int Whole = static_cast<int>(Seconds);
    // Tenths are cut off, not rounded, so 12.34 seconds shows as 0:12.3. The minute stays 0 and
    // the seconds start again after 59.
    std::snprintf(Clock, sizeof Clock, "0:%02d.%d", Whole % 60, static_cast<int>((Seconds - Whole) * 10));
    Bevel(Screen, W - 64, H - BarHeight + 3, 60, BarHeight - 6, true);
    Text(Screen, W - 56, H - BarHeight + 8, Clock, Ink);

    // The notes window.
    const int Left = W / 10, Top = H / 12, Width = W * 8 / 10, Height = H * 3 / 4;
    // On a 640 x 480 screen the window is 512 x 360 at (64, 40), so it ends at row 400, above the
    // taskbar that starts at 456.
    Fill(Screen, Left, Top, Width, Height, Face);
    Bevel(Screen, Left, Top, Width, Height, false);
    // The last row, 17, comes to 51, 152 and 261. Blue is the only channel that can pass 255,
    // hence the limit on it alone.
    for (int Row = 0; Row < 18; ++Row) {
        // The title bar fades downwards; each row is one colour, as runs like it.
        const Colour Shade{static_cast<std::uint8_t>(Title.R + Row * 3), static_cast<std::uint8_t>(Title.G + Row * 4),
                           static_cast<std::uint8_t>(std::min(255, Title.B + Row * 2))};
        Fill(Screen, Left + 3, Top + 3 + Row, Width - 6, 1, Shade);
    }
    Text(Screen, Left + 8, Top + 8, "NOTES - TOVI SCREEN RECORDING", White);
    for (int Box = 0; Box < 3; ++Box) {
        // Counted from the right, so box 0 is the one that receives the X below. Boxes are 14 wide
        // with 4 between them.
        const int X = Left + Width - 20 - Box * 18;
        Fill(Screen, X, Top + 5, 14, 13, Face);
        Bevel(Screen, X, Top + 5, 14, 13, false);
    }
    Text(Screen, Left + Width - 16, Top + 8, "X", Ink);
    Text(Screen, Left + 8, Top + 26, "FILE  EDIT  VIEW  HELP", Ink);

    // The page ends 36 pixels above the bottom of the window, which leaves room for the Save
    // button starting 30 above it.
    const int PageLeft = Left + 6, PageTop = Top + 38, PageWidth = Width - 12, PageHeight = Height - 74;
    Fill(Screen, PageLeft, PageTop, PageWidth, PageHeight, White);
    Bevel(Screen, PageLeft, PageTop, PageWidth, PageHeight, true);
    // A budget of characters that the lines use up in turn. At 1.25 seconds it is 35: the first
    // line takes its 32 and one for the break, leaving 2 for the second line.
    int Typed = static_cast<int>(Seconds * CharactersPerSecond);
    int Y = PageTop + 8;
    bool Heading = true;
    for (const char *Note : Notes) {
        const std::string Line(Note);
        const int Shown = std::min(Typed, static_cast<int>(Line.size()));
        Text(Screen, PageLeft + 8, Y, Line.substr(0, static_cast<std::size_t>(Shown)), Heading ? Link : Ink);
        Heading = false;
        // The line still being typed is the last one drawn. Equality counts as still typing, so
        // the caret rests at the end of a full line before moving down. Once the budget exceeds
        // the final line too, the loop runs out and no caret is drawn.
        if (Typed <= static_cast<int>(Line.size())) {
            // The caret blinks twice a second after the last typed character.
            if (static_cast<int>(Seconds * 4) % 2 == 0)
                Fill(Screen, PageLeft + 8 + Shown * GlyphAdvance, Y - 1, 1, 9, Ink);
            break;
        }
        Typed -= static_cast<int>(Line.size()) + 1;
        Y += 12;
    }

    // The Save button, pressed once the pointer rests on it.
    const int ButtonLeft = Left + Width - 90, ButtonTop = Top + Height - 30, ButtonWidth = 80, ButtonHeight = 22;
    const Point At = PointerAt(Seconds, W, H, {ButtonLeft + ButtonWidth / 2.0, ButtonTop + ButtonHeight / 2.0});
    const int PointerX = static_cast<int>(At.X), PointerY = static_cast<int>(At.Y);
    // The pointer arrives after 9 seconds, and from 9.5 on the button stays pressed: its frame
    // turns sunken and its label shifts one pixel right and down.
    const bool Pressed = Seconds >= Waypoints + 0.5;
    Bevel(Screen, ButtonLeft, ButtonTop, ButtonWidth, ButtonHeight, Pressed);
    Text(Screen, ButtonLeft + 28 + (Pressed ? 1 : 0), ButtonTop + 8 + (Pressed ? 1 : 0), "SAVE", Ink);

    // Drawn last so that the pointer lies over everything, the button included.
    DrawPointer(Screen, PointerX, PointerY);
}
