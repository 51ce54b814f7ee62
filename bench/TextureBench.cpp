// TextureBench.cpp -- texture loading up to the GL upload (read, decode, resample into
// the square power-of-two image) against decoding alone with libpng and libjpeg, on
// large generated images; and the filtered BMP path on an image of another size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "bench/BenchSupport.h"
#include "bench/ImageReference.h"
#include "renderkit/ImageDecode.h"
#include "renderkit/TextureImage.h"
#include "support/ImageWriters.h"
#include "support/TempDir.h"

namespace {

constexpr int Side = 2048;      // a power of two: the loaders' pixel-for-pixel case
constexpr int OddWidth = 1800;  // another size: the texture is 2048 x 2048 and
constexpr int OddHeight = 1200; // the image is stretched to it
constexpr int BmpWidth = 1000;  // filtered to 1024 x 1024
constexpr int BmpHeight = 700;
// Held fixed because JPEG decoding time depends on how many coefficients survive quantising, so
// another quality gives times that cannot be set beside earlier ones.
constexpr int JpegQuality = 90;

// A photograph-like picture: smooth gradients and waves with a little noise, so that
// both formats compress it as they would a real texture.
TBytes Picture(int Width, int Height) {
    // The fixed seed gives the same noise for every picture and run, so the compressed files and
    // the work of decoding them stay comparable. The raw generator output is used because the
    // standard fixes its sequence.
    std::mt19937 Random(1);
    TBytes Pixels(size_t(Width) * size_t(Height) * 3);
    size_t K = 0;
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
            // One draw from -3 to 3 shared by the three channels. The cast to int comes before the
            // subtraction, since the generator's unsigned result would wrap below zero.
            const int Noise = int(Random() % 7) - 3;
            // Steps of 0, 40 or 80 in blocks 37 pixels wide and 53 high: at X = 74, Y = 0 the sum
            // is 2 and the wave 80, and at X = 74, Y = 53 it is 3, which wraps to 0.
            const int Wave = int(40 * ((X / 37 + Y / 53) % 3));
            // The ramp reaches both ends of the byte range, so noise can leave it: X = 0 with
            // noise -3 gives -3, which would wrap to 253 in a byte without the clamp.
            Pixels[K++] = uint8_t(std::clamp(X * 255 / Width + Noise, 0, 255));
            Pixels[K++] = uint8_t(std::clamp(Y * 200 / Height + Wave / 2 + Noise, 0, 255));
            Pixels[K++] = uint8_t(std::clamp(128 + Wave - (X + Y) % 64 + Noise, 0, 255));
        }
    return Pixels;
}

struct TImageFiles {
    TTempDir Folder;
    std::string Png, Jpeg, OddPng, OddJpeg, Bmp;
};

std::unique_ptr<TImageFiles> MakeImageFiles() {
    auto F = std::make_unique<TImageFiles>();
    // Each picture is painted once and written in both formats, so the PNG and JPEG cases of one
    // size decode the same scene.
    const TBytes Square = Picture(Side, Side);
    const TBytes Odd = Picture(OddWidth, OddHeight);
    F->Png = F->Folder.File("square.png");
    WritePng(F->Png, Side, Side, 3, Square);
    F->Jpeg = F->Folder.File("square.jpg");
    WriteJpeg(F->Jpeg, Side, Side, 3, Square, JpegQuality);
    F->OddPng = F->Folder.File("odd.png");
    WritePng(F->OddPng, OddWidth, OddHeight, 3, Odd);
    F->OddJpeg = F->Folder.File("odd.jpg");
    WriteJpeg(F->OddJpeg, OddWidth, OddHeight, 3, Odd, JpegQuality);
    F->Bmp = F->Folder.File("odd.bmp");
    WriteBmp(F->Bmp, BmpWidth, BmpHeight, Picture(BmpWidth, BmpHeight));
    return F;
}

// Made once; the folder goes at exit.
const TImageFiles& ImageFiles() {
    // If making the files throws, the static stays unset and the exception reaches Measure, so the
    // next case tries again.
    static const std::unique_ptr<TImageFiles> Files = MakeImageFiles();
    return *Files;
}

// Runs Body once per iteration; a failure skips the case with its message.
template <class TBody> void Measure(benchmark::State& State, int64_t Pixels, TBody&& Body) {
    try {
        // Makes the files before the loop starts the clock; otherwise the first case to run would
        // be charged for painting and compressing them.
        ImageFiles();
        for (auto _ : State)
            Body();
        // A rate counter is divided by the measured time: 4,194,304 pixels at 20 ms an iteration
        // show as about 210 Mpixel/s.
        State.counters["Mpixel/s"] = benchmark::Counter(
            double(Pixels) * double(State.iterations()) / 1e6, benchmark::Counter::kIsRate);
    } catch (const std::exception& E) {
        State.SkipWithError(E.what());
    }
}

