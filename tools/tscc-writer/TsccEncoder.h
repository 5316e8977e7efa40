#pragma once
// The screen-capture codec's frame coding: run-length opcodes in the style of
// the RLE8 bitmap compression, on whole 24-bit BGR pixels and without padding,
// then deflated with zlib. Rows are coded bottom-up, as in a bottom-up bitmap.

#include <cstdint>
#include <vector>

// A 24-bit picture, rows top-down, three bytes per pixel in the order B, G, R.
struct Bitmap
{
    Bitmap(int W, int H) : Width(W), Height(H), Pixels(static_cast<std::size_t>(W) * H * 3) {}

    int Width;
    int Height;
    std::vector<std::uint8_t> Pixels;

    std::uint8_t *At(int X, int Y) { return &Pixels[(static_cast<std::size_t>(Y) * Width + X) * 3]; }
    const std::uint8_t *At(int X, int Y) const { return &Pixels[(static_cast<std::size_t>(Y) * Width + X) * 3]; }
};

// The run-length stream of Frame. With Previous (of the same size), pixels that
// did not change are skipped, so the decoder keeps them from the frame before;
// without it every pixel is coded (a key frame).
std::vector<std::uint8_t> EncodeRle24(const Bitmap &Frame, const Bitmap *Previous);

// One frame as stored in the file: the run-length stream deflated by zlib.
// Throws std::runtime_error when zlib fails.
std::vector<std::uint8_t> EncodeTsccFrame(const Bitmap &Frame, const Bitmap *Previous);
