// MessageBoxW: a real modal SDL message box in window mode; scripted answers in headless mode.
#include <SDL.h>
#include <compat/testing.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "reset_hooks.h"
#include "wide_text.h"
#include "window_handle.h"

namespace compat {
namespace {

std::deque<int> scriptedAnswers;
std::vector<testing::ShownMessageBox> shownBoxes;

int abortOnUnscriptedBox(const testing::ShownMessageBox& box) {
    std::fprintf(stderr, "A message box came with no answer scripted: caption \"%s\", text \"%s\"\n",
                 detail::toUtf8(box.caption.c_str()).c_str(), detail::toUtf8(box.text.c_str()).c_str());
    std::abort();
}

std::function<int(const testing::ShownMessageBox&)> unscriptedHandler = abortOnUnscriptedBox;

bool isYesNo(UINT style) {
    return (style & 0x0F) == MB_YESNO;
}

int showWindowBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) {
    const std::string utf8Text = detail::toUtf8(text);
    const std::string utf8Caption = detail::toUtf8(caption);

    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    if ((style & 0xF0) == MB_ICONERROR) flags = SDL_MESSAGEBOX_ERROR;
    if ((style & 0xF0) == MB_ICONWARNING) flags = SDL_MESSAGEBOX_WARNING;

    // SDL lays the buttons out in array order; Yes first, the default for Return, No for Escape.
    const SDL_MessageBoxButtonData yesNo[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"},
    };
    const SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"},
    };
    SDL_MessageBoxData data{};
    data.flags = flags;
    data.window = detail::sdlWindowFromHandle(owner);  // transient for its owner: kept above it
    data.title = utf8Caption.c_str();
    data.message = utf8Text.c_str();
    data.numbuttons = isYesNo(style) ? 2 : 1;
    data.buttons = isYesNo(style) ? yesNo : ok;

    // As Win32, a box that cannot be created shows nothing and answers 0; the game says on stderr
    // whatever it must say.
    int pressed = 0;
    if (!detail::displayNamed() || SDL_ShowMessageBox(&data, &pressed) != 0) return 0;
    if (pressed < 0) return isYesNo(style) ? IDNO : IDOK;  // closed without a button
    return pressed;
}

}  // namespace

namespace detail {
void resetMessageBoxes() {
    scriptedAnswers.clear();
    shownBoxes.clear();
    unscriptedHandler = abortOnUnscriptedBox;
}
}  // namespace detail

namespace testing {
void scriptMessageBoxAnswer(int answer) {
    scriptedAnswers.push_back(answer);
}
std::size_t pendingMessageBoxAnswers() {
    return scriptedAnswers.size();
}
void discardMessageBoxAnswers() {
    scriptedAnswers.clear();
}
const std::vector<ShownMessageBox>& shownMessageBoxes() {
    return shownBoxes;
}
void setUnscriptedMessageBoxHandler(std::function<int(const ShownMessageBox&)> handler) {
    unscriptedHandler = handler ? std::move(handler) : abortOnUnscriptedBox;
}
}  // namespace testing
}  // namespace compat

int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
    using namespace compat;
    if (hostMode() == HostMode::Window) return showWindowBox(hWnd, lpText, lpCaption, uType);

    testing::ShownMessageBox box{lpCaption ? lpCaption : L"Error", lpText ? lpText : L"", uType, 0};
    box.ownedByGameWindow = hWnd && hWnd == detail::handleOf(detail::newestWindow());
    if (!scriptedAnswers.empty()) {
        box.answer = scriptedAnswers.front();
        scriptedAnswers.pop_front();
    } else {
        box.answer = unscriptedHandler(box);
    }
    shownBoxes.push_back(box);
    return box.answer;
}
