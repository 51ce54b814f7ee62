// TextureFiles.cpp -- writes every texture of the game, in the format its material (or the
// game itself) asks for.
#include "content/Textures.h"

namespace {

constexpr int ColorJpegQuality = 90;
constexpr int AlphaJpegQuality = 95; // the alpha image's edges matter more than its size

} // namespace

void WriteTextures(const std::string& Folder) {
    WriteJpeg(Folder + ConcreteTexture, PaintConcrete(), ColorJpegQuality);
    WriteBmp(Folder + PanelTexture, PaintPanels());
    WritePng(Folder + WindowTexture, PaintWindows());
    WriteBmp(Folder + HazardTexture, PaintHazard());
    WriteBmp(Folder + GratingTexture, PaintGrating());
    WritePng(Folder + GlassTexture, PaintGlass());
    WriteJpeg(Folder + LatticeTexture, PaintLattice(), ColorJpegQuality);
    WriteJpeg(Folder + LatticeAlphaTexture, PaintLatticeAlpha(), AlphaJpegQuality);
    WriteJpeg(Folder + SkyTexture, PaintSky(), ColorJpegQuality);
    WriteJpeg(Folder + HullTexture, PaintHull(), ColorJpegQuality);
    WritePng(Folder + EngineTexture, PaintEngine());
    WriteJpeg(Folder + FlyBodyTexture, PaintFlyBody(), ColorJpegQuality);
    WriteBmp(Folder + FlyEyeTexture, PaintFlyEye());
    WritePng(Folder + FlyWingTexture, PaintFlyWing());
    WriteJpeg(Folder + LaserTexture, PaintLaser(), ColorJpegQuality);
    WritePng(Folder + SmokeTexture, PaintSmoke());
}
