/*
 * Loads PNG files written into a temporary folder and checks how they split into frames, and that
 * failures give a null image and a log entry.
 */
#include "gui/vv_TGraphicsLoader.h"

#include <gtest/gtest.h>

#include "tests/gui/GuiTest.h"
#include "tests/support/TempAppFolder.h"

namespace {

class FrameImages : public guitest::GuiTest {
  protected:
    testsupport::TempAppFolder folder;
};

TEST_F(FrameImages, CutsTheImageIntoEqualFramesByIntegerDivision) {
    guitest::WriteGridPng("theme/grid.png", 1, 1, 100, 60);
    const auto image = vv_TGraphicsLoader::LoadAnimImage("theme\\grid.png", 3, 6);
    ASSERT_TRUE(image);
    // 100 / 3 = 33 leaves one pixel column over; 60 / 6 = 10, and 3 * 6 gives 18 frames.
    EXPECT_EQ(image->Width(), 33);
    EXPECT_EQ(image->Height(), 10);
    EXPECT_EQ(image->Frames(), 18);
}

TEST_F(FrameImages, AMissingImageOrAnEmptyGridGivesNone) {
    EXPECT_FALSE(vv_TGraphicsLoader::LoadAnimImage("theme/none.png", 3, 3));
    EXPECT_FALSE(logs.empty());
    guitest::WriteGridPng("theme/small.png", 1, 1, 2, 2);
    logs.clear();
    // 2 / 3 = 0 leaves a frame no width, which fails just as zero columns do.
    EXPECT_FALSE(vv_TGraphicsLoader::LoadAnimImage("theme/small.png", 3, 1));
    EXPECT_FALSE(vv_TGraphicsLoader::LoadAnimImage("theme/small.png", 0, 1));
    EXPECT_EQ(logs.size(), 2u);
}

}  // namespace
