// PlayEvents.cpp -- making the rules' events.
#include "game/rules/PlayEvents.h"

#include "game/rules/GameState.h"

// Builds events by value and leaves the game untouched: the specialised makers start from
// PlayEvent, so fields they do not set keep their defaults, and callers append the result to
// Game.Events.
TPlayEvent PlayEvent(TPlayEventKind Kind, int32_t Index) {
    TPlayEvent event;
    event.Kind = Kind;
    event.Index = Index;
    return event;
}

// A LastSlot of -1 means no fly changed slots.
TPlayEvent FlyEvent(TPlayEventKind Kind, int32_t Slot, const TVector3& Where, int32_t LastSlot) {
    TPlayEvent event = PlayEvent(Kind, Slot);
    event.Where = Where;
    event.MovedFrom = LastSlot;
    return event;
}

TPlayEvent BounceEvent(const TVector3& Where, float Impact, float Strength) {
    TPlayEvent event = PlayEvent(peCraftBounced);
    event.Where = Where;
    event.Amount = Impact;
    event.Strength = Strength;
    return event;
}

TPlayEvent ScreenEvent(TGameScreen From, TGameScreen To) {
    TPlayEvent event = PlayEvent(peScreenChanged);
    event.From = From;
    event.To = To;
    return event;
}
