// What the menu screens draw at each screen size, as the 2D layer receives it: every text with its
// font, place, box and colour, and the entry under the pointer in dark green.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "framework/Recti.h"
#include "framework/TFontResource.h"
#include "game/SharedResources.h"
#include "platform/Draw2DRecorder.h"
#include "platform/ImageFont.h"
#include "tests/game/MenuScreens.h"

namespace {

// Checks menu layout from tables of texts whose places are given in an 800x600 design. Rows pairs
// each of four screens with three window sizes; the ScreenLayout fixture turns the size into
// settings, Reach starts the game and walks to the screen, and a recorder then captures one frame
// of 2D drawing. The recorder must be made after Reach, or it would also hold earlier screens'
// texts. SX and SY scale the design numbers for comparison, while the two plain fixtures at the
// end use fixed pixels at 1024x768. The value here is negative so that it can't be taken for a
// design x.
constexpr int centred = -1;
constexpr int drawn = 0;  // a text the screen draws, no entry

// One text of a screen: design y of its top; design x of its left edge or centred; the design height
// of an entry's box, or drawn.
struct Item {
    const char* text;
    // Must be one of sharedFontKeys, as FontSize looks it up there.
    const char* font;
    int y;
    int x;
    int height;
};

struct Screen {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // From the title menu; none: the title menu itself.
    const char* entry;
    // The state to wait for after the entry is clicked; networkInitKey also makes Reach call
    // OpenNetwork.
    const char* key;
    std::vector<Item> items;
};

struct Size {
    int width, height;
};

struct LayoutRow {
    Screen screen;
    Size size;
};

// Found by GoogleTest through the type's namespace; without it a failing row would be printed as
// raw bytes, not as "Title640x480".
void PrintTo(const LayoutRow& row, std::ostream* out) {
    *out << row.screen.name << row.size.width << "x" << row.size.height;
}

// Order matters in one way in these tables: the pointer test uses the first item that has a box,
// here "1 PLAYER".
const Screen title{"Title",
                   nullptr,
                   titleScreenKey,
                   {{"PUGNARO", "fnt_36", 75, centred, drawn},
                    {"VERSION 1.01", "fnt_12", 570, centred, drawn},
                    {"1 PLAYER", "fnt_28", 125, centred, 55},
                    {"2 PLAYERS", "fnt_28", 195, centred, 55},
                    {"OPTIONS", "fnt_28", 265, centred, 55},
                    {"CREDITS", "fnt_28", 335, centred, 55},
                    {"QUIT GAME", "fnt_28", 500, centred, 55}}};

// The resolution entry shows the size open; filled in per row.
const Screen options{"Options",
                     "OPTIONS",
                     optionsStateKey,
                     {{"OPTIONS", "fnt_36", 75, centred, drawn},
                      {"RESOLUTION", "fnt_28", 180, centred, drawn},
                      {"FULLSCREEN", "fnt_28", 340, centred, drawn},
                      {"", "fnt_28", 210, centred, 40},
                      {"OFF", "fnt_28", 370, centred, 40},
                      {"APPLY", "fnt_28", 485, 235, 40},
                      {"BACK", "fnt_28", 485, 435, 40}}};

// Texts missing from a table cause no failure. The small credit lines are left out here and
// checked by CreditsLayout.
const Screen credits{"Credits",
                     "CREDITS",
                     creditsStateKey,
                     {{"CREDITS", "fnt_36", 75, centred, drawn},
                      {"PROGRAMMING & DESIGN", "fnt_18", 125, centred, drawn},
                      {"ORIGINAL ARTWORK", "fnt_18", 210, centred, drawn},
                      {"SPECIAL THANKS", "fnt_18", 295, centred, drawn},
                      {"BACK", "fnt_28", 485, centred, 40}}};

// No entry although it isn't the title menu: the title table has no such text to click, so Reach
// gets here through OpenNetwork.
const Screen network{"Network",
                     nullptr,
                     networkInitKey,
                     {{"NETWORK", "fnt_36", 75, centred, drawn},
                      {"HOST", "fnt_28", 210, centred, 40},
                      {"JOIN", "fnt_28", 280, centred, 40},
                      {"BACK", "fnt_28", 485, centred, 40}}};

// Keys and sizes are parallel lists: the key's position in sharedFontKeys picks its size for this
// screen width. Keys are compared as strings because equal texts may have different addresses. The
// key has to be in the list, as the position is used without a check.
int FontSize(const char* key, int width) {
    const auto at = std::find_if(sharedFontKeys.begin(), sharedFontKeys.end(),
                                 [&](const char* k) { return std::string(k) == key; });
    return SharedFontSizes(width)[static_cast<std::size_t>(at - sharedFontKeys.begin())];
}

// The last text record of the frame showing the text: a label's own text comes after its outline.
const platform::DrawRecord* TextRecord(const std::vector<platform::DrawRecord>& records,
                                       const std::string& text) {
    const auto at = std::find_if(records.rbegin(), records.rend(), [&](const platform::DrawRecord& record) {
        return record.op == platform::DrawOp::Text && record.text == text;
    });
    // Points into the vector passed in, so it is valid only while that vector lives unchanged.
    return at == records.rend() ? nullptr : &*at;
}

// The same three-number form that Colour gives, so the two compare directly.
std::array<int, 3> Drawn(const platform::DrawRecord& record) {
    return {record.state.color.red, record.state.color.green, record.state.color.blue};
}

class ScreenLayout : public gametest::MenuScreens, public ::testing::WithParamInterface<LayoutRow> {
  protected:
    void SetUp() override {
        MenuScreens::SetUp();
        const LayoutRow& row = GetParam();
        // Serves twice: as the value in the settings and as the text expected on the resolution
        // entry.
        resolution = std::to_string(row.size.width) + "x" + std::to_string(row.size.height);
        settings = "[video]\nresolution=" + resolution + "\n";
    }

