// The preview pictures' decoder on real files. numbered.mp4 shows each
// frame's number in eight bands across the picture (white for a 1, the
// lowest bit at the top), 25 frames a second, a keyframe every 50 frames;
// the other clips are a 4K one, one with sound alone, one damaged in the
// middle and one cut short.

#include "RealPackage.h"
#include "media/preview/AvPreviewDecoder.h"
#include "support/RowName.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr QSize Box(200, 200);
constexpr int Bits = 8;
constexpr int FramesPerSecond = 25;
constexpr int LastFrame = 249; // of 10 s

QString Clip(const char *Name)
{
    return QStringLiteral(TOVI_TEST_MEDIA_DIR "/") + QLatin1String(Name);
}

// The number a picture of numbered.mp4 shows; -1 for anything else.
int NumberShown(const VideoFrame &Picture)
{
    if (Picture.isEmpty())
        return -1;
    const QImage Image(reinterpret_cast<const uchar *>(Picture.Pixels.constData()), Picture.Width, Picture.Height,
                       Picture.Stride, QImage::Format_RGB32);
    int Number = 0;
    for (int Bit = 0; Bit < Bits; ++Bit) {
        const QRgb Pixel = Image.pixel(Image.width() / 2, (Bit * 2 + 1) * Image.height() / (2 * Bits));
        const int Light = qRed(Pixel) + qGreen(Pixel) + qBlue(Pixel);
        if (Light > 3 * 200)
            Number |= 1 << Bit;
        else if (Light > 3 * 60)
            return -1;
    }
    return Number;
}

// The threads of this process now.
int ThreadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

struct Seen
{
    double Time = 0;
    VideoFrame Picture;
    bool Exact = false;
};

class PreviewDecoderTest : public ::testing::Test
{
protected:
    void Open(const QString &File)
    {
        Decoder = std::make_unique<AvPreviewDecoder>(File, Box);
        QObject::connect(Decoder.get(), &PreviewPictures::PictureReady,
                         [this](double Time, const VideoFrame &Picture, bool Exact) {
                             Pictures.push_back({Time, Picture, Exact});
                         });
    }
    bool ExactCame()
    {
        return WaitUntil([&] { return !Pictures.empty() && Pictures.back().Exact; }, 20000);
    }
    std::unique_ptr<AvPreviewDecoder> Decoder;
    std::vector<Seen> Pictures;
};

struct PlaceRow
{
    std::string Name;
    double Seconds;
    int Frame; // the first frame that starts at or after the place
};

class PreviewPlaces : public PreviewDecoderTest, public ::testing::WithParamInterface<PlaceRow>
{};

TEST_P(PreviewPlaces, TheExactPictureFollowsTheKeyframeBeforeIt)
{
    const PlaceRow &Row = GetParam();
    Open(Clip("numbered.mp4"));
    Decoder->Show(Row.Seconds);
    ASSERT_TRUE(ExactCame());
    const Seen &Exact = Pictures.back();
    EXPECT_EQ(NumberShown(Exact.Picture), Row.Frame);
    EXPECT_NEAR(Exact.Time, double(Row.Frame) / FramesPerSecond, 0.001);
    // The video's shape, fitted into the box: 320 x 240 is 200 x 150.
    EXPECT_EQ(Exact.Picture.Width, 200);
    EXPECT_EQ(Exact.Picture.Height, 150);
    // Before it, at most the keyframe before the place.
    ASSERT_LE(Pictures.size(), 2u);
    if (Pictures.size() == 2) {
        EXPECT_FALSE(Pictures.front().Exact);
        const int Keyframe = NumberShown(Pictures.front().Picture);
        EXPECT_TRUE(Keyframe % 50 == 0 && Keyframe <= Row.Frame) << Keyframe;
    }
}

INSTANTIATE_TEST_SUITE_P(Preview, PreviewPlaces,
                         ::testing::Values(PlaceRow{"Start", 0, 0}, PlaceRow{"OnAKeyframe", 4.0, 100},
                                           PlaceRow{"BetweenFrames", 3.31, 83}, PlaceRow{"OntoAKeyframe", 5.97, 150},
                                           PlaceRow{"JustBeforeAKeyframe", 5.93, 149}, PlaceRow{"LastGroup", 9.5, 238},
                                           PlaceRow{"PastTheEnd", 30, LastFrame}),
                         RowName());

