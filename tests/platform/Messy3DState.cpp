/*
 * Puts OpenGL into a deliberately awkward state, so that 2D drawing done afterwards shows whether
 * it sets up everything it relies on. One call runs four steps in a fixed order, covering
 * capabilities, matrices, textures, then arrays and buffers; the clean-up deletes the objects made
 * and resets only pixel storage, buffer bindings and write masks. The object names are kept here
 * between the two calls.
 */
#include "tests/platform/Messy3DState.h"

#include <GL/glew.h>

namespace {

GLuint buffers[2] = {0, 0};
GLuint texture = 0;
// Static, because OpenGL keeps the pointers to client arrays after the function that set them has
// returned.
const GLfloat junkArray[16] = {};

void MessWithCapabilities() {
    // This comes first because glClear obeys the depth mask, which is switched off at the end of
    // this function.
    FillDepthWithZero();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_LIGHTING);
    FogEverythingGreen();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT_AND_BACK);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glEnable(GL_BLEND);
    // These factors drop the source and keep what is already there, so a blended draw changes
    // nothing.
    glBlendFunc(GL_ZERO, GL_ONE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_NEVER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, 10, 10);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
}

void MessWithMatrices() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -1, 1, 1, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(5, 5, -50);
    glRotatef(30, 0, 1, 0);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    // Scaling by zero sends every texture coordinate to the same texel. The texture matrix also
    // stays the current one.
    glScalef(0, 0, 1);
}

void MessWithTextures() {
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glActiveTexture(GL_TEXTURE1);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLubyte black[4] = {0, 0, 0, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, black);
    // The default minifying filter wants mipmaps; without this the single-level texture would be
    // incomplete and would not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glClientActiveTexture(GL_TEXTURE1);
}

void MessWithArraysAndBuffers() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // The pointers are set before a buffer is bound, as with one bound they would be taken as
    // offsets into it.
    glVertexPointer(3, GL_FLOAT, 0, junkArray);
    glColorPointer(4, GL_FLOAT, 0, junkArray);
    glNormalPointer(GL_FLOAT, 0, junkArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
    // While this is bound, texture uploads read their pointer as an offset into it. That is why
    // the texture step, which uploads from memory, runs earlier.
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, buffers[1]);
    glBufferData(GL_PIXEL_UNPACK_BUFFER, 64, nullptr, GL_STATIC_DRAW);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 3);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 1);
}

}  // namespace

void FillDepthWithZero() {
    glClearDepth(0.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepth(1.0);
}

void FogEverythingGreen() {
    glEnable(GL_FOG);
    const GLfloat green[4] = {0, 1, 0, 1};
    glFogfv(GL_FOG_COLOR, green);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    // The fog factor is (end - z) / (end - start), here -9 - z. For any distance from 0 up it is
    // negative and clamped to 0, leaving pure fog colour.
    glFogf(GL_FOG_START, -10);
    glFogf(GL_FOG_END, -9);
}

void LeaveMessy3DState() {
    MessWithCapabilities();
    MessWithMatrices();
    MessWithTextures();
    MessWithArraysAndBuffers();
    glColor4f(0, 0, 0, 0);
}

void CleanUpMessy3DState() {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    // Names still at zero are ignored by the delete calls.
    glDeleteBuffers(2, buffers);
    glDeleteTextures(1, &texture);
}
