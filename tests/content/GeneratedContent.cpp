// GeneratedContent.cpp -- locating and reading the generated content in the tests.
#include "content/GeneratedContent.h"

#include <fstream>
#include <sstream>

// Every path here grows from the folder in KELVARO_BIN_DIR: ReadModel resolves a bare file name
// through ModelPath, which builds on GameFolder, while ReadBytes takes a complete path.
const char* const GameModels[12] = {"kelvaro.w3d",   "Defender.w3d",  "taivas.w3d",
                                    "Fly1.w3d",      "Fly2.w3d",      "Fly3.w3d",
                                    "Fly1.lod1.w3d", "Fly2.lod1.w3d", "Fly3.lod1.w3d",
                                    "Fly1.lod2.w3d", "Fly2.lod2.w3d", "Fly3.lod2.w3d"};

std::string GameFolder() {
    // The slash belongs here because callers append directly, as in GameFolder() + "sounds".
    return std::string(KELVARO_BIN_DIR) + "/";
}

std::string ModelPath(const std::string& Name) {
    return GameFolder() + "objects/" + Name;
}

std::unique_ptr<TWorld3D> ReadModel(const std::string& Name) {
    auto world = std::make_unique<TWorld3D>();
    world->ReadFromFile(ModelPath(Name));
    return world;
}

std::string ReadBytes(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream out;
    // A file that failed to open inserts no characters, so the result is empty, just as for an
    // empty file.
    out << in.rdbuf();
    return out.str();
}
