/*
 * Keeps at most one temporary file, from open() until commit() renames it or discard() removes it.
 * A non-null stream means it is still being written.
 */
#include "tools/glyphix-render/atomic_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

// The permissions a plainly created file would get under the current umask.
mode_t plainFileMode() {
    // umask can only be read by setting it, so the old value is put straight back.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool AtomicOutput::open(const std::string& target) {
    discard();
    // Staying in the target's directory keeps the rename within one file system.
    std::string pattern = target + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int descriptor = mkstemp(name.data());
    if (descriptor < 0) {
        return false;
    }
    // mkstemp creates the file readable by its owner alone.
    fchmod(descriptor, plainFileMode());
    file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        close(descriptor);
        unlink(name.data());
        return false;
    }
    targetPath = target;
    temporaryPath = name.data();
    return true;
}

bool AtomicOutput::commit() {
    if (file == nullptr) {
        return false;
    }
    bool written = fflush(file) == 0 && ferror(file) == 0 && fsync(fileno(file)) == 0;
    // fclose comes first in the expression so that it runs even after a failed flush.
    written = fclose(file) == 0 && written;
    file = nullptr;
    if (!written || rename(temporaryPath.c_str(), targetPath.c_str()) != 0) {
        unlink(temporaryPath.c_str());
        temporaryPath.clear();
        return false;
    }
    temporaryPath.clear();
    return true;
}

void AtomicOutput::discard() {
    if (file != nullptr) {
        fclose(file);
        file = nullptr;
    }
    if (!temporaryPath.empty()) {
        unlink(temporaryPath.c_str());
        temporaryPath.clear();
    }
}
