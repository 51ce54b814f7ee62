// AssetFiles.h -- the data files the screens' assets are loaded from, named as the game
// names them (relative to the data folder, '\' separators: NativePath makes paths), with
// the alpha modes of the two textures the game loads itself. Shared by the loading and
// by the read-ahead that prepares it.
#pragma once
#include <cstdint>
#include <string>

const char* const LaserTextureName = "textures\\laser.jpg";
const char* const SmokeTextureName = "textures\\savu.png";
const char* const BuildingModelName = "objects\\kelvaro.w3d";
const char* const CraftModelName = "objects\\Defender.w3d";
const char* const SkyModelName = "objects\\taivas.w3d";
// The folder of the textures the models' materials name.
const char* const MaterialTextureFolder = "textures\\";

constexpr uint8_t LaserAlphaMode = 0; // none
constexpr uint8_t SmokeAlphaMode = 1; // the PNG's own transparency

constexpr int FlyFrameCount = 3;
// "objects\Fly1.w3d" for Frame 1 (1 to 3).
inline std::string FlyModelName(int Frame) {
    return "objects\\Fly" + std::to_string(Frame) + ".w3d";
}
