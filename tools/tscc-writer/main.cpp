// tscc-writer: makes a short screen recording in the screen-capture codec, as
// an AVI file, for the demo package and the tests.
//   tscc-writer OUT SECONDS [FPS [WIDTH HEIGHT]]
// Defaults: 8 frames a second, 640 x 400. A key frame every two seconds; the
// frames between store only what changed.

#include "AviFile.h"
#include "ScreenScene.h"
#include "TsccEncoder.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <optional>
#include <string>

namespace {

std::optional<int> Number(const char *Text, int Low, int High)
{
    char *End = nullptr;
    const long Value = std::strtol(Text, &End, 10);
    if (End == Text || *End != '\0' || Value < Low || Value > High)
        return std::nullopt;
    return static_cast<int>(Value);
}

int Usage()
{
    std::fprintf(stderr, "usage: tscc-writer OUT SECONDS [FPS [WIDTH HEIGHT]]\n"
                         "  SECONDS 1..600, FPS 1..60, WIDTH 64..1920, HEIGHT 64..1200\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4 && argc != 6)
        return Usage();
    const std::string Out = argv[1];
    const auto Seconds = Number(argv[2], 1, 600);
    const auto Fps = argc >= 4 ? Number(argv[3], 1, 60) : std::optional<int>(8);
    const auto Width = argc == 6 ? Number(argv[4], 64, 1920) : std::optional<int>(640);
    const auto Height = argc == 6 ? Number(argv[5], 64, 1200) : std::optional<int>(400);
    if (!Seconds || !Fps || !Width || !Height)
        return Usage();

    try {
        AviVideo Video;
        Video.Width = *Width;
        Video.Height = *Height;
        Video.FramesPerSecond = *Fps;
        Bitmap Previous(*Width, *Height);
        Bitmap Screen(*Width, *Height);
        const int Frames = *Seconds * *Fps;
        for (int Index = 0; Index < Frames; ++Index) {
            DrawScreen(Screen, static_cast<double>(Index) / *Fps);
            const bool Key = Index % (2 * *Fps) == 0;
            Video.Frames.push_back({EncodeTsccFrame(Screen, Key ? nullptr : &Previous), Key});
            std::swap(Previous, Screen);
        }
        const std::vector<std::uint8_t> File = BuildAvi(Video);
        // Written aside and renamed, so that a failed run leaves no half file
        // for the build to take as done.
        const std::string Part = Out + ".part";
        {
            std::ofstream Stream(Part, std::ios::binary | std::ios::trunc);
            Stream.write(reinterpret_cast<const char *>(File.data()), static_cast<std::streamsize>(File.size()));
            if (!Stream)
                throw std::runtime_error("cannot write " + Part);
        }
        if (std::rename(Part.c_str(), Out.c_str()) != 0)
            throw std::runtime_error("cannot rename " + Part + " to " + Out);
    } catch (const std::exception &Error) {
        std::fprintf(stderr, "tscc-writer: %s\n", Error.what());
        return 1;
    }
    return 0;
}
