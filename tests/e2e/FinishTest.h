#pragma once
// A test's end, for the end-to-end test programs (the benchmarks share
// Desktop.h without GoogleTest).

#include "Desktop.h"

#include <gtest/gtest.h>

// The screen saved to /tmp/tovi-e2e-<test>.png when the test failed, and the
// player, when it still runs, closed with exit code 0.
inline void FinishTest(PlayerProcess *Player)
{
    if (::testing::Test::HasFailure()) {
        const QString Name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        Desktop::Screenshot().save(QStringLiteral("/tmp/tovi-e2e-") + Name + QStringLiteral(".png"));
    }
    if (Player && Player->Process.state() != QProcess::NotRunning) {
        EXPECT_EQ(Player->Close(), 0);
    }
}
