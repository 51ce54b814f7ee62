// GLState.cpp -- the fixed GL state all drawing relies on, the unit quad that sprites,
// overlays, beams, smoke and bars are drawn with, and the lighting switch. Everything
// here needs a current context.
#include <GL/gl.h>
#include <GL/glu.h>

#include "renderkit/GLContext.h"

namespace {

constexpr double DefaultFieldOfView = 50.0; // degrees, vertical
// The game is laid out for 4:3 screens; the aspect is fixed whatever the window's shape.
constexpr float DefaultAspect = 1.33f;

// A corner's texture s is s0 in the first column and 1 - s0 in the second, so that one
// flag mirrors the image.
struct TQuadCorner {
    bool FirstColumn;
    float T;
    float X, Y;
};

// Counter-clockwise seen from +z. t = 0 is the top edge of a texture image.
const TQuadCorner FrontCorners[4] = {
    {true, 0, -1, 1}, {true, 1, -1, -1}, {false, 1, 1, -1}, {false, 0, 1, 1}};
// Counter-clockwise seen from -z, with the image unmirrored from that side.
const TQuadCorner BackCorners[4] = {
    {true, 0, 1, 1}, {true, 1, 1, -1}, {false, 1, -1, -1}, {false, 0, -1, 1}};

void EmitSide(const TQuadCorner (&corners)[4], float s0, bool Textured) {
    for (const TQuadCorner& c : corners) {
        if (Textured) glTexCoord2f(c.FirstColumn ? s0 : 1 - s0, c.T);
        glVertex3f(c.X, c.Y, 0);
    }
}

} // namespace

void SetupGLState() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(DefaultFieldOfView, double(DefaultAspect), double(ZNear), double(ZFar));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glShadeModel(GL_SMOOTH);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glColor3f(1, 1, 1);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);

    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glCullFace(GL_BACK);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
}

void BuildQuadList(uint32_t& List, bool Textured, bool WithNormals, bool DoubleSided,
                   bool Mirrored) {
    if (List == 0) List = glGenLists(1);
    const float s0 = Mirrored ? 1.0f : 0.0f;

    glNewList(List, GL_COMPILE);
    glBegin(GL_QUADS);
    if (WithNormals) glNormal3f(0, 0, 1);
    EmitSide(FrontCorners, s0, Textured);
    if (DoubleSided) {
        if (WithNormals) glNormal3f(0, 0, -1);
        EmitSide(BackCorners, s0, Textured);
    }
    glEnd();
    glEndList();
}

void EnableLighting() {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
}

void ResetModelView() {
    glLoadIdentity();
}
