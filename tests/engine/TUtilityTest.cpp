/*
 * Checks that TUtility::UpdateValue covers a fraction of the gap to its target: 10 + (20 - 10) *
 * 0.25 = 12.5.
 */
#include "engine/TUtility.h"

#include <gtest/gtest.h>

TEST(TUtility, UpdateValueMovesByTheFactor) {
    EXPECT_FLOAT_EQ(TUtility::UpdateValue(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(TUtility::UpdateValue(10, 20, 0), 10);
    EXPECT_FLOAT_EQ(TUtility::UpdateValue(10, 20, 1), 20);
    EXPECT_FLOAT_EQ(TUtility::UpdateValue(10, -10, 1.5f), -20);  // overshoots past the target
}
