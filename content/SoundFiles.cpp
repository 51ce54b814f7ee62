// SoundFiles.cpp -- writes every generated sound into the game's sounds/ folder.
#include "content/OggFiles.h"
#include "content/Sounds.h"

namespace {

// Vorbis quality (libsndfile's 0..1): effects are short, so they can afford more bits;
// the music is long and soft-edged.
constexpr double EffectQuality = 0.5;
constexpr double MusicQuality = 0.3;

} // namespace

void WriteSounds(const std::string& Folder) {
    struct TEffect {
        const char* Name;
        TWave (*Make)();
    };
    const TEffect effects[] = {
        {"type_tick.ogg", MakeTypeTick},
        {"menu_move.ogg", MakeMenuMove},
        {"menu_choose.ogg", MakeMenuChoose},
        {"key_click.ogg", MakeKeyClick},
        {"fanfare.ogg", MakeFanfare},
        {"fly_buzz.ogg", MakeFlyBuzz},
        {"laser_hum.ogg", MakeLaserHum},
        {"sizzle.ogg", MakeSizzle},
        {"splat.ogg", MakeSplat},
        {"thud.ogg", MakeThud},
        {"engine.ogg", MakeEngine},
        {"warning_tick.ogg", MakeWarningTick},
        {"time_up.ogg", MakeTimeUp},
    };
    for (const TEffect& effect : effects)
        WriteOggVorbis(Folder, effect.Name, effect.Make(), EffectQuality);
    WriteOggVorbis(Folder, "music_menu.ogg", MakeMenuMusic(), MusicQuality);
    WriteOggVorbis(Folder, "music_play.ogg", MakePlayMusic(), MusicQuality);
}