    // Leaves the screen open at the row's size with no entry highlighted. The last frame lets the
    // moved pointer take effect; an entry still under it would be dark green and fail the gold
    // checks.
    void Reach(const Screen& screen) {
        StartToTitle(settings.c_str());
        if (screen.entry) Open(screen.entry, screen.key);
        if (std::string(screen.key) == networkInitKey) OpenNetwork();
        MoveMouse(0, 0);  // off every entry
        RunFrames(1);
    }

    // Multiplies before dividing, since 768 / 600 alone would be cut to 1. The result is cut too:
    // 195 at height 768 is 249.6 and gives 249.
    int SY(int y) const { return y * GetParam().size.height / 600; }
    int SX(int x) const { return x * GetParam().size.width / 800; }

    std::string resolution;
    std::string settings;
};

TEST_P(ScreenLayout, EveryTextInItsFontPlaceBoxAndColour) {
    const LayoutRow& row = GetParam();
    Reach(row.screen);
    // Confirms the requested size really opened before places are compared with it.
    ASSERT_EQ(game->screenRect->_width, row.size.width);
    platform::Draw2DRecorder recorder;
    RunFrames(1);

    for (Item item : row.screen.items) {
        // An item without text is the resolution entry, which shows the row's size.
        const std::string text = *item.text ? item.text : resolution;
        SCOPED_TRACE(text);
        const platform::DrawRecord* record = TextRecord(recorder.Records(), text);
        ASSERT_NE(record, nullptr);
        ASSERT_NE(record->state.font, nullptr);
        EXPECT_EQ(record->state.font->PixelSize(), FontSize(item.font, row.size.width));
        EXPECT_EQ(Drawn(*record), Colour(menuGold));
        const int width = GameFont(item.font)->GetTextWidth(text);
        // Both halves are cut separately, which matters for odd widths: 101 wide at 800 gives 400
        // - 50 = 350, while (800 - 101) / 2 would give 349.
        const int left = item.x == centred ? row.size.width / 2 - width / 2 : SX(item.x);
        // Plain texts are checked where they were drawn; entries are checked by their label's box
        // instead, which has a height as well.
        if (item.height == drawn) {
            EXPECT_EQ(record->y, SY(item.y));
            EXPECT_EQ(record->x, left);
            continue;
        }
        std::shared_ptr<vv_TLabel> label = FindLabel(text);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x, left);
        EXPECT_EQ(label->y, SY(item.y));
        EXPECT_EQ(label->w, width);
        EXPECT_EQ(label->h, SY(item.height));
        EXPECT_EQ(TextColour(*label), Colour(menuGold));
    }
}

