#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/InputReading.h"

class Game;

// A message box the player answered during a pass.
struct AnsweredBox {
    std::wstring caption;
    std::wstring text;
    unsigned style = 0;
    int answer = 0;  // IDYES, IDNO or IDOK
};

// What a pass drew: the lengths of its two render lists just before the frame was drawn.
struct DrawnFrame {
    int guiItems = 0;
    int worldItems = 0;
};

// Watches the main loop pass by pass; the recorder and the replay tool are observers. The game runs the
// same with or without one, except that clockRead may hand the timer other readings.
class PassObserver {
public:
    virtual ~PassObserver() = default;
    // The input step has read the keys, the pointer, the focus and the pads, and acts on them next.
    virtual void inputRead(const Game&, const InputReading&) {}
    // A message box has been answered.
    virtual void boxAnswered(const AnsweredBox&) {}
    // One reading of the timer's clock; the answer is what the timer uses, so a replay can give back
    // recorded readings.
    virtual std::uint32_t clockRead(std::uint32_t millis) { return millis; }
    // The pass is over and its frame drawn and presented.
    virtual void framePresented(Game&, const DrawnFrame&) {}
};

// The observers of one game, told in the order they came.
class PassObservers {
public:
    void add(PassObserver* observer) { list.push_back(observer); }
    void remove(PassObserver* observer) { std::erase(list, observer); }
    bool empty() const { return list.empty(); }

    void inputRead(const Game& game, const InputReading& reading) const {
        for (PassObserver* observer : list) observer->inputRead(game, reading);
    }
    void boxAnswered(const AnsweredBox& box) const {
        for (PassObserver* observer : list) observer->boxAnswered(box);
    }
    std::uint32_t clockRead(std::uint32_t millis) const {
        for (PassObserver* observer : list) millis = observer->clockRead(millis);
        return millis;
    }
    void framePresented(Game& game, const DrawnFrame& frame) const {
        for (PassObserver* observer : list) observer->framePresented(game, frame);
    }

private:
    std::vector<PassObserver*> list;
};
