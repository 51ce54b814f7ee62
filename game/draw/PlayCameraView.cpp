// PlayCameraView.cpp -- the play screen's view on the GL model-view matrix.
#include <GL/gl.h>

#include "game/draw/PlayCamera.h"
#include "util/Geometry.h"

void MultPlayCameraView(const TPlayer& Player) {
    glRotatef(-Player.YawRate * YawTilt, 0, 1, 0);
    glRotatef(Player.PitchRate * PitchTilt, 1, 0, 0);
    glRotatef(-Player.RollRate * RollTilt, 0, 0, 1);

    // The inverse of the craft's orientation turns the world into the craft's axes; the
    // half turn about y makes the eye look along the craft's +z, its nose.
    glTranslatef(0, -EyeHeight, 0);
    glTranslatef(0, 0, -EyeDistance);
    glRotatef(180, 0, 1, 0);
    TMatrix4 view = Player.Orientation;
    InvertMatrix(view);
    glMultMatrixf(view.m);
    const TVector3& P = Player.Position;
    glTranslatef(-P.x, -P.y, -P.z);
}
