/*
 * Assembles a complete AVI file in one byte buffer from frames that are already coded. BuildAvi
 * opens nested chunks with Riff::Begin, appends their fields and closes them with Riff::End, which
 * goes back to fill in the size. The headers come first, then the frames in the 'movi' list, then
 * an index built from the offsets noted while the frames were appended. Frame data is copied
 * unchanged.
 */
#include "AviFile.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::uint32_t AvifHasIndex = 0x10;
// Same value as AvifHasIndex but a different field: this one marks a single entry of the index,
// the other the main header.
constexpr std::uint32_t AviifKeyFrame = 0x10;

// A growing buffer of little-endian fields and chunks. Begin and End must pair up with the
// innermost chunk closed first, because End counts everything appended since its Begin.
class Riff
{
public:
    std::vector<std::uint8_t> Bytes;

    // Copies exactly four characters and no terminator.
    void FourCC(const char *Code) { Bytes.insert(Bytes.end(), Code, Code + 4); }
    void U16(std::uint16_t Value)
    {
        Bytes.push_back(static_cast<std::uint8_t>(Value));
        Bytes.push_back(static_cast<std::uint8_t>(Value >> 8));
    }
    void U32(std::uint32_t Value)
    {
        U16(static_cast<std::uint16_t>(Value));
        U16(static_cast<std::uint16_t>(Value >> 16));
    }

    // Starts a chunk (or, with a list type, a LIST) and gives the place of its
    // size field, which End fills in.
    std::size_t Begin(const char *Code, const char *ListType = nullptr)
    {
        FourCC(Code);
        // Kept as an index, not a pointer, since the buffer may move as the chunk grows.
        const std::size_t SizeAt = Bytes.size();
        U32(0);
        if (ListType)
            FourCC(ListType);
        return SizeAt;
    }
    void End(std::size_t SizeAt)
    {
        // The size leaves out the code and the size field itself but includes a list type. A chunk
        // at the start with 3 bytes of data has SizeAt 4 and 11 bytes in all, giving 11 - 4 - 4 =
        // 3. Its padding byte is added after that, so only the enclosing chunks count it.
        const std::size_t Size = Bytes.size() - SizeAt - 4;
        if (Size > 0xFFFFFFF0u)
            throw std::runtime_error("AVI chunk too large");
        for (int I = 0; I < 4; ++I)
            Bytes[SizeAt + I] = static_cast<std::uint8_t>(Size >> (8 * I));
        // Chunks start on even offsets.
        if (Size % 2)
            Bytes.push_back(0);
    }
};

} // namespace

