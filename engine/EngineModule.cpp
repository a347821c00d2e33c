#include "engine/EngineModule.h"

#include <algorithm>

#include "engine/TBrush.h"
#include "engine/TCamera.h"
#include "engine/TColTree.h"
#include "engine/TCollisionImpact.h"
#include "engine/TCollisionPair.h"
#include "engine/TEntity.h"
#include "engine/TFlarn2D.h"
#include "engine/TGlobal.h"
#include "engine/THardwareInfo.h"
#include "engine/TLight.h"
#include "engine/TMD2Ani.h"
#include "engine/TMatrix.h"
#include "engine/TMesh.h"
#include "engine/TPick.h"
#include "engine/TPivot.h"
#include "engine/TQuaternion.h"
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
    RegisterClass<TGlobal>("TGlobal");
    RegisterClass<TEntity>("TEntity");
    RegisterClass<TCamera>("TCamera").Base<TEntity>();
    RegisterClass<TLight>("TLight").Base<TEntity>();
    RegisterClass<TPivot>("TPivot").Base<TEntity>();
    RegisterClass<TMesh>("TMesh").Base<TEntity>();
    RegisterClass<TSprite>("TSprite").Base<TMesh>();
    RegisterClass<TSurface>("TSurface");
    RegisterClass<TTexture>("TTexture");
    RegisterClass<TTextureFilter>("TTextureFilter");
    RegisterClass<TBrush>("TBrush");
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

}  // namespace

int InitEngineModule() {
    static bool done = false;
    if (done) return 0;
    done = true;
    // The engine-wide lists are made empty with the program; the jitter table starts all zeros.
    std::fill(&TGlobal::j[0][0], &TGlobal::j[0][0] + 16 * 2, 0.0f);
    RegisterEngineClasses();
    return 0;
}
