// TextureUpload.cpp -- the GL half of texture loading: naming, binding, filters and the
// upload of a built pixel buffer. A GL context must be current.
#include "renderkit/Textures.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <type_traits>

#include "renderkit/RenderKitState.h"
#include "renderkit/TextureImage.h"
#include "renderkit/TextureReadAhead.h"

// Turns built pixel buffers into OpenGL textures. The file loaders run their build step through
// BuildAndUpload, which reaches UploadTextureImage only when there is an image; LoadTexture's step
// first tries the read-ahead installed on the calling thread. In-memory bitmaps take a separate
// path through TextureFromBitmapImage, which uploads a single level. Both paths read the shared
// TextureFilter at the moment of upload, so a change affects later uploads and not textures
// already made.
static_assert(std::is_same_v<GLuint, uint32_t>, "texture names are passed as GLuint");
static_assert(std::is_same_v<GLint, int32_t>, "TextureFilter is a GLint");

// Both live in RenderKit() (RenderKitState.h).
int32_t& TextureFilter = RenderKit().TextureFilter;
bool& UseMipmaps = RenderKit().UseMipmaps;

namespace {

GLenum PixelFormat(const TTextureImage& image) {
    return image.Channels == 4 ? GL_RGBA : GL_RGB;
}

void BindTexture(uint32_t& Texture) {
    // The new name is written straight into the caller's variable, so binding has to wait until
    // the build has succeeded, or a failed load would change Texture.
    if (Texture == 0) glGenTextures(1, &Texture);
    glBindTexture(GL_TEXTURE_2D, Texture);
}

// Rows of a TTextureImage are tightly packed, so an RGB row need not be a multiple of
// GL's default 4-byte unpack alignment. Byte alignment holds while a guard lives; the
// old value comes back after.
class TTightRows {
public:
    TTightRows() {
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &FOld);
        // A 2 x 2 RGB image has rows of 6 bytes; with an alignment of 4, GL would step 8 bytes to
        // the second row and read beyond the 12 bytes of the buffer.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    }
    ~TTightRows() { glPixelStorei(GL_UNPACK_ALIGNMENT, FOld); }
    TTightRows(const TTightRows&) = delete;
    TTightRows& operator=(const TTightRows&) = delete;

private:
    GLint FOld = 4;
};

void TexImage(const TTextureImage& image) {
    const TTightRows tight;
    // The channel count, 3 or 4, doubles as the internal format, which legacy OpenGL accepts as a
    // number of components.
    glTexImage2D(GL_TEXTURE_2D, 0, image.Channels, image.Width, image.Height, 0, PixelFormat(image),
                 GL_UNSIGNED_BYTE, image.Pixels.data());
}

void MipmapImage(const TTextureImage& image) {
    const TTightRows tight;
    gluBuild2DMipmaps(GL_TEXTURE_2D, image.Channels, image.Width, image.Height, PixelFormat(image),
                      GL_UNSIGNED_BYTE, image.Pixels.data());
}

// Build, then upload when there is something to upload.
template <typename TBuild> bool BuildAndUpload(uint32_t& Texture, TBuild build) {
    TTextureImage image;
    // An error raised by build leaves from here, before any texture is named or bound.
    if (!build(image) || image.Width == 0) return false;
    UploadTextureImage(image, Texture);
    return true;
}

} // namespace

TImageLimits TextureImageLimits() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return NarrowedToTextureSide(TImageLimits(), largest);
}

void UploadTextureImage(const TTextureImage& Image, uint32_t& Texture) {
    BindTexture(Texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, TextureFilter);
    if (UseMipmaps) {
        // This filter reads the smaller levels, so it goes with MipmapImage, which builds the
        // whole chain; with level 0 alone the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        MipmapImage(Image);
    } else {
        // GL's default minification filter expects mipmaps, so it must be replaced when only level
        // 0 is uploaded.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, TextureFilter);
        TexImage(Image);
    }
}

bool LoadTexture(const std::string& FileName, uint32_t& Texture, uint8_t AlphaMode,
                 const std::string& AlphaFile) {
    TTextureLoad load = ChooseTextureLoader(FileName, AlphaMode, AlphaFile);
    // Set before the build step runs, because the read-ahead lookup turns down a load whose limits
    // differ from the workers' defaults.
    load.Limits = TextureImageLimits();
    return BuildAndUpload(Texture, [&](TTextureImage& image) {
        // Receives the worker's own outcome: a load that was taken but not built returns false
        // without a second try at the files.
        bool built = false;
        // Decoded already on a worker thread (within the same limits), or decoded now.
        if (TakeTextureReadAhead(load, built, image)) return built;
        return BuildTextureImage(load, image);
    });
}

// Goes straight to the BMP step, so neither the file extension nor an installed read-ahead plays a
// part; the other loaders for a single format work the same way.
bool LoadBMPTexture(const std::string& FileName, uint32_t& Texture, uint8_t AlphaMode) {
    return BuildAndUpload(Texture, [&](TTextureImage& image) {
        return BuildBMPTextureImage(FileName, AlphaMode, image, TextureImageLimits());
    });
}

bool LoadMaskedBMPTexture(const std::string& FileName, const std::string& AlphaFile,
                          uint32_t& Texture) {
    return BuildAndUpload(Texture, [&](TTextureImage& image) {
        return BuildMaskedBMPTextureImage(FileName, AlphaFile, image, TextureImageLimits());
    });
}

bool LoadPNGTexture(const std::string& FileName, uint32_t& Texture, bool UseAlpha) {
    return BuildAndUpload(Texture, [&](TTextureImage& image) {
        return BuildPNGTextureImage(FileName, UseAlpha, image, TextureImageLimits());
    });
}

bool LoadJPEGTexture(const std::string& FileName, uint32_t& Texture, const std::string& AlphaFile) {
    return BuildAndUpload(Texture, [&](TTextureImage& image) {
        return BuildJPEGTextureImage(FileName, AlphaFile, image, TextureImageLimits());
    });
}

bool TextureFromBitmap(const TBitmap* Bitmap, uint32_t& Texture, bool Alpha, bool SetFilters) {
    if (!Bitmap || Bitmap->Width() <= 0) return false;
    // GL copies the pixels during the upload, so the resampled image can be a temporary that ends
    // with this statement.
    TextureFromBitmapImage(
        BitmapTextureImage(*Bitmap, Alpha ? TBitmapAlpha::Keyed : TBitmapAlpha::None), Texture,
        SetFilters);
    return true;
}

void TextureFromBitmapImage(const TTextureImage& Image, uint32_t& Texture, bool SetFilters) {
    BindTexture(Texture);
    // Without SetFilters, a texture that is being refilled keeps the filters it already has.
    if (SetFilters) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, TextureFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, TextureFilter);
    }
    TexImage(Image);
}
