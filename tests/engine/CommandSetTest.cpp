// The flat command set: every command of the set is named here with its table's arguments (a missing or
// misspelt one fails to build) and called once on a small scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/TPivot.h"
#include "engine/commands/AnimationCommands.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/PickCommands.h"
#include "engine/commands/PlaceholderCommands.h"
#include "engine/commands/SpriteCommands.h"
#include "engine/commands/TextureCommands.h"
#include "tests/engine/RenderFixture.h"

namespace {

// Pairs a command's name with a closure that calls it on the scene built in SetUp. The test below
// lists these in a fixed order and runs them one after another, and the rows share the fixture's
// members: some rows store an object there and later rows use it. Results are dropped, so a row
// shows that the command exists, accepts these arguments and returns.
struct Call {
    // Used only to label failures. Nothing compares it with the command the closure really calls,
    // so the two have to be kept in step by hand.
    std::string name;
    // Rows capture this instead of copies of the pointers, so each member is read when the row
    // runs. That matters for light, sprite and texture, which are still empty while the list is
    // being built. A copy taken then would stay empty.
    std::function<void()> run;
};

// A cube under a pivot, a second mesh with a hand-made surface, a camera looking at them, a brush.
class CommandSet : public RenderScene {
  protected:
    // Builds the objects that most rows work on. What is made here exists before the first row,
    // Graphics3D, is called.
    void SetUp() override {
        // The base fixture is set up first, because everything below is built on top of it.
        RenderScene::SetUp();
        // The camera used by the camera, pick and distance rows. The one made by the CreateCamera
        // row is hidden at once and not kept.
        cam = CameraAt(5);
        // A root with no parent. The rows that move, turn or scale it therefore carry the cube
        // along.
        pivot = CreatePivot(nullptr);
        // Made as a child of the pivot, so that CountChildren, GetChild and FindChild have
        // something to look through and GetParent has a parent to return.
        cube = CreateCube(pivot);
        // Starts without surfaces, so the one created next is its first. GetSurface(mesh, 1) asks
        // for that one, as surfaces are counted from 1. The EntityParent row later moves this mesh
        // under the pivot.
        mesh = CreateMesh(nullptr);
        // Kept in a member because the vertex and triangle rows write to it directly. The
        // CreateSurface row adds a second surface to the mesh, and ClearSurface is aimed at that
        // second one, so the vertices added here survive it.
        surface = CreateSurface(mesh, nullptr);
        // Vertices are numbered from 0 in the order they are added, so these three are 0, 1 and 2.
        // The AddVertex row then adds number 3, which the AddTriangle row joins into the triangle
        // 0, 2, 3 and the VertexCoords row moves to (1, 1, 0). Adding or removing a vertex here
        // would shift those numbers.
        AddVertex(surface, 0, 0, 0, 0, 0, 0);
        AddVertex(surface, 0, 1, 0, 0, 0, 0);
        AddVertex(surface, 1, 0, 0, 0, 0, 0);
        // Its corners are the three vertices above, which have to exist first. It is triangle 0,
        // the one the TriangleVertex row reads.
        AddTriangle(surface, 0, 1, 2);
        // Pure red to begin with, until the BrushColor row turns it yellow (255, 255, 0). It is
        // made before the list runs because PaintEntity and PaintMesh need it long before the
        // brush rows.
        brush = CreateBrush(255, 0, 0);
    }

