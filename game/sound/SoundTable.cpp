// SoundTable.cpp -- the sound files and their loading.
#include "game/sound/SoundTable.h"

#include <algorithm>
#include <vector>

// Loads the sounds in one call from a list in TGameSound's order, so a sound's number, file and id
// share one index: snThud is 9, and so is thud.ogg.
const char* const GameSoundFiles[GameSoundCount] = {
    "type_tick.ogg", "menu_move.ogg",    "menu_choose.ogg", "key_click.ogg",  "fanfare.ogg",
    "fly_buzz.ogg",  "laser_hum.ogg",    "sizzle.ogg",      "splat.ogg",      "thud.ogg",
    "engine.ogg",    "warning_tick.ogg", "time_up.ogg",     "music_menu.ogg", "music_play.ogg",
};

const char* const SoundFolder = "sounds/";

TGameSoundIds LoadGameSounds(TAudio& Audio, const std::string& DataDir) {
    const std::vector<std::string> names(GameSoundFiles, GameSoundFiles + GameSoundCount);
    const std::vector<TSoundId> loaded = Audio.LoadSounds(DataDir + SoundFolder, names, true);
    TGameSoundIds ids;
    // Copied by position into a fixed array, so loaded must hold at most GameSoundCount ids.
    std::copy(loaded.begin(), loaded.end(), ids.begin());
    return ids;
}
