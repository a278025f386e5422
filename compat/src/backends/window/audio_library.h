#pragma once

namespace compat::detail {

// The audio library under SDL's own on Linux (ALSA), asked directly. One definition per platform, chosen by
// the build.

// Before SDL opens the audio: the library says nothing on the terminal of its own (the game says in one line
// that it plays silent).
void quietAudioLibrary();

// False only where the library is known to have nothing to play on: no sound card, and its default device
// (which may lead to a sound server instead) does not open. SDL would start that driver all the same, with a
// thread watching for devices, only to fail at opening one.
bool audioLibraryMayPlay();

}  // namespace compat::detail
