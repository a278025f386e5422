// Presses since the last poll, for GetAsyncKeyState's low bit; the backends note them as they see them.
#pragma once

#include <array>

namespace compat::detail {
// A key or mouse button, by virtual-key code, went down since its last GetAsyncKeyState.
void notePressed(int virtualKey);

// The keys held now, by virtual-key code, as a table a backend keeps itself (the headless backend's scripted
// keys): GetAsyncKeyState reads it without a call per key. Null, the default, asks the backend's keyDown.
void readHeldKeysFrom(const std::array<bool, 256>* table);
}  // namespace compat::detail
