// The codec check at start-up: the question when the engine lacks the screen-
// capture decoder, and the installer it runs on Yes.

#include "player/PlayerServices.h"
#include "support/PackageFixture.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the codec check against an engine that reports no decoder and a shell script in the
// installer's place, whose arguments and exit status can be read back. The check already happens
// while the form is built, so an answer queued before MakeFormWithoutDecoder serves that first
// question and one queued afterwards serves an explicit CheckCodec. Results are told apart by
// number: 0 when nothing ran, 7 from the script, -1 when it could not be run. The last test calls
// RunAndWait on scripts of its own, without a form.
const QString CodecQuestion =
    QStringLiteral("A required video codec is not installed on your computer.\nWould you like to install this now?");

// A package whose engine cannot decode the capture codec, and whose installer
// is a script that writes its arguments (their count first) into a file
// outside the package and ends with exit status 7.
class CodecCheck : public ::testing::Test
{
protected:
    CodecCheck() { WriteInstaller(QStringLiteral("Data/tscc")); }

    // The shell's printf repeats its format for each argument, so one argument "/lib" is recorded
    // as the lines "1" and "/lib". The output path stands in single quotes inside the script and
    // so must not contain one. Status 7 cannot be mistaken for the 0 and -1 that CheckCodec gives
    // on its own.
    void WriteInstaller(const QString &Relative, bool Executable = true)
    {
        Package.WriteFile(Relative, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + Record.filePath("args").toUtf8()
                                        + "'\nexit 7\n");
        if (Executable)
            QFile::setPermissions(Package.PathOf(Relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // EngineError: the engine did not start at all, so it has no decoders either.
    std::unique_ptr<TMainForm> MakeFormWithoutDecoder(const QString &EngineError = {})
    {
        StartupEnvironment Startup = Package.Environment();
        // Keeps the original factory before it is replaced; the lambda would otherwise end up
        // calling itself. The decoder and the error are set before the control is handed over,
        // because the form checks them during its construction.
        const auto Create = Startup.CreateMediaControl;
        Startup.CreateMediaControl = [this, Create, EngineError](QWidget *Parent) {
            MediaControl *Media = Create(Parent);
            Package.Media->SetHasDecoder(false);
            Package.Media->SetEngineError(EngineError);
            return Media;
        };
        return std::make_unique<TMainForm>(Startup);
    }
    // A missing record gives an empty list, which the tests read as "the installer did not run".
    // Skipping empty parts removes the one after the last newline but would also hide an empty
    // argument; the recorded count still gives that away.
    QStringList RecordedArguments()
    {
        QFile File(Record.filePath("args"));
        if (!File.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(File.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir Record;
    PackageFixture Package;
    ScriptedDialogs Answers;
};

TEST_F(CodecCheck, WithTheDecoderPresentAsksNothingAndGivesZero)
{
    auto Form = Package.MakeForm();
    EXPECT_EQ(Form->Core().CheckCodec(), 0);
    EXPECT_TRUE(Answers.Asked.isEmpty());
    EXPECT_TRUE(RecordedArguments().isEmpty());
}

TEST_F(CodecCheck, WithoutTheDecoderAsksBeforeAnyWindowAndRunsNothingOnNo)
{
    // Starts as true so that the check below fails if no question is asked at all. Only Ask can
    // set it to false.
    bool AnyWindowVisible = true;
    class Spy final : public Dialogs
    {
    public:
        // Previous is taken in the initialiser list, before the body makes this object current.
        // Ask can then pass the question on to the scripted answers, and the destructor puts the
        // earlier object back.
        explicit Spy(bool &Visible) : Seen(Visible), Previous(&Current()) { SetCurrent(this); }
        ~Spy() override { SetCurrent(Previous); }
        Answer Ask(const QString &Caption, const QString &Text, Buttons Choice, Icon Kind) override
        {
            Seen = false;
            for (QWidget *Window : QApplication::topLevelWidgets())
                Seen = Seen || Window->isVisible();
            return Previous->Ask(Caption, Text, Choice, Kind);
        }
        bool &Seen;
        Dialogs *Previous;
    } Watch(AnyWindowVisible);

    Answers.Answers = {Dialogs::Answer::No};
    auto Form = MakeFormWithoutDecoder();
    ASSERT_EQ(Answers.Asked.size(), 1);
    EXPECT_EQ(Answers.Asked[0].Caption, QStringLiteral("Warning"));
    EXPECT_EQ(Answers.Asked[0].Text, CodecQuestion);
    EXPECT_EQ(Answers.Asked[0].Choice, Dialogs::Buttons::YesNo);
    EXPECT_EQ(Answers.Asked[0].Kind, Dialogs::Icon::None);
    EXPECT_FALSE(AnyWindowVisible);
    EXPECT_TRUE(RecordedArguments().isEmpty()) << "No runs nothing";

    Answers.Answers = {Dialogs::Answer::No};
    EXPECT_EQ(Form->Core().CheckCodec(), 0);
    EXPECT_EQ(Answers.Asked.size(), 2) << "asked again at every check";
}

TEST_F(CodecCheck, AnEngineThatDidNotStartIsReportedOnceAndNoInstallerIsOffered)
{
    // Two answers are queued although one box is expected. If the installer were offered after the
    // error, the second Yes would run it and leave a record.
    Answers.Answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes};
    auto Form = MakeFormWithoutDecoder(QStringLiteral("libmpv could not start: out of memory"));
    ASSERT_EQ(Answers.Asked.size(), 1);
    EXPECT_EQ(Answers.Asked[0].Caption, QStringLiteral("Tovi"));
    EXPECT_EQ(Answers.Asked[0].Kind, Dialogs::Icon::Error);
    EXPECT_EQ(Answers.Asked[0].Choice, Dialogs::Buttons::Ok);
    EXPECT_EQ(Answers.Asked[0].Text, QStringLiteral("The video engine could not start, so no video can be played: "
                                                    "libmpv could not start: out of memory."));
    EXPECT_TRUE(RecordedArguments().isEmpty()) << "the codec installer cannot bring the engine";
}

TEST_F(CodecCheck, YesRunsTheInstallerWithTheEnginesLibraryFolderAndGivesItsExitStatus)
{
    auto Form = MakeFormWithoutDecoder();
    Answers.Answers = {Dialogs::Answer::Yes};
    EXPECT_EQ(Form->Core().CheckCodec(), 7);
    const QStringList Arguments = RecordedArguments();
    ASSERT_EQ(Arguments.size(), 2);
    EXPECT_EQ(Arguments[0], QStringLiteral("1")) << "one argument";
    EXPECT_EQ(Arguments[1], Package.Media->LibraryFolder());
}

TEST_F(CodecCheck, FindsTheInstallerWithoutRegardToCase)
{
    // The lower-case file goes first, so that only the upper-case name is left to be found.
    QFile::remove(Package.PathOf(QStringLiteral("Data/tscc")));
    WriteInstaller(QStringLiteral("Data/TSCC"));
    auto Form = MakeFormWithoutDecoder();
    Answers.Answers = {Dialogs::Answer::Yes};
    EXPECT_EQ(Form->Core().CheckCodec(), 7);
}

TEST_F(CodecCheck, AnInstallerThatCannotStartGivesMinusOneSilently)
{
    auto Form = MakeFormWithoutDecoder();
    QFile::remove(Package.PathOf(QStringLiteral("Data/tscc")));
    Answers.Answers = {Dialogs::Answer::Yes};
    EXPECT_EQ(Form->Core().CheckCodec(), -1) << "missing";
    WriteInstaller(QStringLiteral("Data/tscc"), false);
    Answers.Answers = {Dialogs::Answer::Yes};
    EXPECT_EQ(Form->Core().CheckCodec(), -1) << "not executable";
    // One question came from building the form and two from the checks. The script was present
    // during the first, so the empty record also shows that the unanswered question ran nothing.
    EXPECT_EQ(Answers.Asked.size(), 3) << "only the questions, no report";
    EXPECT_TRUE(RecordedArguments().isEmpty());
}

TEST(RunAndWait, GivesTheExitStatusAndMinusOneForACrash)
{
    QTemporaryDir Dir;
    const QString Script = Dir.filePath(QStringLiteral("run"));
    QFile File(Script);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // Each wrong argument has its own status: 9 if the first is split or altered, 8 if a second
    // one arrives. Only the whole text as a single argument leads to 3.
    File.write(
        "#!/bin/sh\n[ \"$1\" = 'a b;c' ] || exit 9\n[ \"$2\" = '' ] || exit 8\ncase \"$1\" in *) exit 3;; esac\n");
    // Closing writes out the buffered text, and the system may refuse to execute a file that is
    // still open for writing.
    File.close();
    File.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(RunAndWait(Script, QStringLiteral("a b;c")), 3) << "the argument arrives whole, past no shell";

    QFile Crash(Dir.filePath(QStringLiteral("crash")));
    ASSERT_TRUE(Crash.open(QIODevice::WriteOnly));
    // The script kills itself with a signal, so it ends without an exit status of its own and
    // RunAndWait has to give -1.
    Crash.write("#!/bin/sh\nkill -SEGV $$\n");
    Crash.close();
    Crash.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(RunAndWait(Crash.fileName(), QString()), -1);
}

} // namespace
