#include "core/Game.h"
#include "core/GameInput.h"
#include "core/GameOS.h"
#include "core/GameSound.h"
#include "core/GameTimer.h"
#include "game/play/CollisionContext.h"
#include "game/play/Collisions.h"
#include "game/play/Snowballs.h"
#include "game/play/SoundCues.h"
#include "graphics/GameGraphics.h"
#include "graphics/GameText.h"
#include "gui/GameGui.h"
#include "world/GameWorld.h"

void Game::runMainLoop() {
    timer->restart();
    while (currentState != Exiting) runPass();
    graphics->releaseAll();
}

void Game::runPass() {
    sound->startedThisPass.clear();
    os->pumpMessages();
    input->processFrameInput(*this);

    // Each step reads the state afresh: a change earlier in the pass holds for the rest of it.
    if (currentState == Playing) {
        applyPhysicsAndCollisions(*collisionContext, *this);
        world->spriteManager.updateSprites();
        moveSnowballs(*this);
        text->textGenerator->refreshText(*this);
    } else if (currentState == Exiting) {
        os->requestShutdown();
    }

    text->textGenerator->refreshScreenTexts(*this);
    soundCues->afterPass(*this);
    world->renderWorld(*this);
    if (GuiScreen* screen = gui->screenAt(currentState)) screen->addToRenderList(graphics->guiRenderList());
    gui->addCursorToRenderList(graphics->guiRenderList());
    timer->endFrame();
    // Drawing empties the lists; what they held is noted first.
    const DrawnFrame drawn{graphics->guiRenderList().size(), graphics->worldRenderList().size()};
    graphics->drawFrame(*this);
    observers.framePresented(*this, drawn);
}
