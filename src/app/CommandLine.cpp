/*
 * Turns the arguments into a CommandLine and lays out the usage text, both from one table, so an
 * option added there is parsed and listed alike. The parser looks each argument up and lets the
 * matching row set its own field; the first argument it cannot use ends the reading with an error
 * text. That text is returned, not printed: kivarroMain passes it through commandLineErrorLine and
 * exits.
 */
#include "app/CommandLine.h"

#include <KivarroVersion.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "core/WidePath.h"
#include "game/menus/KeyGuide.h"

namespace {

// One option: its name, whether the next argument is its value, and what it sets.
struct Option {
    const wchar_t* name;
    const wchar_t* shortName;  // the one-letter form, or null
    bool takesValue;
    // Gets an empty value when takesValue is false. The lambdas in the table capture nothing, so
    // they convert to plain function pointers.
    void (*apply)(CommandLine& commandLine, const std::wstring& value);
    const wchar_t* help;
    const wchar_t* valueName = L"VALUE";
};

constexpr Option options[] = {
    {L"--help", L"-h", false, [](CommandLine& c, const std::wstring&) { c.showHelp = true; },
     L"show this text and exit"},
    {L"--version", nullptr, false, [](CommandLine& c, const std::wstring&) { c.showVersion = true; },
     L"show the version and exit"},
    {L"--fullscreen", nullptr, false, [](CommandLine& c, const std::wstring&) { c.fullScreen = true; },
     L"start in full screen (F11 or Alt+Enter switches back)"},
    {L"--record", nullptr, true,
     [](CommandLine& c, const std::wstring& file) {
         std::error_code error;
         const std::filesystem::path absolute = std::filesystem::absolute(pathFromWide(file), error);
         // The text stays as typed when the path cannot be made absolute or cannot be turned back
         // into wide text.
         c.recordFile = error ? file : wideFromPath(absolute).value_or(file);
     },
     L"write the play to FILE as a script for kivarro-replay, and the last state to FILE.json", L"FILE"},
};

}  // namespace

CommandLine parseCommandLine(const std::vector<std::wstring>& arguments) {
    CommandLine commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring& argument = arguments[i];
        // The whole argument must match, so --record=play is unknown: the value has to be an
        // argument of its own.
        const auto* option = std::find_if(std::begin(options), std::end(options), [&](const Option& o) {
            return argument == o.name || (o.shortName && argument == o.shortName);
        });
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
            // Moving i past the value keeps the loop from reading it as an option. Whatever
            // follows is taken, so --record --help records to a file named --help.
            value = arguments[++i];
        }
        option->apply(commandLine, value);
    }
    return commandLine;
}

std::wstring usageText(const std::wstring& logPlace) {
    std::wstring text = L"Usage: kivarro [OPTION]...\n\nOptions:\n";
    for (const Option& option : options) {
        std::wstring name =
            option.shortName ? option.shortName + std::wstring(L", ") + option.name : option.name;
        if (option.takesValue) name += std::wstring(L" ") + option.valueName;
        // Pads to 20 columns but keeps at least two spaces before the help: "-h, --help" has 10
        // characters, so max(12, 20) gives 20, while a name of 25 would get 27.
        name.resize(std::max<std::size_t>(name.size() + 2, 20), L' ');
        text += L"  " + name + option.help + L"\n";
    }
    // Every key the game reads, from the table the Controls screen shows.
    text += L"\nKeys (as they first are; the Options screen sets keys of one's own):\n";
    for (const KeyGuideRow& row : keyGuide(KeyBindings())) {
        std::wstring keys = row.keys;
        keys.resize(std::max<std::size_t>(keys.size() + 2, 22), L' ');
        text += L"  " + keys + row.meaning + L"\n";
    }
    text += L"\nThe log, DebugOutput.txt, is written to " + logPlace + L"\n";
    return text;
}

std::wstring commandLineErrorLine(const std::wstring& error) {
    return L"kivarro: " + error + L" (kivarro --help lists the options)\n";
}

std::wstring versionText() {
    return std::wstring(L"Kivarro ") + KIVARRO_VERSION_W;
}
