// The New dialog's catalogue of stock starting pages: its categories, their options, the file
// each one opens (relative to the program folder) and the frameset sketch it shows.
#pragma once

#include <span>
#include <string_view>

namespace dravik {

struct catalogue_option {
    std::string_view caption;
    std::string_view file;
    int sketch;  // the frameset sketch shown for it, counted from 1; 0 for none
};

struct catalogue_category {
    std::string_view caption;
    std::string_view file;  // chosen by the category itself; "" when its options choose
    std::span<const catalogue_option> options;
    bool listed;            // offered in the category list; the others are known but not shown
};

// The categories in the order the list shows them, the unlisted ones last.
std::span<const catalogue_category> new_document_categories();

// The category or option with exactly this caption; null when there is none.
const catalogue_category* find_catalogue_category(std::string_view caption);
const catalogue_option* find_catalogue_option(const catalogue_category& category, std::string_view caption);

// The category whose options are the user's own documents, listed in custom_newdoc.xml.
inline constexpr std::string_view custom_category = "Custom";

// The frameset sketches, numbered from 1 as catalogue_option::sketch.
inline constexpr int frameset_sketch_count = 15;
// The sketch file of number `sketch`, relative to the program folder.
std::string_view frameset_sketch_file(int sketch);

}  // namespace dravik
