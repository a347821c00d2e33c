// Dead handles at the command door: a freed entity given to a command does nothing and gives 0 or none,
// however it was freed and whether or not its deferred delete has run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/TMesh.h"
#include "engine/commands/AnimationCommands.h"
#include "engine/commands/BrushCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/MeshCommands.h"
#include "tests/engine/SceneTest.h"
#include "tests/support/DebugLines.h"

namespace {

struct Command {
    // Has to begin with the command's own name, followed by a space if more words are added: the
    // test looks for that first word at the start of the debug line.
    const char* name;
    // Runs the command on the dead handle (with a live entity where it takes a second one); the result
    // as a number, 0 for none.
    std::function<double(TMesh* dead, TEntity* live)> run;
};

// Results that are pointers or strings are turned into numbers, a null test or a length, so that 0
// means none in each row. The handle is a mesh because the surface, mesh and animation commands
// need one, while the entity commands take it as well.
const Command commands[] = {
    {"FreeEntity", [](TMesh* d, TEntity*) { return FreeEntity(d); }},
    {"PositionEntity", [](TMesh* d, TEntity*) { return PositionEntity(d, 1, 2, 3, 0); }},
    {"TurnEntity", [](TMesh* d, TEntity*) { return TurnEntity(d, 1, 2, 3, 0); }},
    {"EntityX", [](TMesh* d, TEntity*) { return EntityX(d, 1); }},
    {"EntityDistance", [](TMesh* d, TEntity* l) { return EntityDistance(l, d); }},
    {"GetParent", [](TMesh* d, TEntity*) { return GetParent(d) != nullptr; }},
    {"CountChildren", [](TMesh* d, TEntity*) { return CountChildren(d); }},
    {"EntityName", [](TMesh* d, TEntity*) { return double(EntityName(d).size()); }},
    {"HideEntity", [](TMesh* d, TEntity*) { return HideEntity(d); }},
    {"CopyEntity", [](TMesh* d, TEntity*) { return CopyEntity(d, nullptr) != nullptr; }},
    {"EntityParent of the dead", [](TMesh* d, TEntity* l) { return EntityParent(d, l, 0); }},
    {"EntityParent to the dead", [](TMesh* d, TEntity* l) { return EntityParent(l, d, 0); }},
    {"CreatePivot under the dead", [](TMesh* d, TEntity*) { return CreatePivot(d) != nullptr; }},
    {"TFormPoint", [](TMesh* d, TEntity*) { return TFormPoint(1, 1, 1, d, nullptr); }},
    {"EntityColor", [](TMesh* d, TEntity*) { return EntityColor(d, 255, 0, 0); }},
    {"CountSurfaces", [](TMesh* d, TEntity*) { return CountSurfaces(d); }},
    {"ScaleMesh", [](TMesh* d, TEntity*) { return ScaleMesh(d, 2, 2, 2); }},
    {"Animate", [](TMesh* d, TEntity*) { return Animate(d, 1, 1, 0, 0); }},
    {"AnimTime", [](TMesh* d, TEntity*) { return AnimTime(d); }},
};

// How the handle died.
enum class Death { Freed, FreedWithParent, FreedTwice };

// The pair holds how the handle died and whether the deferred delete runs before the command is
// called.
class DeadHandles : public SceneTest, public ::testing::WithParamInterface<std::tuple<Death, bool>> {};

// Builds a new scene for each row of the table, kills the mesh in the way the parameter names,
// then calls the command on the dead pointer and expects 0 and a single debug line.
TEST_P(DeadHandles, EveryCommandDoesNothingAndGivesNone) {
    const auto [death, deleteBetween] = GetParam();
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        TPivot* live = CreatePivot(nullptr);
        TPivot* parent = CreatePivot(nullptr);
        TMesh* mesh = CreateMesh(parent);
        CreateSurface(mesh, nullptr);
        switch (death) {
            case Death::Freed:
                FreeEntity(mesh);
                break;
            case Death::FreedWithParent:
                // The mesh is never named here: it dies as a child of the freed parent, and its
                // handle has to be refused all the same.
                FreeEntity(parent);
                break;
            case Death::FreedTwice:
                FreeEntity(mesh);
                FreeEntity(mesh);
                break;
        }
        // A free of something else runs the deferred deletes: the handle's memory is gone then.
        if (deleteBetween) FreeEntity(CreatePivot(nullptr));
        // Starts collecting after the frees, so that the one line expected below is the command's
        // own and not one from the second free.
        testsupport::DebugLines lines;
        EXPECT_EQ(c.run(mesh, live), 0.0);
        ASSERT_EQ(lines.All().size(), 1u);
        // A search with rfind from position 0 finds a match at the start or nowhere, so this tests
        // a prefix. The name is cut at its first space: "EntityParent of the dead" becomes
        // "EntityParent", and a name without a space is used whole.
        EXPECT_EQ(lines.All()[0].rfind(std::string(c.name).substr(0, std::string(c.name).find(' ')), 0), 0u)
            << lines.All()[0];
        // Clears the entities of this turn, so that the next command starts from an empty engine.
        ResetEngineModule();
    }
}

// Three deaths with and without the delete give six runs of the whole table.
INSTANTIATE_TEST_SUITE_P(AllDeaths, DeadHandles,
                         ::testing::Combine(::testing::Values(Death::Freed, Death::FreedWithParent,
                                                              Death::FreedTwice),
                                            ::testing::Bool()));

// A null pointer gets a message of its own, apart from the one for a freed handle below, so the
// log tells the two mistakes apart.
TEST(LiveHandles, ANullHandleIsRefusedWithOneLine) {
    testsupport::DebugLines lines;
    EXPECT_EQ(PositionEntity(nullptr, 1, 2, 3, 0), 0);
    EXPECT_EQ(lines.All(), std::vector<std::string>{"PositionEntity: no entity"});
}

TEST(LiveHandles, AFreedHandleIsNamedAsSuch) {
    TPivot* p = CreatePivot(nullptr);
    FreeEntity(p);
    testsupport::DebugLines lines;
    EXPECT_EQ(EntityX(p, 0), 0.0f);
    EXPECT_EQ(lines.All(), std::vector<std::string>{"EntityX: a freed or unknown entity"});
    ResetEngineModule();
}

}  // namespace
