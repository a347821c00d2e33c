/*
 * Reads settings through their keys from an ini object without values, then looks at the text that
 * the reads leave behind. A read falls back to the key's default and adds the section's header,
 * but stores no value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/TTarnIni.h"
#include "game/GameSettings.h"

namespace {

using namespace gamesettings;

TEST(GameSettings, AnEmptyFileReadsEveryDefaultAndWritesBackOnlyTheSectionsItWasAskedFor) {
    auto settings = TTarnIni::Create("settings.ini");
    const struct {
        Key key;
        const char* expected;
    } rows[] = {{resolution, "800x600"},   {fullscreen, "false"},  {defaultView, "ortho_view"},
                {white.up, "38"},          {white.down, "40"},     {white.left, "37"},
                {white.right, "39"},       {white.punch, "13"},    {white.joystick, "0"},
                {black.up, "87"},          {black.down, "83"},     {black.left, "65"},
                {black.right, "68"},       {black.punch, "9"},     {black.joystick, "1"}};
    for (const auto& row : rows) EXPECT_EQ(Read(*settings, row.key), row.expected) << row.key.section << " " << row.key.name;
    // Each section stands once, in the order of its first read, though the white and black keys
    // are read six times each.
    EXPECT_EQ(settings->GetIniText(), "[video]\r\n\r\n[views]\r\n\r\n[white]\r\n\r\n[black]\r\n\r\n");

    Write(*settings, defaultView, "free_view");
    EXPECT_EQ(Read(*settings, defaultView), "free_view");
}

}  // namespace
