/*
 * Reads a score line by line into tracks of timed notes. ScoreReader remembers which block is
 * open, and a line that starts with no heading goes to that block. Voices and phrases must stand
 * above the lines that use them, because names are looked up at once. Mistakes are thrown without
 * a place, and ReadScore adds the file and the line.
 */
#include "baker/sound/score_reader.h"

#include <fstream>
#include <map>

#include <fmt/format.h>

#include "baker/sound/note_reader.h"
#include "baker/sound/words.h"

namespace brevanta::baker {
namespace {

Wave ReadWave(const std::string& name) {
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    throw SoundMistake(fmt::format("unknown wave '{}'", name));
}

Layer ReadLayer(Words words) {
    Layer layer{.wave = ReadWave(words[0])};
    ReadSettings(words.subspan(1), {{"ratio", layer.ratio, 0.1, 64},
                                    {"gain", layer.gain, -80, 24},
                                    {"attack", layer.attack, 0.001, 10},
                                    {"decay", layer.decay, 0.005, 20},
                                    {"release", layer.release, 0.005, 10},
                                    {"harmonics", layer.harmonics, 1, 64},
                                    {"damp", layer.damp, 0, 500},
                                    {"bend", layer.bend, -48, 48},
                                    {"bendtime", layer.bendTime, 0.001, 10},
                                    {"vibrato", layer.vibrato, 0, 12},
                                    {"rate", layer.vibratoRate, 0.1, 100},
                                    {"q", layer.q, 0.3, 50}});
    // Zero means that the setting is absent. With both absent, the closing fade of the layer would
    // have no length to divide by.
    if (layer.decay == 0 && layer.release == 0) throw SoundMistake("a layer needs a decay or a release");
    return layer;
}

/// Builds a score line by line. A heading opens a voice, a phrase or a track; the lines under it fill it.
class ScoreReader {
public:
    // Needs at least one word. Headings are tested before the open block, so they end it wherever
    // they appear.
    void ReadLine(Words words) {
        const std::string& first = words[0];
        if (first == "sound") return ReadHeader(words.subspan(1));
        if (first == "voice") return Define(Block::Voice, voices_, words);
        if (first == "phrase") return Define(Block::Phrase, phrases_, words);
        if (first == "track") return OpenTrack(words);

        switch (block_) {
            case Block::None: throw SoundMistake(fmt::format("unknown heading '{}'", first));
            case Block::Voice: return voices_[name_].push_back(ReadLayer(words));
            case Block::Phrase: return AddToPhrase(words);
            case Block::Track: return AddToTrack(words);
        }
    }

    [[nodiscard]] const Score& Result() const { return score_; }

private:
    enum class Block { None, Voice, Phrase, Track };

    void ReadHeader(Words words) {
        // Tracks copy the metre when they open, so a later header would leave them with the old
        // one.
        if (block_ != Block::None) throw SoundMistake("'sound' must come first");
        double channels = score_.channels;
        ReadSettings(words, {{"channels", channels, 1, 2},
                             {"peak", score_.peak, -60, 0},
                             {"room", score_.roomSeconds, 0.1, 10},
                             {"tempo", metre_.tempo, 20, 400},
                             {"bar", metre_.beatsInBar, 1, 16},
                             {"swing", metre_.swing, 0.5, 0.75},
                             {"loop", loopBeats_, 0.1, 1000}});
        score_.channels = static_cast<int>(channels);
        // Converted only after all settings are read, so "loop" may stand before "tempo". A loop
        // of 8 beats at tempo 120 makes 4 seconds; no loop leaves 0.
        score_.loopSeconds = metre_.Seconds(loopBeats_);
    }

    // Serves both maps. The insertion finds duplicates and also creates the empty entry that the
    // following lines fill. A voice and a phrase may share a name, as each kind has its own map.
    void Define(Block block, auto& definitions, Words words) {
        if (words.size() != 2) throw SoundMistake(fmt::format("a {} takes one name", words[0]));
        if (!definitions.try_emplace(words[1]).second) {
            throw SoundMistake(fmt::format("there is already a {} '{}'", words[0], words[1]));
        }
        block_ = block;
        name_ = words[1];
    }

