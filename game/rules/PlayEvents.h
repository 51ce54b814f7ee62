// PlayEvents.h -- what happened, as the rules saw it happen: a fly burnt or destroyed,
// the craft hitting the building, the last seconds, a screen change, a menu move, a
// letter typed. The rules append an event where they make the change, in every tick
// and in every key handled between ticks, and never read the list back; sound reads a
// frame's events (later the HUD and replays will), then the frame clears the list.
//
// Events are derived, never recorded: a replay makes the same list again from the same
// input, and appending one changes no rule's arithmetic and draws no random number.
#pragma once
#include <cstdint>
#include <vector>

#include "util/Vectors.h"

enum TGameScreen : uint8_t; // GameState.h

// A switch over the kinds has no default: the compiler names every place a new kind
// misses.
enum TPlayEventKind : uint8_t {
    peFlyBurnt,       // the beam burnt a fly that lives on: Index its slot, Where the fly
    peFlyDestroyed,   // the beam burnt a fly to nothing: Index its slot, Where the fly;
                      // the fly of slot MovedFrom now fills Index (the table has no gaps)
    peCraftBounced,   // the craft hit the building: Where the building's nearest point,
                      // Amount the change of velocity (units per second), Strength 0 to 1
    peThrust,         // the engine pushed in this tick: Amount 1 forward, -0.5 backward
    peLastSeconds,    // one of the game's last ten whole seconds began: Index of them left
    peTimeUp,         // the game's time ran out: the fade to the high scores begins
    peScoreEntered,   // the finished game's score entered the table: Index its row
    peScreenChanged,  // the screen changed From one To another
    peMenuMoved,      // the menu's selection moved: Index the entry now
    peMenuChosen,     // an entry of the menu was chosen (Index): a fade starts or a setting
                      // of the menu (inverted mouse, resolution) changed
    peSettingsMoved,  // the settings panel's selection moved: Index the row now
    peSettingChanged, // a row of the settings panel changed its value: Index the row
    peLetterTyped,    // a letter joined the name being typed: Index the row
    peLetterErased,   // the name being typed lost its last letter: Index the row
    peNameDone,       // the name of row Index is typed (Enter or Escape)
    peIntroTyped,     // the intro showed more letters: Index how many it shows now
    pePaused,         // the play paused (the pause key, or the window or pad went away)
    peResumed,        // the paused play goes on, or ends from the pause
    peLaserEmpty,     // fire was held in a tick with no energy left: the beam stayed off
};

struct TPlayEvent {
    TPlayEventKind Kind{};  // set by the makers below
    int32_t Index = 0;      // a slot, row, entry or count: see the kind
    int32_t MovedFrom = -1; // peFlyDestroyed only
    TGameScreen From{};     // peScreenChanged only
    TGameScreen To{};
    TVector3 Where;     // world units
    float Amount = 0;   // see the kind
    float Strength = 0; // peCraftBounced only
};

using TPlayEvents = std::vector<TPlayEvent>;

// An event of Kind about Index, the rest of it left empty.
TPlayEvent PlayEvent(TPlayEventKind Kind, int32_t Index = 0);
// A fly's event: burnt, or destroyed with the last fly (LastSlot) moved into its place.
TPlayEvent FlyEvent(TPlayEventKind Kind, int32_t Slot, const TVector3& Where,
                    int32_t LastSlot = -1);
TPlayEvent BounceEvent(const TVector3& Where, float Impact, float Strength);
TPlayEvent ScreenEvent(TGameScreen From, TGameScreen To);
