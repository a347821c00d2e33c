// The engine's text: drawn through the platform's text draw, with the 3D state it needs around it.
#include <GL/glew.h>

#include "engine/TFlarn2D.h"
#include "platform/GLDrawText.h"

int TFlarn2D::Text(int x, int y, const std::string& text) {
    glActiveTextureARB(GL_TEXTURE0);
    glClientActiveTextureARB(GL_TEXTURE0);
    glDisable(GL_LIGHTING);
    glColor3f(1, 1, 1);
    glEnable(GL_BLEND);
    platform::GLDrawText(text, x, y);
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    return 0;
}
