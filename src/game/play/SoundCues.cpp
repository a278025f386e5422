#include "game/play/SoundCues.h"

#include "core/Game.h"
#include "core/GameSound.h"
#include "gui/GameGui.h"

namespace {

Music musicFor(GameState state) {
    switch (state) {
        case MainMenu:
        case ControlsScreen:
        case HelpScreen:
        case AboutScreen:
        case OptionsScreen:  // the music volume is heard while it is set
            return Music::Menu;
        case Playing:
            return Music::Play;
        default:
            return Music::None;  // paused, game over, leaving
    }
}

const GuiButton* firstMarked(Game& game) {
    GuiScreen* screen = game.gui->screenAt(game.currentState);
    if (!screen) return nullptr;
    for (const auto& button : screen->buttons)
        if (button->mouseOver) return button.get();
    return nullptr;
}

}  // namespace

void SoundCues::afterPass(Game& game) {
    game.sound->playMusic(musicFor(game.currentState));
    const GuiButton* marked = firstMarked(game);
    // A new screen is announced by the button that opened it, not by its first highlight.
    if (game.currentState == lastState && marked && marked != lastMarked)
        game.sound->playEffect(SoundEffect::Highlight);
    lastState = game.currentState;
    lastMarked = marked;
}
