// The stand-in for the game service, in a process of its own:
//
//     brevanta-game-service DATABASE MODE ACCOUNTS
//
// It writes the port it listens on and a line break, and serves until its standard input ends, which it does
// also when the game ends without a word.

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>

#include "platform/stand_ins/game_service_server.h"

int main(int argc, char** argv) try {
    if (argc != 4) {
        std::cerr << "Usage: brevanta-game-service DATABASE MODE ACCOUNTS\n";
        return 2;
    }
    // The game may be gone before its last answer is out.
    std::signal(SIGPIPE, SIG_IGN);
    const brevanta::GameServiceServer server(argv[1], brevanta::ParseServiceMode(argv[2]),
                                             brevanta::AccountsFromText(argv[3]));
    std::cout << server.Port() << std::endl;
    if (server.Port() == 0) return 1;
    while (std::cin.get() != std::char_traits<char>::eof()) {
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "The test game service cannot start: " << error.what() << '\n';
    return 1;
}
