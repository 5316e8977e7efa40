// What follows the end of a video, from the clip mode, whether the video
// reached into its clip and whether the catalogue has a next entry.

#include "player/EndAction.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct EndRow
{
    const char *Name;
    bool ClipMode, ReachedClip, HasNext;
    EndAction Expected;

    friend void PrintTo(const EndRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class EndActions : public ::testing::TestWithParam<EndRow>
{};

TEST_P(EndActions, FollowTheClipAndTheCatalogue)
{
    const EndRow &Row = GetParam();
    const EndAction Action = ActionAtEnd(Row.ClipMode, Row.ReachedClip, Row.HasNext);
    EXPECT_EQ(Action, Row.Expected);
    EXPECT_EQ(MovesOn(Action), Row.Expected == EndAction::Advance || Row.Expected == EndAction::RepeatClip);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EndActions,
    ::testing::Values(EndRow{"catalogue_with_a_next", false, false, true, EndAction::Advance},
                      EndRow{"catalogue_at_its_last", false, false, false, EndAction::Stop},
                      // Outside clip mode every video reaches its (whole) clip.
                      EndRow{"catalogue_reached", false, true, true, EndAction::Advance},
                      EndRow{"clip_with_a_next_entry", true, true, true, EndAction::RepeatClip},
                      EndRow{"clip_at_the_last_entry", true, true, false, EndAction::Stop},
                      EndRow{"clip_never_reached", true, false, true, EndAction::ReportUnreachable},
                      EndRow{"clip_never_reached_at_the_last", true, false, false, EndAction::ReportUnreachable}),
    RowName());

} // namespace
