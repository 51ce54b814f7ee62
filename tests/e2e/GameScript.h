// GameScript.h -- the scripted whole game the end-to-end tests play (--script, on 50 ms
// fake-clock frames): leave the intro, start a game, fire until the time is up, type
// "Testi!" over "Pelaaja" in the high-score table, and leave through the menu.
#pragma once
#include <string>

struct TGameScript {
    // Turn the nose onto the building before firing (more flies come into the beam);
    // without it the craft fires where it starts, where flies come now and then.
    bool AimAtBuilding = true;
    int FireFromFrame = 200; // fire is held from here to frame 2500 (the end is ~2460)
    // Before quitting: inverted mouse on, resolution 1024x768 -> 1280x1024.
    bool ChangeSettings = false;
};

// The script text, frames in order, with comments saying what each part does.
std::string WholeGameScript(const TGameScript& Game);
