// GameScript.cpp -- the whole scripted game. Virtual-key codes: 8 Backspace, 13 Enter,
// 27 Escape, 32 Space (fire), 39 Right, 40 Down; letters and digits are their ASCII codes.
#include "GameScript.h"

// Builds the script by appending one block per stage of the game, with the fields of Game choosing
// the optional blocks and the frame where fire starts. Frames rise down the text only if
// FireFromFrame lies after the last move (152 when aiming, else after 40) and before 2500; nothing
// here checks that.
std::string WholeGameScript(const TGameScript& Game) {
    std::string s = "# intro: leave it at once\nframe 5 key 27\n";
    // The aiming moves below count from this point: 300 - 165 gives their 135 pixels left.
    if (Game.AimAtBuilding) s += "# menu: note the pointer\nframe 35 move 300 100\n";
    s += "# menu: \"Aloita peli\"; the game starts about frame 60\nframe 40 key 13\n";
    // Down is 190 + 10 to y 300; the remaining 86 of the 286 put the pointer at y 50 after the
    // wrap.
    if (Game.AimAtBuilding)
        s += "# turn the nose left and down onto the building: 135 pixels left\n"
             "# (4 x 0.135 radians of yaw), then 286 down in three moves around the wrap at\n"
             "# the bottom margin (4 x 0.286 radians of pitch)\n"
             "frame 90 move 165 100\n"
             "frame 150 move 165 290\n"
             "frame 151 move 165 300\n"
             "frame 152 move 165 136\n";
    s += "# fire until the time is up (about frame 2460)\n"
         "frame " +
         std::to_string(Game.FireFromFrame) +
         " hold 32\n"
         "frame 2500 release 32\n";
    s += "# high scores: rub out \"Pelaaja\", type \"Testi!\", end the entry, leave\n";
    // Seven Backspaces, one per letter of "Pelaaja"; typing follows at 2607.
    for (int frame = 2600; frame <= 2606; ++frame)
        s += "frame " + std::to_string(frame) + " key 8\n";
    s += "frame 2607 key 84 shift\n"
         "frame 2608 key 69\n"
         "frame 2609 key 83\n"
         "frame 2610 key 84\n"
         "frame 2611 key 73\n"
         "frame 2612 key 49 shift\n"
         "frame 2613 key 13\n"
         "frame 2614 key 13\n";
    // Both branches press Escape at 2704 and 2705, so the script's last frame is the same.
    if (Game.ChangeSettings)
        s += "# menu: inverted mouse on, resolution 1024x768 -> 1280x1024, then quit\n"
             "frame 2700 key 40\n"
             "frame 2701 key 13\n"
             "frame 2702 key 40\n"
             "frame 2703 key 39\n"
             "frame 2704 key 27\n"
             "frame 2705 key 27\n";
    else
        s += "# menu: quit\nframe 2704 key 27\nframe 2705 key 27\n";
    return s;
}
