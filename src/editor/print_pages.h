// The page loop of a print job: each page is laid out from the first character that did not fit
// on the one before, until the text is used up.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace dravik {

// The characters one page received: [start, end).
struct printed_page {
    std::size_t start = 0;
    std::size_t end = 0;
    bool operator==(const printed_page&) const = default;
};

enum class print_stop {
    done,         // every character was printed
    no_progress,  // a page took no character: the margins leave no room for a line
    printer,      // the printer refused a new page
};

struct print_outcome {
    std::vector<printed_page> pages;
    print_stop stop = print_stop::done;
};

// Prints a text of `length` characters. `print_page(start)` lays out and renders one page from
// `start` and answers the first character that did not fit; `new_page()` starts the next sheet
// and answers false when the printer refuses it. An empty text prints one page.
print_outcome print_page_loop(std::size_t length, const std::function<std::size_t(std::size_t)>& print_page,
                              const std::function<bool()>& new_page);

}  // namespace dravik
