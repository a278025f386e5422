/*
 * Blocks until the player answers, then tells the observers and returns the answer.
 */
#include "game/AskPlayer.h"

#include "core/Game.h"

// Both texts must be non-null, because AnsweredBox copies them into strings.
int askPlayer(Game& game, const wchar_t* text, const wchar_t* caption, UINT style) {
    const int answer = MessageBoxW(GetActiveWindow(), text, caption, style);
    game.observers.boxAnswered(AnsweredBox{caption, text, style, answer});
    return answer;
}
