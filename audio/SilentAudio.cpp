// SilentAudio.cpp -- the audio of a run without sound: every call accepted, nothing
// played, nothing read.
#include "audio/Audio.h"

namespace {

// Stands in for a real device by ignoring every request and answering queries with the values that
// mean nothing plays, so callers need no separate path for silence.
class TSilentAudio final : public TAudio {
public:
    bool Audible() const override { return false; }
    std::vector<TSoundId> LoadSounds(const std::string&, const std::vector<std::string>& Names,
                                     bool) override {
        // One entry per name keeps the result aligned with Names: three names give three NoSound
        // ids, and no file is opened.
        return std::vector<TSoundId>(Names.size(), NoSound);
    }
    void PlayOnce(TSoundId, const TVoice&) override {}
    // NoLoop is an id that MoveLoop and StopLoop may be given like any other.
    TLoopId StartLoop(TSoundId, const TVoice&) override { return NoLoop; }
    void MoveLoop(TLoopId, const TVoice&) override {}
    void StopLoop(TLoopId) override {}
    void SetListener(const TVector3&, const TVector3&, const TVector3&, const TVector3&) override {}
    void SetMasterVolume(float) override {}
    void SetMusicVolume(float) override {}
    void SetMuted(bool) override {}
    void PlayMusic(TSoundId, float) override {}
    void PauseAll() override {}
    void ResumeAll() override {}
    void Update(float) override {}
};

} // namespace

std::unique_ptr<TAudio> MakeSilentAudio() {
    return std::make_unique<TSilentAudio>();
}
