// GenerateContent.cpp -- kelvaro-content: writes every model, texture, sound and the intro
// texts of the game into a folder, laid out as the game reads it (objects/, textures/,
// sounds/, intro.txt and intro.<lang>.txt). The output depends on nothing but this program: same
// bytes on every run.
#include "content/Icon.h"
#include "content/IntroText.h"
#include "content/Models.h"
#include "content/OutputFiles.h"
#include "content/Sounds.h"
#include "content/Textures.h"

#include <cstdio>
#include <exception>
#include <iterator>
#include <string>

namespace {

// The base building is written in layout 1 and the craft in the older layout 0, so the
// game ships (and its tests load) both.
constexpr int CurrentLayout = 1;
constexpr int OlderLayout = 0;

void Generate(std::string Folder) {
    if (!Folder.empty() && Folder.back() != '/') Folder += '/';
    const std::string objects = Folder + "objects/";
    const std::string textures = Folder + "textures/";
    const std::string sounds = Folder + "sounds/";
    MakeFolder(objects);
    MakeFolder(textures);
    MakeFolder(sounds);
    WriteW3d(objects + "kelvaro.w3d", MakeBuildingModel(), CurrentLayout);
    WriteW3d(objects + "Defender.w3d", MakeCraftModel(), OlderLayout);
    WriteW3d(objects + "taivas.w3d", MakeSkyModel(), CurrentLayout);
    for (int frame = 0; frame < 3; ++frame) {
        const std::string fly = objects + "Fly" + std::to_string(frame + 1);
        WriteW3d(fly + ".w3d", MakeFlyModel(frame), CurrentLayout);
        for (int level = 1; level < FlyDetailLevelCount; ++level)
            WriteW3d(fly + ".lod" + std::to_string(level) + ".w3d", MakeFlyModel(frame, level),
                     CurrentLayout);
    }
    WriteTextures(textures);
    WriteSounds(sounds);
    WriteFileBytes(Folder + "intro.txt", IntroFileBytes());
    for (const std::string& language : IntroLanguages())
        WriteFileBytes(Folder + "intro." + language + ".txt", TranslatedIntroFileBytes(language));
    for (const int size : IconSizes)
        WritePng(Folder + IconPngFileName(size), PaintIcon(size));
    WriteFileBytes(Folder + IconSvgFileName, IconSvg(IconSizes[std::size(IconSizes) - 1]));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvaro-content <output folder>\n");
        return 2;
    }
    try {
        Generate(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelvaro-content: %s\n", e.what());
        return 1;
    }
    return 0;
}
