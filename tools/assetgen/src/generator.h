#pragma once

#include <filesystem>

namespace assetgen {

struct GeneratorOptions {
    std::filesystem::path gameDir;       // receives textures/..., sounds/... and BlankCursor.cur
    std::filesystem::path generatedDir;  // receives icons/icon107.ico, icon108.ico, kivarro-SIZE.png, contact_sheet.bmp
    std::filesystem::path designDir;     // the level files, read for the preview on the contact sheet
};

// Draws and writes everything; false, with messages on stderr, when a font is missing or a file cannot be
// written. The output depends on nothing but the code, the fonts and the design files.
bool generateAssets(const GeneratorOptions& options);

}  // namespace assetgen
