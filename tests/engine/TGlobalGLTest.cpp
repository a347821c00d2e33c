#include <GL/glew.h>
#include <gtest/gtest.h>

#include "engine/TGlobal.h"
#include "engine/commands/GlobalCommands.h"
#include "platform/Window.h"
#include "tests/engine/SceneTest.h"
#include "tests/support/GLWindowTest.h"

using testsupport::GLInteger;
using testsupport::Rgba;

namespace {

float Float(GLenum what) {
    GLfloat value = 0;
    glGetFloatv(what, &value);
    return value;
}

// The number of levels saved on each stack, one value per stack.
struct SavedLevels {
    GLint attrib, clientAttrib, modelview, projection, texture;
};

SavedLevels Levels() {
    return {GLInteger(GL_ATTRIB_STACK_DEPTH), GLInteger(GL_CLIENT_ATTRIB_STACK_DEPTH),
            GLInteger(GL_MODELVIEW_STACK_DEPTH) - 1, GLInteger(GL_PROJECTION_STACK_DEPTH) - 1,
            GLInteger(GL_TEXTURE_STACK_DEPTH) - 1};
}

void ExpectOneSavedLevel() {
    SavedLevels l = Levels();
    EXPECT_EQ(l.attrib, 1);
    EXPECT_EQ(l.clientAttrib, 1);
    EXPECT_EQ(l.modelview, 1);
    EXPECT_EQ(l.projection, 1);
    EXPECT_EQ(l.texture, 1);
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

TEST_F(Graphics3DTest, SetsTheEnginesThreeDState) {
    Graphics3D(800, 600, 0, 2, 60);
    for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE})
        EXPECT_TRUE(glIsEnabled(cap)) << std::hex << cap;
    for (GLenum array : {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY})
        EXPECT_TRUE(glIsEnabled(array)) << array;
    EXPECT_EQ(GLInteger(GL_LIGHT_MODEL_COLOR_CONTROL), GL_SEPARATE_SPECULAR_COLOR);
    EXPECT_EQ(GLInteger(GL_LIGHT_MODEL_LOCAL_VIEWER), 1);
    EXPECT_EQ(Float(GL_DEPTH_CLEAR_VALUE), 1.0f);
    EXPECT_EQ(GLInteger(GL_DEPTH_FUNC), GL_LEQUAL);
    EXPECT_EQ(GLInteger(GL_PERSPECTIVE_CORRECTION_HINT), GL_NICEST);
    EXPECT_EQ(GLInteger(GL_ALPHA_TEST_FUNC), GL_GEQUAL);
    EXPECT_FLOAT_EQ(Float(GL_ALPHA_TEST_REF), 0.5f);
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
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