TEST_P(ScreenLayout, TheEntryUnderThePointerIsDrawnDarkGreen) {
    const LayoutRow& row = GetParam();
    Reach(row.screen);
    // On the options screen this is the resolution entry, as the items before it have no box.
    const auto entry = std::find_if(row.screen.items.begin(), row.screen.items.end(),
                                    [](const Item& item) { return item.height != drawn; });
    const std::string text = *entry->text ? entry->text : resolution;
    ASSERT_TRUE(PointAt(text));
    platform::Draw2DRecorder recorder;
    RunFrames(1);
    const platform::DrawRecord* record = TextRecord(recorder.Records(), text);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Drawn(*record), Colour(menuDarkGreen));
    for (const Item& other : row.screen.items) {
        // Skips the entry pointed at. The item without text is that same entry on the options
        // screen, and looking up its empty text would find no match.
        if (!*other.text || other.text == text) continue;
        const platform::DrawRecord* rest = TextRecord(recorder.Records(), other.text);
        ASSERT_NE(rest, nullptr) << other.text;
        EXPECT_EQ(Drawn(*rest), Colour(menuGold)) << other.text;
    }
}

// Twelve rows, four screens by three sizes. All sizes are 4:3, so x and y scale alike, by 0.8, 1
// or 1.28; at 800x600 the design numbers apply unchanged.
std::vector<LayoutRow> Rows() {
    std::vector<LayoutRow> rows;
    for (const Screen* screen : {&title, &options, &credits, &network})
        for (Size size : {Size{640, 480}, Size{800, 600}, Size{1024, 768}}) rows.push_back({*screen, size});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<LayoutRow>& info) {
                             // Each name must be unique within the suite; screen name and size
                             // together make it so.
                             return std::string(info.param.screen.name) +
                                    std::to_string(info.param.size.width) + "x" +
                                    std::to_string(info.param.size.height);
                         });

using CreditsLayout = gametest::MenuScreens;

// The seven lines in the small font, 25 apart in each group and 60 from a group's last line to the
// next heading; they credit the team, its generated artwork and the font with its licence.
TEST_F(CreditsLayout, SevenLinesInTheSmallFontUnderTheirHeadings) {
    StartToTitle("[video]\nresolution=1024x768\n");
    Open("CREDITS", creditsStateKey);
    platform::Draw2DRecorder recorder;
    RunFrames(1);
    std::vector<int> tops;
    std::string lines;
    // At this width 15 pixels is the size of fnt_12, so the filter keeps the credit lines and
    // drops the headings and BACK.
    for (const platform::DrawRecord& record : recorder.Records())
        if (record.op == platform::DrawOp::Text && record.state.font &&
            record.state.font->PixelSize() == 15) {
            tops.push_back(static_cast<int>(record.y));
            lines += record.text + "\n";
            EXPECT_EQ(record.x, 512 - GameFont("fnt_12")->GetTextWidth(record.text) / 2) << record.text;
            EXPECT_LE(GameFont("fnt_12")->GetTextWidth(record.text), 800) << record.text;
        }
    // Design tops 150, 235, 320, 345, 370, 395 and 420 times 1.28, cut to whole pixels: 235 gives
    // 300.8, so 300. The comparison also fixes the number of lines and their drawing order.
    EXPECT_EQ(tops, (std::vector<int>{192, 300, 409, 441, 473, 505, 537}));
    for (const char* credited : {"Pugnaro team", "generated", "DejaVu Sans Bold", "Bitstream Vera licence",
                                 "fonts/gaming_korvix.LICENSE.txt"})
        EXPECT_NE(lines.find(credited), std::string::npos) << credited << " in\n" << lines;
}

using TitleLayout = gametest::MenuScreens;

// The boxes of the entries at 1024x768, in screen pixels.
TEST_F(TitleLayout, EntriesAt1024x768BeginAtTheScaledTopsAndAre70High) {
    StartToTitle("[video]\nresolution=1024x768\n");
    // The title table's tops 125, 195, 265, 335 and 500 scaled by 1.28 and cut, as 335 gives
    // 428.8, so 428. Written as plain numbers, they check the result without relying on SY.
    const std::pair<const char*, int> tops[] = {
        {"1 PLAYER", 160}, {"2 PLAYERS", 249}, {"OPTIONS", 339}, {"CREDITS", 428}, {"QUIT GAME", 640}};
    for (const auto& [text, top] : tops) {
        std::shared_ptr<vv_TLabel> label = FindLabel(text);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->y, top) << text;
        // The design height 55 times 1.28 is 70.4, cut to 70.
        EXPECT_EQ(label->h, 70) << text;
    }
}

}  // namespace
