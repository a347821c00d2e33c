// The light limit with its OpenGL light slots, and the 3D/2D switch's saved state on the GL stacks.
#include "tests/engine/RenderFixture.h"
#include "tests/support/DebugLines.h"

using LightSlots = EngineWindow;

TEST_F(LightSlots, NinthLightIsRefusedUntilOneIsFreed) {
    TLight* lights[8];
    for (int i = 0; i < 8; ++i) {
        lights[i] = CreateLight(TLight::typeDirectional, nullptr);
        ASSERT_NE(lights[i], nullptr);
        // Creating a light switches its slot on at once, before anything is rendered. The light
        // constants are consecutive, so slot i is GL_LIGHT0 + i.
        EXPECT_TRUE(glIsEnabled(GL_LIGHT0 + i));
    }
    {
        testsupport::DebugLines lines;
        // A copy counts against the limit as a new light does. Both calls return null, so callers
        // must check the result, and each leaves one debug line naming the refused command.
        EXPECT_EQ(CreateLight(TLight::typePoint, nullptr), nullptr);
        EXPECT_EQ(CopyEntity(lights[0], nullptr), nullptr);
        EXPECT_EQ(lines.All(), (std::vector<std::string>{"CreateLight: all 8 lights in use, no light made",
                                                         "CopyEntity: all 8 lights in use, no light made"}));
    }
    // The freed light is the sixth, but the slots in use stay contiguous: seven lights remain on
    // slots 0 to 6, and the next one created takes slot 7 again.
    FreeEntity(lights[5]);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT7));  // the highest slot handed out goes off
    EXPECT_NE(CreateLight(TLight::typeSpot, nullptr), nullptr);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT7));
}

TEST_F(LightSlots, SettersStoreWhatIsDrawn) {
    TLight* spot = CreateLight(TLight::typeSpot, nullptr);
    EXPECT_FLOAT_EQ(spot->outer_ang, 45);  // a 90-degree cone
    // The setter takes full cone angles and stores half of each: 20 becomes 10 and 60 becomes 30.
    LightConeAngles(spot, 20, 60);
    EXPECT_FLOAT_EQ(spot->inner_ang, 10);
    EXPECT_FLOAT_EQ(spot->outer_ang, 30);
    // The range is stored as its reciprocal, 1 / 4 = 0.25, the form in which it is later used as
    // linear attenuation.
    LightRange(spot, 4);
    EXPECT_FLOAT_EQ(spot->range, 0.25f);
    // Colours are given from 0 to 255 and stored over 255, so 51 becomes 0.2.
    LightColor(spot, 255, 51, 0);
    EXPECT_FLOAT_EQ(spot->red, 1);
    EXPECT_FLOAT_EQ(spot->green, 0.2f);
    EXPECT_FLOAT_EQ(spot->blue, 0);
    EXPECT_EQ(EntityClass(spot), "Light");
}

