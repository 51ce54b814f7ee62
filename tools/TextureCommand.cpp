// TextureCommand.cpp -- `kelvaro-model texture FILE [--alpha-mode N] [--alpha-file F]
// [--dump OUT.pam]`: builds the texture buffer exactly as the game's loader would (no
// GL needed), prints its side and channels as JSON and can write it as a PAM image.
#include <iostream>
#include <string>

#include "platform/core/Files.h"
#include "renderkit/TextureImage.h"
#include "tools/ModelTool.h"

namespace {

// Turns one command line into a texture buffer and reports on it without opening a window.
// RunTexture has ParseArgs fill a TTextureArgs, picks a loader from the file and alpha settings,
// builds the image, prints the JSON line and, on request, writes the Pam bytes. A wrong command
// line ends in UsageError, while input that gives no texture ends in Refuse, so the two exit
// statuses stay distinct.
const char* const Name = "texture";

struct TTextureArgs {
    std::string File;
    int AlphaMode = 0;
    std::string AlphaFile;
    std::string Dump;
};

// Reads the arguments into args; an error text for a wrong command line, else "".
std::string ParseArgs(const std::vector<std::string>& in, TTextureArgs& args) {
    bool haveFile = false;
    for (size_t i = 0; i < in.size(); ++i) {
        const std::string& a = in[i];
        if (a == "--alpha-mode" || a == "--alpha-file" || a == "--dump") {
            if (i + 1 >= in.size()) return a + " needs a value";
            // Takes the next argument whatever it looks like, so "--dump --alpha-mode" dumps to a
            // file named "--alpha-mode". A repeated option overwrites the earlier value.
            const std::string& value = in[++i];
            if (a == "--alpha-file") {
                args.AlphaFile = value;
            } else if (a == "--dump") {
                args.Dump = value;
            } else {
                size_t used = 0;
                try {
                    args.AlphaMode = std::stoi(value, &used);
                } catch (const std::exception&) {
                    used = 0;
                }
                // stoi stops at the first character that is no digit: "12x" leaves used at 2
                // against a size of 3 and is refused. The test for 0 also catches an empty value,
                // where used and size would agree.
                if (used == 0 || used != value.size() || args.AlphaMode < 0 || args.AlphaMode > 255)
                    return "--alpha-mode takes a number from 0 to 255, not '" + value + "'";
            }
        } else if (a.size() > 1 && a[0] == '-') {
            return "unknown option " + a;
        } else if (haveFile) {
            return "more than one FILE";
        } else {
            args.File = a;
            haveFile = true;
        }
    }
    return haveFile ? "" : "FILE is missing";
}

// Portable arbitrary map: rows top first, as the texture buffer holds them.
std::vector<uint8_t> Pam(const TTextureImage& image) {
    // The pixel bytes must follow the newline after ENDHDR directly, with no row padding: a 2 x 2
    // image of 3 channels needs exactly 12.
    const std::string header = "P7\nWIDTH " + std::to_string(image.Width) + "\nHEIGHT " +
                               std::to_string(image.Height) + "\nDEPTH " +
                               std::to_string(image.Channels) + "\nMAXVAL 255\nTUPLTYPE " +
                               (image.Channels == 4 ? "RGB_ALPHA" : "RGB") + "\nENDHDR\n";
    std::vector<uint8_t> out(header.begin(), header.end());
    out.insert(out.end(), image.Pixels.begin(), image.Pixels.end());
    return out;
}

int Refuse(const std::string& message) {
    std::cerr << "kelvaro-model: " << message << "\n";
    return ExitRefused;
}

int RunTexture(const std::vector<std::string>& in) {
    TTextureArgs args;
    const std::string error = ParseArgs(in, args);
    if (!error.empty()) return UsageError(Name, error);

    // ParseArgs has already limited the mode to 0 to 255, so the cast loses nothing.
    const TTextureLoad load =
        ChooseTextureLoader(args.File, uint8_t(args.AlphaMode), args.AlphaFile);
    if (load.Loader == TTextureLoader::None)
        return Refuse(args.File + ": no texture loader for extension '" +
                      ExtractFileExt(args.File) + "' (.bmp, .png, .jpg and .jpeg are loaded)");
    TTextureImage image;
    if (!BuildTextureImage(load, image)) {
        // Checked only after a failed build, to choose the message.
        if (!FileExists(args.File)) return Refuse(args.File + ": file not found");
        return Refuse(args.File + ": the loader builds no texture from it");
    }
    std::cout << "{\"side\": " << image.Width << ", \"channels\": " << image.Channels << "}\n";
    if (!args.Dump.empty()) WriteOutputFile(args.Dump, Pam(image));
    return ExitOk;
}

// Constructed before main runs, which is how FindCommand comes to know "texture".
const TModelCommandRegistration
    Registration({Name, "FILE [--alpha-mode N] [--alpha-file F] [--dump OUT.pam]", RunTexture});

} // namespace
