// FlyMatch.h -- which fly of the last frame each fly of this frame is. Flies carry no
// identity and a dead fly's slot takes the last fly, but a fly that lived through the
// tick has PrevPosition exactly equal to where it was at the end of the last one; the
// rest are new. Last frame's flies that nobody matched have died.
#pragma once
#include <array>

#include "game/rules/GameState.h"

// Where the flies were at the end of a frame.
struct TFlyRecord {
    int Count = 0;
    std::array<TVector3, FlySlots> Position;
    std::array<float, FlySlots> Health;
};

TFlyRecord RecordFlies(const TGameState& Game);

struct TFlyMatch {
    // For each fly now, its slot in the record, or -1 for a new fly.
    std::array<int, FlySlots> From;
    // For each fly of the record, whether a fly now continues it.
    std::array<bool, FlySlots> Lives;
};

// One-to-one: each recorded fly continues at most one fly now, its own slot first.
TFlyMatch MatchFlies(const TFlyRecord& Before, const TGameState& Now);
// When nothing moved (the simulation stands still during fades): every fly is itself.
TFlyMatch SameFlies(int Count);
// When every fly is new (a new game).
TFlyMatch NewFlies();
