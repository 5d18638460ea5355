// An output file that appears whole or not at all: written to a temporary
// file beside the target and renamed over it only when complete.
#pragma once

#include <cstdio>
#include <string>

class AtomicOutput {
  public:
    AtomicOutput() = default;
    AtomicOutput(const AtomicOutput&) = delete;
    AtomicOutput& operator=(const AtomicOutput&) = delete;
    ~AtomicOutput() { discard(); }

    // Creates the temporary file; false (with errno set) when it cannot.
    bool open(const std::string& target);
    FILE* stream() const { return file; }
    // Flushes, closes and renames the file into place; false (and nothing
    // left behind) when any of it fails.
    bool commit();
    // Removes the temporary file, if any.
    void discard();

  private:
    FILE* file = nullptr;
    std::string targetPath;
    std::string temporaryPath;
};
