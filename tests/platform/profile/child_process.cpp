/*
 * Forks children that run test work on a copy of the parent's memory and report back through their
 * exit status, and lets such a child give up root.
 */
#include "child_process.h"

#include <grp.h>
#include <pwd.h>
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

bool becomeOrdinaryUser() {
    if (geteuid() != 0)
        return true;
    const passwd* nobody = getpwnam("nobody");
    // The user id goes last: once it is changed, the process has lost the right to change its
    // groups.
    return nobody != nullptr && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 &&
           setuid(nobody->pw_uid) == 0;
}
