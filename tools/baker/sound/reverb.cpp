#include "baker/sound/reverb.h"

#include <array>

namespace brevanta::baker {
namespace {

// In samples. They are primes, so that their echoes do not pile up on one pitch.
constexpr std::array<std::size_t, 3> kDiffuserLengths{139, 379, 521};
constexpr std::array<std::size_t, 8> kWallLengths{887, 1093, 1301, 1499, 1723, 1993, 2267, 2549};

constexpr float kDiffusion = 0.6f;
constexpr float kOutputGain = 0.5f;
constexpr double kWallCutOff = 4500;
/// Keeps the dying echoes out of the denormal numbers, which are very slow.
constexpr float kFloor = 1e-15f;

/// Gives back what was pushed a fixed number of samples ago.
class Delay {
public:
    explicit Delay(std::size_t length) : samples_(length) {}

    [[nodiscard]] float Oldest() const { return samples_[next_]; }

    void Push(float sample) {
        samples_[next_] = sample;
        if (++next_ == samples_.size()) next_ = 0;
    }

private:
    Samples samples_;
    std::size_t next_ = 0;
};

/// One path round the room, which loses some level and some treble on every pass.
struct Wall {
    Delay delay;
    float keep;
    float echo = 0;
};

/// An all-pass filter: smears a click in time and leaves the tone as it is.
float Diffuse(Delay& delay, float sample) {
    const float delayed = delay.Oldest();
    const float fed = sample + kDiffusion * delayed;
    delay.Push(fed);
    return delayed - kDiffusion * fed;
}

}  // namespace

void AddReverb(const Samples& input, double seconds, Channels& channels) {
    std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
    std::vector<Wall> walls;
    for (const std::size_t length : kWallLengths) {
        const double keep =
            Amplitude(kSilenceDecibels * static_cast<double>(length) / (seconds * kSampleRate));
        walls.push_back({Delay(length), static_cast<float>(keep)});
    }
    const auto smoothing = static_cast<float>(Smoothing(kWallCutOff));

    for (std::size_t i = 0; i < input.size(); ++i) {
        float sample = input[i] + kFloor;
        for (Delay& diffuser : diffusers) sample = Diffuse(diffuser, sample);

        float sum = 0;
        for (Wall& wall : walls) {
            wall.echo += smoothing * (wall.keep * wall.delay.Oldest() - wall.echo);
            sum += wall.echo;
        }
        // Every wall feeds every other through a reflection, which neither adds nor loses energy.
        const float reflected = 2 * sum / kWallLengths.size();
        std::array<float, 2> sides{};
        for (std::size_t w = 0; w < walls.size(); ++w) {
            walls[w].delay.Push(sample + walls[w].echo - reflected);
            sides[w % 2] += w % 4 < 2 ? walls[w].echo : -walls[w].echo;
        }
        for (std::size_t c = 0; c < channels.size(); ++c) channels[c][i] += kOutputGain * sides[c];
    }
}

}  // namespace brevanta::baker
