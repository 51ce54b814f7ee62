// SoundTable.h -- the game's sounds by name: the files the content generator writes
// into sounds/, loaded once at start-up (the music on a worker thread, since it is
// by far the longest to decode and the first menu is half a minute away).
#pragma once
#include <array>
#include <string>

#include "audio/Audio.h"

enum TGameSound : int {
    snTypeTick,
    snMenuMove,
    snMenuChoose,
    snKeyClick,
    snFanfare,
    snFlyBuzz,
    snLaserHum,
    snSizzle,
    snSplat,
    snThud,
    snEngine,
    snWarningTick,
    snTimeUp,
    snMenuMusic,
    snPlayMusic,
    GameSoundCount
};

// The file of each sound, relative to the data folder's sounds/.
extern const char* const GameSoundFiles[GameSoundCount];
// The folder below the data folder.
extern const char* const SoundFolder; // "sounds/"

using TGameSoundIds = std::array<TSoundId, GameSoundCount>;

// Loads every sound from DataDir + "sounds/"; what cannot be read is NoSound.
TGameSoundIds LoadGameSounds(TAudio& Audio, const std::string& DataDir);
