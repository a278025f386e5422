// How the C library's heap holds the game's pictures: large blocks in mappings of their own, and free pages
// given back when a device's pictures have all been released.
#pragma once

namespace compat::detail {

// Pictures and frames of a few megabytes are freed and made again whenever a device is re-created. Once one
// such block has been freed, glibc would put the next ones in its heap, where the holes they leave grow the
// process by a picture at a time over a long session; a fixed threshold keeps every large block in a mapping
// of its own, returned to the system when freed. Called before the first picture is made.
void keepLargeBlocksInMappings();

// Gives the heap's free pages back to the system: called when every picture of a device has been released,
// so that the small holes many re-creations leave do not add up.
void returnFreeHeapPages();

}  // namespace compat::detail
