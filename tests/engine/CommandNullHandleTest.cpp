// Every command that takes an object, handed none where the object should be: nothing happens, the
// result is 0 or none, and one debug line names the command.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TCamera.h"
#include "engine/TGlobal.h"
#include "engine/TLight.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSprite.h"
#include "engine/TSurface.h"
#include "engine/commands/AnimationCommands.h"
#include "engine/commands/BrushCommands.h"
#include "engine/commands/CameraCommands.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/LightCommands.h"
#include "engine/commands/MeshCommands.h"
#include "engine/commands/PickCommands.h"
#include "engine/commands/SpriteCommands.h"
#include "engine/commands/SurfaceCommands.h"
#include "engine/commands/TextureCommands.h"
#include "platform/Log.h"

namespace {

// Pairs a command's name with a closure that calls it with a null where an object belongs. The
// closures are stored in a table when the program starts but run only inside a test body, after
// SetUp has begun capturing debug lines. Any pivot, mesh, brush or camera that a row needs as its
// other argument is therefore made during that test, not during static initialisation. The test
// then compares the closure's number with 0, and the captured line with the name.
struct NullCall {
    // Must equal the text the command puts before the colon in its debug line. It also becomes
    // part of the test's name, so it may hold only letters, digits and underscores. It need not be
    // unique: PointEntity has two rows.
    std::string name;
    // Integers, floats and sizes convert to double on their own. Pointers and shared pointers do
    // not, so rows returning those go through Some(), and rows returning text call size(). A
    // command returning void would not fit here.
    std::function<double()> run;  // the result as a number: an object gives 1, none 0; a text its length
};

// Named in the test's output; its bytes hold a function object and padding.
void PrintTo(const NullCall& call, std::ostream* out) { *out << call.name; }

// Takes any raw object pointer, since each converts to const void*. That lets one overload serve
// entities and surfaces alike.
double Some(const void* object) { return object ? 1 : 0; }
// A shared_ptr does not convert to const void*, so brushes and textures need overloads of their
// own. Its conversion to bool is explicit, but the condition of ?: permits it.
double Some(const std::shared_ptr<TBrush>& brush) { return brush ? 1 : 0; }
double Some(const std::shared_ptr<TTexture>& texture) { return texture ? 1 : 0; }

// Typed nulls mark which argument a row is testing. A bare nullptr elsewhere in the same call,
// such as the second argument of CopyEntity, is only an ordinary value. Being at namespace scope,
// these constants can be used by the closures without a capture.
TEntity* const noEntity = nullptr;
TMesh* const noMesh = nullptr;
TCamera* const noCamera = nullptr;
TLight* const noLight = nullptr;
TSurface* const noSurface = nullptr;
TSprite* const noSprite = nullptr;
// Brushes and textures are passed as shared pointers, so here "none" is an empty shared_ptr
// instead of a null raw pointer. Because it is const, no command, not even FreeBrush, can reset it
// for the rows that follow.
const std::shared_ptr<TBrush> noBrush;
const std::shared_ptr<TTexture> noTexture;

// A command with two objects that must both be present gets one row for each, with the other
// object live: PointEntity is run once without its first entity and once without its second. Where
// two arguments are empty together, as in EntityTexture and BrushTexture, still just one debug
// line is expected. Each row may make at most one entity, because the test allows the entity list
// to grow by one. The position of a row is part of its test name, so inserting a row renumbers
// those after it.
const std::vector<NullCall> calls = {
    // Entities.
    {"CopyEntity", [] { return Some(CopyEntity(noEntity, nullptr)); }},
    {"FreeEntity", [] { return FreeEntity(noEntity); }},
    {"PositionEntity", [] { return PositionEntity(noEntity, 1, 2, 3, 0); }},
    {"MoveEntity", [] { return MoveEntity(noEntity, 1, 2, 3); }},
    {"TranslateEntity", [] { return TranslateEntity(noEntity, 1, 2, 3, 1); }},
    {"ScaleEntity", [] { return ScaleEntity(noEntity, 1, 2, 3, 0); }},
    {"RotateEntity", [] { return RotateEntity(noEntity, 1, 2, 3, 0); }},
    {"TurnEntity", [] { return TurnEntity(noEntity, 1, 2, 3, 0); }},
    {"PointEntity", [] { return PointEntity(noEntity, TPivot::CreatePivot(nullptr), 0); }},
    {"PointEntity", [] { return PointEntity(TPivot::CreatePivot(nullptr), noEntity, 0); }},
    {"EntityX", [] { return EntityX(noEntity, 1); }},
    {"EntityY", [] { return EntityY(noEntity, 1); }},
    {"EntityZ", [] { return EntityZ(noEntity, 1); }},
    {"EntityPitch", [] { return EntityPitch(noEntity, 1); }},
    {"EntityYaw", [] { return EntityYaw(noEntity, 1); }},
    {"EntityRoll", [] { return EntityRoll(noEntity, 1); }},
    {"EntityScaleX", [] { return EntityScaleX(noEntity, 1); }},
    {"EntityScaleY", [] { return EntityScaleY(noEntity, 1); }},
    {"EntityScaleZ", [] { return EntityScaleZ(noEntity, 1); }},
    {"GetMatElement", [] { return GetMatElement(noEntity, 0, 0); }},
    {"EntityDistance", [] { return EntityDistance(noEntity, TPivot::CreatePivot(nullptr)); }},
    {"EntityDistance", [] { return EntityDistance(TPivot::CreatePivot(nullptr), noEntity); }},
    {"DeltaYaw", [] { return DeltaYaw(noEntity, TPivot::CreatePivot(nullptr)); }},
    {"DeltaYaw", [] { return DeltaYaw(TPivot::CreatePivot(nullptr), noEntity); }},
    {"DeltaPitch", [] { return DeltaPitch(noEntity, TPivot::CreatePivot(nullptr)); }},
    {"DeltaPitch", [] { return DeltaPitch(TPivot::CreatePivot(nullptr), noEntity); }},
    {"EntityParent", [] { return EntityParent(noEntity, nullptr, 0); }},
    {"GetParent", [] { return Some(GetParent(noEntity)); }},
    {"CountChildren", [] { return CountChildren(noEntity); }},
    {"GetChild", [] { return Some(GetChild(noEntity, 1)); }},
    {"FindChild", [] { return Some(FindChild(noEntity, "")); }},
    {"NameEntity", [] { return NameEntity(noEntity, "name"); }},
    {"EntityName", [] { return EntityName(noEntity).size(); }},
    {"EntityClass", [] { return EntityClass(noEntity).size(); }},
    {"HideEntity", [] { return HideEntity(noEntity); }},
    {"ShowEntity", [] { return ShowEntity(noEntity); }},
    {"EntityHidden", [] { return EntityHidden(noEntity); }},
    {"EntityOrder", [] { return EntityOrder(noEntity, 1); }},
    {"MeshCullRadius", [] { return MeshCullRadius(noEntity, 1); }},
    // Entity appearance.
    {"EntityColor", [] { return EntityColor(noEntity, 1, 2, 3); }},
    {"EntityAlpha", [] { return EntityAlpha(noEntity, 0.5f); }},
    {"EntityShininess", [] { return EntityShininess(noEntity, 0.5f); }},
    {"EntityTexture", [] { return EntityTexture(noEntity, noTexture, 0, 0); }},
    {"EntityBlend", [] { return EntityBlend(noEntity, 3); }},
    {"EntityFX", [] { return EntityFX(noEntity, 1); }},
    {"EntityAutoFade", [] { return EntityAutoFade(noEntity, 1, 2); }},
    {"PaintEntity", [] { return PaintEntity(noEntity, TBrush::CreateBrush(1, 2, 3)); }},
    {"PaintEntity", [] { return PaintEntity(TMesh::CreateMesh(nullptr), noBrush); }},
    {"GetEntityBrush", [] { return Some(GetEntityBrush(noEntity)); }},
    // Meshes.
    {"CopyMesh", [] { return Some(CopyMesh(noMesh, nullptr)); }},
    {"AddMesh", [] { return AddMesh(noMesh, TMesh::CreateMesh(nullptr)); }},
    {"AddMesh", [] { return AddMesh(TMesh::CreateMesh(nullptr), noMesh); }},
    {"FlipMesh", [] { return FlipMesh(noMesh); }},
    {"PaintMesh", [] { return PaintMesh(noMesh, TBrush::CreateBrush(1, 2, 3)); }},
    {"PaintMesh", [] { return PaintMesh(TMesh::CreateMesh(nullptr), noBrush); }},
    {"FitMesh", [] { return FitMesh(noMesh, 0, 0, 0, 1, 1, 1, 1); }},
    {"ScaleMesh", [] { return ScaleMesh(noMesh, 2, 2, 2); }},
    {"RotateMesh", [] { return RotateMesh(noMesh, 1, 2, 3); }},
    {"PositionMesh", [] { return PositionMesh(noMesh, 1, 2, 3); }},
    {"UpdateNormals", [] { return UpdateNormals(noMesh); }},
    {"MeshWidth", [] { return MeshWidth(noMesh); }},
    {"MeshHeight", [] { return MeshHeight(noMesh); }},
    {"MeshDepth", [] { return MeshDepth(noMesh); }},
    {"CountSurfaces", [] { return CountSurfaces(noMesh); }},
    {"GetSurface", [] { return Some(GetSurface(noMesh, 1)); }},
    {"FindSurface", [] { return Some(FindSurface(noMesh, TBrush::CreateBrush(1, 2, 3))); }},
    {"CreateSurface", [] { return Some(CreateSurface(noMesh, noBrush)); }},
    // Surfaces.
    {"AddVertex", [] { return AddVertex(noSurface, 1, 2, 3, 0, 0, 0); }},
    {"AddTriangle", [] { return AddTriangle(noSurface, 0, 1, 2); }},
    {"ClearSurface", [] { return ClearSurface(noSurface, 1, 1); }},
    {"CountVertices", [] { return CountVertices(noSurface); }},
    {"CountTriangles", [] { return CountTriangles(noSurface); }},
    {"VertexCoords", [] { return VertexCoords(noSurface, 0, 1, 2, 3); }},
    {"VertexColor", [] { return VertexColor(noSurface, 0, 1, 2, 3, 1); }},
    {"VertexNormal", [] { return VertexNormal(noSurface, 0, 0, 1, 0); }},
    {"VertexTexCoords", [] { return VertexTexCoords(noSurface, 0, 1, 1, 0, 0); }},
    {"VertexX", [] { return VertexX(noSurface, 0); }},
    {"VertexY", [] { return VertexY(noSurface, 0); }},
    {"VertexZ", [] { return VertexZ(noSurface, 0); }},
    {"VertexRed", [] { return VertexRed(noSurface, 0); }},
    {"VertexGreen", [] { return VertexGreen(noSurface, 0); }},
    {"VertexBlue", [] { return VertexBlue(noSurface, 0); }},
    {"VertexAlpha", [] { return VertexAlpha(noSurface, 0); }},
    {"VertexNX", [] { return VertexNX(noSurface, 0); }},
    {"VertexNY", [] { return VertexNY(noSurface, 0); }},
    {"VertexNZ", [] { return VertexNZ(noSurface, 0); }},
    {"VertexU", [] { return VertexU(noSurface, 0, 0); }},
    {"VertexV", [] { return VertexV(noSurface, 0, 0); }},
    {"VertexW", [] { return VertexW(noSurface, 0, 0); }},
    {"TriangleVertex", [] { return TriangleVertex(noSurface, 0, 0); }},
    {"PaintSurface", [] { return PaintSurface(noSurface, TBrush::CreateBrush(1, 2, 3)); }},
    // Brushes.
    {"FreeBrush", [] { return FreeBrush(noBrush); }},
    {"BrushColor", [] { return BrushColor(noBrush, 1, 2, 3); }},
    {"BrushAlpha", [] { return BrushAlpha(noBrush, 0.5f); }},
    {"BrushShininess", [] { return BrushShininess(noBrush, 0.5f); }},
    {"BrushTexture", [] { return BrushTexture(noBrush, noTexture, 0, 0); }},
    {"BrushBlend", [] { return BrushBlend(noBrush, 1); }},
    {"BrushFX", [] { return BrushFX(noBrush, 1); }},
    {"GetSurfaceBrush", [] { return Some(GetSurfaceBrush(noSurface)); }},
    // Textures.
    {"FreeTexture", [] { return FreeTexture(noTexture); }},
    {"TextureBlend", [] { return TextureBlend(noTexture, 2); }},
    {"TextureCoords", [] { return TextureCoords(noTexture, 1); }},
    {"ScaleTexture", [] { return ScaleTexture(noTexture, 2, 2); }},
    {"PositionTexture", [] { return PositionTexture(noTexture, 1, 1); }},
    {"RotateTexture", [] { return RotateTexture(noTexture, 10); }},
    {"TextureWidth", [] { return TextureWidth(noTexture); }},
    {"TextureHeight", [] { return TextureHeight(noTexture); }},
    {"TextureName", [] { return TextureName(noTexture).size(); }},
    {"GetBrushTexture", [] { return Some(GetBrushTexture(noBrush, 0)); }},
    {"SetCubeFace", [] { return SetCubeFace(noTexture, 1); }},
    {"SetCubeMode", [] { return SetCubeMode(noTexture, 1); }},
    {"BackBufferToTex", [] { return BackBufferToTex(noTexture, 0, 0); }},
    // Sprites.
    {"RotateSprite", [] { return RotateSprite(noSprite, 10); }},
    {"ScaleSprite", [] { return ScaleSprite(noSprite, 2, 2); }},
    {"HandleSprite", [] { return HandleSprite(noSprite, 1, 1); }},
    {"SpriteViewMode", [] { return SpriteViewMode(noSprite, 2); }},
    // Cameras.
    {"CameraViewport", [] { return CameraViewport(noCamera, 0, 0, 10, 10); }},
    {"CameraClsColor", [] { return CameraClsColor(noCamera, 1, 2, 3); }},
    {"CameraClsMode", [] { return CameraClsMode(noCamera, 0, 0); }},
    {"CameraRange", [] { return CameraRange(noCamera, 1, 2); }},
    {"CameraZoom", [] { return CameraZoom(noCamera, 2); }},
    {"CameraProjMode", [] { return CameraProjMode(noCamera, 2); }},
    {"CameraFogMode", [] { return CameraFogMode(noCamera, 1); }},
    {"CameraFogColor", [] { return CameraFogColor(noCamera, 1, 2, 3); }},
    {"CameraFogRange", [] { return CameraFogRange(noCamera, 1, 2); }},
    {"CameraProject", [] { return CameraProject(noCamera, 1, 2, 3); }},
    {"EntityInView", [] { return EntityInView(noEntity, TCamera::CreateCamera(nullptr)); }},
    {"EntityInView", [] { return EntityInView(TPivot::CreatePivot(nullptr), noCamera); }},
    // Collisions and the pick setting.
    {"EntityType", [] { return EntityType(noEntity, 1, 1); }},
    {"GetEntityType", [] { return GetEntityType(noEntity); }},
    {"GetEntityRadius", [] { return GetEntityRadius(noEntity); }},
    {"EntityRadius", [] { return EntityRadius(noEntity, 1, 1); }},
    {"EntityBox", [] { return EntityBox(noEntity, 0, 0, 0, 1, 1, 1); }},
    {"ResetEntity", [] { return ResetEntity(noEntity); }},
    {"EntityCollided", [] { return Some(EntityCollided(noEntity, 1)); }},
    {"CountCollisions", [] { return CountCollisions(noEntity); }},
    {"CollisionX", [] { return CollisionX(noEntity, 1); }},
    {"CollisionY", [] { return CollisionY(noEntity, 1); }},
    {"CollisionZ", [] { return CollisionZ(noEntity, 1); }},
    {"CollisionNX", [] { return CollisionNX(noEntity, 1); }},
    {"CollisionNY", [] { return CollisionNY(noEntity, 1); }},
    {"CollisionNZ", [] { return CollisionNZ(noEntity, 1); }},
    {"CollisionTime", [] { return CollisionTime(noEntity, 1); }},
    {"CollisionEntity", [] { return Some(CollisionEntity(noEntity, 1)); }},
    {"CollisionSurface", [] { return Some(CollisionSurface(noEntity, 1)); }},
    {"CollisionTriangle", [] { return CollisionTriangle(noEntity, 1); }},
    {"EntityPickMode", [] { return EntityPickMode(noEntity, 1, 0); }},
    // Picks.
    {"CameraPick", [] { return Some(CameraPick(noCamera, 1, 1)); }},
    {"EntityPick", [] { return Some(EntityPick(noEntity, 10)); }},
    {"EntityVisible", [] { return EntityVisible(noEntity, TPivot::CreatePivot(nullptr)); }},
    {"EntityVisible", [] { return EntityVisible(TPivot::CreatePivot(nullptr), noEntity); }},
    // Keyframe animation.
    {"ExtractAnimSeq", [] { return ExtractAnimSeq(noEntity, 0, 10, 0); }},
    {"Animate", [] { return Animate(noEntity, 1, 1, 0, 0); }},
    {"SetAnimTime", [] { return SetAnimTime(noEntity, 1, 0); }},
    {"AnimSeq", [] { return AnimSeq(noEntity); }},
    {"AnimLength", [] { return AnimLength(noEntity); }},
    {"AnimTime", [] { return AnimTime(noEntity); }},
    {"Animating", [] { return Animating(noEntity); }},
    // Lights.
    {"LightRange", [] { return LightRange(noLight, 1); }},
    {"LightColor", [] { return LightColor(noLight, 1, 2, 3); }},
    {"LightConeAngles", [] { return LightConeAngles(noLight, 1, 2); }},
};

// Serves both the table test and the single TEST_F at the end, which uses it for capturing lines
// and for cleaning up. That second test has no parameter set, so it must not call GetParam().
class CommandNullHandle : public ::testing::TestWithParam<NullCall> {
  protected:
    // Runs before the body, so lines printed by the call under test are captured from the first
    // one.
    void SetUp() override {
        // The closure holds this fixture's address, so it is valid only as long as the fixture
        // lives. TearDown has to replace it.
        platform::SetDebugSink([this](const std::string& line) { lines.push_back(line); });
    }
    // The order matters: the sink is replaced first, so whatever clearing the world prints is not
    // added to this test's lines.
    void TearDown() override {
        // GoogleTest destroys the fixture after each test. A sink left in place would push into a
        // vector that no longer exists as soon as a later test printed a line.
        platform::SetDebugSink({});
        // Rows never free the pivot, mesh or camera they make, so those are cleared here and do
        // not pile up from one test to the next.
        TGlobal::ClearWorld(1, 0, 0);
    }
    // One entry per debug line, in the order printed. It starts empty for each row, because
    // GoogleTest builds a new fixture for every test.
    std::vector<std::string> lines;
};

// Runs once per row of the table. The row's closure does the call, and the checks then cover its
// result, the captured line and the size of the entity list.
TEST_P(CommandNullHandle, DoesNothingAndSaysSo) {
    const NullCall& call = GetParam();
    // Read before run(), because the closure itself may create an entity. Comparing with this
    // count instead of zero keeps the test independent of what was already listed.
    const auto listed = TEntity::entity_list.size();
    // An exact comparison is right even for commands that give a float, since the expected result
    // is a plain zero and not a computed value. A failure here does not stop the checks below.
    EXPECT_EQ(call.run(), 0);
    // ASSERT and not EXPECT, because the next check reads lines[0], which does not exist if
    // nothing was printed. It also fails when a command reports the same null twice.
    ASSERT_EQ(lines.size(), 1u);
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test:
    // 0 on a match, npos otherwise. The ": " closes the name. Without it, the row EntityPick would
    // also accept a line beginning "EntityPickMode: ".
    EXPECT_EQ(lines[0].rfind(call.name + ": ", 0), 0u) << lines[0];
    // Nothing was made beyond the live objects the row hands in.
    EXPECT_LE(TEntity::entity_list.size(), listed + 1);
}

// GoogleTest requires the names within a suite to be distinct, and command names repeat, so the
// row's index is appended. Counting from 0, the two PointEntity rows become PointEntity_8 and
// PointEntity_9.
INSTANTIATE_TEST_SUITE_P(Commands, CommandNullHandle, ::testing::ValuesIn(calls),
                         [](const auto& info) { return info.param.name + "_" + std::to_string(info.index); });

// EntityTexture and PaintEntity act on meshes only: on another entity they do nothing.
TEST_F(CommandNullHandle, MaterialOfAnEntityThatIsNoMeshIsLeftAlone) {
    // A live entity of the wrong kind, so the null check does not apply and the refusal has to
    // come from the test for a mesh.
    TPivot* pivot = TPivot::CreatePivot(nullptr);
    // A copy is needed: holding pivot->brush itself would compare the brush with itself below, and
    // that would pass whatever the commands did.
    const auto before = pivot->brush->Copy();
    // The brush passed in is a live one, which leaves the kind of entity as the only ground for
    // refusal.
    EXPECT_EQ(PaintEntity(pivot, TBrush::CreateBrush(1, 2, 3)), 0);
    // The texture is empty too, yet the line expected below speaks of the mesh. The kind of entity
    // is thus what gets reported, and the empty texture adds no second line.
    EXPECT_EQ(EntityTexture(pivot, noTexture, 0, 5), 0);
    // A result of 1 means the two brushes match.
    EXPECT_EQ(TBrush::CompareBrushes(pivot->brush, before), 1);
    EXPECT_EQ(pivot->brush->no_texs, 0);
    // Guards the two reads that follow. One line per call is expected, and creating the pivot must
    // print none.
    ASSERT_EQ(lines.size(), 2u);
    // Lines come in call order, so PaintEntity is first. The full text is compared here, where the
    // table test checks only the prefix.
    EXPECT_EQ(lines[0], "PaintEntity: Pivot is not a mesh");
    EXPECT_EQ(lines[1], "EntityTexture: Pivot is not a mesh");
}

}  // namespace
