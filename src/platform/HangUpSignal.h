#pragma once

// A closed terminal (SIGHUP) ends the game as SIGTERM does: through the window's close, with the log and a
// recording finished, instead of killing it on the spot. Linux only; Windows has no such signal.
void treatHangUpAsTerminate();
