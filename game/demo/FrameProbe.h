// FrameProbe.h -- the seams through which a demo recorder, a demo player and the
// timedemo's measurements watch and steer the main form: the start-up state, each
// frame's start and end, its polled input, every input event the game acts on, and the
// play simulation.
// Normal play has no probe.
#pragma once
#include <cstdint>
#include <string>

#include "game/demo/InputEvent.h"
#include "game/rules/GameState.h"
#include "platform/sdl/Input.h"

class TFrameProbe {
public:
    virtual ~TFrameProbe() = default;

    // FormCreate: fills the settings, the high-score table and the intro in place of the
    // game's files and returns true (a replay starts from its recording), or returns
    // false to let the game read them from ExeDir.
    virtual bool LoadStartState(TGameState& /*Game*/, const std::string& /*ExeDir*/) {
        return false;
    }
    // FormClose: whether "peli.ini" and "score.dat" are written back.
    virtual bool SaveOnClose() { return true; }
    // Before each frame (each tick of the frame timer): false holds the frame back (a
    // replay waiting for its recorded pace, or past its end). A replay puts its
    // recorded Lag in Lag; a recorder notes the frame.
    virtual bool FrameBegins(float& /*Lag*/) { return true; }
    // After a frame FrameBegins let run, also when it threw.
    virtual void FrameEnds() {}
    // Right after the frame's input poll: a recorder notes the states, a replay puts
    // the recorded ones in their place.
    virtual void AfterPoll(TDXInput& /*Input*/) {}
    // Before the game acts on an input event; false drops it.
    virtual bool InputEvent(const TInputEvent& /*Event*/) { return true; }
    // Around the play simulation (GameLoop).
    virtual void SimulationBegins() {}
    virtual void SimulationEnds() {}
    // Around the loading of the play's assets, which runs between the first two frames
    // of a view: no frame's time, and measured apart.
    virtual void LoadingBegins() {}
    virtual void LoadingEnds() {}
};
