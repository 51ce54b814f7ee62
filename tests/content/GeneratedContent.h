// GeneratedContent.h -- where the content tests find what the build generated: the game's
// folder (objects/, textures/, intro.txt) and the generator next to it.
#pragma once
#include <memory>
#include <string>

#include "world/T3DWorld.h"

// The folder the game runs from, ending in '/'.
std::string GameFolder();
// GameFolder() + "objects/" + Name.
std::string ModelPath(const std::string& Name);
// The model read without GL (values exactly as stored, no textures).
std::unique_ptr<TWorld3D> ReadModel(const std::string& Name);
// The whole contents of a file ("" when it cannot be read).
std::string ReadBytes(const std::string& Path);

// Every model file the game loads (the flies' levels of detail last).
extern const char* const GameModels[12];
