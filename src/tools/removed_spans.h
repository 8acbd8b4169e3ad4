// Spans taken out of a page's text without joining what stood on their two sides into something a
// browser reads otherwise: a "<" of the text and a letter into a tag, an "&" and letters into a
// character reference, a carriage return and a line feed into one line break.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dravik {

// Whether the text `left` followed at once by `right` reads otherwise than the two apart.
bool joining_changes_reading(std::string_view left, std::string_view right);

// Copies a text leaving out the spans it is told of. Spans come in text order of their starts; a
// span inside or touching the last one is taken together with it. A run of spans whose removal
// would join its two sides into something new stays.
class removed_spans {
public:
    explicit removed_spans(std::string_view text) : text_(text) {}

    void remove(std::size_t begin, std::size_t end);
    // Puts the text without the spans into `out` and answers how many runs of spans went; `out` is
    // left alone when none did.
    std::size_t finish(std::string& out);

private:
    void take_run();

    std::string_view text_;
    std::string kept_;
    std::size_t copied_ = 0;     // text_ before this is in kept_ or removed
    std::size_t run_begin_ = 0;  // the run of spans waiting to go
    std::size_t run_end_ = 0;
    bool in_run_ = false;
    std::size_t removed_ = 0;
};

}  // namespace dravik