    // The raw pointers here do not own their objects. The ClearWorld row frees every entity, after
    // which they are left pointing at freed memory and must not be used.
    TCamera* cam = nullptr;
    // Null until the CreateLight row fills it, so the other light rows have to come after that
    // one.
    TLight* light = nullptr;
    TPivot* pivot = nullptr;
    TMesh* cube = nullptr;
    TMesh* mesh = nullptr;
    // Belongs to the mesh and is not an entity itself, so it is usable only while the mesh is
    // alive.
    TSurface* surface = nullptr;
    // This shared pointer keeps the brush alive past the FreeBrush row, which is why the
    // GetBrushTexture row can still attach a texture to it.
    std::shared_ptr<TBrush> brush;
    // Empty until the CreateTexture row assigns it. The rows that scale, turn, measure or attach
    // it depend on that row having run. The FreeTexture row makes a small texture of its own and
    // leaves this one alone.
    std::shared_ptr<TTexture> texture;
    // Null until the CreateSprite row, which makes it a child of the pivot. The RotateSprite,
    // ScaleSprite, HandleSprite and SpriteViewMode rows follow it for that reason.
    TSprite* sprite = nullptr;
};

// One test rather than one per command, because the rows build on each other and would not work
// alone or in another order. The loading commands are given file names that do not exist, so they
// take their failure path and the test needs no files on disk.
TEST_F(CommandSet, EveryCommandRunsOnceOnASmallScene) {
    // Stands for "no texture" in the EntityTexture and BrushTexture rows, which run before any
    // texture has been created. Being a local, it has to be captured, and those rows take a copy.
    std::shared_ptr<TTexture> noTexture;
    // The order is part of the test. Graphics3D comes first, Text sits between BeginDrel2D and
    // EndDrel2D, and a row that creates an object precedes those that use it. Commands without
    // arguments, such as TFormedX, ProjectedX and PickedX, read what an earlier transform,
    // projection or pick left behind, so they follow those rows. EntityPickMode is set before the
    // picks. A new row belongs after whatever it relies on and before ClearWorld.
    const std::vector<Call> calls = {
        // World and graphics.
        {"Graphics3D", [] { Graphics3D(800, 600, 0, 2, 60); }},
        {"AntiAlias", [] { AntiAlias(0); }},
        {"Wireframe", [] { Wireframe(0); }},
        {"AmbientLight", [] { AmbientLight(255, 255, 255); }},
        {"UpdateWorld", [] { UpdateWorld(1); }},
        {"RenderWorld", [] { RenderWorld(); }},
        // The switch between 3D and 2D drawing.
        {"BeginDrel2D", [] { BeginDrel2D(); }},
        {"Text", [] { Text(10, 10, "text"); }},
        {"EndDrel2D", [] { EndDrel2D(); }},
        // Entity creation, copy and removal.
        {"CreatePivot", [this] { CreatePivot(pivot); }},
        {"CopyEntity", [this] { FreeEntity(CopyEntity(cube, nullptr)); }},
        {"FreeEntity", [] { FreeEntity(CreatePivot(nullptr)); }},
        // Placement, orientation and spatial queries.
        {"PositionEntity", [this] { PositionEntity(pivot, 0, 0, 1, 0); }},
        {"MoveEntity", [this] { MoveEntity(pivot, 0, 0, -1); }},
        {"TranslateEntity", [this] { TranslateEntity(pivot, 0, 0, 0, 1); }},
        {"ScaleEntity", [this] { ScaleEntity(pivot, 1, 1, 1, 0); }},
        {"RotateEntity", [this] { RotateEntity(pivot, 0, 0, 0, 0); }},
        {"TurnEntity", [this] { TurnEntity(pivot, 0, 10, 0, 0); }},
        {"PointEntity", [this] { PointEntity(cam, cube, 0); }},
        {"EntityX", [this] { EntityX(cube, 1); }},
        {"EntityY", [this] { EntityY(cube, 1); }},
        {"EntityZ", [this] { EntityZ(cube, 1); }},
        {"EntityPitch", [this] { EntityPitch(cube, 1); }},
        {"EntityYaw", [this] { EntityYaw(cube, 1); }},
        {"EntityRoll", [this] { EntityRoll(cube, 1); }},
        {"EntityScaleX", [this] { EntityScaleX(cube, 1); }},
        {"EntityScaleY", [this] { EntityScaleY(cube, 1); }},
        {"EntityScaleZ", [this] { EntityScaleZ(cube, 1); }},
        {"GetMatElement", [this] { GetMatElement(cube, 3, 0); }},
        {"EntityDistance", [this] { EntityDistance(cube, cam); }},
        {"DeltaYaw", [this] { DeltaYaw(cam, cube); }},
        {"DeltaPitch", [this] { DeltaPitch(cam, cube); }},
        {"TFormPoint", [this] { TFormPoint(1, 0, 0, cube, nullptr); }},
        {"TFormVector", [this] { TFormVector(1, 0, 0, cube, cam); }},
        {"TFormNormal", [this] { TFormNormal(1, 0, 0, nullptr, cube); }},
        {"TFormedX", [] { TFormedX(); }},
        {"TFormedY", [] { TFormedY(); }},
        {"TFormedZ", [] { TFormedZ(); }},
        {"VectorYaw", [] { VectorYaw(1, 0, 1); }},
        {"VectorPitch", [] { VectorPitch(0, 1, 1); }},
        // Hierarchy, names, visibility and drawing order.
        {"EntityParent", [this] { EntityParent(mesh, pivot, 1); }},
        {"GetParent", [this] { GetParent(cube); }},
        {"CountChildren", [this] { CountChildren(pivot); }},
        {"GetChild", [this] { GetChild(pivot, 1); }},
        {"FindChild", [this] { FindChild(pivot, "cube"); }},
        {"NameEntity", [this] { NameEntity(cube, "cube"); }},
        {"EntityName", [this] { EntityName(cube); }},
        {"EntityClass", [this] { EntityClass(cube); }},
        {"HideEntity", [this] { HideEntity(mesh); }},
        {"ShowEntity", [this] { ShowEntity(mesh); }},
        {"EntityHidden", [this] { EntityHidden(mesh); }},
        {"EntityOrder", [this] { EntityOrder(mesh, 0); }},
        {"MeshCullRadius", [this] { MeshCullRadius(mesh, 0); }},
        // Entity appearance.
        {"EntityColor", [this] { EntityColor(cube, 0, 255, 0); }},
        {"EntityAlpha", [this] { EntityAlpha(cube, 1); }},
        {"EntityShininess", [this] { EntityShininess(cube, 0.5f); }},
        {"EntityTexture", [this, noTexture] { EntityTexture(cube, noTexture, 0, 0); }},
        {"EntityBlend", [this] { EntityBlend(cube, 1); }},
        {"EntityFX", [this] { EntityFX(cube, 0); }},
        {"EntityAutoFade", [this] { EntityAutoFade(cube, 100, 200); }},
        {"PaintEntity", [this] { PaintEntity(mesh, brush); }},
        {"GetEntityBrush", [this] { GetEntityBrush(cube); }},
        // Meshes.
        {"CreateMesh", [] { CreateMesh(nullptr); }},
        {"LoadMesh", [] { LoadMesh("no such model.b3d", nullptr); }},
        {"LoadAnimMesh", [] { LoadAnimMesh("no such model.b3d", nullptr); }},
        {"CreateCube", [] { CreateCube(nullptr); }},
        {"CreateSphere", [] { CreateSphere(8, nullptr); }},
        {"CreateCylinder", [] { CreateCylinder(8, 1, nullptr); }},
        {"CreateCone", [] { CreateCone(8, 1, nullptr); }},
        {"CopyMesh", [this] { CopyMesh(mesh, nullptr); }},
        {"AddMesh", [this] { AddMesh(mesh, CreateMesh(nullptr)); }},
        {"FlipMesh", [this] { FlipMesh(mesh); }},
        {"PaintMesh", [this] { PaintMesh(mesh, brush); }},
        {"FitMesh", [this] { FitMesh(mesh, -1, -1, -1, 2, 2, 2, 1); }},
        {"ScaleMesh", [this] { ScaleMesh(mesh, 1, 1, 1); }},
        {"RotateMesh", [this] { RotateMesh(mesh, 0, 0, 0); }},
        {"PositionMesh", [this] { PositionMesh(mesh, 0, 0, 0); }},
        {"UpdateNormals", [this] { UpdateNormals(mesh); }},
        {"MeshWidth", [this] { MeshWidth(mesh); }},
        {"MeshHeight", [this] { MeshHeight(mesh); }},
        {"MeshDepth", [this] { MeshDepth(mesh); }},
        {"CountSurfaces", [this] { CountSurfaces(mesh); }},
        {"GetSurface", [this] { GetSurface(mesh, 1); }},
        {"FindSurface", [this] { FindSurface(mesh, brush); }},
        {"CreateSurface", [this] { CreateSurface(mesh, brush); }},
        // Surfaces.
        {"AddVertex", [this] { AddVertex(surface, 0, 0, 1, 0, 0, 0); }},
        {"AddTriangle", [this] { AddTriangle(surface, 0, 2, 3); }},
        {"CountVertices", [this] { CountVertices(surface); }},
        {"CountTriangles", [this] { CountTriangles(surface); }},
        {"VertexCoords", [this] { VertexCoords(surface, 3, 1, 1, 0); }},
        {"VertexColor", [this] { VertexColor(surface, 0, 255, 0, 0, 1); }},
        {"VertexNormal", [this] { VertexNormal(surface, 0, 0, 0, -1); }},
        {"VertexTexCoords", [this] { VertexTexCoords(surface, 0, 0.5f, 0.5f, 0, 1); }},
        {"VertexX", [this] { VertexX(surface, 1); }},
        {"VertexY", [this] { VertexY(surface, 1); }},
        {"VertexZ", [this] { VertexZ(surface, 1); }},
        {"VertexRed", [this] { VertexRed(surface, 0); }},
        {"VertexGreen", [this] { VertexGreen(surface, 0); }},
        {"VertexBlue", [this] { VertexBlue(surface, 0); }},
        {"VertexAlpha", [this] { VertexAlpha(surface, 0); }},
        {"VertexNX", [this] { VertexNX(surface, 0); }},
        {"VertexNY", [this] { VertexNY(surface, 0); }},
        {"VertexNZ", [this] { VertexNZ(surface, 0); }},
        {"VertexU", [this] { VertexU(surface, 0, 1); }},
        {"VertexV", [this] { VertexV(surface, 0, 1); }},
        {"VertexW", [this] { VertexW(surface, 0, 1); }},
        {"TriangleVertex", [this] { TriangleVertex(surface, 0, 2); }},
        {"PaintSurface", [this] { PaintSurface(surface, brush); }},
        {"ClearSurface", [this] { ClearSurface(GetSurface(mesh, 2), 1, 1); }},
        // Brushes.
        {"CreateBrush", [] { CreateBrush(0, 0, 255); }},
        {"LoadBrush", [] { LoadBrush("no such image.png", 1, 1, 1); }},
        {"BrushColor", [this] { BrushColor(brush, 255, 255, 0); }},
        {"BrushAlpha", [this] { BrushAlpha(brush, 1); }},
        {"BrushShininess", [this] { BrushShininess(brush, 0); }},
        {"BrushTexture", [this, noTexture] { BrushTexture(brush, noTexture, 0, 1); }},
        {"BrushBlend", [this] { BrushBlend(brush, 1); }},
        {"BrushFX", [this] { BrushFX(brush, 0); }},
        {"GetSurfaceBrush", [this] { GetSurfaceBrush(surface); }},
        {"FreeBrush", [this] { FreeBrush(brush); }},
        // Textures.
        {"CreateTexture", [this] { texture = CreateTexture(32, 32, 1, 2); }},
        {"LoadTexture", [] { LoadTexture("no such image.png", 1); }},
        {"LoadAnimTexture", [] { LoadAnimTexture("no such image.png", 1, 8, 8, 0, 4); }},
        {"TextureBlend", [this] { TextureBlend(texture, 2); }},
        {"TextureCoords", [this] { TextureCoords(texture, 0); }},
        {"ScaleTexture", [this] { ScaleTexture(texture, 2, 2); }},
        {"PositionTexture", [this] { PositionTexture(texture, 0.5f, 0); }},
        {"RotateTexture", [this] { RotateTexture(texture, 45); }},
        {"TextureWidth", [this] { TextureWidth(texture); }},
        {"TextureHeight", [this] { TextureHeight(texture); }},
        {"TextureName", [this] { TextureName(texture); }},
        {"GetBrushTexture", [this] { BrushTexture(brush, texture, 1, 0), GetBrushTexture(brush, 0); }},
        {"TextureFilter", [] { TextureFilter("glass", 2); }},
        {"ClearTextureFilters", [] { ClearTextureFilters(); }},
        {"SetCubeFace", [this] { SetCubeFace(texture, 0); }},
        {"SetCubeMode", [this] { SetCubeMode(texture, 1); }},
        {"BackBufferToTex", [this] { BackBufferToTex(texture, 0, 1); }},
        {"FreeTexture", [] { FreeTexture(CreateTexture(8, 8, 1, 1)); }},
        // Sprites.
        {"CreateSprite", [this] { sprite = CreateSprite(pivot); }},
        {"LoadSprite", [] { LoadSprite("no such image.png", 1, nullptr); }},
        {"RotateSprite", [this] { RotateSprite(sprite, 30); }},
        {"ScaleSprite", [this] { ScaleSprite(sprite, 2, 1); }},
        {"HandleSprite", [this] { HandleSprite(sprite, 0, -1); }},
        {"SpriteViewMode", [this] { SpriteViewMode(sprite, 2); }},
        // Cameras.
        {"CreateCamera", [] { HideEntity(CreateCamera(nullptr)); }},
        {"CameraViewport", [this] { CameraViewport(cam, 0, 0, 800, 600); }},
        {"CameraClsColor", [this] { CameraClsColor(cam, 0, 0, 64); }},
        {"CameraClsMode", [this] { CameraClsMode(cam, 1, 1); }},
        {"CameraRange", [this] { CameraRange(cam, 1, 100); }},
        {"CameraZoom", [this] { CameraZoom(cam, 1); }},
        {"CameraProjMode", [this] { CameraProjMode(cam, 1); }},
        {"CameraFogMode", [this] { CameraFogMode(cam, 0); }},
        {"CameraFogColor", [this] { CameraFogColor(cam, 0, 0, 0); }},
        {"CameraFogRange", [this] { CameraFogRange(cam, 1, 1000); }},
        {"CameraProject", [this] { CameraProject(cam, 0, 0, 0); }},
        {"ProjectedX", [] { ProjectedX(); }},
        {"ProjectedY", [] { ProjectedY(); }},
        {"ProjectedZ", [] { ProjectedZ(); }},
        {"EntityInView", [this] { EntityInView(cube, cam); }},
        // Lights, made after the last render: a render moves the lights' slot counter, which nothing resets.
        {"CreateLight", [this] { light = CreateLight(2, nullptr); }},
        {"LightRange", [this] { LightRange(light, 10); }},
        {"LightColor", [this] { LightColor(light, 255, 255, 255); }},
        {"LightConeAngles", [this] { LightConeAngles(light, 10, 20); }},
        // Collisions.
        {"Collisions", [] { Collisions(1, 2, 1, 1); }},
        {"EntityType", [this] { EntityType(pivot, 1, 1); }},
        {"GetEntityType", [this] { GetEntityType(cube); }},
        {"GetEntityRadius", [this] { GetEntityRadius(cube); }},
        {"EntityRadius", [this] { EntityRadius(cube, 1, 0); }},
        {"EntityBox", [this] { EntityBox(cube, -1, -1, -1, 2, 2, 2); }},
        {"ResetEntity", [this] { ResetEntity(cube); }},
        {"EntityCollided", [this] { EntityCollided(cube, 2); }},
        {"CountCollisions", [this] { CountCollisions(cube); }},
        {"CollisionX", [this] { CollisionX(cube, 1); }},
        {"CollisionY", [this] { CollisionY(cube, 1); }},
        {"CollisionZ", [this] { CollisionZ(cube, 1); }},
        {"CollisionNX", [this] { CollisionNX(cube, 1); }},
        {"CollisionNY", [this] { CollisionNY(cube, 1); }},
        {"CollisionNZ", [this] { CollisionNZ(cube, 1); }},
        {"CollisionTime", [this] { CollisionTime(cube, 1); }},
        {"CollisionEntity", [this] { CollisionEntity(cube, 1); }},
        {"CollisionSurface", [this] { CollisionSurface(cube, 1); }},
        {"CollisionTriangle", [this] { CollisionTriangle(cube, 1); }},
        {"ClearCollisions", [] { ClearCollisions(); }},
        // Pick setting.
        {"EntityPickMode", [this] { EntityPickMode(cube, 2, 1); }},
        // Picks.
        {"CameraPick", [this] { CameraPick(cam, 400, 300); }},
        {"EntityPick", [this] { EntityPick(cam, 100); }},
        {"LinePick", [] { LinePick(0, 0, -10, 0, 0, 20, 0); }},
        {"EntityVisible", [this] { EntityVisible(cam, pivot); }},
        {"PickedX", [] { PickedX(); }},
        {"PickedY", [] { PickedY(); }},
        {"PickedZ", [] { PickedZ(); }},
        {"PickedNX", [] { PickedNX(); }},
        {"PickedNY", [] { PickedNY(); }},
        {"PickedNZ", [] { PickedNZ(); }},
        {"PickedTime", [] { PickedTime(); }},
        {"PickedEntity", [] { PickedEntity(); }},
        {"PickedSurface", [] { PickedSurface(); }},
        {"PickedTriangle", [] { PickedTriangle(); }},
        // Keyframe animation.
        {"ExtractAnimSeq", [this] { ExtractAnimSeq(cube, 0, 0, 0); }},
        {"Animate", [this] { Animate(cube, 1, 1, 0, 0); }},
        {"SetAnimTime", [this] { SetAnimTime(cube, 0, 0); }},
        {"AnimSeq", [this] { AnimSeq(cube); }},
        {"AnimLength", [this] { AnimLength(cube); }},
        {"AnimTime", [this] { AnimTime(cube); }},
        {"Animating", [this] { Animating(cube); }},
        // Placeholders.
        {"LightMesh", [] { LightMesh(); }},
        {"MeshesIntersect", [] { MeshesIntersect(); }},
        {"CreatePlane", [] { CreatePlane(); }},
        {"AlignToVector", [] { AlignToVector(); }},
        {"LoadAnimSeq", [] { LoadAnimSeq(); }},
        {"SetAnimKey", [] { SetAnimKey(); }},
        {"AddAnimSeq", [] { AddAnimSeq(); }},
        // Last, the world goes: every entity is freed.
        {"ClearWorld", [] { ClearWorld(1, 1, 1); }},
    };
    // Rows run strictly in list order and nothing is reset between them, so each one sees the
    // scene as the rows before it left it.
    for (const Call& call : calls) {
        // Adds the command's name to any failure reported while its row runs. Without it, a
        // failure inside the loop would not tell which of the rows caused it. The label ends with
        // the iteration, so names do not pile up.
        SCOPED_TRACE(call.name);
        call.run();
    }
    // The only value the test checks. It covers the objects from SetUp as well as those the rows
    // make and drop, such as the cube, sphere and cylinder created without a parent. It holds only
    // because ClearWorld is the last row: an entity created after it would still be listed here.
    EXPECT_TRUE(TEntity::entity_list.empty());
}

}  // namespace
