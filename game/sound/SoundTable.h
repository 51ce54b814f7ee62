// SoundTable.h -- the game's sounds by name: the files the content generator writes
// into sounds/, decoded once at start-up on a worker thread, in this order, so start-up
// does not wait for them: the intro's first typing is a second away, and the music,
// by far the longest to decode, is first heard when the intro ends.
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

// Starts decoding every sound from DataDir + "sounds/"; a sound plays once decoded,
// one that cannot be read never (and one line on stderr names it).
TGameSoundIds LoadGameSounds(TAudio& Audio, const std::string& DataDir);