std::vector<std::uint8_t> BuildAvi(const AviVideo &Video)
{
    // The frame rate is a divisor below, so zero has to be refused here. An empty frame list is
    // accepted and gives a file with an empty 'movi' list and index.
    if (Video.Width <= 0 || Video.Height <= 0 || Video.FramesPerSecond <= 0)
        throw std::invalid_argument("AVI without a picture size or frame rate");
    const auto FrameCount = static_cast<std::uint32_t>(Video.Frames.size());
    // The largest frame serves as the suggested buffer size in both headers and as the basis of
    // the peak data rate.
    std::uint32_t Largest = 0;
    for (const AviVideo::Frame &Frame : Video.Frames)
        Largest = std::max(Largest, static_cast<std::uint32_t>(Frame.Data.size()));
    const auto Width = static_cast<std::uint32_t>(Video.Width);
    const auto Height = static_cast<std::uint32_t>(Video.Height);

    Riff File;
    const std::size_t RiffAt = File.Begin("RIFF", "AVI ");

    const std::size_t HeaderListAt = File.Begin("LIST", "hdrl");
    const std::size_t MainHeaderAt = File.Begin("avih");
    // Whole microseconds only: 15 frames per second becomes 66666. The stream header carries the
    // exact rate as 15 over a scale of 1.
    File.U32(1000000u / static_cast<std::uint32_t>(Video.FramesPerSecond)); // microseconds per frame
    File.U32(Largest * static_cast<std::uint32_t>(Video.FramesPerSecond));  // max bytes per second
    File.U32(0);                                                            // padding granularity
    File.U32(AvifHasIndex);
    File.U32(FrameCount);
    File.U32(0); // initial frames
    File.U32(1); // streams
    File.U32(Largest);
    File.U32(Width);
    File.U32(Height);
    for (int I = 0; I < 4; ++I)
        File.U32(0);
    File.End(MainHeaderAt);

    const std::size_t StreamListAt = File.Begin("LIST", "strl");
    const std::size_t StreamHeaderAt = File.Begin("strh");
    File.FourCC("vids");
    File.Bytes.insert(File.Bytes.end(), Video.Codec, Video.Codec + 4);
    File.U32(0);                                                 // flags
    File.U16(0);                                                 // priority
    File.U16(0);                                                 // language
    File.U32(0);                                                 // initial frames
    File.U32(1);                                                 // scale
    File.U32(static_cast<std::uint32_t>(Video.FramesPerSecond)); // rate: frames per second
    File.U32(0);                                                 // start
    File.U32(FrameCount);                                        // length in frames
    File.U32(Largest);
    File.U32(0xFFFFFFFFu); // quality: the default
    File.U32(0);           // sample size: frames vary
    // The frame rectangle as left, top, right and bottom, 16 bits each.
    File.U16(0);
    File.U16(0);
    File.U16(static_cast<std::uint16_t>(Width));
    File.U16(static_cast<std::uint16_t>(Height));
    File.End(StreamHeaderAt);

    const std::size_t FormatAt = File.Begin("strf");
    // The header's own length, this field included.
    File.U32(40); // BITMAPINFOHEADER
    File.U32(Width);
    File.U32(Height); // positive: bottom-up rows
    File.U16(1);
    File.U16(static_cast<std::uint16_t>(Video.BitCount));
    File.Bytes.insert(File.Bytes.end(), Video.Codec, Video.Codec + 4);
    // The size of an uncompressed picture: 320 x 240 at 24 bits gives 230400.
    File.U32(Width * Height * static_cast<std::uint32_t>(Video.BitCount / 8));
    for (int I = 0; I < 4; ++I)
        File.U32(0); // resolution and palette: none
    File.End(FormatAt);
    File.End(StreamListAt);
    File.End(HeaderListAt);

    // Index offsets count from the 'movi' list type.
    const std::size_t MoviAt = File.Begin("LIST", "movi");
    // MoviAt points at the size field, so the list type is four bytes on and the first frame's
    // offset is 4.
    const std::size_t MoviTypeAt = MoviAt + 4;
    std::vector<std::uint32_t> Offsets;
    for (const AviVideo::Frame &Frame : Video.Frames) {
        // Narrowing is harmless to the result: an offset beyond 32 bits means the list is too
        // large as well, and closing it throws.
        Offsets.push_back(static_cast<std::uint32_t>(File.Bytes.size() - MoviTypeAt));
        const std::size_t ChunkAt = File.Begin("00dc");
        File.Bytes.insert(File.Bytes.end(), Frame.Data.begin(), Frame.Data.end());
        File.End(ChunkAt);
    }
    // Closed before the index begins, because 'idx1' stands beside the 'movi' list, not inside it.
    File.End(MoviAt);

    const std::size_t IndexAt = File.Begin("idx1");
    for (std::size_t I = 0; I < Video.Frames.size(); ++I) {
        File.FourCC("00dc");
        File.U32(Video.Frames[I].Key ? AviifKeyFrame : 0);
        File.U32(Offsets[I]);
        // The data size alone, without the chunk header or padding byte, matching the size field
        // of the frame's chunk.
        File.U32(static_cast<std::uint32_t>(Video.Frames[I].Data.size()));
    }
    File.End(IndexAt);
    File.End(RiffAt);
    // A member is not moved implicitly on return; without the move the whole file would be copied.
    return std::move(File.Bytes);
}
