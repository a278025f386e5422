/*
 * Reads the program's arguments into a CommandLine and writes the usage and version texts. One
 * table of options serves both parsing and usage, so an entry added there is accepted and listed
 * without further changes. Parsing looks an argument up by name, takes the following one as its
 * value where the entry wants it, and lets the entry's function store the result.
 */
#include "platform/CommandLine.h"

#include <KivarroVersion.h>

#include <algorithm>
#include <filesystem>
#include <span>

namespace {

// One option: its name, whether the next argument is its value, and what it sets.
struct Option {
    const wchar_t* name;
    bool takesValue;
    // Called once the value, if wanted, has been read; for an option without one, value is empty.
    void (*apply)(CommandLine& commandLine, const std::wstring& value);
    const wchar_t* help;
    const wchar_t* valueName = L"VALUE";
};

constexpr Option options[] = {
    {L"--help", false, [](CommandLine& c, const std::wstring&) { c.showHelp = true; },
     L"show this text and exit"},
    {L"--version", false, [](CommandLine& c, const std::wstring&) { c.showVersion = true; },
     L"show the version and exit"},
    {L"--fullscreen", false, [](CommandLine& c, const std::wstring&) { c.fullScreen = true; },
     L"start in full screen (F11 or Alt+Enter switches back)"},
    {L"--record", true,
     [](CommandLine& c, const std::wstring& file) {
         std::error_code error;
         const std::filesystem::path absolute = std::filesystem::absolute(file, error);
         // If no absolute path can be made, the name is kept as given.
         c.recordFile = error ? file : absolute.wstring();
     },
     L"write the play to FILE as a script for kivarro-replay, and the last state to FILE.json", L"FILE"},
};

}  // namespace

CommandLine parseCommandLine(const std::vector<std::wstring>& arguments) {
    CommandLine commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring& argument = arguments[i];
        const auto* option =
            std::ranges::find_if(options, [&](const Option& o) { return argument == o.name; });
        // Options read before this point stay set in the result, so the caller has to look at
        // error first.
        if (option == std::end(options)) {
            commandLine.error = L"unknown option: " + argument;
            return commandLine;
        }
        std::wstring value;
        if (option->takesValue) {
            if (i + 1 == arguments.size()) {
                commandLine.error = argument + L" needs a value";
                return commandLine;
            }
            // Consumed here, so the loop does not read the value as an option; it is taken even if
            // it looks like one, as in --record --help.
            value = arguments[++i];
        }
        option->apply(commandLine, value);
    }
    return commandLine;
}

std::wstring usageText(const std::wstring& logPlace) {
    std::wstring text = L"Usage: kivarro [OPTION]...\n\nOptions:\n";
    for (const Option& option : options) {
        std::wstring name = option.name;
        if (option.takesValue) name += std::wstring(L" ") + option.valueName;
        // Pads to 16 characters, or by two blanks for names over 14, so the help texts line up:
        // "--record FILE" has 13 and gets 3 blanks.
        name.resize(std::max<std::size_t>(name.size() + 2, 16), L' ');
        text += L"  " + name + option.help + L"\n";
    }
    text +=
        L"\nKeys:\n"
        L"  D or Right     run right\n"
        L"  A or Left      run left\n"
        L"  W, Up, Space   jump\n"
        L"  left button    strike with the sword; choose in the menus\n"
        L"  Escape         the in-game menu, and back to the game\n"
        L"  F11, Alt+Enter full screen and back\n"
        L"\nThe log, DebugOutput.txt, is written to " +
        logPlace + L"\n";
    return text;
}

std::wstring versionText() {
    return std::wstring(L"Kivarro ") + KIVARRO_VERSION_W;
}
