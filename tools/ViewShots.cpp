// ViewShots.cpp -- hidden GL window, camera, light and PNG screenshots for kelvaro-view.
#include "tools/ViewShots.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "renderkit/FrameCapture.h"
#include "renderkit/GLContext.h"

// Sets up a hidden GL window at the fixed shot size and offers free functions that draw into and
// save its picture. They pass nothing to each other: camera, light and pixels live in the current
// GL context, so a TViewWindow must exist while they are called. LookAt comes before PlaceLight
// and DrawPoints, and SaveShot last.
TViewWindow::TViewWindow() {
    FApplication.Pacer.Enabled = false;
    FForm = std::make_unique<TForm>();
    FForm->SetClientSize(ShotWidth, ShotHeight);
    if (CreateGLWindow(FForm->Handle()) == 0) throw std::runtime_error("no GL context");
    glViewport(0, 0, ShotWidth, ShotHeight);
    EnableLighting();
}

TViewWindow::~TViewWindow() {
    // Runs before the members are destroyed, so the contexts go while the form still exists.
    ReleaseAllGLContexts();
}

TVector3 TBounds::Centre() const {
    return MakeVector((Min.x + Max.x) / 2, (Min.y + Max.y) / 2, (Min.z + Max.z) / 2);
}

// Bounds that took in no point give -2e30 here, and Centre gives the origin.
float TBounds::Size() const {
    return std::max(Max.x - Min.x, std::max(Max.y - Min.y, Max.z - Min.z));
}

void SaveShot(const std::string& Path) {
    SaveFramePng(Path); // the viewport set above: the whole shot
}

void LookAt(const TVector3& Eye, const TVector3& Target) {
    glMatrixMode(GL_MODELVIEW);
    // gluLookAt multiplies onto the current matrix, so without this reset cameras would
    // accumulate.
    glLoadIdentity();
    gluLookAt(Eye.x, Eye.y, Eye.z, Target.x, Target.y, Target.z, 0, 1, 0);
}

void PlaceLight(const TVector3& P) {
    const float position[4] = {P.x, P.y, P.z, 1};
    // GL transforms the position by the model-view matrix of this moment; a later LookAt does not
    // move the light.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
}

void DrawPoints(const std::vector<TVector3>& Points, float R, float r, float g, float b) {
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor3f(r, g, b);
    for (const TVector3& p : Points) {
        glBegin(GL_TRIANGLES);
        const float d[6][3] = {{R, 0, 0}, {0, 0, R}, {-R, 0, 0}, {0, 0, -R}, {0, R, 0}, {0, -R, 0}};
        // The first four entries of d form a ring and 4 and 5 are the tips, giving eight faces; k
        // = 3 wraps back to corner 0. For k = 0, tip 4 the order is +x, +y, +z, whose normal
        // points outward.
        for (int k = 0; k < 4; ++k)
            for (int tip : {4, 5}) {
                const float* a = d[k];
                const float* c = d[(k + 1) % 4];
                const float* t = d[tip];
                // Counter-clockwise from outside for both halves.
                const float* order[3] = {a, tip == 4 ? t : c, tip == 4 ? c : t};
                for (const float* v : order)
                    glVertex3f(p.x + v[0], p.y + v[1], p.z + v[2]);
            }
        glEnd();
    }
    // Lighting is on afterwards whatever it was before; the colour and texture binding stay
    // changed.
    glEnable(GL_LIGHTING);
}
