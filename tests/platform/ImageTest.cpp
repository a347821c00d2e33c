/*
 * Checks loading pictures from PNG files, cutting them into frames, and drawing those frames. The
 * first fixture writes a grid picture of three columns by two rows and needs no window: it tests
 * sizes, the limits of a grid, failed loads and the draw calls as a recorder sees them. The second
 * opens a real OpenGL window and reads pixels back, so it can tell which cell of the grid a frame
 * number reached and whether an image outlives the window it was first drawn in.
 */
#include "platform/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "platform/Log.h"
#include "platform/Window.h"
#include "tests/platform/TestPictures.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/TempAppFolder.h"

namespace {

using testpictures::frameHeight;
using testpictures::frameWidth;

class ImageFile : public ::testing::Test {
  protected:
    // The framework constructs folder_ with the fixture, before it calls SetUp, so the folder
    // exists when the relative name is written.
    void SetUp() override { testpictures::WriteGridPng("grid.png"); }
    testsupport::TempAppFolder folder_;
};

TEST_F(ImageFile, LoadsAsOneFrameOrAsAGrid) {
    auto whole = platform::LoadImage("grid.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->Width(), 3 * frameWidth);
    EXPECT_EQ(whole->Height(), 2 * frameHeight);
    EXPECT_EQ(whole->Frames(), 1);
    // Frame 2 is the last cell of the first row, so three frames from there run over into the
    // second row. Width and height are then those of one frame, not of the picture.
    auto frames = platform::LoadAnimImage("grid.png", frameWidth, frameHeight, 2, 3);
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->Width(), frameWidth);
    EXPECT_EQ(frames->Height(), frameHeight);
    EXPECT_EQ(frames->Frames(), 3);
    EXPECT_EQ(platform::ImageWidth(frames), frameWidth);
    EXPECT_EQ(platform::ImageHeight(frames), frameHeight);
}

struct GridCase {
    int frameWidth, frameHeight, first, count;
    bool loads;
};

TEST_F(ImageFile, AGridMustHoldTheFramesAskedFor) {
    // The picture is 48x24. A width of 17 gives 48/17 = 2 whole columns, so with 2 rows four
    // frames fit and a fifth does not. First 5 with count 2 needs 7 of 6 cells. The row -16, -12
    // matters because 48/-16 times 24/-12 is again 6: a check of the product alone would let it
    // through.
    const GridCase cases[] = {
        {16, 12, 0, 6, true},    {16, 12, 5, 1, true},  {48, 24, 0, 1, true},  {17, 12, 0, 4, true},
        {17, 12, 0, 5, false},   {16, 12, 5, 2, false}, {0, 12, 0, 1, false},  {16, 0, 0, 1, false},
        {16, 12, -1, 1, false},  {16, 12, 0, 0, false}, {49, 12, 0, 1, false}, {16, 25, 0, 1, false},
        {-16, -12, 0, 1, false},
    };
    for (const auto& c : cases) {
        auto image = platform::LoadAnimImage("grid.png", c.frameWidth, c.frameHeight, c.first, c.count);
        EXPECT_EQ(image != nullptr, c.loads)
            << c.frameWidth << "x" << c.frameHeight << " from " << c.first << " count " << c.count;
    }
}

TEST_F(ImageFile, AMissingOrBrokenFileGivesNoImage) {
    std::ofstream("garbage.png", std::ios::binary) << std::string(300, '\x7f');
    std::ifstream source("grid.png", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    // The first 100 bytes still hold the PNG signature and header, which take 33, so this file
    // fails at a later stage than the garbage one.
    std::ofstream("truncated.png", std::ios::binary).write(bytes.data(), 100);
    std::vector<std::string> lines;
    platform::SetDebugSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(platform::LoadImage("missing.png"), nullptr);
    EXPECT_EQ(platform::LoadImage("garbage.png"), nullptr);
    EXPECT_EQ(platform::LoadAnimImage("truncated.png", 16, 12, 0, 1), nullptr);
    EXPECT_EQ(platform::LoadImage(""), nullptr);
    // The sink refers to the local lines, so it is removed before the first ASSERT that could
    // leave the test early.
    platform::SetDebugSink(nullptr);
    // One line for each, naming the file.
    ASSERT_EQ(lines.size(), 4u);
    const char* const paths[] = {"missing.png", "garbage.png", "truncated.png", ""};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].starts_with(std::string("Pixmap: cannot read ") + paths[i] + ": ")) << lines[i];
}