TEST_F(PreviewDecoderTest, OnlyTheNewestAskIsAnswered)
{
    Open(Clip("numbered.mp4"));
    // Three asks before the loop turns: the first two's pictures never come.
    Decoder->Show(1.0);
    Decoder->Show(9.0);
    Decoder->Show(5.2);
    ASSERT_TRUE(ExactCame());
    for (const Seen &Picture : Pictures)
        EXPECT_TRUE(NumberShown(Picture.Picture) == 100 || NumberShown(Picture.Picture) == 130)
            << NumberShown(Picture.Picture);
    EXPECT_EQ(NumberShown(Pictures.back().Picture), 130);
    // A rest drops what was asked before it.
    Pictures.clear();
    Decoder->Show(7.0);
    Decoder->Rest();
    ASSERT_TRUE(WaitUntil([&] { return Decoder->IsIdle(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Pictures.empty());
    // A place asked again comes from those kept.
    Decoder->Show(5.2);
    ASSERT_TRUE(ExactCame());
    EXPECT_EQ(Pictures.size(), 1u);
    EXPECT_EQ(NumberShown(Pictures.back().Picture), 130);
}

TEST_F(PreviewDecoderTest, AHandMovingAheadKeepsTheDecodingGoing)
{
    Open(Clip("numbered.mp4"));
    Decoder->Show(4.1);
    ASSERT_TRUE(WaitUntil([&] { return !Pictures.empty(); }));
    Pictures.clear();
    // Further on before the next keyframe: decoding goes on from where it
    // is, with no second seek to the keyframe (frame 100).
    Decoder->Show(5.9);
    ASSERT_TRUE(ExactCame());
    EXPECT_EQ(NumberShown(Pictures.back().Picture), 148);
    for (const Seen &Picture : Pictures) {
        const int Number = NumberShown(Picture.Picture);
        EXPECT_TRUE(Number > 100 && Number <= 148) << Number;
    }
}

TEST_F(PreviewDecoderTest, NoThreadRunsWhileNobodyLooks)
{
    const int Before = ThreadCount();
    Open(Clip("numbered.mp4"));
    EXPECT_EQ(ThreadCount(), Before) << "a thread before the first ask";
    Decoder->Show(2.5);
    ASSERT_TRUE(ExactCame());
    Decoder->Rest();
    // The worker ends once no ask waits.
    EXPECT_TRUE(WaitUntil([&] { return ThreadCount() == Before; }, 10000)) << ThreadCount() << " " << Before;
    // Dropped while its worker decodes a 4K picture: the worker finishes on
    // its own, and nothing of it comes to anyone.
    Pictures.clear();
    Open(Clip("big4k.mp4"));
    Decoder->Show(0.9);
    Decoder.reset();
    EXPECT_TRUE(WaitUntil([&] { return ThreadCount() == Before; }, 20000)) << ThreadCount() << " " << Before;
    QCoreApplication::processEvents();
    EXPECT_TRUE(Pictures.empty());
}

struct FileRow
{
    std::string Name;
    const char *Clip;
    bool GivesPicture;
    QSize Size; // of the picture, when it gives one
};

class PreviewFiles : public PreviewDecoderTest, public ::testing::WithParamInterface<FileRow>
{};

TEST_P(PreviewFiles, GiveAPictureOrNoneAndEnd)
{
    const FileRow &Row = GetParam();
    Open(Clip(Row.Clip));
    Decoder->Show(0.5);
    // The worker has done with the ask once it is idle; nothing comes after.
    ASSERT_TRUE(WaitUntil([&] { return Decoder->IsIdle(); }, 60000));
    QCoreApplication::processEvents();
    if (!Row.GivesPicture) {
        EXPECT_TRUE(Pictures.empty());
        return;
    }
    ASSERT_FALSE(Pictures.empty());
    EXPECT_EQ(QSize(Pictures.back().Picture.Width, Pictures.back().Picture.Height), Row.Size);
}

INSTANTIATE_TEST_SUITE_P(Preview, PreviewFiles,
                         ::testing::Values(FileRow{"Big", "big4k.mp4", true, QSize(200, 113)},
                                           FileRow{"DamagedInTheMiddle", "damaged.mp4", true, QSize(200, 150)},
                                           FileRow{"CutShort", "cut-short.mp4", false, {}},
                                           FileRow{"SoundAlone", "sound-only.m4a", false, {}},
                                           FileRow{"Missing", "no-such-file.mp4", false, {}}),
                         RowName());

} // namespace
