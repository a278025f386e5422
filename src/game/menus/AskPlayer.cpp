/*
 * Shows the box, which holds the caller until it is answered, and tells the observers before
 * returning.
 */
#include "game/menus/AskPlayer.h"

#include "core/PassObserver.h"

int askPlayer(const PassObservers& observers, const wchar_t* text, const wchar_t* caption, UINT style) {
    const int answer = MessageBoxW(GetActiveWindow(), text, caption, style);
    observers.boxAnswered(AnsweredBox{caption, text, style, answer});
    return answer;
}
