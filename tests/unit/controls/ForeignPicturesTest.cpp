// Pictures that only GraphicsMagick reads are decoded in a child process: what
// it gives comes back whole, one child serves the pictures asked for in one go,
// and a child that hangs, spins, fails or talks nonsense gives no picture
// within its limits.

#include "controls/ForeignPictures.h"
#include "ControlPictures.h"
#include "controls/PicUtils.h"
#include "support/RowName.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString Child = QStringLiteral(TOVI_FOREIGN_PICTURE_CHILD);

QString Executable(const QTemporaryDir &Dir, const QString &Name, const QByteArray &Script)
{
    const QString Path = WriteBytes(Dir, Name, "#!/bin/sh\n" + Script + "\n");
    QFile::setPermissions(Path, QFile::ReadOwner | QFile::ExeOwner);
    return Path;
}

// How many children the wrapper Starts (from Executable below) has started.
int Started(const QString &Starts)
{
    QFile File(Starts);
    return File.open(QIODevice::ReadOnly) ? int(File.readAll().count('\n')) : 0;
}

TEST(ForeignPictures, AMetafileComesBackFromTheChildAsItDecodesHere)
{
    QTemporaryDir Dir;
    const QString Path = WriteBytes(Dir, "drawing.png", MetafileWithRectangle(20, qRgb(255, 0, 0)));
    const QImage Here = DecodeWithMagick(Path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(Here.isNull());
    ForeignPictures::ChildDecoder Decoder(Child);
    EXPECT_EQ(Decoder.Decode(Path), Here);
}

// Starting the program costs more than decoding a small picture: pictures
// asked for in one go share a child, and after its end the next gets another.
TEST(ForeignPictures, OneChildDecodesThePicturesAskedForInOneGo)
{
    QTemporaryDir Dir;
    const QString Starts = Dir.filePath(QStringLiteral("starts"));
    const QString Wrapper = Executable(Dir, QStringLiteral("child"),
                                       "echo >> '" + Starts.toUtf8() + "'\nexec '" + Child.toUtf8() + "' \"$@\"");
    const QString Red = WriteBytes(Dir, "red.png", MetafileWithRectangle(20, qRgb(255, 0, 0)));
    const QString Blue = WriteBytes(Dir, "blue.png", MetafileWithRectangle(30, qRgb(0, 0, 255)));
    const QString Damaged = WriteBytes(Dir, "damaged.png", MetafileWithRectangle(20, qRgb(0, 255, 0)).left(30));

    ForeignPictures::ChildDecoder Decoder(Wrapper);
    EXPECT_EQ(Decoder.Decode(Red), DecodeWithMagick(Red).convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(Decoder.Decode(Damaged).isNull());
    EXPECT_EQ(Decoder.Decode(Blue), DecodeWithMagick(Blue).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(Started(Starts), 1);

    Decoder.End();
    EXPECT_EQ(Decoder.Decode(Blue).size(), QSize(30, 30));
    EXPECT_EQ(Started(Starts), 2);
}

// Seconds of drawing in this process; the child's two seconds run out first,
// and the next picture comes back from a new child.
TEST(ForeignPictures, AMetafileThatDrawsForSecondsIsNoPictureAndTheNextStillComes)
{
    QTemporaryDir Dir;
    const QString Heavy = WriteBytes(Dir, "heavy.png", MetafileWithEllipses(2000, 60));
    const QString Light = WriteBytes(Dir, "light.png", MetafileWithRectangle(20, qRgb(255, 0, 0)));
    ForeignPictures::ChildDecoder Decoder(Child);
    EXPECT_TRUE(Decoder.Decode(Heavy).isNull());
    EXPECT_EQ(Decoder.Decode(Light).size(), QSize(20, 20));
}

// The seconds of CPU are each picture's own: one child decodes pictures that
// take longer than that together.
TEST(ForeignPictures, EachPictureHasItsOwnSecondsInTheSharedChild)
{
    QTemporaryDir Dir;
    const QString Path = WriteBytes(Dir, "drawing.png", MetafileWithEllipses(1200, 5));
    QElapsedTimer Clock;
    Clock.start();
    ForeignPictures::ChildDecoder Decoder(Child);
    for (int Picture = 0; Picture < 100 && Clock.elapsed() < 2 * ForeignPictures::Seconds * 1000; ++Picture)
        ASSERT_EQ(Decoder.Decode(Path).size(), QSize(1200, 1200)) << "picture " << Picture;
}

// The player's own decoder takes the pictures Qt cannot read while it is
// installed, and only those.
TEST(ForeignPictures, AnInstalledDecoderTakesOnlyThePicturesQtCannotRead)
{
    QTemporaryDir Dir;
    const QString Starts = Dir.filePath(QStringLiteral("starts"));
    const QString Wrapper = Executable(Dir, QStringLiteral("child"),
                                       "echo >> '" + Starts.toUtf8() + "'\nexec '" + Child.toUtf8() + "' \"$@\"");
    QImage Png(4, 4, QImage::Format_RGB32);
    Png.fill(Qt::green);
    const QString PngPath = Dir.filePath(QStringLiteral("green.png"));
    ASSERT_TRUE(Png.save(PngPath));
    const QString Metafile = WriteBytes(Dir, "drawing.png", MetafileWithRectangle(20, qRgb(255, 0, 0)));
    {
        ForeignPictures::ChildDecoder Decoder(Wrapper);
        Decoder.Install();
        QImage Bitmap;
        LoadImageToBitmap(Bitmap, PngPath);
        EXPECT_EQ(Started(Starts), 0);
        LoadImageToBitmap(Bitmap, Metafile);
        EXPECT_EQ(Bitmap.size(), QSize(20, 20));
        EXPECT_EQ(Started(Starts), 1);
    }
    QImage Bitmap;
    LoadImageToBitmap(Bitmap, Metafile);
    EXPECT_EQ(Bitmap.size(), QSize(20, 20));
    EXPECT_EQ(Started(Starts), 1);
}

struct ChildRow
{
    const char *Name;
    const char *Script; // what the child does instead of decoding
};

class MisbehavingChild : public ::testing::TestWithParam<ChildRow>
{};

TEST_P(MisbehavingChild, GivesNoPicture)
{
    QTemporaryDir Dir;
    const QString Script = Executable(Dir, QStringLiteral("child"), GetParam().Script);
    ForeignPictures::ChildDecoder Decoder(Script);
    EXPECT_TRUE(Decoder.Decode(QStringLiteral("/dev/null")).isNull());
}

// What the child says when ready, and an answer's header for a picture of 2 by 2.
#define READY "printf 'TOVIPIC2'; "
#define TWO_BY_TWO "'TOVIPIC2\\002\\000\\000\\000\\002\\000\\000\\000'"

INSTANTIATE_TEST_SUITE_P(
    Rows, MisbehavingChild,
    ::testing::Values(ChildRow{"hangs", "exec sleep 30"}, ChildRow{"spins", "while :; do :; done"},
                      ChildRow{"fails", "exit 1"}, ChildRow{"talks_nonsense", "echo a picture, honestly"},
                      ChildRow{"hangs_once_ready", READY "exec sleep 30"}, ChildRow{"ends_once_ready", READY "exit 0"},
                      ChildRow{"answers_nonsense", READY "head -c 4 >/dev/null; echo a picture, honestly; sleep 30"},
                      // The mark and a size, but fewer pixels than the size says.
                      ChildRow{"stops_short", READY "printf " TWO_BY_TWO "abcd; sleep 30"},
                      // A size larger than any picture may be.
                      ChildRow{"claims_a_huge_picture",
                               READY "printf 'TOVIPIC2\\377\\377\\377\\377\\377\\377\\377\\377'; sleep 30"},
                      ChildRow{"is_killed", "kill -9 $$"}),
    RowName());

// A child that answers one picture and ends, as one killed while it waits.
TEST(ForeignPictures, AChildThatEndedWhileItWaitedIsReplaced)
{
    QTemporaryDir Dir;
    const QString Script = Executable(Dir, QStringLiteral("child"),
                                      READY "head -c 13 >/dev/null; printf " TWO_BY_TWO "; head -c 16 /dev/zero");
    ForeignPictures::ChildDecoder Decoder(Script);
    EXPECT_EQ(Decoder.Decode(QStringLiteral("/dev/null")).size(), QSize(2, 2));
    QThread::msleep(300);
    EXPECT_EQ(Decoder.Decode(QStringLiteral("/dev/null")).size(), QSize(2, 2));
}

TEST(ForeignPictures, AProgramThatIsNotThereGivesNoPicture)
{
    ForeignPictures::ChildDecoder Decoder(QStringLiteral("/nonexistent/tovi"));
    EXPECT_TRUE(Decoder.Decode(QStringLiteral("/dev/null")).isNull());
}

} // namespace
