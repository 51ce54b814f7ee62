// DrawOptions.h -- the play screen's drawing savings. All are on in play; development
// runs turn them off to show what each one changes (culling: not a single pixel).
#pragma once

struct TDrawOptions {
    bool CullUnseen = true;      // skip flies and smoke puffs that lie outside the view
    bool FlyDetailLevels = true; // draw small flies from their lower levels of detail
};
