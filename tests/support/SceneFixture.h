// SceneFixture.h -- an initialized window component (TOmbrix) on a hidden square form
// (64 x 64 unless a test asks for another side), looking down -z with an orthographic
// view of -2..2 in x and y (16 pixels per unit at 64, the origin at the centre pixel),
// camera at the origin, for tests of the scene objects and their pass.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/GLObjects.h"
#include "support/EngineFixture.h"

class SceneTest : public EngineTest {
protected:
    explicit SceneTest(int Side = 64) : EngineTest(Side, Side), ViewSide(Side) {}
    void SetUp() override;
    // Clears to black and sets the view again (projection, identity modelview).
    void ResetView();

    const int ViewSide;
};

// A display list drawing the square -Half..Half in x and y at z = 0, facing +z, with
// normals and texture coordinates 0..1, in the current colour.
unsigned SquareList(float Half);
// A 1 x 1 RGBA texture of one colour.
unsigned SolidTexture(uint8_t R, uint8_t G, uint8_t B, uint8_t A = 255);
