// OpenALLoading.cpp -- decoding the sounds into OpenAL buffers at start-up, on the
// game's thread or on a background worker.
#include "audio/OpenALAudio.h"
#include "audio/SoundDecoder.h"

#include <cstdio>

// Turns sound files into filled OpenAL buffers, on the calling thread or on a worker. LoadSounds
// first makes the entries and their AL names, then one lambda takes the files through LoadInto in
// order and reports the failures together. LoadInto decodes, uploads and only then publishes the
// state that the playing code checks.
void TOpenALAudio::LoadInto(TBuffer& Buffer, const std::string& Path, std::string& Error,
                            const std::atomic<bool>& Stop) {
    TPcm pcm;
    if (!DecodeSoundFile(Path, pcm, Error, &Stop)) {
        Buffer.State.store(TBufferState::Failed, std::memory_order_release);
        return;
    }
    ALenum format = pcm.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(Buffer.Name, format, pcm.Samples.data(),
                 ALsizei(pcm.Samples.size() * sizeof(int16_t)), pcm.Rate);
    // Stored after the upload, with release order to pair with the acquire load in Ready: whoever
    // sees Ready also sees the filled buffer.
    Buffer.State.store(TBufferState::Ready, std::memory_order_release);
}

void TOpenALAudio::ReportFailures(const std::string& Folder,
                                  const std::vector<std::string>& Failed) {
    if (Failed.empty()) return;
    if (Failed.size() == 1)
        std::fprintf(stderr, "kelvaro: %s; playing without it\n", Failed[0].c_str());
    else
        std::fprintf(stderr,
                     "kelvaro: %s, and %zu more sounds in %s, could not be read; "
                     "playing without them\n",
                     Failed[0].c_str(), Failed.size() - 1, Folder.c_str());
}

std::vector<TSoundId> TOpenALAudio::LoadSounds(const std::string& Folder,
                                               const std::vector<std::string>& Names,
                                               bool InBackground) {
    std::vector<TSoundId> ids;
    std::vector<TBuffer*> buffers;
    for (size_t i = 0; i < Names.size(); ++i) {
        TBuffer& buffer = FBuffers.emplace_back();
        alGenBuffers(1, &buffer.Name);
        ids.push_back(TSoundId(FBuffers.size() - 1));
        buffers.push_back(&buffer);
    }
    // Captures copies because a worker outlives this call. The buffer pointers stay valid while
    // FBuffers grows at its end, and the destructor joins the workers before the entries go.
    auto load = [this, Folder, Names, buffers] {
        std::vector<std::string> failed;
        for (size_t i = 0; i < Names.size(); ++i) {
            if (FStopLoading.load()) return; // closing: what is left is not needed
            std::string error;
            LoadInto(*buffers[i], Folder + Names[i], error, FStopLoading);
            if (!error.empty()) failed.push_back(Folder + Names[i] + ": " + error);
        }
        ReportFailures(Folder, failed);
    };
    if (InBackground) {
        FLoaders.emplace_back(load);
    } else {
        load();
        // Decoding is over here, so anything not Ready has failed. Its entry stays in FBuffers,
        // keeping later ids equal to their index.
        for (TSoundId& id : ids)
            if (FBuffers[id].State.load() != TBufferState::Ready) id = NoSound;
    }
    return ids;
}
