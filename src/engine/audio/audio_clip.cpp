/*
 * Loads a sound's description by reading just the header of its WAV file and working out the
 * playing time from it; the samples are not read here.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <fstream>

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/run.h"

namespace brevanta {
namespace {

// The header that the baker writes: a format chunk, and then the samples.
constexpr std::size_t kHeaderBytes = 44;
// Offsets into the header. The last field takes 4 bytes from 40 and so ends exactly at
// `kHeaderBytes`; a field further on would need a longer header.
constexpr std::size_t kBytesPerSecondAt = 28;
constexpr std::size_t kDataTagAt = 36;
constexpr std::size_t kDataBytesAt = 40;

std::uint32_t NumberAt(std::string_view header, std::size_t at) {
    std::uint32_t number = 0;
    // Least significant byte first in the file, so it starts from the last: 10 27 00 00 in
    // hexadecimal gives 0x2710, or 10000. Without the cast, a signed `char` above 0x7F would spill
    // ones into the higher bits.
    for (std::size_t i = sizeof number; i-- > 0;)
        number = number << 8 | static_cast<std::uint8_t>(header[at + i]);
    return number;
}

double ReadLength(const std::string& file) {
    std::string header(kHeaderBytes, '\0');
    const bool isWhole = std::ifstream(file, std::ios::binary).read(header.data(), kHeaderBytes).good();
    const std::uint32_t bytesPerSecond = NumberAt(header, kBytesPerSecondAt);
    // The zero-filled buffer has its full size even after a short read, so the number above could
    // be taken before this check. A file with another chunk ahead of its samples is refused as
    // well, because the tag must stand at the fixed offset.
    if (!isWhole || !header.starts_with("RIFF") || header.substr(kDataTagAt, 4) != "data" ||
        bytesPerSecond == 0) {
        throw AssetError(fmt::format("The asset {} is not a sound", file));
    }
    // Converted before dividing to keep the fraction: 441000 bytes at 176400 a second are 2.5
    // seconds.
    return static_cast<double>(NumberAt(header, kDataBytesAt)) / bytesPerSecond;
}

}  // namespace

AudioClipRef LoadAudioClip(std::string_view name) {
    const std::string file = Current<Assets>().Locate(fmt::format("audio/{}.wav", name));
    return std::make_shared<AudioClip>(AudioClip{std::string(name), file, ReadLength(file)});
}

}  // namespace brevanta
