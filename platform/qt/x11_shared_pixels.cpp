#include "platform/qt/x11_shared_pixels.h"
#include "platform/qt/x11_connection.h"

#include <xcb/shm.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace {

struct SharedBuffer {
    uint32_t* pixels; // nullptr: a free entry
    size_t bytes;
    uint32_t segment;
};

// Every window's back buffer, and the few that wait for their last context.
constexpr int maxSharedBuffers = 64;
SharedBuffer shared[maxSharedBuffers];

// Attaching a memory file needs version 1.2 of the extension.
bool serverSharesFiles(xcb_connection_t* c) {
    static const bool shares = [c] {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shm_id);
        if (extension == nullptr || !extension->present) {
            return false;
        }
        xcb_shm_query_version_reply_t* version =
            xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
        bool recent =
            version != nullptr && (version->major_version > 1 ||
                                   (version->major_version == 1 && version->minor_version >= 2));
        free(version);
        return recent;
    }();
    return shares;
}

SharedBuffer* freeEntry() {
    for (SharedBuffer& entry : shared) {
        if (entry.pixels == nullptr) {
            return &entry;
        }
    }
    return nullptr;
}

// A memory file of `bytes`, mapped here and attached by the server; the
// file descriptor goes to the server, which closes ours.
bool attach(xcb_connection_t* c, size_t bytes, bool serverWrites, SharedBuffer* entry) {
    int fd = memfd_create("glyphix-back-buffer", MFD_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    void* memory = MAP_FAILED;
    if (ftruncate(fd, static_cast<off_t>(bytes)) == 0) {
        memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (memory == MAP_FAILED) {
        close(fd);
        return false;
    }
    uint32_t segment = xcb_generate_id(c);
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_shm_attach_fd_checked(c, segment, fd, serverWrites ? 0 : 1));
    if (error != nullptr) {
        free(error);
        munmap(memory, bytes);
        return false;
    }
    *entry = SharedBuffer{static_cast<uint32_t*>(memory), bytes, segment};
    return true;
}

// The server reads the memory only while it handles a request, and handles
// the detach after every request sent before it: unmapping here at once is
// safe, the server keeps its own mapping until then.
void release(uint32_t* pixels) {
    for (SharedBuffer& entry : shared) {
        if (entry.pixels != pixels) {
            continue;
        }
        if (xcb_connection_t* c = x11Connection()) {
            xcb_shm_detach(c, entry.segment);
            xcb_flush(c);
        }
        munmap(entry.pixels, entry.bytes);
        entry = SharedBuffer{};
        return;
    }
}

} // namespace

bool x11SharedPixels(int width, int height, bool serverWrites, GdiPixelMemory* memory) {
    xcb_connection_t* c = x11Connection();
    SharedBuffer* entry = freeEntry();
    // The server describes a shared image's size in 16 bits.
    if (c == nullptr || entry == nullptr || width < 1 || height < 1 || width > 32767 ||
        height > 32767 || !serverSharesFiles(c)) {
        return false;
    }
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (!attach(c, bytes, serverWrites, entry)) {
        return false;
    }
    *memory = GdiPixelMemory{entry->pixels, release};
    return true;
}

bool x11BackBufferMemory(int width, int height, GdiPixelMemory* memory) {
    return x11SharedPixels(width, height, false, memory);
}

uint32_t x11SharedSegment(const uint32_t* pixels) {
    for (const SharedBuffer& entry : shared) {
        if (entry.pixels != nullptr && entry.pixels == pixels) {
            return entry.segment;
        }
    }
    return 0;
}
