// OggFiles.h -- writing the generated sounds as Ogg Vorbis through libsndfile, the
// library the game reads them with.
#pragma once
#include "content/Synth.h"

#include <string>

// Encodes at SoundRate with Vorbis quality Quality (0..1, libsndfile's scale). The
// encoder picks a random stream serial number; it is replaced by one derived from the
// file's name so the same sound is the same bytes on every run.
std::string EncodeOggVorbis(const TWave& Mono, double Quality, const std::string& Name);
std::string EncodeOggVorbis(const TStereo& Stereo, double Quality, const std::string& Name);

// Encodes and writes Folder + Name; throws std::runtime_error naming the file.
void WriteOggVorbis(const std::string& Folder, const std::string& Name, const TWave& Mono,
                    double Quality);
void WriteOggVorbis(const std::string& Folder, const std::string& Name, const TStereo& Stereo,
                    double Quality);
