// The user's own files on the real engine: dropped on the window as the
// desktop drops them, played in order, a file the engine cannot open said and
// passed over, and the end of the last one stopped for good.

#include "RealPackage.h"
#include "media/mpv/MpvSoftwareSurface.h"
#include "player/Application.h"
#include "support/ColourName.h"
#include "support/MainFormAccess.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A drag enter and a drop are sent to the window by hand, and a listener on the engine's state
// writes down which files really come to play. The order, the title and the dialogs are then read
// once everything has stopped.
TEST(PlainFiles, DroppedFilesPlayInOrderPastOneThatCannotPlayAndStopAtTheEnd)
{
    ScriptedDialogs Dialogs;
    RealPackage Package;
    Package.WriteCatalogueOf({{"Blue", "blue.mp4"}}, "[Settings]\nMainCaption=Course One\n");
    QTemporaryDir Elsewhere;
    // Named like a video but holding plain text, so its name alone does not give it away.
    const QString NotAVideo = Elsewhere.filePath(QStringLiteral("notes.mp4"));
    QFile Text(NotAVideo);
    ASSERT_TRUE(Text.open(QIODevice::WriteOnly));
    Text.write("These are my notes, not a video.\n");
    // Closed before the drop, so that the text is on the disk when the engine opens the file.
    Text.close();
    std::unique_ptr<TMainForm> Form = Package.MakeRealForm();
    Form->show();

    QStringList Played;
    // Playing can come more than once for one file, so a name is added only when it differs from
    // the last: red, red, green gives two entries.
    QObject::connect(Package.Engine, &MediaControl::playStateChange, Form.get(), [&](PlayStates State) {
        const QString File = QFileInfo(Package.Engine->URL()).fileName();
        if (State == PlayStates::Playing && (Played.isEmpty() || Played.last() != File))
            Played << File;
    });
    QMimeData Data;
    Data.setUrls({QUrl::fromLocalFile(TestClip(QStringLiteral("red.mp4"))), QUrl::fromLocalFile(NotAVideo),
                  QUrl::fromLocalFile(TestClip(QStringLiteral("green.mp4")))});
    const QPointF At = QRectF(Form->rect()).center();
    QDragEnterEvent Enter(At.toPoint(), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns only after the window has handled the event, so its acceptance can be read
    // on the next line.
    QApplication::sendEvent(Form.get(), &Enter);
    ASSERT_TRUE(Enter.isAccepted());
    QDropEvent Drop(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &Drop);

    // Both conditions are needed: Stopped alone can hold before the first file plays, and two
    // names are there as soon as green.mp4 begins.
    ASSERT_TRUE(
        WaitUntil([&] { return Played.size() == 2 && Form->Core().Status().PlayState == PlayStates::Stopped; }, 40000));
    // Time for a further file to start, or a second dialog to come, if the end had not been final.
    QTest::qWait(800);
    EXPECT_EQ(Played, (QStringList{"red.mp4", "green.mp4"}));
    EXPECT_EQ(Form->Core().Status().PlayState, PlayStates::Stopped);
    EXPECT_FALSE(Form->Core().NextOnItsWay());
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("green.mp4 - Tovi"));
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_EQ(Dialogs.Asked[0].Caption, QStringLiteral("Tovi"));
    EXPECT_EQ(Dialogs.Asked[0].Text,
              NotAVideo + QStringLiteral(" cannot be played: it is not a video that Tovi can play."));
    Application::SetTitle(QStringLiteral("Tovi"));
}

// One of the generated clips opened as a file of the user's, beside a course.
class OneFile : public ::testing::Test
{
protected:
    void Open(const QString &Clip)
    {
        Package.WriteCatalogueOf({{"Blue", "blue.mp4"}});
        Form = Package.MakeRealForm();
        Form->show();
        Form->Core().OpenFiles({TestClip(Clip)});
    }
    // The title is set for the whole application and would outlast the form; TearDown runs even
    // when an ASSERT has ended the test early.
    void TearDown() override { Application::SetTitle(QStringLiteral("Tovi")); }

    ScriptedDialogs Dialogs;
    RealPackage Package;
    // Declared last, so destroyed first, while the package and the dialogs still exist.
    std::unique_ptr<TMainForm> Form;
};

TEST_F(OneFile, IsNamedByItsTitleAndArtistTags)
{
    Open(QStringLiteral("tagged.mp4"));
    EXPECT_TRUE(WaitUntil([&] {
        return Form->windowTitle() == QStringLiteral("Lesson One \u2013 Ada Teacher - Tovi");
    })) << Form->windowTitle().toStdString();
    // Read without waiting, as the title already shows both tags.
    EXPECT_EQ(Form->Core().Status().Video, QStringLiteral("Lesson One"));
    EXPECT_EQ(Form->Core().Status().Artist, QStringLiteral("Ada Teacher"));
}

// A sound file plays to its end, its cover picture in the video's place.
TEST_F(OneFile, OfSoundPlaysWithItsCover)
{
    Open(QStringLiteral("lecture.mp3"));
    ASSERT_TRUE(WaitUntil([&] { return Form->Core().KnownLength() > 0 && Form->Core().ShownPosition() > 0.3; }));
    EXPECT_NEAR(Form->Core().KnownLength(), 2, 0.2);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lecture - Tovi"));
    // The cast is unchecked: it holds only while the package's engine draws on the software
    // surface.
    const QImage &Shown = static_cast<MpvSoftwareSurface *>(Package.Engine->VideoWidget())->FrameImage();
    EXPECT_EQ(ColourName(Shown.pixel(Shown.width() / 2, Shown.height() / 2)), QStringLiteral("magenta"));
    EXPECT_TRUE(WaitUntil([&] { return Form->Core().Status().PlayState == PlayStates::Stopped; }, 10000));
    EXPECT_TRUE(Dialogs.Asked.isEmpty());
}

} // namespace
