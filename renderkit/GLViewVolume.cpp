// GLViewVolume.cpp -- reads the matrices and viewport back from GL. Mesa keeps them on
// the CPU side, so the reads do not wait for drawing.
#include "renderkit/GLViewVolume.h"

#include <GL/gl.h>

TViewVolume CurrentViewVolume() {
    GLfloat projection[16], modelView[16];
    GLint viewport[4];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    glGetIntegerv(GL_VIEWPORT, viewport);
    return MakeViewVolume(projection, modelView, viewport[3]);
}
