// Random input for the markup scanners: mostly the given pieces (brackets, names, line ends),
// now and then any byte at all, so the scans take every branch and meet invalid text too.
#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>

namespace dravik::testing {

inline std::string random_markup(std::mt19937& random, std::size_t size, std::span<const std::string_view> pieces) {
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size());
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text;
    while (text.size() < size) {
        std::size_t i = pick(random);
        if (i == pieces.size()) {
            text.push_back(static_cast<char>(byte(random)));
        } else {
            text += pieces[i];
        }
    }
    text.resize(size);
    return text;
}

}  // namespace dravik::testing
