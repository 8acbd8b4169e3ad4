#include "editor/print_pages.h"

namespace dravik {

print_outcome print_page_loop(std::size_t length, const std::function<std::size_t(std::size_t)>& print_page,
                              const std::function<bool()>& new_page) {
    print_outcome outcome;
    std::size_t start = 0;
    for (;;) {
        const std::size_t next = print_page(start);
        if (next >= length) {
            outcome.pages.push_back({start, length});
            return outcome;
        }
        if (next <= start) {
            // The same page would come out again and again.
            outcome.pages.push_back({start, start});
            outcome.stop = print_stop::no_progress;
            return outcome;
        }
        outcome.pages.push_back({start, next});
        if (!new_page()) {
            outcome.stop = print_stop::printer;
            return outcome;
        }
        start = next;
    }
}

}  // namespace dravik
