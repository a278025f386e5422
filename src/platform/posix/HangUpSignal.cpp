#include "platform/HangUpSignal.h"

#include <signal.h>

namespace {
// raise() may be called from a handler; whatever handles SIGTERM then (the window's close once the
// video system is up) handles the hang-up too.
extern "C" void forwardHangUp(int) {
    raise(SIGTERM);
}
}  // namespace

void treatHangUpAsTerminate() {
    struct sigaction action {};
    action.sa_handler = forwardHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}
