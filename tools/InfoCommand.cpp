// InfoCommand.cpp -- `kelvaro-model info FILE.w3d`: reads a model as the game's reader
// does (without GL or texture lookups) and prints what it holds as one JSON object, in
// file units and with the material values as stored in the file.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/core/Files.h"
#include "platform/sdl/Canvas.h"
#include "tools/ModelTool.h"
#include "world/T3DWorld.h"

namespace {

const char* const Name = "info";

// A JSON string of Windows-1252 text.
std::string JsonString(const std::string& Text) {
    std::string Out = "\"";
    for (unsigned char C : Text) {
        if (C == '"' || C == '\\') {
            Out += '\\';
            Out += char(C);
        } else if (C < 0x20) {
            char Escape[8];
            std::snprintf(Escape, sizeof Escape, "\\u%04x", C);
            Out += Escape;
        } else {
            Out += Cp1252ToUtf8(std::string(1, char(C)));
        }
    }
    return Out + "\"";
}

// The shortest text that reads back as the same single; JSON has no infinities or NaN,
// so those are null.
std::string JsonNumber(float V) {
    if (!std::isfinite(V)) return "null";
    char Buffer[32];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, V);
    return std::string(Buffer, Result.ptr);
}

std::string JsonTriple(float A, float B, float C) {
    return "[" + JsonNumber(A) + ", " + JsonNumber(B) + ", " + JsonNumber(C) + "]";
}

// [[minx, miny, minz], [maxx, maxy, maxz]] of the vertices; null without vertices.
std::string JsonBoundingBox(const T3DObject& Object) {
    if (Object.FVertices.empty()) return "null";
    TVertex Min = Object.FVertices[0], Max = Min;
    for (const TVertex& V : Object.FVertices) {
        Min.FX = std::fmin(Min.FX, V.FX), Max.FX = std::fmax(Max.FX, V.FX);
        Min.FY = std::fmin(Min.FY, V.FY), Max.FY = std::fmax(Max.FY, V.FY);
        Min.FZ = std::fmin(Min.FZ, V.FZ), Max.FZ = std::fmax(Max.FZ, V.FZ);
    }
    return "[" + JsonTriple(Min.FX, Min.FY, Min.FZ) + ", " + JsonTriple(Max.FX, Max.FY, Max.FZ) +
           "]";
}

std::string JsonObject(const T3DObject& Object) {
    std::ostringstream Out;
    Out << "{\"name\": " << JsonString(Object.FName) << ", \"vertices\": " << Object.FVertexCount
        << ", \"faces\": " << Object.FFaceCount << ", \"normals\": " << Object.FNormalCount
        << ", \"position\": " << JsonTriple(Object.FX, Object.FY, Object.FZ)
        << ", \"rotation\": " << JsonTriple(Object.FRotY, Object.FRotX, Object.FRotZ)
        << ", \"radius\": " << JsonNumber(Object.FRadius)
        << ", \"bbox\": " << JsonBoundingBox(Object) << "}";
    return Out.str();
}

std::string JsonColour(const float (&C)[3]) {
    return JsonTriple(C[0], C[1], C[2]);
}

std::string JsonMaterial(const TMaterial& M) {
    std::ostringstream Out;
    Out << "{\"name\": " << JsonString(M.FName) << ", \"texture\": " << JsonString(M.FTextureFile)
        << ", \"alpha\": " << JsonNumber(M.FAlpha)
        << ", \"shininess\": " << JsonNumber(M.FShininess)
        << ", \"alpha_mode\": " << int(M.FAlphaMode)
        << ", \"alpha_file\": " << JsonString(M.FAlphaFile)
        << ", \"ambient\": " << JsonColour(M.FAmbient) << ", \"color\": " << JsonColour(M.FColor)
        << ", \"specular\": " << JsonColour(M.FSpecular) << "}";
    return Out.str();
}

int RunInfo(const std::vector<std::string>& Args) {
    if (Args.size() != 1 || (Args[0].size() > 1 && Args[0][0] == '-'))
        return UsageError(Name, Args.empty() ? "FILE.w3d is missing" : "one FILE.w3d expected");
    const std::string& File = Args[0];
    if (!FileExists(File)) {
        std::cerr << "kelvaro-model: " << File << ": file not found\n";
        return ExitRefused;
    }
    TWorld3D World;
    // Read only: material textures stay as the file names them, and no GL is needed.
    const int32_t FileVersion = World.ReadFromFile(File);

    std::cout << "{\"version\": " << FileVersion << ", \"objects\": [";
    for (size_t I = 0; I < World.FObjects.size(); ++I)
        std::cout << (I ? ", " : "") << JsonObject(World.FObjects[I]);
    std::cout << "], \"materials\": [";
    for (size_t I = 0; I < World.FMaterials.size(); ++I)
        std::cout << (I ? ", " : "") << JsonMaterial(World.FMaterials[I]);
    std::cout << "]}\n";
    return ExitOk;
}

const TModelCommandRegistration Registration({Name, "FILE.w3d", RunInfo});

} // namespace
