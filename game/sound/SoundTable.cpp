// SoundTable.cpp -- the sound files and their loading.
#include "game/sound/SoundTable.h"

#include <vector>

const char* const GameSoundFiles[GameSoundCount] = {
    "type_tick.ogg", "menu_move.ogg",    "menu_choose.ogg", "key_click.ogg",  "fanfare.ogg",
    "fly_buzz.ogg",  "laser_hum.ogg",    "sizzle.ogg",      "splat.ogg",      "thud.ogg",
    "engine.ogg",    "warning_tick.ogg", "time_up.ogg",     "music_menu.ogg", "music_play.ogg",
};

const char* const SoundFolder = "sounds/";

TGameSoundIds LoadGameSounds(TAudio& Audio, const std::string& DataDir) {
    std::vector<std::string> effects, music;
    for (int i = 0; i < GameSoundCount; ++i)
        (i == snMenuMusic || i == snPlayMusic ? music : effects).push_back(GameSoundFiles[i]);
    const std::string folder = DataDir + SoundFolder;
    std::vector<TSoundId> effectIds = Audio.LoadSounds(folder, effects);
    std::vector<TSoundId> musicIds = Audio.LoadSounds(folder, music, true);
    TGameSoundIds ids;
    size_t e = 0, m = 0;
    for (int i = 0; i < GameSoundCount; ++i)
        ids[i] = (i == snMenuMusic || i == snPlayMusic) ? musicIds[m++] : effectIds[e++];
    return ids;
}
