// Textures.h -- the procedural images of the game: the names the models' materials use,
// and the painters that make them. Every painter is a pure function of fixed seeds.
#pragma once
#include "content/Image.h"

#include <string>

// File names relative to the game's texture folder ("textures\" next to the program).
// Building
inline const std::string ConcreteTexture = "concrete.jpg"; // JPEG, alpha mode 0
inline const std::string PanelTexture = "panels.bmp";      // BMP, mode 0
inline const std::string WindowTexture = "windows.png";    // PNG without alpha, mode 0
inline const std::string HazardTexture = "hazard.bmp";     // BMP, mode 0
inline const std::string GratingTexture = "grating.bmp";   // BMP, mode 1: black is see-through
inline const std::string GlassTexture = "glass.png";       // PNG with its own alpha, mode 1
inline const std::string LatticeTexture = "lattice.jpg";   // JPEG, mode 2 with the next file
inline const std::string LatticeAlphaTexture = "lattice_alpha.jpg"; // green = opacity
// Sky, craft, flies
inline const std::string SkyTexture = "taivas.jpg";
inline const std::string HullTexture = "defender.jpg";
inline const std::string EngineTexture = "engine.png";
inline const std::string FlyBodyTexture = "flybody.jpg";
inline const std::string FlyEyeTexture = "flyeye.bmp";
inline const std::string FlyWingTexture = "flywing.png"; // PNG with its own alpha, mode 1
// Effects the game loads by name
inline const std::string LaserTexture = "laser.jpg";
inline const std::string SmokeTexture = "savu.png";

// Side of the sky image; the sky mesh and painter share the direction of each texel.
constexpr int SkyTextureSize = 1024;

// The direction from the sky's centre that texture coordinates (s, t) show: s turns once
// around the vertical axis with s = 0.5 towards +x (where the sun is), t runs from the
// zenith (0) to the nadir (1). The sky model puts its vertices along these directions.
TVec3 SkyDirection(double S, double T);

TImage PaintConcrete();
TImage PaintPanels();
TImage PaintWindows();
TImage PaintHazard();
TImage PaintGrating();
TImage PaintGlass();
TImage PaintLattice();
TImage PaintLatticeAlpha();
TImage PaintSky();
TImage PaintHull();
TImage PaintEngine();
TImage PaintFlyBody();
TImage PaintFlyEye();
TImage PaintFlyWing();
TImage PaintLaser();
TImage PaintSmoke();

// Writes every texture above into Folder (ending in '/').
void WriteTextures(const std::string& Folder);
