#pragma once

#include <cstdint>
#include <string>

namespace replay {

// A replay script of random play for long runs: keys among the game's keys; pointer moves anywhere, half of
// them onto the menus' buttons; clicks anywhere but on the buttons that quit the game (a Yes there would end
// the run); Yes or No for every box; device losses and refused resets every few hundred passes; the pad
// plugged in and pulled out, its buttons and stick; the process's memory every thousand passes; a stop at
// the end. The same seed gives the same script.
std::string randomPlayScript(std::uint32_t seed, std::uint32_t passes);

}  // namespace replay
