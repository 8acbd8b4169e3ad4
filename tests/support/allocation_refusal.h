// Memory that cannot be had, on demand, in the program's own code: while a refusal stands, every
// allocation through operator new of at least `from_bytes` fails as it does on a machine whose
// memory (or address-space limit) is used up. Only programs built with allocation_refusal.cpp,
// which replaces the allocator, have it (see tests/CMakeLists.txt).
#pragma once

#include <cstddef>

namespace dravik::testing {

class allocation_refusal {
public:
    explicit allocation_refusal(std::size_t from_bytes);
    ~allocation_refusal();
    allocation_refusal(const allocation_refusal&) = delete;
    allocation_refusal& operator=(const allocation_refusal&) = delete;

    // How many allocations were refused meanwhile: a test that means to fail one proves it did.
    static std::size_t refused();
};

}  // namespace dravik::testing
