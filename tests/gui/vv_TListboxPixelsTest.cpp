// A list box drawn for real under Xvfb, short and long, clipped and not, scrolled to the top, the middle
// and the end: the pixels of the box and the rows the pointer picks, as the box has always given them.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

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
    int overTopBorder;   // the row under (100, 52), on the top border
    int overBottomBorder;  // the row under (100, 148), on the bottom border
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

// One frame of a box as the tests below look at it: its pixels and what the rows took.
struct Seen {
    std::uint64_t hash = 0;
    int selected = -1, hovered = -1, clicked = 0;

    friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& s, std::ostream* out) {
    *out << "hash " << std::hex << s.hash << std::dec << " selected " << s.selected << " hovered " << s.hovered
         << " clicked " << s.clicked;
}

// The fixture theme without the border, and a box of mixed rows.
class ListBoxScreen : public guitest::GuiRenderTest {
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
    static std::shared_ptr<vv_TListbox> Box(int rows, const std::string& text = "row ") {
        auto rows12 = guitest::FontOfHeight(12), rows15 = guitest::FontOfHeight(15);
        guitest::WriteGridPng("icons/i.png", 1, 1, 10, 20);
        auto icon = vv_TGraphicsLoader::LoadAnimImage("icons/i.png", 1, 1);
        auto box = vv_CreateListbox(boxX, boxY, boxW, boxH, nullptr);
        box->SetFont(rows12, 12, 4);
        box->ItemVerticalSpacing = 3;
        for (int i = 0; i < rows; ++i) {
            auto item = box->addItem(text + std::to_string(i), nullptr);
            item->SetFont(i % 7 == 3 ? rows15 : rows12);
            if (i % 13 == 5) item->SetIcon(icon, 0);
        }
        return box;
    }

    // Ten rows, which scroll a pixel for each pixel of thumb, of glyphs from the top of the line to its
    // bottom, clipped or not, measured in two frames with the pointer at (px, py).
    static std::shared_ptr<vv_TListbox> TenTallRows(int clipped, int px, int py) {
        vv_TGadget::setClientView = clipped;
        auto box = Box(10, "Ygjpq| ");
        platform::InjectMouseMove(px, py);
        for (int i = 0; i < 2; ++i) Frame();
        return box;
    }

    static Seen Look(const vv_TListbox& box) {
        return {Fnv1a(ReadRect(boxX, boxY, boxW - 16, boxH)), IndexOf(box, box.activeItem), IndexOf(box, box.overItem),
                box.itemClicked};
    }
};

class ListBoxPixels : public ListBoxScreen, public testing::WithParamInterface<PixelCase> {};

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

// The pointer walks down over the box and past it, on the rows' left edge and inside them, pressing now and
// then, while the box scrolls by a pixel a frame; frame by frame the clipped box, which leaves rows that show
// nothing undrawn, shows and picks what the unclipped one, which draws every row, does.
TEST_F(ListBoxScreen, ClippedAndUnclippedShowAndPickAlikeFrameByFrame) {
    ASSERT_TRUE(guitest::FontOfHeight(12) && guitest::FontOfHeight(15));
    std::vector<Seen> walks[2];
    for (int clipped : {1, 0}) {
        auto box = TenTallRows(clipped, 400, 400);
        vv_TVScrollbar& bar = *box->vScrollbar;
        for (int step = 0; step < 45; ++step) {
            // A pixel further each frame, so that every row edge passes the inner area's edges.
            bar.scrollbarX = float(step);
            const int px = step % 3 == 0 ? boxX + vv_TListbox::frame_W : boxX + 30 + step;
            platform::InjectMouseMove(px, boxY - 6 + 3 * step);
            if (step % 4 == 1) platform::InjectMouseButton(1, true);
            platform::Cls();
            Frame();
            if (step % 4 == 1) platform::InjectMouseButton(1, false);
            walks[clipped].push_back(Look(*box));
        }
        box->Free();
    }
    ASSERT_EQ(walks[1].size(), walks[0].size());
    for (std::size_t i = 0; i < walks[0].size(); ++i) EXPECT_EQ(walks[1][i], walks[0][i]) << "step " << i;
    // The walk did hover and select rows.
    EXPECT_GT(walks[0].back().selected, 0);
}

// A change to the entries between two frames, made through the box, an entry or the box's list itself.
struct EntryChange {
    const char* name;
    void (*apply)(vv_TListbox& box);
};

class ListBoxChanges : public ListBoxScreen, public testing::WithParamInterface<EntryChange> {};

// The clipped box keeps its rows' heights between frames: after each change it shows, scrolls and picks what
// the unclipped box, which measures every row in every frame, does.
TEST_P(ListBoxChanges, AreMeasuredAgainByTheNextFrame) {
    ASSERT_TRUE(guitest::FontOfHeight(12) && guitest::FontOfHeight(15));
    Seen seen[2];
    int scrollRange[2] = {};
    for (int clipped : {1, 0}) {
        auto box = TenTallRows(clipped, 100, 120);
        GetParam().apply(*box);
        platform::Cls();
        Frame();
        seen[clipped] = Look(*box);
        scrollRange[clipped] = box->pixh;
        box->Free();
    }
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(scrollRange[1], scrollRange[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ListBoxChanges,
    testing::Values(
        EntryChange{"FontOfAnEntry", [](vv_TListbox& box) { box.SetIndexFont(0, guitest::FontOfHeight(15)); }},
        EntryChange{"IconOfAnEntry",
                    [](vv_TListbox& box) {
                        box.SetIndexIcon(1, vv_TGraphicsLoader::LoadAnimImage("icons/i.png", 1, 1), 0);
                    }},
        EntryChange{"Spacing", [](vv_TListbox& box) { box.ItemVerticalSpacing = 9; }},
        EntryChange{"EntriesSwappedInTheList", [](vv_TListbox& box) { std::swap(box.GetItems()[3], box.GetItems()[4]); }},
        EntryChange{"EntryReplacedInTheList",
                    [](vv_TListbox& box) { box.GetItems()[3] = vv_TGadgetItem::Create("new", nullptr); }},
        EntryChange{"EntryRemoved", [](vv_TListbox& box) { box.RemoveItemIndex(0); }},
        EntryChange{"EntryAdded", [](vv_TListbox& box) { box.addItem("new", nullptr)->SetFont(guitest::FontOfHeight(15)); }},
        EntryChange{"EntriesCleared", [](vv_TListbox& box) { box.ClearItems(); }}),
    [](const testing::TestParamInfo<EntryChange>& info) { return std::string(info.param.name); });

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
