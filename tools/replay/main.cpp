// kivarro-replay SCRIPT: the game's start-up and main loop, headless, against a script of timed input; run in
// the game folder. Writes the screenshots and state dumps the script names.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <variant>

#include "Replay.h"
#include "ReplayScript.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kivarro-replay SCRIPT   (run it in the game folder)\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();

    auto parsed = replay::parseScript(text.str());
    if (const auto* error = std::get_if<replay::ParseError>(&parsed)) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], error->line, error->message.c_str());
        return 2;
    }
    replay::Replay run(std::get<replay::Script>(std::move(parsed)));
    const int exitCode = run.run();
    for (const std::string& problem : run.problems())
        std::fprintf(stderr, "%s: %s\n", argv[1], problem.c_str());
    return exitCode;
}
