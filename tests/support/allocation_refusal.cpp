#include "support/allocation_refusal.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// The allocator's own state cannot live in an object: operator new is called before any.
std::atomic<std::size_t> refused_from{std::numeric_limits<std::size_t>::max()};
std::atomic<std::size_t> refused_count{0};

}  // namespace

namespace dravik::testing {

allocation_refusal::allocation_refusal(std::size_t from_bytes) {
    refused_count = 0;
    refused_from = from_bytes;
}

allocation_refusal::~allocation_refusal() { refused_from = std::numeric_limits<std::size_t>::max(); }

std::size_t allocation_refusal::refused() { return refused_count; }

}  // namespace dravik::testing

// operator new[] and the nothrow forms of the library call this one. Delete is replaced with it,
// so that an allocator watching both (a sanitizer's) sees them paired.
void* operator new(std::size_t bytes) {
    if (bytes >= refused_from.load(std::memory_order_relaxed)) {
        ++refused_count;
        throw std::bad_alloc();
    }
    for (;;) {
        if (void* got = std::malloc(bytes == 0 ? 1 : bytes)) return got;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
