#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/FrameworkModule.h"
#include "game/GameClasses.h"
#include "game/TBoxerArmHitAnimator.h"
#include "game/TBoxerBumperAnimator.h"
#include "game/TBoxerFaceBoxerAnimator.h"
#include "game/TBoxerFaceHitAnimator.h"
#include "game/TBoxerMaintainYAnimator.h"
#include "game/TBoxerPunchAnimator.h"
#include "game/TBoxerReelAnimator.h"
#include "platform/TypeRegistry.h"

namespace {

using platform::FieldType;

struct ClassRow {
    std::string name, base;
    std::vector<std::pair<std::string, FieldType>> fields;
};

class BoxerAnimatorClasses : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetFrameworkModule();
        RegisterFrameworkClasses();
        RegisterGameRootClasses();
        RegisterGameClasses();
    }
    void TearDown() override { ResetFrameworkModule(); }
};

TEST_F(BoxerAnimatorClasses, AreRegisteredWithTheirBasesAndOwnFields) {
    const std::vector<ClassRow> rows{
        {"TBoxerFaceBoxerAnimator",
         "TGameObjectAnimator",
         {{"other_boxer_key", FieldType::Text}, {"angle_limit", FieldType::Float}}},
        {"TBoxerBumperAnimator",
         "TGameObjectAnimator",
         {{"distance", FieldType::Float}, {"other_boxer_key", FieldType::Text}}},
        {"TBoxerMaintainYAnimator", "TGameObjectAnimator", {}},
        {"TBoxerArmHitAnimator", "TMeshSequenceAnimator", {}},
        {"TBoxerFaceHitAnimator", "TMeshSequenceAnimator", {}},
        {"TBoxerPunchAnimator", "TMeshSequenceAnimator", {{"still_potent", FieldType::Int}}},
        {"TBoxerReelAnimator",
         "TGameObjectAnimator",
         {{"end_time", FieldType::Int}, {"length", FieldType::Int}, {"direction", FieldType::Int}}},
    };
    for (const ClassRow& row : rows) {
        SCOPED_TRACE(row.name);
        const platform::ClassInfo* info = platform::FindClass(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Name(), row.name);
        ASSERT_NE(info->Base(), nullptr);
        EXPECT_EQ(info->Base()->Name(), row.base);
        std::vector<std::pair<std::string, FieldType>> fields;
        for (const platform::FieldInfo& field : info->OwnFields())
            fields.emplace_back(field.Name(), field.Type());
        EXPECT_EQ(fields, row.fields);
        ASSERT_TRUE(info->CanCreate());
        std::shared_ptr<platform::Object> made = info->Create();
        EXPECT_EQ(platform::ClassOf(*made), info);
    }
}

TEST_F(BoxerAnimatorClasses, StartWithTheirDefaultsAndCreateSetsWhatItIsGiven) {
    TBoxerFaceBoxerAnimator facing;
    EXPECT_EQ(facing.other_boxer_key, "");
    EXPECT_EQ(facing.angle_limit, 35.0f);
    auto face = TBoxerFaceBoxerAnimator::Create("boxer2", 20.5f);
    EXPECT_EQ(face->other_boxer_key, "boxer2");
    EXPECT_EQ(face->angle_limit, 20.5f);

    TBoxerBumperAnimator bumping;
    EXPECT_EQ(bumping.distance, 0.0f);
    auto bumper = TBoxerBumperAnimator::Create("boxer1", 4.0f);
    EXPECT_EQ(bumper->other_boxer_key, "boxer1");
    EXPECT_EQ(bumper->distance, 4.0f);

    TBoxerReelAnimator reel;
    EXPECT_EQ(reel.end_time, 0);
    EXPECT_EQ(reel.length, 250);
    EXPECT_EQ(reel.direction, 1);

    auto punch = TBoxerPunchAnimator::Create({2, 3, 4, 3, 2, 5, 2}, 40);
    EXPECT_EQ(punch->still_potent, 1);
    EXPECT_EQ(punch->anim_speed, 40);
    EXPECT_EQ(punch->anim_count, 7);
    EXPECT_EQ(punch->current_anim, 0);
}

}  // namespace
