// What a search back for a tag's "<" or ">" learnt, kept right as the text changes: the caret in an
// attribute value of a hundred megabytes asks for the bracket before it on every key, and each
// answer then reads only what was typed or what the caret moved over since the last.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace dravik {

class bracket_free_stretch {
public:
    static constexpr std::size_t none = std::string_view::npos;
    // Reads the text back from `before` to `floor` for its last "<" or ">"; none when there is none.
    using read_back = std::function<std::size_t(std::size_t before, std::size_t floor)>;

    // The offset of the last "<" or ">" before `before` (none: there is none), read through `read`
    // where what is kept does not answer it; the answer is kept.
    std::size_t bracket_before(std::size_t before, const read_back& read);

    // The text changed: `bytes` were put in at `at`, or `length` bytes taken out from `at`.
    void inserted(std::size_t at, std::string_view bytes);
    void deleted(std::size_t at, std::size_t length);
    // The text changed in a way no one was told of.
    void forget() { kept_.reset(); }

private:
    // No "<" or ">" lies after `bracket` (none: from the text's start) and before `clear_to`.
    struct stretch {
        std::size_t bracket = none;
        std::size_t clear_to = 0;
    };
    std::optional<stretch> kept_;
};

}  // namespace dravik
