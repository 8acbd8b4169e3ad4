/*
 * Holds the table of layouts and hands it out whole or one entry at a time. Each entry describes
 * its layout twice, as item lists and as markup lines, so a change to one needs the same change in
 * the other. A layout's number is its place in the table, so an entry put in between renumbers
 * those behind it.
 */
#include "frames/wizard_layouts.h"

namespace dravik {

namespace {

constexpr const char* no_frames = "<noframes></noframes>";
// Stands in an outer list for the nested frameset: {0, N} is frame 0 followed by the nested one.
constexpr int N = nested_frameset;
using enum frameset_split;

// "Left Nested Top" reads: columns {0, N} put frame 0 left of the nested frameset, whose {1, 2}
// are rows, frame 1 above frame 2. Frame 2 is the main one, so the only size tokens are {W0} and
// {H1}. The lists follow the page, not the numbers: in "Bottom Nested Right", {1, 0} puts frame 1
// left of frame 0. Fields are set by position, so the nullptr in the last two entries just fills
// the place before sizes_ignore_ticks.
const std::vector<wizard_layout>& layouts() {
    static const std::vector<wizard_layout> layouts = {
        {"Left", 2, 1, columns, {0, 1}, {},
         {"<frameset cols=\"{W0},*\"{A}>", "{F0}", "{F1}", "</frameset>", no_frames}},
        {"Right", 2, 0, columns, {0, 1}, {},
         {"<frameset cols=\"*,{W1}\"{A}>", "{F0}", "{F1}", "</frameset>", no_frames}},
        {"Top", 2, 1, rows, {0, 1}, {},
         {"<frameset rows=\"{H0},*\"{A}>", "{F0}", "{F1}", "</frameset>", no_frames}},
        {"Bottom", 2, 0, rows, {0, 1}, {},
         {"<frameset rows=\"*,{H1}\"{A}>", "{F0}", "{F1}", "</frameset>", no_frames}},
        {"Left Nested Top", 3, 2, columns, {0, N}, {1, 2},
         {"<frameset rows=\"*\" cols=\"{W0},*\"{A}>", "{F0}", "<frameset rows=\"{H1},*\"{A}>", "{F1}", "{F2}",
          "</frameset></frameset>", no_frames}},
        {"Right Nested Top", 3, 2, columns, {N, 0}, {1, 2},
         {"<frameset cols=\"*,{W0}\"{A}>", "<frameset rows=\"{H1},*\"{A}>", "{F1}", "{F2}", "</frameset>", "{F0}",
          "</frameset>", no_frames}},
        {"Left Nested Bottom", 3, 1, columns, {0, N}, {1, 2},
         {"<frameset rows=\"*\" cols=\"{W0},*\"{A}>", "{F0}", "<frameset rows=\"*,{H2}\"{A}>", "{F1}", "{F2}",
          "</frameset></frameset>", no_frames}},
        {"Right Nested Bottom", 3, 1, columns, {N, 0}, {1, 2},
         {"<frameset rows=\"*\" cols=\"*,{W0}\"{A}>", "<frameset rows=\"*,{H2}\"{A}>", "{F1}", "{F2}", "</frameset>",
          "{F0}", "</frameset>", no_frames}},
        {"Bottom Nested Left", 3, 1, rows, {N, 2}, {0, 1},
         {"<frameset cols=\"*\" rows=\"*,{H2}\"{A}>", "<frameset cols=\"{W0},*\"{A}>", "{F0}", "{F1}", "</frameset>",
          "{F2}", "</frameset>", no_frames},
         "<frameset rows=\"*,*\" cols=\"*\"{A}>"},
        {"Bottom Nested Right", 3, 1, rows, {N, 2}, {1, 0},
         {"<frameset cols=\"*\" rows=\"*,{H2}\"{A}>", "<frameset cols=\"*,{W0}\"{A}>", "{F1}", "{F0}", "</frameset>",
          "{F2}", "</frameset>", no_frames},
         "<frameset rows=\"*,*\" cols=\"*\"{A}>"},
        {"Top Nested Left", 3, 1, rows, {2, N}, {0, 1},
         {"<frameset cols=\"*\" rows=\"{H2},*\"{A}>", "{F2}<frameset cols=\"{W0},*\"{A}>", "{F0}", "{F1}",
          "</frameset>", "", "</frameset>", no_frames}},
        {"Top Nested Right", 3, 1, rows, {2, N}, {1, 0},
         {"<frameset cols=\"*\" rows=\"{H2},*\"{A}>", "{F2}<frameset cols=\"*,{W0}\"{A}>", "{F1}", "{F0}",
          "</frameset>", "", "</frameset>", no_frames}},
        {"Top Bottom", 3, 1, rows, {0, 1, 2}, {},
         {"<frameset cols=\"*\" rows=\"{H0},*,{H2}\"{A}>", "{F0}", "{F1}", "{F2}", "</frameset>", no_frames}},
        {"Left Nested Top ,Nested Bottom", 4, 2, columns, {0, N}, {1, 2, 3},
         {"<frameset rows=\"*\" cols=\"{W0},*\"{A}>", "{F0}", "<frameset rows=\"{H1},*,{H3}\"{A}>", "{F1}", "{F2}",
          "{F3}", "</frameset></frameset>", no_frames},
         nullptr, true},
        {"Right Nested Top ,Nested Bottom", 4, 2, columns, {N, 0}, {1, 2, 3},
         {"<frameset rows=\"*\" cols=\"*,{W0}\"{A}>", "<frameset rows=\"{H1},*,{H3}\"{A}>", "{F1}", "{F2}", "{F3}",
          "</frameset>{F0}", "</frameset>", no_frames},
         nullptr, true},
    };
    // The table is built on the first call and lives until the program ends, so spans and pointers
    // into it stay valid.
    return layouts;
}

}  // namespace

std::span<const wizard_layout> wizard_layouts() { return layouts(); }

// The bound is the constant and not the table's size, so the two must agree. no_wizard_layout
// (888) gives null.
const wizard_layout* find_wizard_layout(int number) {
    if (number < 0 || number >= wizard_layout_count) return nullptr;
    return &layouts()[static_cast<std::size_t>(number)];
}

}  // namespace dravik
