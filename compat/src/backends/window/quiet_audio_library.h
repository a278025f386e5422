#pragma once

namespace compat::detail {

// Before SDL opens the audio: the audio library under it says nothing on the terminal of its own (the game
// says in one line that it plays silent). One definition per platform, chosen by the build.
void quietAudioLibrary();

}  // namespace compat::detail
