// The browser's audio says nothing on a terminal, and a page can load no library of its own.
#include "backends/window/quiet_audio_library.h"

namespace compat::detail {

void quietAudioLibrary() {}

}  // namespace compat::detail