void BM_Png_LibpngDecode(benchmark::State& State) {
    Measure(State, int64_t(Side) * Side, [] {
        int W = 0, H = 0;
        // The size comes back through W and H and is not needed here; handing the result to
        // DoNotOptimize keeps the decoding from being dropped as unused.
        benchmark::DoNotOptimize(ReferenceDecodePng(ImageFiles().Png, W, H));
    });
}
void BM_Png_OurDecode(benchmark::State& State) {
    Measure(State, int64_t(Side) * Side,
            [] { benchmark::DoNotOptimize(ReadPngFile(ImageFiles().Png)); });
}
void BM_Png_Load(benchmark::State& State) {
    Measure(State, int64_t(Side) * Side, [] {
        // A new image for each iteration, so the timing includes allocating and freeing its
        // pixels.
        TTextureImage Image;
        // A false return becomes an exception, so a failed load shows as a skipped case and not as
        // a very fast one.
        if (!BuildPNGTextureImage(ImageFiles().Png, false, Image))
            throw std::runtime_error("PNG not loaded");
        benchmark::DoNotOptimize(Image.Pixels.data());
    });
}
void BM_Jpeg_LibjpegDecode(benchmark::State& State) {
    Measure(State, int64_t(Side) * Side, [] {
        int W = 0, H = 0;
        benchmark::DoNotOptimize(ReferenceDecodeJpeg(ImageFiles().Jpeg, W, H));
    });
}
void BM_Jpeg_OurDecode(benchmark::State& State) {
    Measure(State, int64_t(Side) * Side,
            [] { benchmark::DoNotOptimize(ReadJpegFile(ImageFiles().Jpeg)); });
}
void BM_Jpeg_Load(benchmark::State& State) {
    Measure(State, int64_t(Side) * Side, [] {
        TTextureImage Image;
        if (!BuildJPEGTextureImage(ImageFiles().Jpeg, "", Image))
            throw std::runtime_error("JPEG not loaded");
        benchmark::DoNotOptimize(Image.Pixels.data());
    });
}
void BM_OddPng_LibpngDecode(benchmark::State& State) {
    // Counts the pixels of the source, 2,160,000, and not the 4,194,304 texels of the stretched
    // texture; the load case below does the same, so their rates compare.
    Measure(State, int64_t(OddWidth) * OddHeight, [] {
        int W = 0, H = 0;
        benchmark::DoNotOptimize(ReferenceDecodePng(ImageFiles().OddPng, W, H));
    });
}
void BM_OddPng_Load(benchmark::State& State) {
    Measure(State, int64_t(OddWidth) * OddHeight, [] {
        TTextureImage Image;
        if (!BuildPNGTextureImage(ImageFiles().OddPng, false, Image))
            throw std::runtime_error("PNG not loaded");
        benchmark::DoNotOptimize(Image.Pixels.data());
    });
}
void BM_OddJpeg_LibjpegDecode(benchmark::State& State) {
    Measure(State, int64_t(OddWidth) * OddHeight, [] {
        int W = 0, H = 0;
        benchmark::DoNotOptimize(ReferenceDecodeJpeg(ImageFiles().OddJpeg, W, H));
    });
}
void BM_OddJpeg_Load(benchmark::State& State) {
    Measure(State, int64_t(OddWidth) * OddHeight, [] {
        TTextureImage Image;
        if (!BuildJPEGTextureImage(ImageFiles().OddJpeg, "", Image))
            throw std::runtime_error("JPEG not loaded");
        benchmark::DoNotOptimize(Image.Pixels.data());
    });
}
// The BMP path filters every texel from the 3 x 3 source pixels around it.
void BM_Bmp_FilteredLoad(benchmark::State& State) {
    // The rate is again per source pixel (700,000), while the summary line below divides by the
    // 1,048,576 texels produced.
    Measure(State, int64_t(BmpWidth) * BmpHeight, [] {
        TTextureImage Image;
        if (!BuildBMPTextureImage(ImageFiles().Bmp, 0, Image))
            throw std::runtime_error("BMP not loaded");
        benchmark::DoNotOptimize(Image.Pixels.data());
    });
}

BENCHMARK(BM_Png_LibpngDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png_OurDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jpeg_LibjpegDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jpeg_OurDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jpeg_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddPng_LibpngDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddPng_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddJpeg_LibjpegDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddJpeg_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bmp_FilteredLoad)->Unit(benchmark::kMillisecond);

// Runs during static initialisation. The && chain stops at the first call that returns false,
// leaving the later lines unregistered. The strings must match the benchmark function names, and
// the sizes in the titles are plain text to be changed along with the constants above.
const bool Registered =
    AddOverhead("PNG 2048x2048 texture load over libpng decoding", "BM_Png_Load",
                "BM_Png_LibpngDecode", 30) &&
    AddOverhead("JPEG 2048x2048 texture load over libjpeg decoding", "BM_Jpeg_Load",
                "BM_Jpeg_LibjpegDecode", 30) &&
    AddOverhead("PNG 1800x1200 stretched to 2048x2048, over libpng decoding", "BM_OddPng_Load",
                "BM_OddPng_LibpngDecode", 0) &&
    AddOverhead("JPEG 1800x1200 stretched to 2048x2048, over libjpeg decoding", "BM_OddJpeg_Load",
                "BM_OddJpeg_LibjpegDecode", 0) &&
    AddSummary([](const TBenchTimes& Times) -> std::string {
        const auto It = Times.find("BM_Bmp_FilteredLoad");
        // The case has no time when it was not run, for instance under a benchmark filter, so this
        // returns before the iterator is used.
        if (It == Times.end()) return "";
        char Text[256];
        // Times are in seconds: 0.0105 s is 10,500,000 ns, or about 10.0 ns for each of the 1024 x
        // 1024 texels.
        std::snprintf(Text, sizeof Text,
                      "BMP 1000x700 filtered to 1024x1024: %s, %.1f ns a texel (reported)",
                      FormatSeconds(It->second).c_str(), It->second * 1e9 / (1024.0 * 1024.0));
        return Text;
    });

} // namespace
