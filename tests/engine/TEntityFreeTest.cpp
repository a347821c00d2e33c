// Freeing subtrees and clearing the world with cameras and lights in them: no freed entity stays in any
// engine list.
#include <list>

#include "engine/TCollisionPair.h"
#include "engine/TPick.h"
#include "engine/TPivot.h"
#include "tests/engine/RenderFixture.h"

using FreeFromEveryList = EngineWindow;

TEST_F(FreeFromEveryList, FreeingASubtreeTakesItsCamerasAndLightsOutOfTheirLists) {
    TCamera* keptCamera = CreateCamera(nullptr);
    TLight* keptLight = CreateLight(TLight::typeDirectional, nullptr);
    TPivot* top = CreatePivot(nullptr);
    TCamera* camera = CreateCamera(top);
    TLight* light = CreateLight(TLight::typePoint, camera);
    // The light hangs below the camera and the mesh below the light, so freeing top has to reach
    // three levels down.
    TMesh* mesh = CreateMesh(light);
    mesh->collision_type = 4;
    mesh->pick_mode = TPick::modePolygon;
    // The collision type and pick mode above are plain field writes; this call enters the mesh in
    // the lists that go with them, and without it the two empty checks at the end would prove
    // nothing.
    mesh->JoinSettingLists();
    ASSERT_EQ(TCamera::cam_list.size(), 2u);
    ASSERT_EQ(TLight::light_list.size(), 2u);
    FreeEntity(top);
    EXPECT_EQ(TEntity::entity_list, (std::list<TEntity*>{keptCamera, keptLight}));
    EXPECT_EQ(TCamera::cam_list, std::list<TCamera*>{keptCamera});
    EXPECT_EQ(TLight::light_list, std::list<TLight*>{keptLight});
    EXPECT_TRUE(TCollisionPair::ent_lists[4].empty());
    EXPECT_TRUE(TPick::ent_list.empty());
    // The light count is kept apart from the list, so it has to drop from 2 to 1 as well.
    EXPECT_EQ(TLight::no_lights, 1);
}

TEST_F(FreeFromEveryList, ClearWorldFreesCamerasLightsAndChildren) {
    TPivot* root = CreatePivot(nullptr);
    CreateLight(TLight::typeDirectional, CreateCamera(root));
    CreateCamera(nullptr);
    // Of the six entities three have no parent, and the others hang below a pivot, a camera or a
    // light.
    CreatePivot(CreateLight(TLight::typeSpot, nullptr));
    ClearWorld(1, 0, 0);
    EXPECT_TRUE(TEntity::entity_list.empty());
    EXPECT_TRUE(TCamera::cam_list.empty());
    EXPECT_TRUE(TLight::light_list.empty());
    EXPECT_EQ(TLight::no_lights, 0);
}
