#pragma once

#include <cstddef>
#include <ostream>

#include "engine/TCamera.h"
#include "engine/TEntity.h"
#include "engine/TTexture.h"
#include "gui/vv_TGadget.h"

namespace gametest {

// The sizes of the engine's and the toolkit's lists, to compare one moment of a run with another.
struct ListSizes {
    std::size_t entities = 0, cameras = 0, textures = 0, gadgets = 0;

    static ListSizes Now() {
        return {TEntity::entity_list.size(), TCamera::cam_list.size(), TTexture::tex_list.size(),
                vv_TGadget::list.size()};
    }
    friend bool operator==(const ListSizes&, const ListSizes&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const ListSizes& sizes) {
    return out << sizes.entities << " entities, " << sizes.cameras << " cameras, " << sizes.textures
               << " textures, " << sizes.gadgets << " gadgets";
}

}  // namespace gametest
