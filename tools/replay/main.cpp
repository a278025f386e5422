// kivarro-replay [--allow-paths] SCRIPT: the game's start-up and main loop, headless, against a script of
// timed input. Finds the game's folder as the game does; writes the screenshots and state dumps the script
// names, relative to the folder it was started in.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <variant>

#include "OutputPaths.h"
#include "PrintableText.h"
#include "Replay.h"
#include "ReplayScript.h"
#include "core/WidePath.h"
#include "game/records/BestScores.h"
#include "platform/FolderPlayerFiles.h"
#include "platform/GameFolder.h"

namespace {

// Shared by wrong arguments, an unreadable script, a script error and an output path that is
// refused. Replay::run uses 0, 1 and 3, so 2 means the run never began.
constexpr int badCommandLine = 2;

void printUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: kivarro-replay [--allow-paths] [--scores FILE] [--settings FILE] SCRIPT\n"
                 "       kivarro-replay --help\n");
}

void printHelp() {
    printUsage(stdout);
    std::printf(
        "\nPlays the game headless against SCRIPT, one line a scripted event, and writes the frames and\n"
        "state dumps it names. Pass N is the Nth pass of the main loop; the same script gives the same "
        "files.\n"
        "The game's files are found as the game finds them: in the working folder, the tool's own folder or\n"
        "../share/kivarro beside it; SCRIPT and the files it writes are relative to the working folder.\n"
        "\n  --allow-paths    let shot and dump files lie outside the folder the tool was started in\n"
        "  --scores FILE    the best scores table the game starts from and writes (else kept in memory)\n"
        "  --settings FILE  the settings file the game starts from and writes (else kept in memory)\n"
        "\nScript lines (N a pass number, 1 ... %u, the lines in any order of passes):\n",
        static_cast<unsigned>(replay::maxPass));
    for (const replay::LineHelp& line : replay::scriptLineHelp())
        std::printf("  %-38s %s\n", line.form.c_str(), line.meaning.c_str());
    std::printf(
        "\nThe run ends when the game exits, after a stop, or after the pass that follows the last scripted\n"
        "event: a script without stop or close still ends.\n"
        "\nExit codes: 0 the run went as scripted; 1 the game could not start; 2 a wrong command line, or a\n"
        "script that cannot be read or is wrong (its line is named); 3 the run had problems (printed).\n");
}

struct Arguments {
    std::string scriptPath;
    bool allowPaths = false;
    std::string scoresFile;
    std::string settingsFile;
    bool help = false;
};

std::optional<Arguments> argumentsOf(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            arguments.help = true;
        } else if (argument == "--allow-paths") {
            arguments.allowPaths = true;
        } else if ((argument == "--scores" || argument == "--settings") && i + 1 < argc) {
            (argument == "--scores" ? arguments.scoresFile : arguments.settingsFile) = argv[++i];
        } else if (argument.starts_with("-") || !arguments.scriptPath.empty()) {
            return std::nullopt;
        } else {
            arguments.scriptPath = argument;
        }
    }
    if (!arguments.help && arguments.scriptPath.empty()) return std::nullopt;
    return arguments;
}

// Far above the longest script random play writes (10 million passes: about 100 MB); a larger file is no
// script, and reading it whole could take all the memory there is.
constexpr std::uintmax_t maxScriptBytes = std::uintmax_t{256} << 20;

struct ScriptFile {
    std::string text;
    std::string problem;  // empty when the text was read
};

// The whole script, or why it cannot be had: not a regular file that can be read, or too large.
ScriptFile readScript(const std::string& path) {
    const ScriptFile unreadable{{}, "cannot be read"};
    std::error_code failure;
    if (!std::filesystem::is_regular_file(path, failure)) return unreadable;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure) return unreadable;
    if (size > maxScriptBytes) {
        return {{},
                "is " + std::to_string(size >> 20) + " MiB; a script may be at most " +
                    std::to_string(maxScriptBytes >> 20) + " MiB"};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return unreadable;
    ScriptFile script;
    script.text.resize(static_cast<std::size_t>(size));
    file.read(script.text.data(), static_cast<std::streamsize>(size));
    // A file that shrank since it was measured: only what was read counts (one that grew is cut at its size).
    script.text.resize(static_cast<std::size_t>(file.gcount()));
    if (file.bad()) return unreadable;
    return script;
}

