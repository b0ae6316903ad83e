#pragma once

#include <exception>
#include <iosfwd>

namespace brevanta::playtest {

class Driver;

enum class OnFailure { Stop, GoOn };

/// Plays the commands of docs/playtest.md, one to a line, answers each with a line of JSON, and quits the
/// game at the end. True when all of them succeeded.
bool RunCommands(Driver& driver, std::istream& commands, std::ostream& answers, OnFailure onFailure);

/// The answer to what has failed outside any command.
void AnswerFailure(std::ostream& answers, const std::exception& error);

}  // namespace brevanta::playtest
