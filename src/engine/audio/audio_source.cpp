/*
 * Turns a component's play requests into voices of the current `AudioOutput` and notes by the
 * real-time clock when each will end. `Play` and `PlayOneShot` both go through `Start`, which adds
 * to `playing_`; `Stop` and the volume setters walk that list. Nothing reports back from the
 * output, so an entry that has run out may stay until a later call drops it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace brevanta {

bool AudioSource::Playing::HasEnded() const {
    return Current<Clock>().RealTime() >= end;
}

// `playing_` is left out: with the same voices, stopping the copy would silence the original.
AudioSource::AudioSource(const AudioSource& original)
    : Component(original),
      clip(original.clip),
      loop(original.loop),
      playOnEnable(original.playOnEnable),
      volume_(original.volume_),
      isMuted_(original.isMuted_) {}

void AudioSource::Play() {
    // At most one entry is not a one-shot, as this removes it before `Start` adds another.
    const auto previous = std::ranges::find(playing_, false, &Playing::isOneShot);
    if (previous != playing_.end()) {
        Current<AudioOutput>().Stop(previous->voice);
        playing_.erase(previous);
    }
    Start(clip, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& shot) {
    Start(shot, true);
}

void AudioSource::Stop() {
    for (const Playing& playing : playing_) Current<AudioOutput>().Stop(playing.voice);
    playing_.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(
        playing_, [](const Playing& playing) { return !playing.isOneShot && !playing.HasEnded(); });
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    isMuted_ = muted;
    ApplyVolume();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Start(const AudioClipRef& sound, bool isOneShot) {
    if (!sound || !IsLive()) return;
    std::erase_if(playing_, [](const Playing& playing) { return playing.HasEnded(); });
    const bool loops = loop && !isOneShot;
    // A loop gets an end that the clock cannot reach, so it counts as running until it is stopped.
    const double length = loops ? std::numeric_limits<double>::infinity() : sound->seconds;
    const AudioOutput::Voice voice = Current<AudioOutput>().Play(sound, loops, HeardVolume());
    playing_.push_back({voice, Current<Clock>().RealTime() + length, isOneShot});
}

void AudioSource::ApplyVolume() {
    for (const Playing& playing : playing_) Current<AudioOutput>().SetVolume(playing.voice, HeardVolume());
}

}  // namespace brevanta
