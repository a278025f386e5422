// Headless message boxes: answered from the test's script, each recorded with its answer; a box without a
// scripted answer goes to the test's handler, which by default stops the process.
#include <compat/testing.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "state_reset.h"
#include "wide_text.h"
#include "window_handle.h"

namespace compat {
namespace {

// Returns int only to fit the handler's type: the process ends here, before messageBox can record
// the box.
int abortOnUnscriptedBox(const testing::ShownMessageBox& box) {
    std::fprintf(stderr, "A message box came with no answer scripted: caption \"%s\", text \"%s\"\n",
                 detail::toUtf8(box.caption.c_str()).c_str(), detail::toUtf8(box.text.c_str()).c_str());
    std::abort();
}

detail::Resettable<std::deque<int>> scriptedAnswers;
detail::Resettable<std::vector<testing::ShownMessageBox>> shownBoxes;
detail::Resettable<std::function<int(const testing::ShownMessageBox&)>> unscriptedHandler{
    abortOnUnscriptedBox};

}  // namespace

namespace detail {
int HeadlessBackend::messageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) {
    testing::ShownMessageBox box{caption ? caption : L"Error", text ? text : L"", style, 0};
    // A box without an owner is never counted as the game window's, whatever the newest window is.
    box.ownedByGameWindow = owner && owner == handleOf(newestWindow());
    // Answers are used in the order scripted and not checked against the style, so a scripted
    // IDYES also answers a box that only offers OK.
    if (!scriptedAnswers->empty()) {
        box.answer = scriptedAnswers->front();
        scriptedAnswers->pop_front();
    } else {
        // The handler sees the box with its answer still 0, and before it joins shownBoxes.
        box.answer = (*unscriptedHandler)(box);
    }
    shownBoxes->push_back(box);
    return box.answer;
}
}  // namespace detail

namespace testing {
void scriptMessageBoxAnswer(int answer) {
    scriptedAnswers->push_back(answer);
}
std::size_t pendingMessageBoxAnswers() {
    return scriptedAnswers->size();
}
void discardMessageBoxAnswers() {
    scriptedAnswers->clear();
}
// Refers to the live list: a later box may move its elements, so keep no reference to one across a
// messageBox call.
const std::vector<ShownMessageBox>& shownMessageBoxes() {
    return *shownBoxes;
}
// An empty handler brings back the aborting default; stored as it is, it would throw
// std::bad_function_call when called.
void setUnscriptedMessageBoxHandler(std::function<int(const ShownMessageBox&)> handler) {
    *unscriptedHandler = handler ? std::move(handler) : abortOnUnscriptedBox;
}
}  // namespace testing
}  // namespace compat
