/*
 * Makes the engine's classes known by name once in a process, and puts the engine-wide statics
 * back to their start values on request. A flag lets only the first InitEngineModule call
 * register; ResetEngineModule leaves that flag set. A reset first clears the world while the lists
 * can still lead to the entities, then empties the pick, debug, collision and filter state, and
 * last writes the plain start values.
 */
#include "engine/EngineModule.h"

#include <algorithm>
#include <cassert>

#include "engine/TAnimation.h"
#include "engine/TAnimationKeys.h"
#include "engine/TBone.h"
#include "engine/TBrush.h"
#include "engine/TCamera.h"
#include "engine/TColTree.h"
#include "engine/TCollisionImpact.h"
#include "engine/TCollisionPair.h"
#include "engine/TDebug.h"
#include "engine/TEntity.h"
#include "engine/TFlarn2D.h"
#include "engine/TGlobal.h"
#include "engine/THardwareInfo.h"
#include "engine/TLight.h"
#include "engine/TMD2Ani.h"
#include "engine/TMatrix.h"
#include "engine/TMesh.h"
#include "engine/TModel.h"
#include "engine/TPick.h"
#include "engine/TPivot.h"
#include "engine/TQuaternion.h"
#include "engine/TRenderStateGL.h"
#include "engine/TSprite.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"
#include "engine/TTextureFilter.h"
#include "engine/TUtility.h"
#include "engine/TVector.h"
#include "platform/TypeRegistry.h"

namespace {

// The engine's classes, made known by name in the engine's order.
void RegisterEngineClasses() {
    using platform::RegisterClass;
    // A base stands above the classes that name it: TEntity before TCamera, TMesh before TSprite.
    // Keep that order when adding a class.
    RegisterClass<TGlobal>("TGlobal");
    RegisterClass<TEntity>("TEntity");
    RegisterClass<TCamera>("TCamera").Base<TEntity>();
    RegisterClass<TLight>("TLight").Base<TEntity>();
    RegisterClass<TPivot>("TPivot").Base<TEntity>();
    RegisterClass<TMesh>("TMesh").Base<TEntity>();
    RegisterClass<TSprite>("TSprite").Base<TMesh>();
    RegisterClass<TBone>("TBone").Base<TEntity>();
    RegisterClass<TSurface>("TSurface");
    RegisterClass<TTexture>("TTexture");
    RegisterClass<TTextureFilter>("TTextureFilter");
    RegisterClass<TBrush>("TBrush");
    RegisterClass<TAnimation>("TAnimation");
    RegisterClass<TAnimationKeys>("TAnimationKeys");
    RegisterClass<TModel>("TModel");
    RegisterClass<TMD2Ani>("TMD2Ani");
    RegisterClass<TColTree>("TColTree");
    RegisterClass<TPick>("TPick");
    RegisterClass<TCollisionPair>("TCollisionPair");
    RegisterClass<TCollisionImpact>("TCollisionImpact");
    RegisterClass<TVector>("TVector");
    RegisterClass<TMatrix>("TMatrix");
    RegisterClass<TQuaternion>("TQuaternion");
    RegisterClass<THardwareInfo>("THardwareInfo");
    RegisterClass<TFlarn2D>("TFlarn2D");
    RegisterClass<TUtility>("TUtility");
}

// The start-up flag: the class registry outlives a reset, so registering runs once a process.
bool engineStarted = false;

// Not everything starts at zero: the ambient light is 0.5 per channel. pass_meshes_of returns to
// passMeshesNone together with the emptied pass_meshes, so that the mark does not outlast the
// list.
void ResetGlobals() {
    TGlobal::width = TGlobal::height = TGlobal::mode = TGlobal::depth = TGlobal::rate = 0;
    TGlobal::ambient_red = TGlobal::ambient_green = TGlobal::ambient_blue = 0.5f;
    TGlobal::vbo_enabled = 0;
    TGlobal::aa = TGlobal::ACSIZE = TGlobal::jitter = 0;
    TGlobal::wireframe = 0;
    TGlobal::render_list.clear();
    TGlobal::render_keys.clear();
    TGlobal::render_sprites.clear();
    TGlobal::pass_meshes.clear();
    TGlobal::pass_meshes_of = TGlobal::passMeshesNone;
    TRenderStateGL::Reset();
    std::fill(&TGlobal::j[0][0], &TGlobal::j[0][0] + 16 * 2, 0.0f);
}

// Runs after ClearWorld, so the pointers here may name freed objects: they are set to null, not
// deleted. Start values other than zero are max_lights at 8, and info and show_ents at 1.
void ResetEntityStatics() {
    TEntity::tformed_x = TEntity::tformed_y = TEntity::tformed_z = 0;
    TEntity::free_depth = 0;
    TCamera::projected_x = TCamera::projected_y = TCamera::projected_z = 0;
    TLight::light_no = 0;
    TLight::no_lights = 0;
    TLight::max_lights = 8;
    TPick::picked_ent = nullptr;
    TPick::picked_surface = nullptr;
    TPick::picked_x = TPick::picked_y = TPick::picked_z = 0;
    TPick::picked_nx = TPick::picked_ny = TPick::picked_nz = 0;
    TPick::picked_time = 0;
    TPick::picked_triangle = 0;
    // The overlay meshes were entities: ClearWorld freed them.
    TDebug::cno = TDebug::surf_no = 0;
    TDebug::info = TDebug::show_ents = 1;
    TDebug::bounding_sphere = TDebug::debug_mesh = nullptr;
    TDebug::debug_surf = nullptr;
}

}  // namespace

int InitEngineModule() {
    // A repeated call returns the same 0 and leaves all state as it stands; it does not reset.
    if (engineStarted) return 0;
    engineStarted = true;
    // The engine-wide lists are made empty with the program; the jitter table starts all zeros.
    std::fill(&TGlobal::j[0][0], &TGlobal::j[0][0] + 16 * 2, 0.0f);
    RegisterEngineClasses();
    return 0;
}

void ResetEngineModule() {
    // A reset may be the first engine call of a process, so the classes are registered here if
    // they are not yet.
    InitEngineModule();
    // free_depth counts frees under way, so it is zeroed before ClearWorld starts freeing as well
    // as afterwards.
    TEntity::free_depth = 0;
    TGlobal::ClearWorld(1, 1, 1);
    // Every entity is gone now; the lists that held them are empty already.
    assert(TEntity::entity_list.empty() && TCamera::cam_list.empty() && TLight::light_list.empty());
    TPick::Reset();
    TDebug::Reset();
    for (auto& list : TCollisionPair::ent_lists) list.clear();
    TCollisionPair::list.clear();
    TTextureFilter::filter_list.clear();
    ResetGlobals();
    ResetEntityStatics();
    THardwareInfo::Take({});
}
