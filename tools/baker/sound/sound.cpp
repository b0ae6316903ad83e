/*
 * Takes a score from its source file to the bytes of a WAV file: read, mix, encode. A silent mix
 * is turned into an error before encoding, which needs at least one channel.
 */
#include "baker/sound/sound.h"

#include <limits>
#include <stdexcept>
#include <string_view>

#include "baker/sound/mixer.h"
#include "baker/sound/score_reader.h"

namespace brevanta::baker {
namespace {

// The first channel sets the number of frames, so all channels must be equally long.
std::vector<std::uint8_t> EncodeWav(const Channels& channels) {
    constexpr std::size_t kSampleBytes = 2;
    constexpr std::size_t kFormatBytes = 16;
    // "WAVE", "fmt " and its size take 12 bytes, the format 16, "data" and its size 8.
    constexpr std::size_t kHeaderBytesAfterSize = 36;
    constexpr std::size_t kPlainSamples = 1;
    const std::size_t frameBytes = channels.size() * kSampleBytes;
    const std::size_t dataBytes = channels[0].size() * frameBytes;

    std::vector<std::uint8_t> bytes;
    const auto text = [&](std::string_view letters) {
        for (const char letter : letters) bytes.push_back(static_cast<std::uint8_t>(letter));
    };
    const auto number = [&](std::size_t value, std::size_t size) {
        // Lowest byte first, as WAV requires: 44100 in four bytes is 44 AC 00 00.
        for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };

    text("RIFF");
    number(kHeaderBytesAfterSize + dataBytes, 4);
    text("WAVEfmt ");
    number(kFormatBytes, 4);
    number(kPlainSamples, 2);
    number(channels.size(), 2);
    number(kSampleRate, 4);
    number(kSampleRate * frameBytes, 4);
    number(frameBytes, 2);
    number(8 * kSampleBytes, 2);
    text("data");
    number(dataBytes, 4);
    // Samples are interleaved, one from each channel per frame.
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const Samples& samples : channels) {
            // Expects samples from -1 to 1; anything beyond would wrap round in the 16-bit cast.
            // -1 becomes -32767, stored as 01 80.
            const long value = std::lround(samples[i] * std::numeric_limits<std::int16_t>::max());
            number(static_cast<std::uint16_t>(value), kSampleBytes);
        }
    }
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> RenderSound(const std::filesystem::path& source) {
    const Channels channels = Mix(ReadScore(source));
    if (channels.empty()) throw std::runtime_error(source.string() + ": makes no sound");
    return EncodeWav(channels);
}

}  // namespace brevanta::baker
