// WorldLoad.cpp -- a world read from its file with its materials' textures loaded: the
// reading is the model data's own (GL-free), the textures need the view's context.
#include <memory>
#include <string>

#include "platform/core/Files.h"
#include "world/T3DWorld.h"

TWorld3D::TWorld3D(const std::string& FileName) : TWorld3D() {
    LoadFromFile(FileName);
}

std::unique_ptr<TWorld3D> TWorld3D::CreateFromFile(const std::string& FileName) {
    return std::make_unique<TWorld3D>(FileName);
}

// Nothing at all at the path is the missing file the reader skips; anything there that
// is no regular file (a folder, a FIFO, a device) is read, and refused by name.
void TWorld3D::LoadFromFile(const std::string& FileName) {
    if (!EntryExists(FileName)) return;
    ReadFromFile(FileName);
    LoadMaterialTextures();
}
