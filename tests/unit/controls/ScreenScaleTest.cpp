// The scale the environment asks of Qt, raised to a ratio of 1 when it asks
// for less.

#include "controls/ScreenScale.h"
#include "support/RowName.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace {

// Sets the variables for the test, and puts them back as they were.
class Environment
{
public:
    // Each variable is saved before it is changed, so the destructor can undo both what the row
    // sets and what KeepRatioAtLeastOne writes to QT_SCALE_FACTOR during the test.
    Environment(const QByteArray &Global, const QByteArray &Screens)
    {
        Set("QT_SCALE_FACTOR", Global);
        Set("QT_SCREEN_SCALE_FACTORS", Screens);
    }
    ~Environment()
    {
        for (const auto &[Name, Value] : Saved) {
            if (Value.isNull())
                qunsetenv(Name);
            else
                qputenv(Name, Value);
        }
    }

private:
    void Set(const char *Name, const QByteArray &Value)
    {
        // A null QByteArray records that the variable was unset; the destructor tells it from a
        // value that was set but empty by isNull, not isEmpty.
        Saved.push_back({Name, qEnvironmentVariableIsSet(Name) ? qgetenv(Name) : QByteArray()});
        if (Value.isEmpty())
            qunsetenv(Name);
        else
            qputenv(Name, Value);
    }
    std::vector<std::pair<const char *, QByteArray>> Saved;
};

struct ScaleRow
{
    const char *Name;
    QByteArray Global, Screens;
    double Smallest;
    QByteArray GlobalAfter; // QT_SCALE_FACTOR once raised; empty when unset

    friend void PrintTo(const ScaleRow &Row, std::ostream *Out) { *Out << Row.Name; }
};

class Scale : public ::testing::TestWithParam<ScaleRow>
{};

TEST_P(Scale, IsRaisedOnlyBelowOne)
{
    const ScaleRow &Row = GetParam();
    // Lives until the end of the test body, so the expectations below still read the changed
    // environment.
    Environment Asked(Row.Global, Row.Screens);
    EXPECT_DOUBLE_EQ(SmallestScaleAsked(), Row.Smallest);
    KeepRatioAtLeastOne();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), Row.GlobalAfter);
    EXPECT_GE(SmallestScaleAsked(), 1 - 1e-9);
}

// The smallest scale is the global factor times the smallest screen factor, an unset or unusable
// one counting as 1: "2" with "1;0.6" gives 1.2 and stays. Below 1, the global factor is divided
// by that product: 0.5 * 0.8 = 0.4, and 0.5 / 0.4 = 1.25, which brings the screen to 1.25 * 0.8 =
// 1. Text and negative numbers are left in the variable as they were.
INSTANTIATE_TEST_SUITE_P(Rows, Scale,
                         ::testing::Values(ScaleRow{"nothing_asked", {}, {}, 1, {}},
                                           ScaleRow{"half", "0.5", {}, 0.5, "1"},
                                           ScaleRow{"three_quarters", "0.75", {}, 0.75, "1"},
                                           ScaleRow{"one_and_a_half", "1.5", {}, 1.5, "1.5"},
                                           ScaleRow{"not_a_number", "small", {}, 1, "small"},
                                           ScaleRow{"negative", "-2", {}, 1, "-2"},
                                           ScaleRow{"screens_by_name", {}, "HDMI-1=1.5;eDP-1=0.5", 0.5, "2"},
                                           ScaleRow{"screens_in_order", "2", "1;0.6", 1.2, "2"},
                                           ScaleRow{"both_below_one", "0.5", "0.8", 0.4, "1.25"}),
                         RowName());

} // namespace
