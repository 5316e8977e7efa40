// The standard error report and the checks on reads from the media control.

#include "player/Application.h"
#include "player/HResultCheck.h"
#include "support/ConsoleOutput.h"
#include "support/RowName.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks how errors reach the user: the wording of the report, the box it appears in, the
// questions asked after a failed read, and the copy on standard error. ScriptedDialogs takes the
// place of the real boxes, hands out the queued answers in order and keeps what was asked, so a
// test can compare both the outcome and the text. The title is shared by the whole process, and a
// test that changes it has to set it back.
struct ReportRow
{
    const char *Name;
    QString Message;
    QString Shown;

    friend void PrintTo(const ReportRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class ErrorReportText : public ::testing::TestWithParam<ReportRow>
{};

TEST_P(ErrorReportText, AppendsAFullStopOnlyAfterCharactersAboveIt)
{
    EXPECT_EQ(Application::ErrorReportText(GetParam().Message), GetParam().Shown);
}

// The last character's code decides. The slash (47) lies just above the full stop (46) and gets
// one added, while the comma (44), the closing parenthesis (41) and the exclamation mark (33) lie
// below and do not. A text that ends in a full stop is not above it either, and an empty text has
// no last character and stays empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, ErrorReportText,
    ::testing::Values(ReportRow{"letter", "File ID not found: Intro", "File ID not found: Intro."},
                      ReportRow{"full_stop", "Done.", "Done."},
                      ReportRow{"digit", "List index out of bounds (0", "List index out of bounds (0."},
                      ReportRow{"closing_parenthesis", "List index out of bounds (0)", "List index out of bounds (0)"},
                      ReportRow{"exclamation", "Stop!", "Stop!"}, ReportRow{"comma", "a,", "a,"},
                      ReportRow{"slash", "a/", "a/."}, ReportRow{"empty", "", ""}),
    RowName());

TEST(StandardErrorReport, IsAnErrorBoxCaptionedWithTheTitle)
{
    ScriptedDialogs Dialogs;
    Application::SetTitle(QStringLiteral("Course One"));
    Application::Guarded([] { throw Exception(QStringLiteral("File ID not found: x")); });
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_EQ(Dialogs.Asked[0].Caption, QStringLiteral("Course One"));
    EXPECT_EQ(Dialogs.Asked[0].Text, QStringLiteral("File ID not found: x."));
    EXPECT_EQ(Dialogs.Asked[0].Choice, Dialogs::Buttons::Ok);
    EXPECT_EQ(Dialogs.Asked[0].Kind, Dialogs::Icon::Error);
    // The title outlives this test, and the log test further down expects the usual one at the
    // start of its lines.
    Application::SetTitle(QStringLiteral("Tovi"));
}

TEST(StandardErrorReport, SaysNothingForAnAbortAndCatchesForeignExceptions)
{
    ScriptedDialogs Dialogs;
    Application::Guarded([] { throw EAbort(); });
    EXPECT_TRUE(Dialogs.Asked.isEmpty());
    // An int shares no base class with the player's exceptions, so only a catch-all can stop it.
    // It carries no message, hence the fixed text.
    Application::Guarded([] { throw 42; });
    ASSERT_EQ(Dialogs.Asked.size(), 1);
    EXPECT_EQ(Dialogs.Asked[0].Text, QStringLiteral("Unknown error."));
}

TEST(CheckHResult, PassesSuccessWithoutAsking)
{
    ScriptedDialogs Dialogs;
    EXPECT_EQ(CheckHResult(0, "read", "x.cpp", 1), 0);
    // In an HRESULT a negative value means failure, so 1 is a success just like 0 and must come
    // back unchanged for the caller to tell the two apart.
    EXPECT_EQ(CheckHResult(1, "read", "x.cpp", 1), 1);
    EXPECT_TRUE(Dialogs.Asked.isEmpty());
}

TEST(CheckHResult, MessageNamesTheOperationAndTheSource)
{
    EXPECT_EQ(HResultMessage(HResults::Fail, "volume", "/src/app/Main.cpp", 12),
              QStringLiteral("'volume': Unspecified error @ Main.cpp/12"));
    // The same 32 bits are shown twice, since -2147024891 read as unsigned is 80070005 in
    // hexadecimal. The known failure code above gets words instead. In both forms only the last
    // part of the source path remains.
    EXPECT_EQ(HResultMessage(-2147024891, "position", "P.cpp", 7),
              QStringLiteral("(position) Error: 80070005 (-2147024891) @ P.cpp/7"));
}

TEST(CheckHResult, YesStopsWithTheCodeNoGoesOnCancelStops)
{
    ScriptedDialogs Dialogs;
    // The answers are used up in this order by the three calls below: Yes throws with the code, No
    // returns the code to the caller, Cancel throws EAbort.
    Dialogs.Answers = {Dialogs::Answer::Yes, Dialogs::Answer::No, Dialogs::Answer::Cancel};
    try {
        CheckHResult(HResults::Fail, "duration", "M.cpp", 3);
        ADD_FAILURE() << "Yes must raise";
    } catch (const EOleException &Error) {
        EXPECT_EQ(Error.Message(), QStringLiteral("'duration': Unspecified error @ M.cpp/3"));
        EXPECT_EQ(Error.ErrorCode, HResults::Fail);
    }
    EXPECT_EQ(CheckHResult(HResults::Fail, "duration", "M.cpp", 3), HResults::Fail);
    // Without a debugger, "Debug" must not end the process: the operation stops.
    EXPECT_THROW(CheckHResult(HResults::Fail, "duration", "M.cpp", 3), EAbort);

    ASSERT_EQ(Dialogs.Asked.size(), 3);
    EXPECT_EQ(Dialogs.Asked[0].Caption, QStringLiteral("HRCHECK: "));
    EXPECT_EQ(Dialogs.Asked[0].Choice, Dialogs::Buttons::YesNoCancel);
    EXPECT_EQ(Dialogs.Asked[0].Text,
              QStringLiteral("'duration': Unspecified error @ M.cpp/3\n"
                             "Press [Y]es to terminate, [N]o to continue and [C]ancel to Debug"));
}

TEST(CheckIntf, YesRaisesNoAndCancelStopTheOperation)
{
    ScriptedDialogs Dialogs;
    EXPECT_NO_THROW(CheckIntf(true, "intf != 0", "M.cpp", 9));
    EXPECT_TRUE(Dialogs.Asked.isEmpty());

    Dialogs.Answers = {Dialogs::Answer::Yes, Dialogs::Answer::No, Dialogs::Answer::Cancel};
    try {
        CheckIntf(false, "intf != 0", "M.cpp", 9);
        ADD_FAILURE() << "Yes must raise";
    } catch (const EOleException &Error) {
        EXPECT_EQ(Error.Message(), QStringLiteral("intf != 0 failed - M.cpp/9"));
    }
    // Here No stops the operation as well, whereas CheckHResult returns on No. EAbort is the
    // exception that Guarded passes over in silence, so no second box would follow.
    EXPECT_THROW(CheckIntf(false, "intf != 0", "M.cpp", 9), EAbort);
    EXPECT_THROW(CheckIntf(false, "intf != 0", "M.cpp", 9), EAbort);
    ASSERT_EQ(Dialogs.Asked.size(), 3);
    EXPECT_EQ(Dialogs.Asked[0].Caption, QStringLiteral("_ASSERTE: "));
    EXPECT_EQ(Dialogs.Asked[0].Text, QStringLiteral("intf != 0 @ M.cpp/9"));
}

// Whoever reads the player's log or terminal learns of every error shown in a
// box, on one line each.
TEST(ErrorLog, EveryErrorShownInABoxIsAlsoOneLineOnStandardError)
{
    ScriptedDialogs Dialogs;
    // Ok closes the first box. No answers the second, so that CheckHResult returns instead of
    // throwing out of the captured call.
    Dialogs.Answers = {Dialogs::Answer::Ok, Dialogs::Answer::No};
    const QByteArray Report =
        ConsoleOutputOf([] { Application::ShowException(QStringLiteral("File ID not found: Intro\nsecond line")); });
    // The line break inside the message has become a space and the full stop has been added, which
    // keeps one error to one line.
    EXPECT_EQ(Report, QByteArray("Tovi: File ID not found: Intro second line.\n"));
    const QByteArray Read = ConsoleOutputOf([] { CheckHResult(HResults::Fail, "WMP->volume(V)", "/src/x.cpp", 7); });
    EXPECT_TRUE(Read.startsWith("Tovi: 'WMP->volume(V)': ")) << Read.toStdString();
    // The box for this check has two lines of text, but the log may take only one.
    EXPECT_EQ(Read.count('\n'), 1);
    EXPECT_EQ(Dialogs.Asked.size(), 2);
}

} // namespace