TEST_F(ImageFile, DrawCallsRecordTheImageAndFrame) {
    auto frames = platform::LoadAnimImage("grid.png", frameWidth, frameHeight, 0, 6);
    ASSERT_NE(frames, nullptr);
    // The recorder must exist before the draw calls it is to collect.
    platform::Draw2DRecorder recorder;
    platform::DrawImage(frames, 5, 6, 4);
    platform::DrawImageRect(frames, 7, 8, 90, -10, 2);
    ASSERT_EQ(recorder.Records().size(), 2u);
    const auto& natural = recorder.Records()[0];
    EXPECT_EQ(natural.op, platform::DrawOp::Image);
    EXPECT_EQ(natural.image, frames);
    EXPECT_EQ(natural.frame, 4);
    // DrawImage takes no size, so the record gets the size of one frame.
    EXPECT_EQ(natural.width, frameWidth);
    EXPECT_EQ(natural.height, frameHeight);
    const auto& stretched = recorder.Records()[1];
    EXPECT_EQ(stretched.op, platform::DrawOp::ImageRect);
    EXPECT_EQ(stretched.frame, 2);
    EXPECT_EQ(stretched.x, 7);
    EXPECT_EQ(stretched.width, 90);
    // A negative height is recorded as given, neither made positive nor clipped.
    EXPECT_EQ(stretched.height, -10);
}

class ImageDraw : public testsupport::GLWindowTest {
  protected:
    testsupport::TempAppFolder folder_;
};

TEST_F(ImageDraw, AGridLoadedFromAFrameNumbersItsFramesFromThere) {
    testpictures::WriteGridPng("grid.png");
    auto frames = platform::LoadAnimImage("grid.png", frameWidth, frameHeight, 2, 3);
    ASSERT_NE(frames, nullptr);
    platform::SetClsColor(0, 0, 0);
    // Clearing to black means the white corner pixels expected below can only come from the image.
    platform::Cls();
    platform::SetBlend(platform::BlendSolid);
    // Frames are 16 wide and set 20 apart, so each covers its own pixels and cannot hide a
    // neighbour's mistake.
    for (int frame = 0; frame < 3; ++frame) platform::DrawImage(frames, 100 + 20 * frame, 100, frame);
    for (int frame = 0; frame < 3; ++frame) {
        // Loading started at cell 2, so frame 0 must show colour 2 and frame 2 colour 4.
        const auto& c = testpictures::gridColours[2 + frame];
        EXPECT_EQ(ReadPixel(110 + 20 * frame, 108), (testsupport::Rgba{c.red, c.green, c.blue, 255}))
            << frame;
        EXPECT_EQ(ReadPixel(101 + 20 * frame, 101), (testsupport::Rgba{255, 255, 255, 255})) << frame;
    }
}

TEST_F(ImageDraw, AnImageDrawsAgainInTheContextOfANewWindow) {
    auto image = platform::Image::Create(*testpictures::MakeGrid(), frameWidth, frameHeight, 0, 6, "grid");
    platform::SetBlend(platform::BlendSolid);
    platform::DrawImage(image, 0, 0, 1);
    platform::CloseGraphics();
    // Drawing with no window open must do no harm, and must not spoil the image for the next
    // window.
    platform::DrawImage(image, 0, 0, 1);
    // The fixture's own set-up is run a second time to open the new window. Textures of the closed
    // context are gone, so the image has to supply its pixels again.
    GLWindowTest::SetUp();
    platform::SetClsColor(0, 0, 0);
    platform::Cls();
    platform::DrawImage(image, 100, 100, 1);
    const auto& c = testpictures::gridColours[1];
    EXPECT_EQ(ReadPixel(110, 108), (testsupport::Rgba{c.red, c.green, c.blue, 255}));
}

}  // namespace
