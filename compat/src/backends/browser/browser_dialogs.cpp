// Message boxes as the page's own dialogs: SDL has none in the browser, and a box that answered 0 would make
// every question answer No.
#include <emscripten/emscripten.h>
#include <windows.h>

#include <string>

#include "backends/browser/browser_backend.h"
#include "wide_text.h"

// clang-format off
EM_JS(int, kivarroConfirm, (const char* message), { return confirm(UTF8ToString(message)) ? 1 : 0; });
EM_JS(void, kivarroAlert, (const char* message), { alert(UTF8ToString(message)); });
// clang-format on

namespace compat::detail {

int BrowserBackend::messageBox(HWND, LPCWSTR text, LPCWSTR caption, UINT style) {
    // The page's dialogs have no title of their own: the caption heads the text.
    const std::string utf8Text = toUtf8(text);
    const std::string utf8Caption = toUtf8(caption);
    const std::string message = utf8Caption.empty() ? utf8Text : utf8Caption + "\n\n" + utf8Text;
    if ((style & 0x0F) == MB_YESNO) return kivarroConfirm(message.c_str()) ? IDYES : IDNO;
    kivarroAlert(message.c_str());
    return IDOK;
}

}  // namespace compat::detail
