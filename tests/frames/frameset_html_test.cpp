// The frameset markup of every layout, the worked examples character for character, and the size,
// attribute and quoting rules on their edge cases.
#include "frames/frameset_html.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dravik {
namespace {

// Puts the break between lines and not after the last one, because the markup ends without one. An
// empty entry gives a blank line, which layouts 10 and 11 need.
std::string lines(const std::vector<std::string>& each) {
    std::string joined;
    for (std::size_t i = 0; i < each.size(); ++i) joined += (i ? "\r\n" : "") + each[i];
    return joined;
}

// The reverse of lines(). Whatever follows the last break counts as a line too, so text without a
// break, even an empty string, gives one entry and not none.
std::vector<std::string> split_lines(const std::string& markup) {
    std::vector<std::string> each;
    std::size_t from = 0;
    // Each search resumes two characters past the break it found. For a, a break and b, the cut is
    // at 1, the first piece is a, and the next search starts at 3, which leaves b for the push
    // after the loop.
    for (std::size_t cut; (cut = markup.find("\r\n", from)) != std::string::npos; from = cut + 2)
        each.push_back(markup.substr(from, cut - from));
    each.push_back(markup.substr(from));
    return each;
}

// Every frame distinct, so that a size or element taken from the wrong frame shows.
frameset_fields distinct_fields() {
    frameset_fields fields;
    for (int k = 0; k < 4; ++k) {
        frame_fields& frame = fields.frames[static_cast<std::size_t>(k)];
        const std::string n = std::to_string(k);
        // Pixels adds no sign and a clear tick keeps the text from being replaced by a star, so w0
        // or h0 shows up in the markup exactly as set here.
        frame.width = {"w" + n, "Pixels", tick::clear};
        frame.height = {"h" + n, "Pixels", tick::clear};
        frame.source = "s" + n + ".html";
        frame.name = "n" + n;
        frame.scrolling = "sc" + n;
        // Frames 0 and 2 get a border, 1 and 3 do not, so both values of frameborder occur. F()
        // repeats this rule and has to change together with it.
        frame.border = k % 2 ? tick::clear : tick::ticked;
    }
    // Index 5 is the title. The other attributes stay empty, and the expected heads show that an
    // empty one is left out altogether.
    fields.attributes[5] = "T";
    return fields;
}

// The line expected for frame k of distinct_fields(), put together here without the builder, so a
// mistake in the builder cannot also slip into the expectation. F(1) has s1.html, n1, sc1 and a
// frameborder of 0.
std::string F(int k) {
    const std::string n = std::to_string(k);
    return "<frame src=\"s" + n + ".html\" name=\"n" + n + "\" scrolling=\"sc" + n + "\" noresize frameborder=\"" +
           (k % 2 ? "0" : "1") + "\">";
}

struct golden {
    int layout;
    // One entry per line of output, not per tag: layout 4 closes both of its framesets on one
    // line, and layout 10 opens its nested one on the line of frame 2.
    std::vector<std::string> lines;
};

TEST(frameset_html, every_layout_writes_its_own_lines_with_each_frame_in_its_cell) {
    // Starts with a blank because it follows straight after the size attributes. It is expected on
    // nested heads as well as on the outer one.
    const std::string A = " title=\"T\"";
    const std::string end = "</frameset>";
    const std::string no_frames = "<noframes></noframes>";
    // The digit in a size tells which frame it is read from, and the order of the F() calls tells
    // which cell each frame fills, since a frameset fills its cells in document order. In layout 5
    // the outer columns are a star and then w0, so the nested set comes first and frame 0 last.
    // Where lines break differs between similar layouts: 4 ends with both closing tags on one
    // line, 5 has frame 0 between them, and 10 has a blank line there.
    const std::vector<golden> goldens = {
        {0, {"<frameset cols=\"w0,*\"" + A + ">", F(0), F(1), end, no_frames}},
        {1, {"<frameset cols=\"*,w1\"" + A + ">", F(0), F(1), end, no_frames}},
        {2, {"<frameset rows=\"h0,*\"" + A + ">", F(0), F(1), end, no_frames}},
        {3, {"<frameset rows=\"*,h1\"" + A + ">", F(0), F(1), end, no_frames}},
        {4, {"<frameset rows=\"*\" cols=\"w0,*\"" + A + ">", F(0), "<frameset rows=\"h1,*\"" + A + ">", F(1), F(2),
             end + end, no_frames}},
        {5, {"<frameset cols=\"*,w0\"" + A + ">", "<frameset rows=\"h1,*\"" + A + ">", F(1), F(2), end, F(0), end,
             no_frames}},
        {6, {"<frameset rows=\"*\" cols=\"w0,*\"" + A + ">", F(0), "<frameset rows=\"*,h2\"" + A + ">", F(1), F(2),
             end + end, no_frames}},
        {7, {"<frameset rows=\"*\" cols=\"*,w0\"" + A + ">", "<frameset rows=\"*,h2\"" + A + ">", F(1), F(2), end,
             F(0), end, no_frames}},
        {8, {"<frameset cols=\"*\" rows=\"*,h2\"" + A + ">", "<frameset cols=\"w0,*\"" + A + ">", F(0), F(1), end,
             F(2), end, no_frames}},
        {9, {"<frameset cols=\"*\" rows=\"*,h2\"" + A + ">", "<frameset cols=\"*,w0\"" + A + ">", F(1), F(0), end,
             F(2), end, no_frames}},
        {10, {"<frameset cols=\"*\" rows=\"h2,*\"" + A + ">", F(2) + "<frameset cols=\"w0,*\"" + A + ">", F(0), F(1),
              end, "", end, no_frames}},
        {11, {"<frameset cols=\"*\" rows=\"h2,*\"" + A + ">", F(2) + "<frameset cols=\"*,w0\"" + A + ">", F(1), F(0),
              end, "", end, no_frames}},
        {12, {"<frameset cols=\"*\" rows=\"h0,*,h2\"" + A + ">", F(0), F(1), F(2), end, no_frames}},
        {13, {"<frameset rows=\"*\" cols=\"w0,*\"" + A + ">", F(0), "<frameset rows=\"h1,*,h3\"" + A + ">", F(1),
              F(2), F(3), end + end, no_frames}},
        {14, {"<frameset rows=\"*\" cols=\"*,w0\"" + A + ">", "<frameset rows=\"h1,*,h3\"" + A + ">", F(1), F(2),
              F(3), end + F(0), end, no_frames}},
    };
    // Layouts run from 0 to 14. Without this count, a row lost from the table would leave its
    // layout untested and the test would still pass.
    ASSERT_EQ(goldens.size(), 15u);
    for (const golden& expected : goldens)
        EXPECT_EQ(build_frameset_html(expected.layout, distinct_fields()), lines(expected.lines))
            << "layout " << expected.layout;
}

TEST(frameset_html, the_three_worked_examples_character_for_character) {
    frameset_fields left;
    // The values stand in the order width, height, source, name, scrolling, border. The height can
    // stay empty because layout 0 splits columns and reads only the width of frame 0.
    left.frames[0] = {{"20", "Percent", tick::clear}, {}, "menu.html", "menu", "no", tick::clear};
    // No sizes are given, as the second column of layout 0 is the star that takes what is left.
    left.frames[1] = {{}, {}, "home.html", "main", "auto", tick::ticked};
    left.attributes[5] = "Site";
    EXPECT_EQ(build_frameset_html(0, left),
              "<frameset cols=\"20%,*\" title=\"Site\">\r\n"
              "<frame src=\"menu.html\" name=\"menu\" scrolling=\"no\" noresize frameborder=\"0\">\r\n"
              "<frame src=\"home.html\" name=\"main\" scrolling=\"auto\" noresize frameborder=\"1\">\r\n"
              "</frameset>\r\n"
              "<noframes></noframes>");

    frameset_fields bottom_nested_left;
    // A width in Pixels is written as the bare number, so the nested head reads 180 and a star.
    bottom_nested_left.frames[0] = {{"180", "Pixels", tick::clear}, {}, "nav.html", "nav", "auto", tick::ticked};
    bottom_nested_left.frames[1] = {{}, {}, "home.html", "main", "yes", tick::ticked};
    // Frame 2 is the bottom row of layout 8, so its height goes into the outer head, as 15%
    // because its unit is Percent.
    bottom_nested_left.frames[2] = {{}, {"15", "Percent", tick::clear}, "footer.html", "footer", "no", tick::clear};
    // Index 0 is onload. Both heads carry it, the nested one included.
    bottom_nested_left.attributes[0] = "init()";
    EXPECT_EQ(build_frameset_html(8, bottom_nested_left),
              "<frameset cols=\"*\" rows=\"*,15%\" onload=\"init()\">\r\n"
              "<frameset cols=\"180,*\" onload=\"init()\">\r\n"
              "<frame src=\"nav.html\" name=\"nav\" scrolling=\"auto\" noresize frameborder=\"1\">\r\n"
              "<frame src=\"home.html\" name=\"main\" scrolling=\"yes\" noresize frameborder=\"1\">\r\n"
              "</frameset>\r\n"
              "<frame src=\"footer.html\" name=\"footer\" scrolling=\"no\" noresize frameborder=\"0\">\r\n"
              "</frameset>\r\n"
              "<noframes></noframes>");

    // Here frame 0 is the right-hand column, and frames 1, 2 and 3 are stacked from top to bottom
    // in the nested set. Frame 2 needs no size, as the middle row is the star.
    frameset_fields right_top_bottom;
    right_top_bottom.frames[0] = {{"25", "Percent", tick::clear}, {}, "links.html", "links", "auto", tick::ticked};
    right_top_bottom.frames[1] = {{}, {"60", "Pixels", tick::clear}, "banner.html", "banner", "no", tick::ticked};
    right_top_bottom.frames[2] = {{}, {}, "home.html", "main", "auto", tick::ticked};
    right_top_bottom.frames[3] = {{}, {"10", "Percent", tick::clear}, "footer.html", "footer", "no", tick::ticked};
    // The nested closing tag and frame 0 share a line in this layout, whereas layout 7, which also
    // has its column on the right, puts them on separate lines.
    EXPECT_EQ(build_frameset_html(14, right_top_bottom),
              "<frameset rows=\"*\" cols=\"*,25%\">\r\n"
              "<frameset rows=\"60,*,10%\">\r\n"
              "<frame src=\"banner.html\" name=\"banner\" scrolling=\"no\" noresize frameborder=\"1\">\r\n"
              "<frame src=\"home.html\" name=\"main\" scrolling=\"auto\" noresize frameborder=\"1\">\r\n"
              "<frame src=\"footer.html\" name=\"footer\" scrolling=\"no\" noresize frameborder=\"1\">\r\n"
              "</frameset><frame src=\"links.html\" name=\"links\" scrolling=\"auto\" noresize frameborder=\"1\">\r\n"
              "</frameset>\r\n"
              "<noframes></noframes>");
}

// As the details page leaves its fields: every size "10" in "Percent", scrolling "auto", borders ticked.
frameset_fields page_fields() {
    // Border, source and name are left at their defaults. The edge cases rely on these: an
    // untouched frame is expected with frameborder 1 and an empty src and name.
    frameset_fields fields;
    for (frame_fields& frame : fields.frames) {
        frame.width = {"10", "Percent", tick::clear};
        frame.height = {"10", "Percent", tick::clear};
        frame.scrolling = "auto";
    }
    return fields;
}

struct edge_case {
    const char* what;
    int layout;
    // Gets a fresh copy of page_fields() and changes only what the case is about.
    std::function<void(frameset_fields&)> change;
    // Counted from 0 in the split markup: 0 is the outer head, and the nested head is at 1 or 2
    // depending on whether a frame comes before it.
    std::size_t line;
    std::string expected;
};

TEST(frameset_html, sizes_ticks_units_attributes_and_quotes_on_their_edges) {
    // Together the size cases fix an order of rules. A tick wins over text and unit and gives a
    // star; otherwise the text is written, followed by a percent sign if the unit is exactly
    // Percent, even when the text is empty. Greyed does not mean the same everywhere: for a size
    // it counts as ticked, for a border as not ticked.
    const std::vector<edge_case> cases = {
        {"an empty size stays empty", 0, [](frameset_fields& f) { f.frames[0].width = {"", "Pixels"}; }, 0,
         "<frameset cols=\",*\">"},
        {"an empty size in Percent is the sign alone", 0, [](frameset_fields& f) { f.frames[0].width.text = ""; }, 0,
         "<frameset cols=\"%,*\">"},
        {"a tick gives a star without the sign", 0,
         [](frameset_fields& f) { f.frames[0].width.takes_rest = tick::ticked; }, 0, "<frameset cols=\"*,*\">"},
        {"a greyed tick counts as ticked", 1,
         [](frameset_fields& f) { f.frames[1].width.takes_rest = tick::greyed; }, 0, "<frameset cols=\"*,*\">"},
        {"lower-case percent adds nothing", 0, [](frameset_fields& f) { f.frames[0].width.unit = "percent"; }, 0,
         "<frameset cols=\"10,*\">"},
        {"Pixels adds nothing", 2, [](frameset_fields& f) { f.frames[0].height.unit = "Pixels"; }, 0,
         "<frameset rows=\"10,*\">"},
        {"a ticked nested size in layout 4", 4,
         [](frameset_fields& f) { f.frames[1].height.takes_rest = tick::ticked; }, 2, "<frameset rows=\"*,*\">"},
        {"layout 4 keeps its other lines", 4,
         [](frameset_fields& f) { f.frames[1].height.takes_rest = tick::ticked; }, 0,
         "<frameset rows=\"*\" cols=\"10%,*\">"},
        {"layout 8 ticked at the bottom puts rows first", 8,
         [](frameset_fields& f) { f.frames[2].height.takes_rest = tick::ticked; }, 0,
         "<frameset rows=\"*,*\" cols=\"*\">"},
        {"layout 9 ticked at the bottom puts rows first", 9,
         [](frameset_fields& f) { f.frames[2].height.takes_rest = tick::greyed; }, 0,
         "<frameset rows=\"*,*\" cols=\"*\">"},
        {"layout 10 ticked keeps cols first", 10,
         [](frameset_fields& f) { f.frames[2].height.takes_rest = tick::ticked; }, 0,
         "<frameset cols=\"*\" rows=\"*,*\">"},
        {"layout 11 ticked keeps cols first", 11,
         [](frameset_fields& f) { f.frames[2].height.takes_rest = tick::ticked; }, 0,
         "<frameset cols=\"*\" rows=\"*,*\">"},
        {"layout 8 unticked keeps cols first", 8, [](frameset_fields&) {}, 0,
         "<frameset cols=\"*\" rows=\"*,10%\">"},
        {"layout 13 ignores ticks", 13,
         [](frameset_fields& f) {
             // All three sizes that layout 13 reads are ticked, yet the expected head still has
             // numbers, unlike layout 4, where a tick on the nested height gives a star.
             f.frames[0].width.takes_rest = f.frames[1].height.takes_rest = f.frames[3].height.takes_rest = tick::ticked;
             // Differs from the 10 in frame 1, so the expected 10%,*,30% also shows that the top
             // and bottom rows are not swapped.
             f.frames[3].height.text = "30";
         },
         2, "<frameset rows=\"10%,*,30%\">"},
        {"layout 14 ignores ticks", 14, [](frameset_fields& f) { f.frames[0].width.takes_rest = tick::ticked; }, 0,
         "<frameset rows=\"*\" cols=\"*,10%\">"},
        {"page attributes on the outer head, in their order", 5,
         [](frameset_fields& f) { f.attributes = {"a()", "b()", "c", "d", "e", "f"}; }, 0,
         "<frameset cols=\"*,10%\" onload=\"a()\" onunload=\"b()\" class=\"c\" id=\"d\" style=\"e\" title=\"f\">"},
        {"page attributes on the nested head too", 5,
         [](frameset_fields& f) { f.attributes = {"a()", "b()", "c", "d", "e", "f"}; }, 1,
         "<frameset rows=\"10%,*\" onload=\"a()\" onunload=\"b()\" class=\"c\" id=\"d\" style=\"e\" title=\"f\">"},
        {"a title of one blank is written", 0, [](frameset_fields& f) { f.attributes[5] = " "; }, 0,
         "<frameset cols=\"10%,*\" title=\" \">"},
        {"a quote in a source, name or scrolling", 0,
         [](frameset_fields& f) {
             // A bare quote would end the attribute early, so it has to come out as an entity, and
             // this holds for scrolling as much as for source and name.
             f.frames[0].source = "a\"b.html";
             f.frames[0].name = "n\"";
             f.frames[0].scrolling = "\"no";
         },
         1, "<frame src=\"a&quot;b.html\" name=\"n&quot;\" scrolling=\"&quot;no\" noresize frameborder=\"1\">"},
        {"a quote in a size or a page attribute", 0,
         [](frameset_fields& f) {
             // The percent sign is added after the quoted text, so a 5 and a quote in Percent give
             // the 5, the entity and then the sign.
             f.frames[0].width.text = "5\"";
             f.attributes[3] = "x\"y";
         },
         0, "<frameset cols=\"5&quot;%,*\" id=\"x&quot;y\">"},
        {"a greyed border is no border", 0, [](frameset_fields& f) { f.frames[0].border = tick::greyed; }, 1,
         "<frame src=\"\" name=\"\" scrolling=\"auto\" noresize frameborder=\"0\">"},
        {"angle brackets and braces go in as typed", 0,
         [](frameset_fields& f) { f.frames[0].name = "<{W1}>"; }, 1,
         "<frame src=\"\" name=\"<{W1}>\" scrolling=\"auto\" noresize frameborder=\"1\">"},
    };
    for (const edge_case& c : cases) {
        // Built anew for each case, so a change made by one case cannot carry over to the next.
        frameset_fields fields = page_fields();
        c.change(fields);
        const std::vector<std::string> markup = split_lines(build_frameset_html(c.layout, fields));
        // Guards the index below: if the markup has too few lines, the test stops here instead of
        // reading past the end of the vector.
        ASSERT_GT(markup.size(), c.line) << c.what;
        EXPECT_EQ(markup[c.line], c.expected) << c.what;
    }
}

TEST(frameset_html, no_layout_builds_nothing_and_no_markup_ends_in_a_line_break_or_holds_a_margin) {
    // 15 is the first number after the last layout and -1 the last before the first. Such numbers
    // give an empty string, without even the noframes line.
    for (const int none : {888, -1, 15}) EXPECT_EQ(build_frameset_html(none, page_fields()), "") << none;
    for (int layout = 0; layout < 15; ++layout) {
        const std::string markup = build_frameset_html(layout, page_fields());
        // Checking the very end of the string also rules out a line break after the noframes
        // element.
        EXPECT_TRUE(markup.ends_with("</frameset>\r\n<noframes></noframes>")) << layout;
        EXPECT_EQ(markup.find("margin"), std::string::npos) << layout;
    }
}

}  // namespace
}  // namespace dravik
