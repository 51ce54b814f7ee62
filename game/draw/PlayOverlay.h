// PlayOverlay.h -- what is drawn over the play screen besides the original's score and
// time bar (Classic off only): the arrow back to the base, the seconds of the last ten,
// the laser's energy as a bar, and captions of the sound cues (when the player asked for
// them), all at the player's text size.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/draw/GameAssets.h"
#include "game/rules/GameState.h"

// The sound cues that have a caption.
enum TCaptionKind : uint8_t {
    ckLaserEmpty,     // fire held with no energy (peLaserEmpty)
    ckTimeRunningOut, // one of the last ten seconds began (peLastSeconds)
    ckCraftHit,       // the craft hit the building (peCraftBounced)
};
constexpr int CaptionKindCount = 3;
// How long a caption stays after its cue was last heard, milliseconds.
constexpr uint32_t CaptionMs = 2000;

// Caption Kind's text ("Laser tyhj\xE4", ...), in the language in force.
std::string CaptionText(TCaptionKind Kind);

// The captions showing: each for CaptionMs after its last cue. Kept by the form from
// frame to frame, since the events last one frame only.
class TCaptions {
public:
    // Hears the frame's events at tick Now.
    void Hear(const TPlayEvents& Events, uint32_t Now);
    // The captions showing at Now, oldest cue first.
    std::vector<TCaptionKind> Showing(uint32_t Now) const;

private:
    uint32_t FHeard[CaptionKindCount] = {}; // tick of the last cue
    bool FAny[CaptionKindCount] = {};       // a cue was heard at all
};

// Over the finished play frame, with the scene's projection: draws the additions and
// leaves the GL state as it found it (normal blending, depth test and lighting on). With
// Captions given and the setting on, hears the frame's events first. Nothing in the
// classic game.
void DrawPlayOverlay(const TGameState& Game, const TGameAssets& Assets, TCaptions* Captions);

// The overlay's flat coordinates over the frame (-PlayAspect to PlayAspect across, -1 to 1
// up), depth test and lighting off; and back to the scene's matrices and state.
void BeginPlayOverlay();
void EndPlayOverlay();
// Between those: the arrow back to the base at Scale times its size, when the building
// is out of view.
void DrawBaseArrow(const TGameState& Game, float Scale);
