#include "TsccEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Escape codes: a zero count byte followed by one of these.
constexpr std::uint8_t EndOfLine = 0;
constexpr std::uint8_t EndOfPicture = 1;
constexpr std::uint8_t Delta = 2;
// Literal blocks (zero, count, pixels) need a count of at least 3, the smaller
// counts being the escapes above; a count byte holds at most 255.
constexpr int MinLiteral = 3;
constexpr int MaxCount = 255;
// An unchanged stretch shorter than this costs more to skip than to code.
constexpr int MinSkip = 3;

bool SamePixel(const std::uint8_t *A, const std::uint8_t *B)
{
    return std::memcmp(A, B, 3) == 0;
}

class RleWriter
{
public:
    std::vector<std::uint8_t> Out;

    // Codes Count pixels of one row from Row, as runs where pixels repeat and
    // literal blocks elsewhere.
    void Pixels(const std::uint8_t *Row, int Count)
    {
        int I = 0;
        while (I < Count) {
            int Run = 1;
            while (I + Run < Count && Run < MaxCount && SamePixel(Row + 3 * (I + Run), Row + 3 * I))
                ++Run;
            if (Run >= 2) {
                Out.push_back(static_cast<std::uint8_t>(Run));
                Out.insert(Out.end(), Row + 3 * I, Row + 3 * I + 3);
                I += Run;
                continue;
            }
            // A literal stretch ends where a run of two or more begins.
            int J = I;
            while (J < Count && J - I < MaxCount && !(J + 1 < Count && SamePixel(Row + 3 * J, Row + 3 * (J + 1))))
                ++J;
            const int Length = J - I;
            if (Length >= MinLiteral) {
                Out.push_back(0);
                Out.push_back(static_cast<std::uint8_t>(Length));
                Out.insert(Out.end(), Row + 3 * I, Row + 3 * J);
            } else {
                for (int K = I; K < J; ++K) {
                    Out.push_back(1);
                    Out.insert(Out.end(), Row + 3 * K, Row + 3 * K + 3);
                }
            }
            I = J;
        }
        FColumn += Count;
    }

    // Moves the decoder's position to the start of coded row Line (counted from
    // the bottom), which is at or above the current one.
    void StartLine(int Line)
    {
        if (Line == FLine && FColumn == 0)
            return;
        if (FColumn > 0) {
            Escape(EndOfLine);
            ++FLine;
            FColumn = 0;
        }
        while (FLine < Line) {
            const int Step = std::min(Line - FLine, MaxCount);
            Escape(Delta);
            Out.push_back(0);
            Out.push_back(static_cast<std::uint8_t>(Step));
            FLine += Step;
        }
    }

    // Skips Count unchanged pixels to the right; the position must stay inside
    // the row, as the decoder refuses a skip to its end.
    void SkipRight(int Count)
    {
        while (Count > 0) {
            const int Step = std::min(Count, MaxCount);
            Escape(Delta);
            Out.push_back(static_cast<std::uint8_t>(Step));
            Out.push_back(0);
            FColumn += Step;
            Count -= Step;
        }
    }

    void Finish() { Escape(EndOfPicture); }

private:
    void Escape(std::uint8_t Code)
    {
        Out.push_back(0);
        Out.push_back(Code);
    }

    int FLine = 0;
    int FColumn = 0;
};

} // namespace

std::vector<std::uint8_t> EncodeRle24(const Bitmap &Frame, const Bitmap *Previous)
{
    RleWriter Writer;
    std::vector<bool> Changed(static_cast<std::size_t>(Frame.Width));
    for (int Line = 0; Line < Frame.Height; ++Line) {
        const int Y = Frame.Height - 1 - Line;
        const std::uint8_t *Row = Frame.At(0, Y);
        bool Any = false;
        for (int X = 0; X < Frame.Width; ++X) {
            Changed[X] = !Previous || !SamePixel(Row + 3 * X, Previous->At(X, Y));
            Any = Any || Changed[X];
        }
        if (!Any)
            continue;
        Writer.StartLine(Line);
        int X = 0;
        while (X < Frame.Width) {
            int End = X;
            while (End < Frame.Width && !Changed[End])
                ++End;
            if (End == Frame.Width)
                break; // the rest of the row stays as it was
            Writer.SkipRight(End - X);
            // The changed stretch takes in short unchanged gaps.
            X = End;
            while (End < Frame.Width) {
                int Gap = End;
                while (Gap < Frame.Width && !Changed[Gap])
                    ++Gap;
                if (Gap > End && (Gap - End >= MinSkip || Gap == Frame.Width))
                    break;
                End = Gap;
                while (End < Frame.Width && Changed[End])
                    ++End;
            }
            Writer.Pixels(Row + 3 * X, End - X);
            X = End;
        }
    }
    Writer.Finish();
    return std::move(Writer.Out);
}

std::vector<std::uint8_t> EncodeTsccFrame(const Bitmap &Frame, const Bitmap *Previous)
{
    const std::vector<std::uint8_t> Rle = EncodeRle24(Frame, Previous);
    uLongf Size = compressBound(static_cast<uLong>(Rle.size()));
    std::vector<std::uint8_t> Packed(Size);
    if (compress2(Packed.data(), &Size, Rle.data(), static_cast<uLong>(Rle.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress a frame");
    Packed.resize(Size);
    return Packed;
}
