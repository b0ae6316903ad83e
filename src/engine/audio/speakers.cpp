/*
 * Plays voices through SDL_mixer on a device that a background thread opens. `Speakers` passes
 * each call to the `Mixer` if there is one, under the mutex that the opening thread also takes.
 * Loops are kept in `loops` as well, so that they can start when the device opens and again after
 * a pause has closed it; a sound that does not loop is dropped without a device. The `Mixer`
 * streams a long clip as music and plays the others from memory on numbered channels.
 */
#include "engine/audio/speakers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"

namespace brevanta {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForEver = -1;
constexpr double kLongestUnstreamedSeconds = 10;

struct Request {
    AudioClipRef clip;
    bool loop;
    float volume;
    /// Where a streamed clip begins.
    double fromSeconds = 0;
};

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// Half volume, 0.5, gives 64 of the mixer's 128.
int Level(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// The mixer of an open device, and which voice is on which of its channels.
class Mixer {
public:
    using Voice = AudioOutput::Voice;

    Mixer() { Mix_AllocateChannels(kChannels); }
    ~Mixer() {
        // The sounds are freed while the mixer is still open; left to the members' own
        // destructors, that would come after `Mix_CloseAudio`.
        stream_.reset();
        chunks_.clear();
        Mix_CloseAudio();
    }

    void Start(Voice voice, const Request& request) {
        const bool isLong = request.clip->seconds > kLongestUnstreamedSeconds;
        const bool hasStarted = isLong ? StartStream(voice, request) : StartChunk(voice, request);
        if (!hasStarted)
            Log::Warning("The sound {} cannot be played: {}", request.clip->name, Mix_GetError());
    }

    void SetVolume(Voice voice, float volume) {
        if (voice == streamVoice_) Mix_VolumeMusic(Level(volume));
        if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, Level(volume));
    }

    void Stop(Voice voice) {
        if (voice == streamVoice_) Mix_HaltMusic();
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

    /// How far the voice has come, if it is the streamed one.
    [[nodiscard]] double SecondsInto(Voice voice) const {
        return stream_ && voice == streamVoice_ ? std::floor(Mix_GetMusicPosition(stream_.get())) : 0;
    }

private:
    bool StartStream(Voice voice, const Request& request) {
        stream_.reset(Mix_LoadMUS(request.clip->file.c_str()));
        if (!stream_) return false;
        streamVoice_ = voice;
        SetVolume(voice, request.volume);
        // For music the count is of plays, so 1 means once; for a channel in `StartChunk` it is of
        // repeats, so 0 does.
        return Mix_FadeInMusicPos(stream_.get(), request.loop ? kForEver : 1, 0, request.fromSeconds) == 0;
    }

    bool StartChunk(Voice voice, const Request& request) {
        // Kept by file, so a second playing needs no reading; after a failed load the entry stays
        // null and the next start tries again.
        auto& chunk = chunks_[request.clip->file];
        if (!chunk) chunk.reset(Mix_LoadWAV(request.clip->file.c_str()));
        if (!chunk) return false;
        const int channel = Mix_GroupAvailable(kAllChannels);
        // In such a din one more sound would not be heard.
        if (channel < 0) return true;
        // This overwrites the channel's last voice, so a late `Stop` for that one no longer finds
        // a channel.
        channelVoices_.at(channel) = voice;
        SetVolume(voice, request.volume);
        return Mix_PlayChannel(channel, chunk.get(), request.loop ? kForEver : 0) >= 0;
    }

    [[nodiscard]] std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(channelVoices_, voice);
        if (found == channelVoices_.end()) return std::nullopt;
        return static_cast<int>(found - channelVoices_.begin());
    }

    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> chunks_;
    std::array<Voice, kChannels> channelVoices_{};
    std::unique_ptr<Mix_Music, Free> stream_;
    Voice streamVoice_ = 0;
};

}  // namespace

struct Speakers::State {
    void OpenDevice() {
        // Done before taking the lock, since it can take seconds and `Start`, `SetVolume` and
        // `Stop` would wait for it.
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) != 0) {
            Log::Warning("Playing without sound: {}", Mix_GetError());
            return;
        }
        const std::scoped_lock lock(mutex);
        mixer.emplace();
        // They start in the order of their voices, so of several long loops the latest ends up as
        // the stream.
        for (const auto& [voice, request] : loops) mixer->Start(voice, request);
    }

    /// An open device wakes the process many times a second, even to play silence.
    void CloseDevice() {
        // This joins the opening thread and must precede the lock: that thread may need the mutex
        // to finish.
        opener = {};
        const std::scoped_lock lock(mutex);
        if (!mixer) return;
        // Only the streamed loop has a position; the others begin anew. The mixer gives -1 for a
        // format without positions, which becomes 0.
        for (auto& [voice, request] : loops) request.fromSeconds = std::max(mixer->SecondsInto(voice), 0.0);
        mixer.reset();
    }

    void BeginOpening() {
        if (isWanted && !isPaused) opener = std::jthread([this] { OpenDevice(); });
    }

    std::mutex mutex;
    std::optional<Mixer> mixer;
    /// They start whenever the device opens.
    std::map<Voice, Request> loops;
    bool isWanted = false;
    bool isPaused = false;
    // Declared last, so destroyed and joined first, while the members it uses still exist.
    std::jthread opener;
};

Speakers::Speakers() : state_(std::make_unique<State>()) {}

Speakers::~Speakers() = default;

void Speakers::Open() {
    state_->isWanted = true;
    state_->BeginOpening();
}

void Speakers::Start(Voice voice, const AudioClipRef& clip, bool loop, float volume) {
    const std::scoped_lock lock(state_->mutex);
    const Request request{clip, loop, volume};
    if (state_->mixer) state_->mixer->Start(voice, request);
    if (loop) state_->loops.insert_or_assign(voice, request);
}

void Speakers::SetVolume(Voice voice, float volume) {
    const std::scoped_lock lock(state_->mutex);
    if (state_->mixer) state_->mixer->SetVolume(voice, volume);
    if (state_->loops.contains(voice)) state_->loops.at(voice).volume = volume;
}

void Speakers::Stop(Voice voice) {
    const std::scoped_lock lock(state_->mutex);
    if (state_->mixer) state_->mixer->Stop(voice);
    state_->loops.erase(voice);
}

void Speakers::SetPaused(bool paused) {
    // Without this, a repeated `false` would open the device a second time.
    if (std::exchange(state_->isPaused, paused) == paused) return;
    paused ? state_->CloseDevice() : state_->BeginOpening();
}

}  // namespace brevanta
