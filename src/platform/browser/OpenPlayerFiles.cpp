// The player's files in the browser: the desktop's files, in folders of the page's memory that are copies of
// the browser's storage (kept_files.js). The copies are loaded before the game starts. Each change is made
// as on a desktop, between loading the storage again (what another tab of the game saved meanwhile) and
// handing the folders back to it, with no other tab of the game in between.
#include "platform/OpenPlayerFiles.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/FolderPlayerFiles.h"

// clang-format off
EM_ASYNC_JS(int, kivarroOpenKeptFolders, (const char* scoresFile, const char* settingsFile), {
    return await Module.kivarroKeptFiles.open(UTF8ToString(scoresFile), UTF8ToString(settingsFile));
});
EM_ASYNC_JS(int, kivarroBeginChange, (), { return await Module.kivarroKeptFiles.beginChange(); });
EM_ASYNC_JS(int, kivarroEndChange, (), { return await Module.kivarroKeptFiles.endChange(); });
// clang-format on

namespace {

class BrowserPlayerFiles final : public PlayerFiles {
public:
    explicit BrowserPlayerFiles(std::unique_ptr<PlayerFiles> folders) : folders(std::move(folders)) {}

    PlayerFileText read(PlayerFile file) override { return folders->read(file); }

    // The desktop's locked read-change-write on what the storage holds now, kept only when the storage took
    // it too: false otherwise, so the game says so.
    bool update(PlayerFile file, const PlayerFileChange& change) override {
        bool written = false;
        const bool kept = asOneChange([&] { written = folders->update(file, change); });
        return kept && written;
    }

    std::wstring setAside(PlayerFile file) override {
        std::wstring aside;
        asOneChange([&] { aside = folders->setAside(file); });
        return aside;
    }

    std::wstring placeOf(PlayerFile file) const override {
        return folders->placeOf(file) + L" (in the browser's storage)";
    }

private:
    // One turn with the storage around the outermost change: a change may set a damaged file aside from
    // within, and the turn is not taken twice. Whether the storage kept it.
    template <typename Work>
    bool asOneChange(Work work) {
        const bool outermost = depth++ == 0;
        if (outermost) kivarroBeginChange();
        work();
        --depth;
        return !outermost || kivarroEndChange() != 0;
    }

    std::unique_ptr<PlayerFiles> folders;
    int depth = 0;
};

}  // namespace

std::unique_ptr<PlayerFiles> openPlayerFiles(std::filesystem::path scoresFile,
                                             std::filesystem::path settingsFile) {
    // A folder the browser refuses stays in the page's memory: the game plays, and the page says that
    // nothing will be kept.
    kivarroOpenKeptFolders(scoresFile.c_str(), settingsFile.c_str());
    return std::make_unique<BrowserPlayerFiles>(
        std::make_unique<FolderPlayerFiles>(std::move(scoresFile), std::move(settingsFile)));
}
