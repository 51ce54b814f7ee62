// Textures.h -- texture loading: BMP, PNG and JPEG files and in-memory bitmaps become
// square power-of-two OpenGL textures, with alpha from a colour key, the image's own
// alpha channel or a second image. Every loader needs a current GL context.
//
// Texture names (GLuint) come in and go back out through Texture: 0 on entry asks for
// a new name; any other name is reused and its image replaced. On failure Texture is
// left as it was. After a successful load the texture stays bound to GL_TEXTURE_2D.
// File names are paths of this system, used as given.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/ImageLimits.h"
#include "platform/sdl/Canvas.h"

struct TTextureImage;

// GL filter for magnification, and for minification when no mipmaps are built
// (GL_LINEAR unless changed; sprite sheets switch it for a while).
extern int32_t& TextureFilter;
// When true the file loaders build mipmaps. Nothing in the game sets it.
extern bool& UseMipmaps;

// Loads FileName by its extension (.bmp, .png, .jpg, .jpeg; any case) with the alpha
// rules of AlphaMode (0: none; 1: colour key, PNG alpha or JPEG alpha file; 2 and more:
// alpha image) and AlphaFile (may be empty). False for a missing file or another
// extension; a file that cannot be decoded raises EFileError naming it.
bool LoadTexture(const std::string& FileName, uint32_t& Texture, uint8_t AlphaMode,
                 const std::string& AlphaFile);

// Uploads a copy of an in-memory bitmap (owned by the caller; null or zero width gives
// false). Alpha keys out pure black; SetFilters sets both filters to TextureFilter.
// Never builds mipmaps.
bool TextureFromBitmap(const TBitmap* Bitmap, uint32_t& Texture, bool Alpha, bool SetFilters);
// The same upload of an image already made from a bitmap (BitmapTextureImage).
void TextureFromBitmapImage(const TTextureImage& Image, uint32_t& Texture, bool SetFilters);

// The steps LoadTexture chooses between.
bool LoadBMPTexture(const std::string& FileName, uint32_t& Texture, uint8_t AlphaMode);
// Shows "<file> not found!" when either file is missing.
bool LoadMaskedBMPTexture(const std::string& FileName, const std::string& AlphaFile,
                          uint32_t& Texture);
bool LoadPNGTexture(const std::string& FileName, uint32_t& Texture, bool UseAlpha);
bool LoadJPEGTexture(const std::string& FileName, uint32_t& Texture, const std::string& AlphaFile);

// The largest image the file loaders take: the readers' limits, with no side beyond the
// current context's GL_MAX_TEXTURE_SIZE.
TImageLimits TextureImageLimits();

// The upload shared by the file loaders: names and binds Texture, sets the filters and
// uploads Image (with mipmaps when UseMipmaps). Image must have a side above 0.
void UploadTextureImage(const TTextureImage& Image, uint32_t& Texture);
