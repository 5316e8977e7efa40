#pragma once
// A video-only AVI file: one 'vids' stream of already coded frames, the
// 'movi' list and an 'idx1' index, as the old video-for-Windows tools wrote.

#include <cstdint>
#include <string>
#include <vector>

struct AviVideo
{
    int Width = 0;
    int Height = 0;
    int FramesPerSecond = 0;
    int BitCount = 24;
    char Codec[4] = {'t', 's', 'c', 'c'}; // stream handler and bitmap compression
    struct Frame
    {
        std::vector<std::uint8_t> Data;
        bool Key = false;
    };
    std::vector<Frame> Frames;
};

// The whole file in memory.
std::vector<std::uint8_t> BuildAvi(const AviVideo &Video);
