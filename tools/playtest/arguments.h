#pragma once

#include <string>
#include <string_view>

#include "playtest/target.h"

namespace brevanta::playtest {

/// A command's line, taken word by word. What is missing or malformed throws `PlayError`.
///
/// A word that starts with `#` starts a comment. Double quotes keep blanks and `#` in a word.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    [[nodiscard]] bool IsEmpty() const { return rest_.empty(); }

    /// `what` names the argument in an error.
    std::string Word(std::string_view what);
    /// All that is left.
    std::string Rest(std::string_view what);
    /// Not negative.
    double Seconds();
    double SignedSeconds();
    Target NextTarget();
    /// Checks that nothing is left.
    void End() const;

private:
    std::string_view rest_;
};

}  // namespace brevanta::playtest