    void OpenTrack(Words words) {
        if (words.size() < 2) throw SoundMistake("a track needs a voice");
        const auto voice = voices_.find(words[1]);
        if (voice == voices_.end()) throw SoundMistake(fmt::format("unknown voice '{}'", words[1]));
        block_ = Block::Track;
        // A fresh reader, so that position, step and strum do not carry over from the track
        // before.
        notes_ = {.metre = metre_};
        // The track gets a copy of the voice. That copy is complete, since a voice cannot be
        // opened a second time.
        Track& track = score_.tracks.emplace_back(Track{.voice = voice->second});
        ReadSettings(words.subspan(2), {{"at", notes_.at, 0, 1000},
                                        {"step", notes_.step, 0.001, 16},
                                        {"strum", notes_.strum, 0, 1},
                                        {"gain", track.gain, -80, 24},
                                        {"pan", track.pan, -1, 1},
                                        {"reverb", track.reverb, 0, 1}});
    }

    // Phrases are stored already expanded, so they hold no references to other phrases and cannot
    // recurse. Their notes and bar lines are not read until a track plays them, and a mistake in
    // one is therefore reported at the track's line.
    void AddToPhrase(Words words) {
        for (const std::string& word : Expand(words)) phrases_[name_].push_back(word);
    }

    void AddToTrack(Words words) {
        constexpr double kRounding = 1e-6;
        for (const std::string& word : Expand(words)) notes_.Read(word, score_.tracks.back().notes);
        // The position is a sum of fractions, so it may overshoot slightly by rounding. Only the
        // written length counts here; notes may ring past the loop.
        if (loopBeats_ > 0 && notes_.at > loopBeats_ + kRounding) {
            throw SoundMistake("the track is longer than the loop");
        }
    }

    /// Writes out phrases and repeats.
    [[nodiscard]] std::vector<std::string> Expand(Words words) const {
        // If phrase "a" holds the words x and y, "$a*2" gives x y x y, and "-*3" gives three
        // rests.
        std::vector<std::string> result;
        for (const std::string& word : words) {
            const auto star = word.find('*');
            const double times =
                star == word.npos ? 1 : ReadNumber(word.substr(star + 1), "a repeat", 1, 256);
            const std::string item = word.substr(0, star);
            const auto items = item.starts_with('$') ? Phrase(item.substr(1)) : std::vector{item};
            for (int i = 0; i < times; ++i) result.insert(result.end(), items.begin(), items.end());
        }
        return result;
    }

    [[nodiscard]] std::vector<std::string> Phrase(const std::string& name) const {
        const auto phrase = phrases_.find(name);
        if (phrase == phrases_.end()) throw SoundMistake(fmt::format("unknown phrase '{}'", name));
        return phrase->second;
    }

    Score score_;
    Metre metre_;
    // Kept in beats, to be compared with the position of a track.
    double loopBeats_ = 0;
    std::map<std::string, Voice> voices_;
    std::map<std::string, std::vector<std::string>> phrases_;
    Block block_ = Block::None;
    // The voice or phrase being filled. A track does not use it.
    std::string name_;
    // Belongs to the last track and keeps its position from one line to the next.
    NoteReader notes_;
};

}  // namespace

Score ReadScore(const std::filesystem::path& source) {
    std::ifstream file(source);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", source.string()));

    ScoreReader reader;
    std::string line;
    // Empty lines are counted too, so that the number matches the one in an editor.
    for (int number = 1; std::getline(file, line); ++number) {
        try {
            if (const auto words = SplitWords(line); !words.empty()) reader.ReadLine(words);
        } catch (const SoundMistake& mistake) {
            // Only mistakes in the score get a place here; other exceptions pass through
            // unchanged.
            throw std::runtime_error(fmt::format("{}:{}: {}", source.string(), number, mistake.what()));
        }
    }
    return reader.Result();
}

}  // namespace brevanta::baker
