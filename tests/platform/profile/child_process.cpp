/*
 * Forks and waits; the child leaves through _exit, which skips the exit handlers and unflushed
 * stdio buffers inherited from the parent.
 */
#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

pid_t startChild(const std::function<bool()>& work) {
    pid_t child = fork();
    if (child == 0)
        _exit(work() ? 0 : 1);
    return child;
}

bool childSucceeded(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