// A copy counts like a created light: freeing it switches off the slot it took, not the original's.
TEST_F(LightSlots, CopyTakesAndGivesBackItsOwnSlot) {
    TLight* light = CreateLight(TLight::typeDirectional, nullptr);
    auto* copy = static_cast<TLight*>(CopyEntity(light, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(TLight::no_lights, 2);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    FreeEntity(copy);
    EXPECT_EQ(TLight::no_lights, 1);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
}

// The count never goes below 0: a free with nothing counted switches GL_LIGHT0 off and keeps 0.
TEST_F(LightSlots, FreeWithNothingCountedKeepsTheCountAtZero) {
    TLight* light = CreateLight(TLight::typeDirectional, nullptr);
    // Forces the count out of step with light_list, which still holds the light. A plain decrement
    // would now give -1; the light must leave the list all the same.
    TLight::no_lights = 0;
    FreeEntity(light);
    EXPECT_EQ(TLight::no_lights, 0);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    EXPECT_TRUE(TLight::light_list.empty());
}

namespace {

// The diffuse colour a pass left on an OpenGL light: which light of the list drove it.
std::array<GLfloat, 4> Diffuse(GLenum light) {
    // GL_DIFFUSE writes four floats, so the array must have room for all four.
    std::array<GLfloat, 4> v{};
    glGetLightfv(light, GL_DIFFUSE, v.data());
    return v;
}

}  // namespace

TEST_F(LightSlots, EachLightKeepsItsSlotAndFreeingShiftsTheRestDown) {
    TLight* a = CreateLight(TLight::typeDirectional, nullptr);
    TLight* b = CreateLight(TLight::typeDirectional, nullptr);
    TLight* c = CreateLight(TLight::typeDirectional, nullptr);
    LightColor(a, 255, 0, 0);
    LightColor(b, 0, 255, 0);
    LightColor(c, 0, 0, 255);
    CreateCamera(nullptr);
    // The second pass shows that the assignment of lights to slots does not drift from one
    // rendering to the next.
    for (int pass = 0; pass < 2; ++pass) {
        RenderWorld();
        EXPECT_EQ(Diffuse(GL_LIGHT0), (std::array<GLfloat, 4>{1, 0, 0, 1})) << pass;
        EXPECT_EQ(Diffuse(GL_LIGHT1), (std::array<GLfloat, 4>{0, 1, 0, 1})) << pass;
        EXPECT_EQ(Diffuse(GL_LIGHT2), (std::array<GLfloat, 4>{0, 0, 1, 1})) << pass;
    }
    // With red gone, green moves from slot 1 to slot 0 and blue from slot 2 to slot 1, which
    // leaves slot 2 without a light. The colours are read after another pass, since that pass
    // writes them to their new slots.
    FreeEntity(a);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
    RenderWorld();
    EXPECT_EQ(Diffuse(GL_LIGHT0), (std::array<GLfloat, 4>{0, 1, 0, 1}));
    EXPECT_EQ(Diffuse(GL_LIGHT1), (std::array<GLfloat, 4>{0, 0, 1, 1}));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
}

TEST_F(LightSlots, PointAndSpotSettingsReachTheirLight) {
    // Takes slot 0, so that the spot light lands on GL_LIGHT1 and the two kinds can be compared
    // below.
    CreateLight(TLight::typeDirectional, nullptr);
    TLight* spot = CreateLight(TLight::typeSpot, nullptr);
    LightConeAngles(spot, 20, 60);
    LightRange(spot, 4);
    CreateCamera(nullptr);
    RenderWorld();
    GLfloat v[4] = {};
    glGetLightfv(GL_LIGHT1, GL_SPOT_CUTOFF, v);
    EXPECT_FLOAT_EQ(v[0], 30);
    // The spot exponent is the stored inner angle, half of the 20 degrees set above, while the
    // cutoff is half of the outer 60.
    glGetLightfv(GL_LIGHT1, GL_SPOT_EXPONENT, v);
    EXPECT_FLOAT_EQ(v[0], 10);
    glGetLightfv(GL_LIGHT1, GL_LINEAR_ATTENUATION, v);
    EXPECT_FLOAT_EQ(v[0], 0.25f);
    // With no constant term, the linear term alone gives a factor of 1 / (0.25 * d), which is 1 at
    // distance 4, the range set above.
    glGetLightfv(GL_LIGHT1, GL_CONSTANT_ATTENUATION, v);
    EXPECT_FLOAT_EQ(v[0], 0);
    // OpenGL returns the position in eye coordinates, so only the fourth value is checked: it
    // separates a point from a direction.
    glGetLightfv(GL_LIGHT1, GL_POSITION, v);
    EXPECT_FLOAT_EQ(v[3], 1);  // at a point
    glGetLightfv(GL_LIGHT0, GL_POSITION, v);
    EXPECT_FLOAT_EQ(v[3], 0);  // a direction
    glGetLightfv(GL_LIGHT0, GL_CONSTANT_ATTENUATION, v);
    EXPECT_FLOAT_EQ(v[0], 1);  // OpenGL's default: a directional light keeps it
}

using Drel2DStacks = EngineWindow;

TEST_F(Drel2DStacks, EndRestoresTheEngineStatesWhatever2DChanged) {
    BeginDrel2D();
    // These calls upset states that the 3D side needs on, and switch on two that the 2D side uses,
    // so that EndDrel2D has something to put back.
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisableClientState(GL_NORMAL_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    EndDrel2D();
    // The list holds the states switched off above and others this test left alone, such as fog
    // and the scissor test. glIsEnabled answers for the client arrays too.
    for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE,
                       GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY}) {
        EXPECT_TRUE(glIsEnabled(cap)) << std::hex << cap;
    }
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // Blending and the bound texture are the 2D layer's and stay as it left them.
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), texture);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Drel2DStacks, HundredSwitchesLeaveNoErrorAndOneSavedLevel) {
    // glGetError hands out one recorded error per call, so the loop runs until none is left.
    // Otherwise an older error would be blamed on the first frame.
    while (glGetError() != GL_NO_ERROR) {
    }
    // A push without its pop would add a level in each frame, so the depths are compared after
    // every pair of calls and not just at the end.
    const auto depths = StackDepths();
    for (int frame = 0; frame < 100; ++frame) {
        BeginDrel2D();
        EndDrel2D();
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "frame " << frame;
        ASSERT_EQ(StackDepths(), depths) << "frame " << frame;
    }
    // The loop only proves that the depths do not change; these numbers also pin the level they
    // start from.
    EXPECT_EQ(depths, (testsupport::GLStackDepths{2, 2, 2, 1, 1}));
}
