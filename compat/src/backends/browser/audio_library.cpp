// The browser's audio says nothing on a terminal, and a page can load no library of its own: SDL's own
// choice of driver stands.
#include "backends/window/audio_library.h"

namespace compat::detail {

void quietAudioLibrary() {}

bool audioLibraryMayPlay() {
    return true;
}

}  // namespace compat::detail
