// GLViewVolume.h -- the view volume of the current GL state: the projection, the
// model-view matrix and the viewport's height as they are right now. Needs a current
// context; a frame reads it once, after placing its camera.
#pragma once
#include "util/ViewVolume.h"

TViewVolume CurrentViewVolume();
