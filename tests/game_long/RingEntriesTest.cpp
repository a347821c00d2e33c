// A hundred matches entered and left: each exit takes down everything its entry built.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Sound.h"
#include "tests/game/EngineLists.h"
#include "tests/game/RingHarness.h"

namespace {

using RingEntries = gametest::RingHarness<gametest::GameHarness>;
using gametest::RingBoxer;

using gametest::ListSizes;

TEST_F(RingEntries, AHundredEntriesAndExitsLeaveTheListsAsAfterTheTenthAndReleaseTheOldChannels) {
    ListSizes inTenth, outTenth;
    // Grows over the whole test and is never cleared, so a channel from entry 1 is still checked
    // after exit 100.
    std::vector<std::weak_ptr<platform::Channel>> channels;
    for (int entry = 1; entry <= 100; ++entry) {
        EnterRing();
        RunFrames(2);
        const ListSizes inside = ListSizes::Now();
        for (const char* key : boxerKeys) {
            channels.push_back(RingBoxer(key)->hit_channel);
            channels.push_back(RingBoxer(key)->block_channel);
        }
        LeaveRing();
        const ListSizes outside = ListSizes::Now();
        ASSERT_EQ(TEntity::entity_list.size(), 0u) << entry;
        ASSERT_EQ(TTexture::tex_list.size(), 0u) << entry;
        // The tenth entry sets the measure, so whatever the first nine leave in the lists is not
        // held against them; entries 11 to 100 must match it exactly, inside the ring and out.
        if (entry == 10) {
            inTenth = inside;
            outTenth = outside;
        } else if (entry > 10) {
            ASSERT_EQ(inside, inTenth) << entry;
            ASSERT_EQ(outside, outTenth) << entry;
        }
        // Weak references let the channels go with their boxers; one strong reference left
        // anywhere after LeaveRing fails here.
        for (const auto& channel : channels) ASSERT_TRUE(channel.expired()) << entry;
    }
}

}  // namespace
