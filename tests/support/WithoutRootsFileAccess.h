#pragma once

// Linux only. Root reads and writes past every mode bit, and CI runs as root: a test of what a player's
// account may not do runs its check in a child process that has given up the two capabilities that let root
// do so (overriding the mode bits, and reading and searching past them). Its uid stays 0, so the files and
// folders it made are still its own and only their mode bits decide.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

enum class ChildCheck { Held, Failed, NotRun };

inline ChildCheck checkWithoutRootsFileAccess(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child < 0) return ChildCheck::NotRun;
    if (child == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct capabilities[2]{};
        if (syscall(SYS_capget, &header, capabilities) != 0) _exit(3);
        for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            capabilities[capability / 32].effective &= ~(1u << (capability % 32));
        }
        if (syscall(SYS_capset, &header, capabilities) != 0) _exit(3);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return ChildCheck::NotRun;
    switch (WEXITSTATUS(status)) {
        case 0:
            return ChildCheck::Held;
        case 1:
            return ChildCheck::Failed;
        default:
            return ChildCheck::NotRun;
    }
}
