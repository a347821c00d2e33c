// A list box drawn for real under Xvfb, short and long, clipped and not, scrolled to the top, the middle
// and the end: the pixels of the box and the rows the pointer picks, as the box has always given them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TListbox.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/TempAppFolder.h"

namespace {

using testsupport::Rgba;

enum class Scroll { Top, Middle, End };

struct PixelCase {
    const char* name;
    int clipped;  // vv_TGadget::setClientView
    int rows;
    Scroll scroll;
    std::uint64_t hash;  // of the box's pixels, left of its bar
    int selected;        // the row a press at (100, 90) selects: none where that is between two rows
    int hovered;         // the row under (100, 130) afterwards
    int overTopBorder;   // the row under (100, 52), on the top border, and (100, 148) on the bottom one
    int overBottomBorder;
};

constexpr int boxX = 40, boxY = 50, boxW = 200, boxH = 100;

std::uint64_t Fnv1a(const std::vector<Rgba>& pixels) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const Rgba& p : pixels) {
        for (std::uint8_t byte : {p.r, p.g, p.b}) {
            hash ^= byte;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

class ListBoxPixels : public guitest::GuiRenderTest, public testing::WithParamInterface<PixelCase> {
  protected:
    testsupport::TempAppFolder folder;

    void SetUp() override {
        GuiRenderTest::SetUp();
        guitest::WriteWidgetTheme();
        vv_TVelvarn::Init("theme");
        // The border is the skin helpers' drawing: the rows over a cleared screen are this test's subject.
        vv_TListbox::imageFrame.reset();
    }

    static void Frame() {
        vv_TVelvarn::Render();
        vv_TVelvarn::Update();
    }

    static int IndexOf(const vv_TListbox& box, const vv_TListbox::ItemPtr& item) {
        for (std::size_t i = 0; i < box.collection.size(); ++i)
            if (box.collection[i] == item) return int(i);
        return -1;
    }

    // Rows of 12 pixels, every seventh 15 high, every thirteenth with an icon 20 high and 3 of spacing.
    static std::shared_ptr<vv_TListbox> Box(int rows) {
        auto rows12 = guitest::FontOfHeight(12), rows15 = guitest::FontOfHeight(15);
        guitest::WriteGridPng("icons/i.png", 1, 1, 10, 20);
        auto icon = vv_TGraphicsLoader::LoadAnimImage("icons/i.png", 1, 1);
        auto box = vv_CreateListbox(boxX, boxY, boxW, boxH, nullptr);
        box->SetFont(rows12, 12, 4);
        box->ItemVerticalSpacing = 3;
        for (int i = 0; i < rows; ++i) {
            auto item = box->addItem("row " + std::to_string(i), nullptr);
            item->SetFont(i % 7 == 3 ? rows15 : rows12);
            if (i % 13 == 5) item->SetIcon(icon, 0);
        }
        return box;
    }
};

TEST_P(ListBoxPixels, AreWhatTheBoxHasAlwaysDrawn) {
    const PixelCase& c = GetParam();
    ASSERT_TRUE(guitest::FontOfHeight(12) && guitest::FontOfHeight(15));
    vv_TGadget::setClientView = c.clipped;
    auto box = Box(c.rows);
    platform::InjectMouseMove(400, 400);
    Frame();
    Frame();
    // The bar works its value out from the thumb: the thumb is put at the start, half way or the end.
    vv_TVScrollbar& bar = *box->vScrollbar;
    const float travel = float(bar.scrollW) - bar.scrollbarW;
    bar.scrollbarX = c.scroll == Scroll::Top ? 0.0f : c.scroll == Scroll::Middle ? float(int(travel / 2)) : travel;

    platform::InjectMouseMove(100, 90);
    Frame();
    platform::InjectMouseButton(1, true);
    Frame();
    platform::InjectMouseButton(1, false);
    Frame();
    platform::InjectMouseMove(100, 130);
    Frame();
    platform::Cls();
    Frame();
    const std::uint64_t hash = Fnv1a(ReadRect(boxX, boxY, boxW - 16, boxH));
    EXPECT_EQ(hash, c.hash) << std::hex << "0x" << hash;
    EXPECT_EQ(IndexOf(*box, box->activeItem), c.selected);
    EXPECT_EQ(IndexOf(*box, box->overItem), c.hovered);

    // Rows scrolled out of the inner area still take the pointer through the border.
    platform::InjectMouseMove(100, boxY + 2);
    Frame();
    EXPECT_EQ(IndexOf(*box, box->overItem), c.overTopBorder);
    platform::InjectMouseMove(100, boxY + boxH - 2);
    Frame();
    EXPECT_EQ(IndexOf(*box, box->overItem), c.overBottomBorder);
}

// Hashes and rows as the box drew and picked them before it learnt to skip rows that show nothing.
INSTANTIATE_TEST_SUITE_P(ShortAndLong, ListBoxPixels,
                         testing::Values(PixelCase{"ClippedTenAtTop", 1, 10, Scroll::Top, 0x713fc2422be7086c, -1, 5, 5, 6},
                                         PixelCase{"ClippedTenInTheMiddle", 1, 10, Scroll::Middle, 0xf79bc8b1687f1e2c, 4, 6, 1, 8},
                                         PixelCase{"ClippedTenAtTheEnd", 1, 10, Scroll::End, 0x742e5ca938abdedc, 5, 8, 3, 3},
                                         PixelCase{"ClippedTenThousandAtTop", 1, 10000, Scroll::Top, 0x713fc2422be7086c, -1, 5, 5, 6},
                                         PixelCase{"ClippedTenThousandInTheMiddle", 1, 10000, Scroll::Middle, 0xa9b74501a99bc992, 4998, 5001, 4996, 5003},
                                         PixelCase{"ClippedTenThousandAtTheEnd", 1, 10000, Scroll::End, 0xd293a8a91f34aea8, 9995, 9998, 9992, 9992},
                                         PixelCase{"UnclippedTenAtTop", 0, 10, Scroll::Top, 0x713fc2422be7086c, -1, 5, 5, 6},
                                         PixelCase{"UnclippedTenInTheMiddle", 0, 10, Scroll::Middle, 0xf79bc8b1687f1e2c, 4, 6, 1, 8},
                                         PixelCase{"UnclippedTenAtTheEnd", 0, 10, Scroll::End, 0x742e5ca938abdedc, 5, 8, 3, 3},
                                         PixelCase{"UnclippedTenThousandAtTop", 0, 10000, Scroll::Top, 0x713fc2422be7086c, -1, 5, 5, 6},
                                         PixelCase{"UnclippedTenThousandInTheMiddle", 0, 10000, Scroll::Middle, 0xa9b74501a99bc992, 4998, 5001, 4996, 5003},
                                         PixelCase{"UnclippedTenThousandAtTheEnd", 0, 10000, Scroll::End, 0xd293a8a91f34aea8, 9995, 9998, 9992, 9992}),
                         [](const testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.name); });

}  // namespace
