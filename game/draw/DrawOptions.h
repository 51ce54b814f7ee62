// DrawOptions.h -- the play screen's drawing savings. All are on in play; development
// runs turn them off to show what each one changes (culling: not a single pixel).
#pragma once

struct TDrawOptions {
    bool CullUnseen = true;      // skip flies and smoke puffs that lie outside the view
    bool FlyDetailLevels = true; // draw small flies from their lower levels of detail
    // Draw the building's opaque faces (the large ones last) before the sky, so that the
    // sky shades only what they leave uncovered, and its translucent faces after it.
    // Off: the sky first, then the building in one list, faces as sorted (the loading
    // builds the lists for one order or the other).
    bool SkyAfterOpaque = true;
    // Draw the smoke puffs close to the eye, whose texture shows magnified several times,
    // into a layer of a quarter of the view's resolution blended on at once; off: every
    // puff at full resolution.
    bool SmokeLayer = true;
};
