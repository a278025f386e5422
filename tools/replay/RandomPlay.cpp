#include "RandomPlay.h"

#include <array>
#include <random>

namespace replay {
namespace {

// The keys of play and of the rate and cursor controls. The menus' own keys (UP, DOWN, TAB, RETURN) are
// left out: they reach the main menu's Exit button without the pointer.
constexpr std::array<const char*, 11> keys{"A",     "D",      "W",     "C",    "LEFT", "RIGHT",
                                           "SPACE", "ESCAPE", "SHIFT", "HOME", "END"};

constexpr std::array<const char*, 7> padButtons{"A", "B", "X", "Y", "START", "LEFT", "RIGHT"};

// Where the menus have buttons: the main menu's column, the in-game menu's, the information screens' Quit.
// Half the pointer moves go to one of them, or random play would rarely leave the first screen it reaches.
constexpr std::array<std::array<int, 2>, 7> buttonSpots{
    {{500, 150}, {500, 250}, {500, 350}, {500, 450}, {500, 550}, {500, 650}, {100, 50}}};

// The main menu's Exit and, at the game over when no game is under way any more, the game-over screen's: a
// Yes there ends the game. The main menu's About and the in-game menu's Exit share the rectangle.
bool onQuittingButton(int x, int y) {
    return x >= 400 && x < 612 && y >= 600 && y < 800;
}

class RandomPlay {
public:
    RandomPlay(std::uint32_t seed, std::uint32_t passes) : random(seed), passes(passes) {
        out = "# Random play, seed " + std::to_string(seed) + ", " + std::to_string(passes) + " passes.\n" +
              "unanswered random\nclock " + std::to_string(1700000000u + seed % 100000u) + "\n";
    }

    std::string script() {
        line(1, "memory");
        nextDeviceLoss = between(200, 500);
        for (std::uint32_t pass = 1; pass < passes; ++pass) {
            keysOf(pass);
            pointerOf(pass);
            deviceOf(pass);
            padOf(pass);
            if (pass % 1000 == 0) line(pass, "memory");
        }
        line(passes, "memory");
        line(passes, "stop");
        return out;
    }

private:
    std::uint32_t between(std::uint32_t low, std::uint32_t high) {
        return std::uniform_int_distribution<std::uint32_t>(low, high)(random);
    }
    bool chance(std::uint32_t oneIn) { return between(1, oneIn) == 1; }
    void line(std::uint32_t pass, const std::string& event) {
        out += std::to_string(pass) + " " + event + "\n";
    }

    void keysOf(std::uint32_t pass) {
        if (!chance(6)) return;
        const std::size_t key = between(0, keys.size() - 1);
        held[key] = !held[key];
        line(pass, std::string("key ") + keys[key] + (held[key] ? " down" : " up"));
    }

    void pointerOf(std::uint32_t pass) {
        if (buttonDown) {
            if (chance(3)) {
                line(pass, "button left up");
                buttonDown = false;
            }
            return;
        }
        if (chance(8)) {
            if (chance(2)) {
                const auto& spot = buttonSpots[between(0, buttonSpots.size() - 1)];
                x = spot[0] + static_cast<int>(between(0, 60)) - 30;
                y = spot[1] + static_cast<int>(between(0, 40)) - 20;
            } else {
                x = static_cast<int>(between(0, 1100)) - 40;
                y = static_cast<int>(between(0, 840)) - 40;
            }
            line(pass, "pointer " + std::to_string(x) + " " + std::to_string(y));
        } else if (chance(10) && !onQuittingButton(x, y)) {
            line(pass, "button left down");
            buttonDown = true;
        } else if (chance(200)) {
            line(pass, "button right down");
            line(pass + 1 < passes ? pass + 1 : pass, "button right up");
        }
    }

    // A loss, then a few passes later the device may be reset; some resets are refused, which makes the game
    // build a new device.
    void deviceOf(std::uint32_t pass) {
        if (pass == nextDeviceLoss) {
            refusing = chance(3);
            if (refusing) line(pass, "device refuse-resets");
            line(pass, "device lost");
            resetAt = pass + between(2, 30);
        }
        if (pass == resetAt) {
            line(pass, "device notreset");
            if (refusing) line(pass + 1, "device accept-resets");
            nextDeviceLoss = pass + between(200, 500);
        }
    }

    // The pad plugged in and pulled out now and then, its buttons and stick while it is in. Its UP and DOWN
    // are left out, as the menus' keys are.
    void padOf(std::uint32_t pass) {
        if (chance(padConnected ? 400 : 150)) {
            padConnected = !padConnected;
            line(pass, padConnected ? "pad connect" : "pad disconnect");
            padHeld = {};  // a pad comes back with every button up and its stick centred
            return;
        }
        if (!padConnected) return;
        if (chance(12)) {
            const std::size_t button = between(0, padButtons.size() - 1);
            padHeld[button] = !padHeld[button];
            line(pass, std::string("pad ") + padButtons[button] + (padHeld[button] ? " down" : " up"));
        } else if (chance(40)) {
            constexpr std::array<int, 5> positions{-32768, -12000, 0, 12000, 32767};
            line(pass, "stick " + std::to_string(positions[between(0, positions.size() - 1)]) + " " +
                           std::to_string(positions[between(0, positions.size() - 1)]));
        }
    }

    std::mt19937 random;
    std::uint32_t passes;
    std::string out;
    std::array<bool, keys.size()> held{};
    int x = 512;
    int y = 384;
    bool buttonDown = false;
    bool refusing = false;
    std::uint32_t nextDeviceLoss = 0;
    std::uint32_t resetAt = 0;
    bool padConnected = false;
    std::array<bool, 7> padHeld{};
};

}  // namespace

std::string randomPlayScript(std::uint32_t seed, std::uint32_t passes) {
    if (passes == 0) passes = 1;
    return RandomPlay(seed, passes).script();
}

}  // namespace replay
