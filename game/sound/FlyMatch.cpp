// FlyMatch.cpp -- following the flies from one frame to the next.
#include "game/sound/FlyMatch.h"

namespace {

bool Same(const TVector3& A, const TVector3& B) {
    return A.x == B.x && A.y == B.y && A.z == B.z;
}

} // namespace

TFlyRecord RecordFlies(const TGameState& Game) {
    TFlyRecord record;
    record.Count = Game.FlyCount;
    for (int i = 0; i < Game.FlyCount; ++i) {
        record.Position[i] = Game.Flies[i].Position;
        record.Health[i] = Game.Flies[i].Health;
    }
    return record;
}

TFlyMatch MatchFlies(const TFlyRecord& Before, const TGameState& Now) {
    TFlyMatch match = NewFlies();
    // Own slot first: most flies stay where they are in the table.
    for (int i = 0; i < Now.FlyCount && i < Before.Count; ++i)
        if (Same(Now.Flies[i].PrevPosition, Before.Position[i])) {
            match.From[i] = i;
            match.Lives[i] = true;
        }
    // Then a fly moved down into a dead one's slot.
    for (int i = 0; i < Now.FlyCount; ++i) {
        if (match.From[i] >= 0) continue;
        for (int j = 0; j < Before.Count; ++j)
            if (!match.Lives[j] && Same(Now.Flies[i].PrevPosition, Before.Position[j])) {
                match.From[i] = j;
                match.Lives[j] = true;
                break;
            }
    }
    return match;
}

TFlyMatch SameFlies(int Count) {
    TFlyMatch match = NewFlies();
    for (int i = 0; i < Count && i < FlySlots; ++i) {
        match.From[i] = i;
        match.Lives[i] = true;
    }
    return match;
}

TFlyMatch NewFlies() {
    TFlyMatch match;
    match.From.fill(-1);
    match.Lives.fill(false);
    return match;
}
