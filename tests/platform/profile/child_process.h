// Runs a piece of the test in a child process (fork), so that tests can
// have several processes use one profile file at the same time or kill a
// writer in the middle of its work.
#pragma once

#include <functional>
#include <sys/types.h>

// Starts `work` in a child; the child exits with status 0 when `work`
// returns true and 1 otherwise.
pid_t startChild(const std::function<bool()>& work);

// Waits for the child; true when it exited with status 0.
bool childSucceeded(pid_t child);

// In a child: when the tests run as root, whom no file permission stops,
// becomes the user "nobody" so that permissions apply as to any user. False
// when that fails.
bool becomeOrdinaryUser();
