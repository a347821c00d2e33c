// SendToBottom after long runs of creations, raises and frees: the z values and the list order are those
// of raising every sibling one after the other, each raise over the whole list, then sorting.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "gui/vv_TGadget.h"
#include "tests/gui/GuiTest.h"

namespace {

// The list order and the z of every listed gadget and of every descendant.
struct Stacking {
    std::vector<vv_GadgetPtr> order;
    std::map<vv_TGadget*, int> z;

    friend bool operator==(const Stacking&, const Stacking&) = default;
};

void TakeZ(Stacking& s, vv_TGadget* g) {
    s.z[g] = g->z;
    for (const auto& child : g->childList) TakeZ(s, child.get());
}

Stacking Take() {
    Stacking s{vv_TGadget::list, {}};
    for (const auto& g : vv_TGadget::list) TakeZ(s, g.get());
    return s;
}

void Restore(const Stacking& s) {
    vv_TGadget::list = s.order;
    for (const auto& [g, z] : s.z) g->z = z;
}

// The plain meaning: every other sibling raised in turn, then the list sorted by z, stable.
void RaiseEverySibling(vv_TGadget* g) {
    std::vector<vv_GadgetPtr> siblings;
    if (vv_TGadget* p = g->Parent()) {
        siblings = p->childList;
    } else {
        for (const auto& other : vv_TGadget::list)
            if (!other->Parent()) siblings.push_back(other);
    }
    for (const auto& sibling : siblings)
        if (sibling.get() != g) sibling->BringToTop();
    std::stable_sort(vv_TGadget::list.begin(), vv_TGadget::list.end(),
                     [](const vv_GadgetPtr& a, const vv_GadgetPtr& b) { return a->z < b->z; });
}

struct StackingRun {
    const char* name;
    int steps;
    bool alwaysOnTop;  // one gadget kept raised above the others
};

class GadgetStacking : public guitest::GuiTest, public testing::WithParamInterface<StackingRun> {
  protected:
    std::mt19937 random{20261227};

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // A gadget made the way every widget's Create makes one; a window is not sent to the bottom.
    vv_GadgetPtr Widget(vv_TGadget* parent, bool onBottom, bool window) {
        auto g = vv_NewGadget<vv_TGadget>();
        if (onBottom) g->alwaysOnBottom = 1;
        vv_TGadget::SetupBasic(g.get(), "w", Pick(300), Pick(300), 40, 30, {255, 0, 0, 1}, parent, 0, 0, 40, 30, 0);
        vv_TGadget::AddToList(g);
        if (!window) g->SendToBottom();
        vv_TVelvarn::UpdateAllLocalRects();
        return g;
    }

    // SendToBottom on g gives what raising every sibling gives, from the same start.
    void ExpectPlainSendToBottom(vv_TGadget* g, int step) {
        const Stacking before = Take();
        RaiseEverySibling(g);
        const Stacking expected = Take();
        Restore(before);
        g->SendToBottom();
        ASSERT_TRUE(Take() == expected) << "step " << step;
    }
};

TEST_P(GadgetStacking, SendToBottomGivesTheZAndOrderOfRaisingEverySibling) {
    const StackingRun& run = GetParam();
    for (int i = 0; i < 6; ++i) Widget(nullptr, i % 3 == 0, false);
    if (run.alwaysOnTop) Widget(nullptr, false, false)->alwaysOnTop = 1;
    for (int step = 0; step < run.steps; ++step) {
        const auto& list = vv_TGadget::list;
        vv_TGadget* any = list[std::size_t(Pick(int(list.size())))].get();
        switch (Pick(8)) {
            case 0:  // a top-level button or label
                Widget(nullptr, Pick(3) == 0, false);
                break;
            case 1:  // a top-level window
                Widget(nullptr, false, true);
                break;
            case 2:  // a child of any gadget, a label now and then
                Widget(any, Pick(2) == 0, false);
                break;
            case 3:
                any->BringToTop();
                break;
            case 4:
                if (list.size() > 4) any->Free();
                break;
            case 5:  // the manager's frame with the left button held
                vv_TGadget::SortList();
                break;
            default:
                ExpectPlainSendToBottom(any, step);
                break;
        }
        if (HasFatalFailure()) return;
    }
    // Every top-level gadget in turn, on the state the run left.
    const auto listed = vv_TGadget::list;
    for (const auto& g : listed) {
        if (g->Parent()) continue;
        ExpectPlainSendToBottom(g.get(), run.steps);
        if (HasFatalFailure()) return;
    }
}

// A child parented before it is listed (as in the middle of a Create) is raised with its tree but, out of
// the list, lowered by nobody.
TEST_F(GadgetStacking, AChildOutsideTheListKeepsTheValueItsTreeWasRaisedTo) {
    auto window = Widget(nullptr, false, true);
    Widget(window.get(), false, false);
    auto pending = vv_NewGadget<vv_TGadget>();
    vv_TGadget::SetupBasic(pending.get(), "w", 5, 5, 10, 10, {255, 0, 0, 1}, window.get(), 0, 0, 10, 10, 0);
    auto other = Widget(nullptr, false, false);
    auto newest = Widget(nullptr, true, false);
    other->BringToTop();
    vv_TGadget::SortList();
    ExpectPlainSendToBottom(newest.get(), 0);
    // The window was raised before the other gadget, which lowered the window's listed tree only.
    EXPECT_EQ(pending->z, int(vv_TGadget::list.size()));
    EXPECT_EQ(window->z, int(vv_TGadget::list.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, GadgetStacking,
                         testing::Values(StackingRun{"PlainGadgets", 400, false},
                                         StackingRun{"WithOneAlwaysOnTop", 200, true}),
                         [](const testing::TestParamInfo<StackingRun>& info) { return std::string(info.param.name); });

}  // namespace
