// Presses since the last poll, for GetAsyncKeyState's low bit; the backends note them as they see them.
#pragma once

namespace compat::detail {
// A key or mouse button, by virtual-key code, went down since its last GetAsyncKeyState.
void notePressed(int virtualKey);
}  // namespace compat::detail
