// Exec to first frame: starts kivarro-replay on a script whose first pass prints a line once its frame has
// been presented, and prints the milliseconds from just before the exec to that line's arrival. Unlike timing
// the whole run, this leaves out the tear-down after the frame.
//   kivarro-first-frame REPLAY SCRIPT        (outputs of the script land in the working folder)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kivarro-first-frame REPLAY SCRIPT\n");
        return 2;
    }
    int out[2];
    if (pipe(out) != 0) return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* childArgs[] = {argv[1], argv[2], nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[1], &actions, nullptr, childArgs, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "kivarro-first-frame: cannot start %s\n", argv[1]);
        return 1;
    }
    close(out[1]);
    char byte = 0;
    bool lineSeen = false;
    while (read(out[0], &byte, 1) == 1) {
        if (byte == '\n') {
            lineSeen = true;
            break;
        }
    }
    const auto firstLine = std::chrono::steady_clock::now();
    char rest[4096];
    while (read(out[0], rest, sizeof rest) > 0) {
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!lineSeen || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "kivarro-first-frame: the replay printed no line or failed\n");
        return 1;
    }
    std::printf("%.3f\n", std::chrono::duration<double, std::milli>(firstLine - start).count());
    return 0;
}
