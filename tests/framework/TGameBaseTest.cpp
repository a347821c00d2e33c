/*
 * Checks the named flags and resources that TGameBase keeps, and the type name it reports. A spy
 * subclass logs the virtual calls and forwards them, showing that adding, replacing and clearing
 * entries are built from the overridable removal and lookup methods. Resources are shared
 * pointers, so taking one out of the registry is distinct from freeing what it wraps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/TGame.h"
#include "framework/TGameResource.h"
#include "framework/TGameState.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using GameBaseTest = FrameworkTest;

TEST_F(GameBaseTest, FlagsReadBackAndMissingOnesReadZero) {
    TGameBase base;
    EXPECT_EQ(base.GetFlag("x"), 0);
    // Each pass overwrites the value before it. A stored 0 reads the same as a missing flag, so
    // GetFlag alone can't tell the two apart.
    for (int value : {5, -7, 0, 2147483647}) {
        base.SetFlag("x", value);
        EXPECT_EQ(base.GetFlag("x"), value);
    }
    base.RemoveFlag("x");
    EXPECT_EQ(base.GetFlag("x"), 0);
    base.SetFlag("a", 1);
    base.SetFlag("b", 2);
    base.ClearFlags();
    EXPECT_TRUE(base.GameFlags.empty());
}

// Records which slots the base's own operations go through.
class SlotSpy : public TGameBase {
  public:
    // Nested calls appear in the order they start, because each override logs before it forwards
    // to the base.
    std::vector<std::string> calls;
    int RemoveFlag(const std::string& name) override {
        calls.push_back("RemoveFlag " + name);
        return TGameBase::RemoveFlag(name);
    }
    int RemoveGameResource(const std::string& name) override {
        calls.push_back("RemoveGameResource " + name);
        return TGameBase::RemoveGameResource(name);
    }
    std::shared_ptr<TGameResource> GetGameResource(const std::string& name) override {
        calls.push_back("GetGameResource " + name);
        return TGameBase::GetGameResource(name);
    }
};

TEST_F(GameBaseTest, OperationsGoThroughOverriddenSlots) {
    SlotSpy spy;
    spy.SetFlag("f", 3);
    auto first = std::make_shared<TGameResource>();
    auto second = std::make_shared<TGameResource>();
    first->res = std::make_shared<int>(1);
    EXPECT_EQ(spy.AddGameResource("r", first), first);
    EXPECT_EQ(spy.AddGameResource("r", second), second);
    EXPECT_EQ(spy.IsGameResource("r"), 1);
    EXPECT_EQ(spy.IsGameResource("none"), 0);
    // SetFlag removes the old flag first. AddGameResource removes first as well, and that removal
    // looks the name up, hence two entries per add. IsGameResource is a lookup alone. This
    // comparison has to come before the GetGameResource call below, which would add another entry.
    EXPECT_EQ(spy.calls, (std::vector<std::string>{
                             "RemoveFlag f",
                             "RemoveGameResource r", "GetGameResource r",  // nothing there yet
                             "RemoveGameResource r", "GetGameResource r",  // replaces the first
                             "GetGameResource r", "GetGameResource none"}));
    // The replaced resource is not freed: whoever holds it can still use it.
    EXPECT_EQ(spy.GetGameResource("r"), second);
    EXPECT_TRUE(first->res.has_value());
}

TEST_F(GameBaseTest, ClearResourcesVisitsNamesInOrderThroughTheSlot) {
    SlotSpy spy;
    // Added out of order, so the alphabetical visits expected below can't come from insertion
    // order.
    for (const char* name : {"c", "a", "b"}) spy.AddGameResource(name, std::make_shared<TGameResource>());
    // The three adds have logged their own removals and lookups; dropping them leaves just what
    // ClearResources does.
    spy.calls.clear();
    spy.ClearResources();
    EXPECT_TRUE(spy.GameResources.empty());
    EXPECT_EQ(spy.calls, (std::vector<std::string>{"RemoveGameResource a", "GetGameResource a",
                                                   "RemoveGameResource b", "GetGameResource b",
                                                   "RemoveGameResource c", "GetGameResource c"}));
}

TEST_F(GameBaseTest, GetTypeNamesTheMostDerivedRegisteredClass) {
    EXPECT_EQ(TGameBase().GetType(), "TGameBase");
    EXPECT_EQ(TGameState().GetType(), "TGameState");
    EXPECT_EQ(TGameResource().GetType(), "TGameResource");
    EXPECT_EQ(TGame::New()->GetType(), "TGame");
}

#ifdef NDEBUG
TEST_F(GameBaseTest, UnregisteredClassHasNoName) { EXPECT_EQ(SlotSpy().GetType(), ""); }
#else
// The death test needs a build without NDEBUG; with it defined, the same call returns an empty
// name, as the other branch expects.
TEST_F(GameBaseTest, UnregisteredClassIsABug) { EXPECT_DEATH(SlotSpy().GetType(), "not registered"); }
#endif

TEST_F(GameBaseTest, ResourceFreeDropsTheWrappedObjectOnly) {
    TGameBase owner;
    auto resource = owner.AddGameResource("r", std::make_shared<TGameResource>());
    EXPECT_EQ(resource->res_type, "Unknown");
    resource->res = std::make_shared<int>(1);
    // Free empties the resource's content but does not unregister it, so the owner still returns
    // the same object under "r".
    EXPECT_EQ(resource->Free(), 0);
    EXPECT_FALSE(resource->res.has_value());
    EXPECT_EQ(owner.GetGameResource("r"), resource);
}

}  // namespace