// A kept file given on the command line: none yet, or a file that is what it is named as; empty when it may
// be used. Anything else, a folder or the player's notes, the game would set aside as damaged.
std::string problemOfKeptFile(const std::filesystem::path& path, PlayerFile kind) {
    if (path.empty()) return {};
    const bool scores = kind == PlayerFile::Scores;
    const PlayerFileText read = readKeptFile(path, scores ? maxScoresFileBytes : maxSettingsFileBytes);
    switch (read.status) {
        case PlayerFileText::Status::Missing:
            return {};
        case PlayerFileText::Status::TooLarge:
            return "is too large to be a " + std::string(scores ? "best scores table" : "settings file");
        case PlayerFileText::Status::Unreadable:
            return "is not a file that can be read";
        case PlayerFileText::Status::Read:
            break;
    }
    if (scores && !BestScores::parse(read.text)) return "is not a best scores table";
    if (!scores && read.text.find('\0') != std::string::npos) return "is not a settings file";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = argumentsOf(argc, argv);
    if (!arguments) {
        printUsage(stderr);
        return badCommandLine;
    }
    if (arguments->help) {
        printHelp();
        return 0;
    }
    const std::string shownPath = replay::printable(arguments->scriptPath);
    const ScriptFile file = readScript(arguments->scriptPath);
    if (!file.problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", shownPath.c_str(), file.problem.c_str());
        return badCommandLine;
    }

    auto parsed = replay::parseScript(file.text);
    if (const auto* error = std::get_if<replay::ParseError>(&parsed)) {
        std::fprintf(stderr, "%s:%d: %s\n", shownPath.c_str(), error->line, error->message.c_str());
        return badCommandLine;
    }
    auto& script = std::get<replay::Script>(parsed);
    std::error_code noFolder;
    const auto startFolder = std::filesystem::current_path(noFolder);
    if (const auto error = replay::placeOutputs(script, startFolder, arguments->allowPaths)) {
        std::fprintf(stderr, "%s:%d: %s\n", shownPath.c_str(), error->line, error->message.c_str());
        return badCommandLine;
    }

    // The game reads everything relative to its folder: find it as the game does, so that an installed
    // replay runs from anywhere. The outputs are placed already and do not move.
    const auto gameFolder = findGameFolder(gameFolderCandidates(startFolder, executablePath()));
    if (gameFolder) std::filesystem::current_path(*gameFolder, noFolder);
    // An installed game's data folder is never written, by root neither: the log goes where the game's does.
    const bool installed = gameFolder && isInstalledDataFolder(*gameFolder, executablePath());
    const std::filesystem::path installedLog =
        installed ? chooseLogFile(*gameFolder, userStateFolder(), true) : std::filesystem::path();

    // Made absolute before the move to the game's folder, as the script's outputs are.
    const auto absoluteOf = [&](const std::string& path) {
        return path.empty() ? std::filesystem::path() : startFolder / path;
    };
    const std::filesystem::path scoresFile = absoluteOf(arguments->scoresFile);
    const std::filesystem::path settingsFile = absoluteOf(arguments->settingsFile);
    for (const auto& [given, path, kind] :
         {std::tuple{arguments->scoresFile, scoresFile, PlayerFile::Scores},
          std::tuple{arguments->settingsFile, settingsFile, PlayerFile::Settings}}) {
        const std::string problem = problemOfKeptFile(path, kind);
        if (problem.empty()) continue;
        std::fprintf(stderr, "%s: %s\n", replay::printable(given).c_str(), problem.c_str());
        return badCommandLine;
    }
    replay::Replay run(std::move(script));
    if (installed) run.logFile = wideFromPath(installedLog).value_or(L"");
    run.scoresFile = scoresFile;
    run.settingsFile = settingsFile;
    const int exitCode = run.run();
    for (const std::string& problem : run.problems())
        std::fprintf(stderr, "%s: %s\n", shownPath.c_str(), replay::printable(problem).c_str());
    return exitCode;
}
