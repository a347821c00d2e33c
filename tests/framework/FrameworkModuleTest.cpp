/*
 * Checks the framework's global state: the classes registered by name with their bases and fields,
 * and the statics of TGame. The fixture resets and registers everything before each test, so each
 * one starts from the defaults and may change globals freely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameBackend.h"
#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "platform/Convert.h"
#include "platform/TypeRegistry.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using FrameworkModule = FrameworkTest;

TEST_F(FrameworkModule, ClassesAreFoundByNameInAnyLetterCase) {
    struct Row {
        const char* name;
        const char* base;  // "" for a root class
    };
    const Row rows[] = {{"TIniSection", ""},      {"TSectionList", ""}, {"TTarnIni", ""},
                        {"TGameState", "TGameBase"}, {"TFramerate", ""},  {"TGameResource", "TGameBase"},
                        {"TGameBase", ""},        {"TGame", "TGameBase"}, {"Recti", ""},
                        {"SColor", ""},           {"Vector3df", ""}};
    for (const Row& row : rows) {
        // The lookup uses the lower-case name, while Name() must still give the spelling the class
        // was registered with.
        const platform::ClassInfo* cls = platform::FindClass(platform::ToLower(row.name));
        ASSERT_NE(cls, nullptr) << row.name;
        EXPECT_EQ(cls->Name(), row.name);
        // A root class has a null Base(), mapped here to the empty text used in the rows.
        EXPECT_EQ(cls->Base() ? cls->Base()->Name() : std::string(), row.base) << row.name;
    }
}

TEST_F(FrameworkModule, FieldsAreListedBaseFirstInDeclarationOrder) {
    std::vector<std::string> names;
    for (const platform::FieldInfo* field : platform::FindClass("TFramerate")->Fields()) names.push_back(field->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"targetfps", "speedfactor", "fps", "tickspersecond", "currentticks",
                                               "framedelay", "oldtargetfps", "paused"}));
    auto created = platform::FindClass("TFramerate")->Create();
    // Index 0 is targetfps by the order checked above; a newly created object already carries the
    // default of 60.
    EXPECT_EQ(platform::FindClass("TFramerate")->Fields()[0]->GetFloat(*created), 60.0f);
}

TEST_F(FrameworkModule, ResetPutsTheGlobalsBack) {
    TGame::New();
    TGame::AddGameState("a", std::make_shared<TGameState>());
    TGame::SetGameState("a");
    // Any value other than the default 60 will do, so that the reset is visible below.
    TGame::timer->SetTargetFPS(5);
    ResetFrameworkModule();
    EXPECT_EQ(TGame::game, nullptr);
    EXPECT_EQ(TGame::currentState, nullptr);
    // GameStates itself must remain non-null after a reset, only without entries.
    EXPECT_TRUE(TGame::GameStates->empty());
    EXPECT_EQ(TGame::timer->GetTargetFPS(), 60.0f);
}

TEST_F(FrameworkModule, NewGameBecomesTheGlobalGame) {
    auto first = TGame::New();
    EXPECT_EQ(TGame::game, first);
    auto second = TGame::New();
    EXPECT_EQ(TGame::game, second);
    EXPECT_EQ(second->BaseResX, 800);
    EXPECT_EQ(second->BaseResY, 600);
    EXPECT_EQ(second->bGraphicsInit, 0);
    EXPECT_EQ(second->screenRect, nullptr);
}

}  // namespace
