// Conversions between the game's wide texts and the UTF-8 that SDL speaks.
#pragma once

#include <compat/utf8.h>

namespace compat::detail {
using compat::fromUtf8;
using compat::toUtf8;
}  // namespace compat::detail
