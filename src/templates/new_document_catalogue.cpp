/*
 * Keeps the stock starting pages in constant tables and answers lookups over them. A category
 * either carries its own file or points, through a span, at a table of options. A caller finds the
 * category by caption, searches that category's options, and can then turn an option's sketch
 * number into an image path. The pointers and views handed out refer to constants with static
 * storage, so a caller frees nothing and may keep them for the whole run.
 */
#include "templates/new_document_catalogue.h"

#include <algorithm>
#include <array>

namespace dravik {

namespace {

// The number ties a row to its picture, not its place in this table: "Top Bottom" has 13 and so
// shows item 12 of sketch_files. Rows can be reordered freely, but a changed number selects
// another picture.
constexpr catalogue_option frameset_options[] = {
    {"Left", "basic/framesets/left.html", 1},
    {"Right", "basic/framesets/right.html", 2},
    {"Top", "basic/framesets/top.html", 3},
    {"Bottom", "basic/framesets/lbottom.html", 4},
    {"Left Nested Top", "basic/framesets/lnt.html", 5},
    {"Right Nested Top", "basic/framesets/rnt.html", 6},
    {"Left Nested Bottom", "basic/framesets/lnb.html", 7},
    {"Right Nested Bottom", "basic/framesets/rnb.html", 8},
    {"Bottom Nested Left", "basic/framesets/bnl.html", 9},
    {"Bottom Nested Right", "basic/framesets/bnr.html", 10},
    {"Top Nested Left", "basic/framesets/tnl.html", 11},
    {"Top Nested Right", "basic/framesets/tnr.html", 12},
    {"Top Bottom", "basic/framesets/tb.html", 13},
    {"Left Nested Top ,Nested Bottom", "basic/framesets/lntnb.html", 14},
    {"Right Nested Top ,Nested Bottom", "basic/framesets/rntnb.html", 15},
};

constexpr catalogue_option layout_options[] = {
    {"Basic", "basic/layout/layout_basic.htm", 0},
    {"Two Menus", "basic/layout/layout_two_menus.htm", 0},
    {"Line Menu", "basic/layout/layout_line_menu.htm", 0},
};

// The lookup stops at the first match, so captions must stay unique. A category with an empty
// options span, such as the custom one, makes find_catalogue_option answer null for whatever
// caption is asked.
constexpr catalogue_category categories[] = {
    {"Blank HTML Page", "basic/blank.html", {}, true},
    {"Blank Document", "basic/blankdocument.txt", {}, true},
    {"Frameset", "", frameset_options, true},
    {"Layouts", "", layout_options, true},
    {"HTML Template", "basic/template.html", {}, false},
    // Its options are read from custom_newdoc.xml when it is chosen.
    {custom_category, "", {}, false},
};

// Item i is sketch i + 1, so the order matters. An item too many does not compile; one too few
// compiles and leaves an empty path at the end.
constexpr std::array<std::string_view, frameset_sketch_count> sketch_files = {
    "images/framesets/frameset_01.svg", "images/framesets/frameset_02.svg", "images/framesets/frameset_03.svg",
    "images/framesets/frameset_04.svg", "images/framesets/frameset_05.svg", "images/framesets/frameset_06.svg",
    "images/framesets/frameset_07.svg", "images/framesets/frameset_08.svg", "images/framesets/frameset_09.svg",
    "images/framesets/frameset_10.svg", "images/framesets/frameset_11.svg", "images/framesets/frameset_12.svg",
    "images/framesets/frameset_13.svg", "images/framesets/frameset_14.svg", "images/framesets/frameset_15.svg",
};

}  // namespace

std::span<const catalogue_category> new_document_categories() { return categories; }

const catalogue_category* find_catalogue_category(std::string_view caption) {
    const auto found = std::ranges::find(categories, caption, &catalogue_category::caption);
    return found == std::end(categories) ? nullptr : &*found;
}

// The comparison is exact, down to case and blanks: "Left Nested Top ,Nested Bottom" is found only
// with the blank before its comma. The pointer leads into the option table behind the span, not
// into `category` itself.
const catalogue_option* find_catalogue_option(const catalogue_category& category, std::string_view caption) {
    const auto found = std::ranges::find(category.options, caption, &catalogue_option::caption);
    return found == category.options.end() ? nullptr : &*found;
}

std::string_view frameset_sketch_file(int sketch) {
    // The range is tested before the subtraction, so 0 (no sketch) and 16 give an empty view,
    // while 15 reads item 14.
    return sketch >= 1 && sketch <= frameset_sketch_count ? sketch_files[sketch - 1] : std::string_view();
}

}  // namespace dravik
