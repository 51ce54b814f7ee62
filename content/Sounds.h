// Sounds.h -- every sound of the game: the effects and the two music loops, made by the
// synthesizer (Synth.h, Sequencer.h) from fixed seeds and written as Ogg Vorbis into the
// game's sounds/ folder. The game loads them by these file names.
#pragma once
#include "content/Synth.h"

#include <string>

// Screens (2D)
TWave MakeTypeTick();   // "type_tick.ogg": one character of the intro typing itself
TWave MakeMenuMove();   // "menu_move.ogg": the menu selection moves
TWave MakeMenuChoose(); // "menu_choose.ogg": a menu entry is chosen
TWave MakeKeyClick();   // "key_click.ogg": a key in name entry
TWave MakeFanfare();    // "fanfare.ogg": a score enters the table
// Play, placed in the world (mono)
TWave MakeFlyBuzz();  // "fly_buzz.ogg", loop: one fly's wings
TWave MakeLaserHum(); // "laser_hum.ogg", loop: the beam while it fires
TWave MakeSizzle();   // "sizzle.ogg": the beam burns a fly
TWave MakeSplat();    // "splat.ogg": a fly dies
TWave MakeThud();     // "thud.ogg": the craft bounces off the building
TWave MakeEngine();   // "engine.ogg", loop: the craft's engine
// Play, 2D
TWave MakeWarningTick(); // "warning_tick.ogg": each of the last ten seconds
TWave MakeTimeUp();      // "time_up.ogg": the game's time has run out
// Music (stereo loops)
TStereo MakeMenuMusic(); // "music_menu.ogg": calm, for the menu and the high scores
TStereo MakePlayMusic(); // "music_play.ogg": driving, for play

// Every sound above into Folder (ending in '/').
void WriteSounds(const std::string& Folder);
