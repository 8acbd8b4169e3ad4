// What every fuzz target shares: a failed property ends the run as a crash, so libFuzzer keeps
// the input that showed it; the built-in tag dictionary; and the input cut into the values a
// target needs.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "shared/tag_dictionary.h"

namespace dravik::fuzz {

// Reports the property that does not hold and stops the run at the input that broke it.
[[noreturn]] inline void broken(const char* property, std::string_view input) {
    std::fprintf(stderr, "property broken: %s\ninput (%zu bytes): %.*s\n", property, input.size(),
                 static_cast<int>(input.size() < 400 ? input.size() : 400), input.data());
    std::abort();
}

inline void require(bool holds, const char* property, std::string_view input) {
    if (!holds) broken(property, input);
}

inline const tag_dictionary& builtin_dictionary() {
    static const std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    return *dictionary;
}

// A caret for a text not read yet: taken from the input's last bytes, so the text keeps the
// front of the input whole.
struct caret_seed {
    std::uint8_t kind = 0;
    std::uint32_t value = 0;
};

inline caret_seed take_caret(FuzzedDataProvider& input) {
    return {input.ConsumeIntegral<std::uint8_t>(), input.ConsumeIntegral<std::uint32_t>()};
}

// The caret's offset in a text of `size` bytes: mostly inside it, now and then just outside or
// far off, as a caret that a stale caller passes would be.
inline std::ptrdiff_t offset_in(caret_seed seed, std::size_t size) {
    switch (seed.kind % 10) {
    case 0: return -1;
    case 1: return static_cast<std::ptrdiff_t>(size) + 1;
    case 2: return std::ptrdiff_t{1} << 40;
    default: return static_cast<std::ptrdiff_t>(seed.value % (size + 1));
    }
}

}  // namespace dravik::fuzz
