// Global allocation functions that count their calls while counting is on.
// Under AddressSanitizer, which owns malloc, only operator new is counted;
// otherwise malloc, calloc and realloc too, through the C library's own
// entry points.

#include "counting_allocator.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define GLYPHIX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLYPHIX_ASAN 1
#endif
#endif

namespace {
// Both start from constant initialisers, so allocations made while other globals are being
// constructed already find counting off.
bool counting = false;
long counted = 0;
} // namespace

void startCountingAllocations() {
    counted = 0;
    counting = true;
}

long stopCountingAllocations() {
    counting = false;
    return counted;
}

#ifndef GLYPHIX_ASAN
extern "C" {
// The replacements below must forward to these names: a plain malloc call inside malloc would call
// itself without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);

void* malloc(size_t size) {
    counted += counting ? 1 : 0;
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    counted += counting ? 1 : 0;
    return __libc_calloc(count, size);
}
void* realloc(void* block, size_t size) {
    // A resize counts as one call whether or not the block moves, and a failed one counts too.
    counted += counting ? 1 : 0;
    return __libc_realloc(block, size);
}
void free(void* block) {
    __libc_free(block);
}
}
// operator new goes straight to the C library here. Through the malloc above, each new would be
// counted twice.
#define RAW_ALLOCATE(size) __libc_malloc(size)
#define RAW_FREE(block) __libc_free(block)
#else
#define RAW_ALLOCATE(size) std::malloc(size)
#define RAW_FREE(block) std::free(block)
#endif

namespace {
void* allocate(std::size_t size) {
    counted += counting ? 1 : 0;
    // A zero-size new must still yield a non-null pointer, but malloc(0) may return null, which
    // operator new would turn into bad_alloc. Hence one byte is requested.
    return RAW_ALLOCATE(size == 0 ? 1 : size);
}
} // namespace

void* operator new(std::size_t size) {
    void* block = allocate(size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}
void* operator new[](std::size_t size) {
    // The array form adds no count of its own, because operator new already reaches allocate once.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    RAW_FREE(block);
}
void operator delete[](void* block) noexcept {
    RAW_FREE(block);
}
void operator delete(void* block, std::size_t) noexcept {
    RAW_FREE(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    RAW_FREE(block);
}
