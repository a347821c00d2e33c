#include <GL/glew.h>
#include <gtest/gtest.h>

#include "engine/TGlobal.h"
#include "engine/commands/GlobalCommands.h"
#include "platform/Window.h"
#include "tests/engine/RenderFixture.h"
#include "tests/engine/SceneTest.h"
#include "tests/support/GLWindowTest.h"

using testsupport::Rgba;

namespace {

// One saved level on each stack the 2D state is saved on.
void ExpectOneSavedLevel() {
    EXPECT_EQ(testsupport::StackDepths(), (testsupport::GLStackDepths{2, 2, 2, 1, 1}));
}

}  // namespace

class Graphics3DTest : public testsupport::GLWindowTest {
  protected:
    void SetUp() override {
        GLWindowTest::SetUp();
        while (glGetError() != GL_NO_ERROR) {
        }
    }
};

TEST_F(Graphics3DTest, OpensAWindowOfTheSize) {
    EXPECT_EQ(Graphics3D(800, 600, 0, 2, 60), 0);
    EXPECT_TRUE(platform::GraphicsOpen());
    EXPECT_EQ(platform::GraphicsWidth(), 800);
    EXPECT_EQ(platform::GraphicsHeight(), 600);
    EXPECT_EQ(TGlobal::width, 800);
    EXPECT_EQ(TGlobal::height, 600);
    EXPECT_EQ(TGlobal::depth, 0);
    EXPECT_EQ(TGlobal::mode, 2);
    EXPECT_EQ(TGlobal::rate, 60);
    EXPECT_EQ(TGlobal::vbo_enabled, 1);  // every context the game meets has vertex buffer objects
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// What the engine's 3D state does to a picture: depth, culling, lighting with normals kept unit length.
class ThreeDState : public RenderScene {};

TEST_F(ThreeDState, TheNearerMeshHidesTheFartherWhicheverIsDrawnFirst) {
    for (bool nearFirst : {false, true}) {
        ResetEngineModule();
        Graphics3D(800, 600, 0, 2, 60);
        CameraAt(10);
        if (nearFirst) FlatCube(0, 0, -2, 255, 0, 0);
        FlatCube(0, 0, 2, 0, 255, 0);
        if (!nearFirst) FlatCube(0, 0, -2, 255, 0, 0);
        Frame();
        EXPECT_TRUE(Near(At(400, 300), red)) << (nearFirst ? "near first" : "far first");
    }
}

TEST_F(ThreeDState, FacesTurnedAwayAreNotDrawn) {
    CameraAt(0);
    TMesh* room = FlatCube(0, 0, 0, 255, 0, 0);
    ScaleEntity(room, 5, 5, 5, 0);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), black)) << "seen from inside, the cube shows only its backs";
    EntityFX(room, TBrush::fxFullBright | TBrush::fxNoCulling);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), red));
}

// A directional light 60 degrees off the view lights the facing side at half strength, however far the
// mesh is scaled: the normals are made unit length again after the scale.
TEST_F(ThreeDState, LightingIsTheSameOnAScaledMesh) {
    AmbientLight(0, 0, 0);
    CameraAt(10);
    TLight* light = CreateLight(TLight::typeDirectional, nullptr);
    RotateEntity(light, 0, 60, 0, 0);
    TMesh* cube = CreateCube(nullptr);
    Frame();
    const Rgb unscaled = At(400, 300);
    EXPECT_TRUE(Near(unscaled, Rgb{128, 128, 128}, 8));
    ScaleEntity(cube, 3, 3, 3, 0);
    Frame();
    EXPECT_TRUE(Near(At(400, 300), unscaled));
}

TEST_F(Graphics3DTest, SavesTheTwoDStateUnderTheThreeDState) {
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    Graphics3D(800, 600, 0, 2, 60);
    ExpectOneSavedLevel();
    glPopClientAttrib();
    glPopAttrib();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    for (GLenum stack : {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE}) {
        glMatrixMode(stack);
        glPopMatrix();
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Opening again keeps the one context and its single saved 2D level.
TEST_F(Graphics3DTest, OpeningTwiceKeepsOneSavedLevelAndNoError) {
    Graphics3D(800, 600, 0, 2, 60);
    Graphics3D(800, 600, 0, 2, 60);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    ExpectOneSavedLevel();
    Graphics3D(640, 480, 0, 2, 60);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(platform::GraphicsWidth(), 640);
    EXPECT_EQ(TGlobal::height, 480);
    ExpectOneSavedLevel();
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

TEST_F(Graphics3DTest, ClearWorldAfterGraphicsEmptiesTheLists) {
    Graphics3D(800, 600, 0, 2, 60);
    Pivot(Pivot(nullptr, "a"), "b");
    ClearWorld(1, 1, 1);
    EXPECT_TRUE(TEntity::entity_list.empty());
    EXPECT_EQ(TGlobal::width, 800);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Two red triangles in a flat projection, culling off: the left one faces the viewer, the right one
// shows its back. In wireframe the front one is only an outline while the back one stays filled.
TEST_F(Graphics3DTest, WireframeOutlinesOnlyFrontFaces) {
    Graphics3D(800, 600, 0, 2, 60);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE}) glDisable(cap);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    EXPECT_EQ(Wireframe(1), 0);
    GLint modes[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_LINE);
    EXPECT_EQ(modes[1], GL_FILL);
    glColor3f(1, 0, 0);
    // The front triangle's lower edge runs through the middle of pixel row 539 (row 60 from the bottom).
    const GLfloat edgeY = 60.5f / 300 - 1;
    const GLfloat front[] = {-0.9f, edgeY, 0, -0.1f, edgeY, 0, -0.5f, 0.8f, 0};  // counter-clockwise
    const GLfloat back[] = {0.1f, -0.8f, 0, 0.5f, 0.8f, 0, 0.9f, -0.8f, 0};      // clockwise
    glVertexPointer(3, GL_FLOAT, 0, front);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glVertexPointer(3, GL_FLOAT, 0, back);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    const Rgba red{255, 0, 0, 255}, black{0, 0, 0, 255};
    EXPECT_EQ(ReadPixel(200, 350), black);  // inside the front triangle
    EXPECT_EQ(ReadPixel(600, 350), red);    // inside the back one
    EXPECT_EQ(ReadPixel(200, 539), red);    // on the front triangle's lower edge
    Wireframe(0);
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_FILL);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
