// ViewShots.h -- the GL side of kelvaro-view: a hidden window with the game's GL state,
// worlds compiled the way the game compiles them, and screenshots of what was drawn.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/Application.h"
#include "platform/sdl/Forms.h"
#include "util/Vectors.h"

constexpr int ShotWidth = 640;
constexpr int ShotHeight = 480; // the game's projection assumes an aspect of 1.33

// A hidden form with GL slot 1 current on it, the fixed GL state set and lighting on,
// as the game has it while drawing. Throws std::runtime_error when there is no context.
class TViewWindow {
public:
    TViewWindow();
    ~TViewWindow();
    TViewWindow(const TViewWindow&) = delete;
    TViewWindow& operator=(const TViewWindow&) = delete;

private:
    TApplication FApplication;
    std::unique_ptr<TForm> FForm;
};

// Axis-aligned bounds in world units (file units / 100, object positions applied).
struct TBounds {
    TVector3 Min{1e30f, 1e30f, 1e30f}, Max{-1e30f, -1e30f, -1e30f};
    TVector3 Centre() const;
    float Size() const; // the largest side
};

// Writes the current back buffer as an RGB PNG (rows flipped to top first). Throws
// std::runtime_error naming the file when it cannot be written.
void SaveShot(const std::string& Path);

// The game's default projection with a camera at Eye looking at Target, y up.
void LookAt(const TVector3& Eye, const TVector3& Target);
// A point light at P (w = 1), in the current model-view coordinates.
void PlaceLight(const TVector3& P);
// Small unlit markers (world units) drawn as octahedra of radius R in colour (r, g, b).
void DrawPoints(const std::vector<TVector3>& Points, float R, float r, float g, float b);
