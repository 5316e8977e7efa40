// Pictures that only GraphicsMagick reads are decoded in a child process: what
// it gives comes back whole, and a child that hangs, spins, fails or talks
// nonsense gives no picture within its limits.

#include "controls/ForeignPictures.h"
#include "ControlPictures.h"
#include "controls/PicUtils.h"
#include "support/RowName.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Child = QStringLiteral(TOVI_FOREIGN_PICTURE_CHILD);

TEST(ForeignPictures, AMetafileComesBackFromTheChildAsItDecodesHere)
{
    QTemporaryDir Dir;
    const QString Path = WriteBytes(Dir, "drawing.png", MetafileWithRectangle(20, qRgb(255, 0, 0)));
    const QImage Here = DecodeWithMagick(Path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(Here.isNull());
    EXPECT_EQ(ForeignPictures::DecodeInChild(Child, Path), Here);
}

// Seconds of drawing in this process; the child's two seconds run out first.
TEST(ForeignPictures, AMetafileThatDrawsForSecondsIsNoPicture)
{
    QTemporaryDir Dir;
    const QString Path = WriteBytes(Dir, "heavy.png", MetafileWithEllipses(2000, 60));
    EXPECT_TRUE(ForeignPictures::DecodeInChild(Child, Path).isNull());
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
    const QString Script = WriteBytes(Dir, "child", QByteArray("#!/bin/sh\n") + GetParam().Script + "\n");
    QFile::setPermissions(Script, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(ForeignPictures::DecodeInChild(Script, QStringLiteral("/dev/null")).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MisbehavingChild,
    ::testing::Values(ChildRow{"hangs", "exec sleep 30"}, ChildRow{"spins", "while :; do :; done"},
                      ChildRow{"fails", "exit 1"}, ChildRow{"talks_nonsense", "echo a picture, honestly"},
                      // The mark and a size, but fewer pixels than the size says.
                      ChildRow{"stops_short", "printf 'TOVIPIC1\\002\\000\\000\\000\\002\\000\\000\\000abcd'"},
                      ChildRow{"is_killed", "kill -9 $$"}),
    RowName());

TEST(ForeignPictures, AProgramThatIsNotThereGivesNoPicture)
{
    EXPECT_TRUE(
        ForeignPictures::DecodeInChild(QStringLiteral("/nonexistent/tovi"), QStringLiteral("/dev/null")).isNull());
}

} // namespace
