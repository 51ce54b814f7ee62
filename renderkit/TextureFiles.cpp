// TextureFiles.cpp -- the file side of texture loading: which loader a file name and
// alpha mode lead to, and each loader's steps from the files to the pixel buffer.
#include "renderkit/TextureImage.h"

#include "platform/core/Files.h"
#include "platform/core/MessageBox.h"
#include "platform/sdl/BmpFile.h"

namespace {

// Settles which loader a file name, alpha mode and alpha file lead to, then runs that loader from
// the files to a filled pixel buffer. ChooseTextureLoader records its decision in a TTextureLoad,
// and BuildTextureImage hands the fields of that record to the matching Build function. Each Build
// function checks for its files, decodes them within the limits and passes the result on for
// resampling. A caller that needs tighter limits sets them in the record between the two calls.
constexpr const char* NotFoundSuffix = " not found!";

} // namespace

TTextureLoad ChooseTextureLoader(const std::string& FileName, uint8_t AlphaMode,
                                 const std::string& AlphaFile) {
    const std::string ext = LowerCase(ExtractFileExt(FileName));
    std::string alphaFile = AlphaFile;
    // Mode 0 drops a named alpha file, mode 1 uses one only if it is named, and mode 2 or more
    // falls back on the colour image when none is.
    if (AlphaMode == 0)
        alphaFile.clear();
    else if (AlphaMode >= 2 && alphaFile.empty())
        alphaFile = FileName;
    // An alpha image must exist and be of the colour image's format; otherwise the
    // colour image serves as its own.
    if (!alphaFile.empty() &&
        (!FileExists(alphaFile) || LowerCase(ExtractFileExt(alphaFile)) != ext))
        alphaFile = FileName;

    TTextureLoad load;
    load.FileName = FileName;
    if (ext == ".bmp") {
        // Mode 1 on a BMP means the colour key, so a named mask is dropped: "a.bmp" with "m.bmp"
        // goes to the BMP loader with AlphaMode 1.
        if (AlphaMode < 2) alphaFile.clear();
        if (!alphaFile.empty() && alphaFile != FileName) {
            load.Loader = TTextureLoader::MaskedBMP;
            load.AlphaFile = alphaFile;
        } else {
            load.Loader = TTextureLoader::BMP;
            load.AlphaMode = AlphaMode;
        }
    } else if (ext == ".png") {
        load.Loader = TTextureLoader::PNG;
        load.UseAlpha = AlphaMode != 0;
    } else if (ext == ".jpg" || ext == ".jpeg") {
        load.Loader = TTextureLoader::JPEG;
        // Extensions are compared as text, so in mode 1 "a.jpg" with "m.png" or "m.jpeg" arrives
        // here with "a.jpg" as its own alpha file, while an empty name stays empty and gives RGB.
        load.AlphaFile = alphaFile;
    }
    return load;
}

bool BuildTextureImage(const TTextureLoad& Load, TTextureImage& Image) {
    switch (Load.Loader) {
    case TTextureLoader::BMP:
        return BuildBMPTextureImage(Load.FileName, Load.AlphaMode, Image, Load.Limits);
    case TTextureLoader::MaskedBMP:
        return BuildMaskedBMPTextureImage(Load.FileName, Load.AlphaFile, Image, Load.Limits);
    case TTextureLoader::PNG:
        return BuildPNGTextureImage(Load.FileName, Load.UseAlpha, Image, Load.Limits);
    case TTextureLoader::JPEG:
        return BuildJPEGTextureImage(Load.FileName, Load.AlphaFile, Image, Load.Limits);
    case TTextureLoader::None:
        break;
    }
    return false;
}

bool BuildBMPTextureImage(const std::string& FileName, uint8_t AlphaMode, TTextureImage& Image,
                          const TImageLimits& Limits) {
    if (!FileExists(FileName)) return false;
    TBitmap bitmap;
    ReadBmpFile(FileName, bitmap, Limits);
    if (AlphaMode == 0)
        Image = BitmapTextureImage(bitmap, TBitmapAlpha::None);
    else if (AlphaMode == 1)
        Image = BitmapTextureImage(bitmap, TBitmapAlpha::Keyed);
    else
        Image = MaskedBitmapTextureImage(bitmap, nullptr);
    // Image has been replaced by now, so only the missing-file return above leaves it untouched.
    return Image.Width > 0;
}

bool BuildMaskedBMPTextureImage(const std::string& FileName, const std::string& AlphaFile,
                                TTextureImage& Image, const TImageLimits& Limits) {
    if (!FileExists(FileName)) {
        ShowMessage(FileName + NotFoundSuffix);
        return false;
    }
    if (!FileExists(AlphaFile)) {
        ShowMessage(AlphaFile + NotFoundSuffix);
        return false;
    }
    TBitmap colour;
    ReadBmpFile(FileName, colour, Limits);
    if (AlphaFile == FileName) {
        // Not opened twice: the colour image is its own mask.
        Image = MaskedBitmapTextureImage(colour, nullptr);
    } else {
        TBitmap mask;
        ReadBmpFile(AlphaFile, mask, Limits);
        Image = MaskedBitmapTextureImage(colour, &mask);
    }
    return Image.Width > 0;
}

bool BuildPNGTextureImage(const std::string& FileName, bool UseAlpha, TTextureImage& Image,
                          const TImageLimits& Limits) {
    if (!FileExists(FileName)) return false;
    // The decoded image is a temporary, which picks the overload that may move its pixels: a 256 x
    // 256 RGB PNG is not copied again.
    Image = PngTextureImage(ReadPngFile(FileName, Limits), UseAlpha);
    return Image.Width > 0;
}

bool BuildJPEGTextureImage(const std::string& FileName, const std::string& AlphaFile,
                           TTextureImage& Image, const TImageLimits& Limits) {
    if (!FileExists(FileName)) return false;
    // A named alpha file that is missing counts as none.
    const bool hasAlpha = !AlphaFile.empty() && FileExists(AlphaFile);
    TDecodedImage alpha;
    // The alpha file is decoded first, so its error is the one raised when neither file can be
    // decoded.
    if (hasAlpha) alpha = ReadJpegFile(AlphaFile, Limits);
    Image = JpegTextureImage(ReadJpegFile(FileName, Limits), hasAlpha ? &alpha : nullptr);
    return Image.Width > 0;
}
