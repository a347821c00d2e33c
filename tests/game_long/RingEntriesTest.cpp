// A hundred matches entered and left: each exit takes down everything its entry built.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/TCamera.h"
#include "engine/TEntity.h"
#include "engine/TTexture.h"
#include "gui/vv_TGadget.h"
#include "platform/Sound.h"
#include "tests/game/RingHarness.h"

namespace {

using RingEntries = gametest::RingHarness<gametest::GameHarness>;
using gametest::RingBoxer;

// The sizes of the engine's and the toolkit's lists.
struct ListSizes {
    std::size_t entities = 0, cameras = 0, textures = 0, gadgets = 0;

    static ListSizes Now() {
        return {TEntity::entity_list.size(), TCamera::cam_list.size(), TTexture::tex_list.size(),
                vv_TGadget::list.size()};
    }
    friend bool operator==(const ListSizes&, const ListSizes&) = default;
};

std::ostream& operator<<(std::ostream& out, const ListSizes& sizes) {
    return out << sizes.entities << " entities, " << sizes.cameras << " cameras, " << sizes.textures
               << " textures, " << sizes.gadgets << " gadgets";
}

TEST_F(RingEntries, AHundredEntriesAndExitsLeaveTheListsAsAfterTheTenthAndReleaseTheOldChannels) {
    ListSizes inTenth, outTenth;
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
        if (entry == 10) {
            inTenth = inside;
            outTenth = outside;
        } else if (entry > 10) {
            ASSERT_EQ(inside, inTenth) << entry;
            ASSERT_EQ(outside, outTenth) << entry;
        }
        for (const auto& channel : channels) ASSERT_TRUE(channel.expired()) << entry;
    }
}

}  // namespace
