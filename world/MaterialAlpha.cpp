// MaterialAlpha.cpp -- whether a material's colour draws translucent: GL-free, so the
// model data answers it without a view.
#include "world/T3DWorld.h"

namespace {

// Alpha at most this (compared in double precision) draws translucent. The single
// nearest 0.99 lies just above it, so a file's "0.99" still draws opaque.
constexpr double OpaqueAbove = 0.99;

} // namespace

bool TMaterial::ColourTranslucent() const {
    return double(FAlpha) <= OpaqueAbove;
}
