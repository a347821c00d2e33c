#include "engine/TFlarn2D.h"

#include <GL/glew.h>

#include "engine/TGlobal.h"
#include "platform/GLDrawText.h"
#include "platform/Window.h"

int TFlarn2D::BeginDrel2D() {
    glPopClientAttrib();
    glPopAttrib();
    // The colour matrix stack was saved only where the context has one (TGlobal::Save2DState).
    const bool hasColorMatrix = platform::HasColorMatrix();
    for (GLenum stack : {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE, GL_COLOR}) {
        if (stack == GL_COLOR && !hasColorMatrix) continue;
        glMatrixMode(stack);
        glPopMatrix();
    }
    return 0;
}

int TFlarn2D::EndDrel2D() {
    TGlobal::Save2DState();
    TGlobal::Apply3DState();
    glDisable(GL_TEXTURE_2D);
    return 0;
}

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
