// The benchmarks' main window with a generated page of the given size open as a new document.
#pragma once

#include <string>

#include "bench_window.h"
#include "page_generator.h"

namespace dravik::bench {

struct window_with_page : bench_window {
    const std::string& page;

    explicit window_with_page(std::size_t bytes) : page(cached_page(bytes)) { new_document(page); }

    code_editor& editbox() { return editor(); }
    // Where a cost that grows with the offset shows most.
    std::size_t offset_at_95_percent() { return character_at(0.95); }
};

}  // namespace dravik::bench
