// JpegWriter.cpp -- JPEG encoding with libjpeg into memory, then one atomic file write.
#include "platform/core/JpegWriter.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <memory>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

namespace {

struct TJpegErrorState {
    jpeg_error_mgr Manager; // first, so the library's pointer is also ours
    std::jmp_buf Jump;
    // Lives here rather than on the stack: it changes after setjmp and is used after a jump.
    jpeg_compress_struct Info;
    unsigned char* Buffer = nullptr; // libjpeg's output, freed by us
    unsigned long Size = 0;
    char Message[JMSG_LENGTH_MAX];
};

// libjpeg's error exit must not return; it jumps back into Encode (C frames are not
// unwound by exceptions).
void JpegErrorExit(j_common_ptr Info) {
    auto* state = reinterpret_cast<TJpegErrorState*>(Info->err);
    Info->err->format_message(Info, state->Message);
    std::longjmp(state->Jump, 1);
}

// Returns false when libjpeg gave up; State.Message says why.
bool Encode(int Width, int Height, const uint8_t* Rgb, int Quality, TJpegErrorState& State) {
    jpeg_compress_struct& info = State.Info;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&State.Manager);
    State.Manager.error_exit = JpegErrorExit;
    if (setjmp(State.Jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &State.Buffer, &State.Size);
    info.image_width = JDIMENSION(Width);
    info.image_height = JDIMENSION(Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = FALSE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(Rgb + size_t(info.next_scanline) * size_t(Width) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

void WriteJpegFile(const std::string& FileName, int Width, int Height,
                   const std::vector<uint8_t>& Rgb, int Quality) {
    if (Width <= 0 || Height <= 0 || Rgb.size() != size_t(Width) * size_t(Height) * 3)
        throw EFileError(FileName + ": image sizes do not match its pixels");
    auto state = std::make_unique<TJpegErrorState>();
    const bool encoded = Encode(Width, Height, Rgb.data(), Quality, *state);
    std::unique_ptr<unsigned char, void (*)(void*)> buffer(state->Buffer, std::free);
    if (!encoded)
        throw EFileError(FileName + ": the JPEG image could not be encoded: " + state->Message);
    SaveFileAtomic(FileName, std::vector<uint8_t>(buffer.get(), buffer.get() + state->Size));
}
