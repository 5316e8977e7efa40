// Which of mpv's loads plays: mpv's replies and file events in the orders mpv
// sends them, and what each means for the player. Reasons are mpv's numbers
// (0 the end of the file, 2 stopped, 4 an error).

#include "media/mpv/LoadBook.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using News = LoadBook::News;
constexpr int Eof = 0;
constexpr int Stopped = 2;

// One order of events for the book and what the last of them must answer. Answers to earlier
// events are checked inside the lambda, and only where the row is about them.
struct BookRow
{
    const char *Name;
    // Runs the events on a book whose newest load, serial 1, is wanted, and
    // gives the answer to the last of them.
    std::function<LoadBook::Answer(LoadBook &)> Events;
    // An empty Answer{} means the event is no news for the player.
    LoadBook::Answer Expected;
    // What FileLoaded() must say once the last event is through. It is false again after the
    // wanted file ended, even where it had loaded before.
    bool LoadedAfter;

    friend void PrintTo(const BookRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class Book : public ::testing::TestWithParam<BookRow>
{};

TEST_P(Book, TellsWhatTheEventsMean)
{
    // A fresh book's first NextLoad() gives serial 1, the number the rows write in their replies.
    // Want() has to come first, or a reply to 1 would answer a load nobody waits for.
    LoadBook Loads;
    Loads.Want(Loads.NextLoad());
    // The events change the book through the reference, so they must run before FileLoaded() is
    // read below.
    EXPECT_EQ(GetParam().Events(Loads), GetParam().Expected);
    EXPECT_EQ(Loads.FileLoaded(), GetParam().LoadedAfter);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, Book, ::testing::Values(
    BookRow{"reply_start_loaded", [](LoadBook &B) {
                // The reply ties serial 1 to file 7; the later events name only the file, or
                // nothing at all.
                B.OnReply(1, false, 7);
                B.OnStart(7);
                return B.OnLoaded();
            }, {News::WantedLoaded}, true},
    BookRow{"loaded_before_its_reply", [](LoadBook &B) {
                B.OnStart(7);
                // File 7 belongs to no known serial yet, so its loading is kept back and told with
                // the reply.
                EXPECT_EQ(B.OnLoaded(), LoadBook::Answer{});
                return B.OnReply(1, false, 7);
            }, {News::WantedLoaded}, true},
    BookRow{"ended_before_its_reply", [](LoadBook &B) {
                B.OnStart(7);
                B.OnLoaded();
                // The end is kept back in the same way, and the reply then tells the end with its
                // reason, not the loading that came before it.
                EXPECT_EQ(B.OnEnd(7, Eof), LoadBook::Answer{});
                return B.OnReply(1, false, 7);
            }, {News::WantedEnded, Eof}, false},
    BookRow{"the_end_of_a_replaced_file_is_no_news", [](LoadBook &B) {
                B.OnReply(1, false, 7);
                B.OnStart(7);
                B.OnLoaded();
                // This takes serial 2, so file 7 is no longer wanted although it had loaded. Its
                // stop must not be read as the end of the new load.
                B.Want(B.NextLoad());
                B.OnReply(2, false, 8);
                return B.OnEnd(7, Stopped);
            }, {}, false},
    BookRow{"a_reply_to_a_replaced_load_is_no_news", [](LoadBook &B) {
                // Serial 2 is wanted before the reply to serial 1 comes in.
                B.Want(B.NextLoad());
                return B.OnReply(1, false, 7);
            }, {}, false},
    BookRow{"a_refused_load", [](LoadBook &B) { return B.OnReply(1, true, -1); }, {News::WantedFailed}, false},
    BookRow{"the_wanted_file_ends", [](LoadBook &B) {
                B.OnReply(1, false, 7);
                B.OnStart(7);
                B.OnLoaded();
                return B.OnEnd(7, Eof);
            }, {News::WantedEnded, Eof}, false},
    BookRow{"after_a_stop_its_end_is_no_news", [](LoadBook &B) {
                B.OnReply(1, false, 7);
                B.OnStart(7);
                B.OnLoaded();
                // With nothing wanted, the stop the player asked for must not come back as the end
                // of a video.
                B.WantNothing();
                return B.OnEnd(7, Stopped);
            }, {}, false},
    BookRow{"replies_without_a_serial_are_not_loads", [](LoadBook &B) { return B.OnReply(0, false, 7); }, {}, false}),
    RowName());
// clang-format on

TEST(BookPreparation, IsAdoptedWhereItStandsAndItsEndIsToldAsItsOwn)
{
    LoadBook Loads;
    Loads.Prepared = LoadBook::Preparation{QStringLiteral("/v/a.mp4"), 0, 0};
    // The preparation gets its serial from the same count as the wanted loads, but Want() is not
    // called. Its reply and loading therefore answer nothing, and Wanting() stays false.
    Loads.Prepared->Load = Loads.NextLoad();
    EXPECT_EQ(Loads.OnReply(1, false, 5), LoadBook::Answer{});
    Loads.OnStart(5);
    EXPECT_EQ(Loads.OnLoaded(), LoadBook::Answer{});
    EXPECT_TRUE(Loads.PreparedLoaded());
    EXPECT_TRUE(Loads.ReportsPrepared());
    EXPECT_FALSE(Loads.Wanting());

    // Another start or stop is no adoption, and forgets it.
    LoadBook Other = Loads;
    // Tried on a copy, because a refused adoption drops the preparation and the book itself is
    // still needed below.
    EXPECT_FALSE(Other.Adopt(QStringLiteral("/v/a.mp4"), 10, 0));
    EXPECT_FALSE(Other.Prepared);

    // Path, start and stop all match. The file had loaded already, so FileLoaded() holds at once,
    // without a further event from mpv.
    EXPECT_TRUE(Loads.Adopt(QStringLiteral("/v/a.mp4"), 0, 0));
    EXPECT_TRUE(Loads.FileLoaded());
    EXPECT_TRUE(Loads.ReportsWanted());
    // After the adoption, file 5 ends as the wanted file, no longer as the prepared one. The
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(Loads.OnEnd(5, Eof), (LoadBook::Answer{News::WantedEnded, Eof}));
}

// A preparation that fails is told as PreparedEnded, without mpv's reason, and never as a failure
// of a wanted load. The book forgets it in the same step.
TEST(BookPreparation, ThatCannotOpenEndsWithoutAWord)
{
    const struct
    {
        const char *Name;
        std::function<LoadBook::Answer(LoadBook &)> Events;
    } Rows[] = {
        {"refused", [](LoadBook &B) { return B.OnReply(1, true, -1); }},
        {"ended before its reply",
         [](LoadBook &B) {
             B.OnStart(5);
             // The error comes before the reply that would name file 5 as the prepared one, so it
             // waits for that reply.
             EXPECT_EQ(B.OnEnd(5, 4), LoadBook::Answer{});
             return B.OnReply(1, false, 5);
         }},
        {"ended after its reply",
         [](LoadBook &B) {
             B.OnReply(1, false, 5);
             B.OnStart(5);
             return B.OnEnd(5, 4);
         }},
    };
    for (const auto &Row : Rows) {
        // A new book for each row, so that the prepared load is serial 1 again.
        LoadBook Loads;
        Loads.Prepared = LoadBook::Preparation{QStringLiteral("/v/a.mp4"), 0, 0};
        Loads.Prepared->Load = Loads.NextLoad();
        EXPECT_EQ(Row.Events(Loads), LoadBook::Answer{News::PreparedEnded}) << Row.Name;
        EXPECT_FALSE(Loads.Prepared) << Row.Name;
    }
}

} // namespace
