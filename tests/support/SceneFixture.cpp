// SceneFixture.cpp -- the initialized window component for scene-object tests.
#include "support/SceneFixture.h"

#include <GL/gl.h>

void SceneTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(Ombrix->Initialize());
    Ombrix->CameraZ = 0;
    ResetView();
}

// The identity loads are needed because glOrtho multiplies onto the current matrix. Ends in
// modelview mode, so a test's transforms go there.
void SceneTest::ResetView() {
    glViewport(0, 0, ViewSide, ViewSide);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// GL_COMPILE records the square without drawing it. The corners run counter-clockwise from the top
// left as seen from +z, and t = 0 lies on the top edge. The caller owns the list.
unsigned SquareList(float Half) {
    const GLuint List = glGenLists(1);
    glNewList(List, GL_COMPILE);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glTexCoord2f(0, 0);
    glVertex3f(-Half, Half, 0);
    glTexCoord2f(0, 1);
    glVertex3f(-Half, -Half, 0);
    glTexCoord2f(1, 1);
    glVertex3f(Half, -Half, 0);
    glTexCoord2f(1, 0);
    glVertex3f(Half, Half, 0);
    glEnd();
    glEndList();
    return List;
}

// Leaves the new texture bound to GL_TEXTURE_2D; deleting it is up to the caller.
unsigned SolidTexture(uint8_t R, uint8_t G, uint8_t B, uint8_t A) {
    GLuint Name = 0;
    glGenTextures(1, &Name);
    glBindTexture(GL_TEXTURE_2D, Name);
    const uint8_t Texel[4] = {R, G, B, A};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, Texel);
    return Name;
}
