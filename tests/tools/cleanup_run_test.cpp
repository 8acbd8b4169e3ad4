/*
 * Exercises the page clean-up at two levels. The first fixture compiles the tag list, calls
 * run_cleanup on plain strings and examines the returned text, flags and caret; the second puts a
 * page in an editor and passes the same kind of result to write_cleanup, then looks at styles,
 * selection, undo stack and modified flag. Both build a tag table from the built-in dictionary.
 * The order of the steps matters throughout: the removal that ran last decides whether visible
 * lines are coloured, and the conversion that ran last decides where the caret lands. Small
 * strings pin exact output, while golden files and a large generated page cover whole documents.
 */
#include "tools/cleanup_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/document_fixture.h"
#include "editor/undo_commands.h"
#include "page_generator.h"
#include "shared/ascii_case.h"
#include "shared/tag_dictionary.h"
#include "shared/selection_text.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// The example page of the clean-up: every removal and both conversions at once.
const char* const example = "<DIV><P> </P></DIV><!-- c !--><!-- d --><font size=2>x</font><IMG SRC=\"a.gif\">"
                            "<B>y</B><input type=text disabled name=q>";

// Ticks every removal and both conversions, with "font,img" as the listed tags. The two case words
// are passed separately, so a test can send tag names and attributes in opposite directions and
// catch one setting being used for the other.
cleanup_choices everything(std::string tag_names_case, std::string attributes_case) {
    cleanup_choices choices;
    choices.remove_empty_containers = true;
    choices.remove_comments = true;
    choices.remove_listed_tags = true;
    choices.tag_list = "font,img";
    choices.convert_tag_names = true;
    choices.tag_names_case = std::move(tag_names_case);
    choices.convert_attributes = true;
    choices.attributes_case = std::move(attributes_case);
    return choices;
}

struct cleanup_page : ::testing::Test {
    // Must stay declared above the table: members are initialised in declaration order, and the
    // table is constructed from the dictionary this pointer owns. Destruction runs in reverse, so
    // the dictionary also outlives the table.
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    cleanup_tag_table table{*tags};

    cleanup_result run(std::string_view text, const cleanup_choices& choices) {
        const tag_list list = compile_tag_list(choices.tag_list);
        // Checked before the run, because a mistyped list in a test would otherwise look like a
        // fault in the clean-up itself.
        EXPECT_FALSE(list.invalid_piece);
        const std::optional<cleanup_result> result = run_cleanup(text, choices, list, table);
        EXPECT_TRUE(result);
        // EXPECT_TRUE does not stop the test, so an absent result is swapped for a default one
        // here rather than dereferenced. The caller's own expectations then still run.
        return result.value_or(cleanup_result{});
    }
};

TEST_F(cleanup_page, the_example_comes_out_exactly) {
    const cleanup_result result = run(example, everything("lowercase", "UPPERCASE"));
    // The nested DIV and P vanish together although the DIV is not empty until its P has gone. Of
    // the font element only the tags go and its "x" stays. Attribute names turn upper case, but
    // the values text and q keep their letters, and the valueless DISABLED counts as a name too.
    EXPECT_EQ(result.text, "x<b>y</b><input TYPE=text DISABLED NAME=q>");
    EXPECT_TRUE(result.rewritten);
    EXPECT_FALSE(result.visible_lines_coloured) << "the tag list's removal came after the comments'";
}

TEST_F(cleanup_page, both_conversions_to_lower_case_keep_the_values) {
    cleanup_choices lower;
    lower.convert_tag_names = lower.convert_attributes = true;
    lower.tag_names_case = lower.attributes_case = "lowercase";
    // Both the quoted value X.html and the text Y hold capitals, so a conversion that strayed
    // beyond names would show up here.
    EXPECT_EQ(run("<A HREF=\"X.html\">Y</A>", lower).text, "<a href=\"X.html\">Y</a>");
}

TEST_F(cleanup_page, which_removal_ran_last_decides_the_colours) {
    cleanup_choices comments;
    comments.remove_comments = true;
    const cleanup_result coloured = run("<p>x</p>", comments);
    EXPECT_TRUE(coloured.rewritten);
    // The page holds no comment, yet both flags are set: ticking the removal is enough, whether or
    // not it finds something to take out.
    EXPECT_TRUE(coloured.visible_lines_coloured);

    cleanup_choices empty_list = comments;
    // The tag list is left empty, so this removal does not count as the last one and the comment
    // removal's colouring stands. With "font,img" in the list, as in the example test, the flag
    // comes out false.
    empty_list.remove_listed_tags = true;
    EXPECT_TRUE(run("<p>x</p>", empty_list).visible_lines_coloured) << "an empty list writes nothing back";

    cleanup_choices conversions;
    conversions.convert_tag_names = true;
    const cleanup_result converted = run("<p>x</p>", conversions);
    EXPECT_FALSE(converted.rewritten);
    // The caret ends just behind the last converted name: in "<p>x</p>" the closing tag's p is at
    // offset 6, which gives 7. With nothing ticked there is no caret at all, which is different
    // from a caret at 0.
    EXPECT_EQ(converted.caret, 7u);
    EXPECT_EQ(run("<p>x</p>", cleanup_choices{}).caret, std::nullopt);
}

// The name becomes part of the golden file's name, so the case "removals" is compared with
// page.removals.html. Renaming a case means renaming its file.
struct golden_case {
    const char* name;
    cleanup_choices choices;
};

// Whole-page results kept beside the page; a mismatch writes the result as ".new" for review.
TEST_F(cleanup_page, whole_page_results_match_their_golden_files) {
    cleanup_choices removals;
    removals.remove_empty_containers = true;
    removals.remove_comments = true;
    removals.remove_listed_tags = true;
    removals.tag_list = "font,img";
    cleanup_choices conversions;
    conversions.convert_tag_names = true;
    conversions.tag_names_case = "lowercase";
    // The attribute case is left at its default, which is upper case; the case name
    // lower_names_upper_attributes relies on that.
    conversions.convert_attributes = true;
    const golden_case cases[] = {
        {"removals", removals},
        {"lower_names_upper_attributes", conversions},
        {"everything_lower", everything("lowercase", "lowercase")},
    };
    const std::string folder = std::string(DRAVIK_TEST_DATA) + "/tools/cleanup/";
    const std::string page = testing::read_file_bytes(folder + "page.html");
    // Stops the test at once, since an empty page would give the cases below nothing to clean.
    ASSERT_FALSE(page.empty());
    for (const golden_case& c : cases) {
        const std::string path = folder + "page." + c.name + ".html";
        const std::string result = run(page, c.choices).text;
        const std::string golden = testing::read_file_bytes(path);
        // Binary mode keeps the line ends as the clean-up produced them, so the written file can
        // replace the golden one byte for byte.
        if (result != golden) std::ofstream(path + ".new", std::ios::binary) << result;
        EXPECT_EQ(result, golden) << path;
    }
}

// Nothing but markup is lost: the removals keep what a reader sees, and the conversions change
// letter case only.
TEST_F(cleanup_page, removals_keep_the_text_and_conversions_only_change_case) {
    const std::string page = testing::read_file_bytes(std::string(DRAVIK_TEST_DATA) + "/tools/cleanup/page.html") +
                             bench::generate_page(256 * 1024);
    cleanup_choices removals;
    removals.remove_empty_containers = true;
    removals.remove_comments = true;
    removals.remove_listed_tags = true;
    removals.tag_list = "font,img,b,table";
    const std::string removed = run(page, removals).text;
    // Proves that the removals took something out; otherwise the comparison of the reading text
    // below would hold trivially.
    EXPECT_LT(removed.size(), page.size());
    const std::string before = reading_text(page);
    const std::string after = reading_text(removed);
    // The four-iterator form stops at the end of the shorter text, so differing lengths are not
    // read past. It needs the size check beside it: if the text after were the longer one and
    // began with the whole text before, the mismatch alone would still reach before.end().
    const auto differ = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    EXPECT_EQ(before.size(), after.size());
    EXPECT_TRUE(differ.first == before.end())
        << "first difference: " << std::string(differ.first, before.end()).substr(0, 80) << " / "
        << std::string(differ.second, after.end()).substr(0, 80);

    // The first pass converts tag names and the second attributes, each alone, so a fault in one
    // cannot hide behind the other.
    for (bool names : {true, false}) {
        cleanup_choices upper;
        (names ? upper.convert_tag_names : upper.convert_attributes) = true;
        cleanup_choices lower = upper;
        // Both case words are set, but just the conversion ticked in this pass uses its own, so
        // one line serves both passes.
        lower.tag_names_case = lower.attributes_case = "lowercase";
        const std::string upper_text = run(page, upper).text;
        const std::string lower_text = run(page, lower).text;
        // Without this a conversion that did nothing would pass the case-blind comparisons that
        // follow.
        EXPECT_NE(upper_text, page);
        EXPECT_TRUE(equals_ignoring_case(upper_text, page)) << names;
        EXPECT_TRUE(equals_ignoring_case(lower_text, page)) << names;
        EXPECT_EQ(run(upper_text, lower).text, lower_text) << "upper then lower gives lower alone";
    }
}

struct cleanup_in_editor : testing::document_fixture {
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    cleanup_tag_table table{*tags};
    bool suppress_editor_events = false;
    int visible_colourings = 0;

    void SetUp() override {
        testing::document_fixture::SetUp();
        // Installed before start(), and counts calls instead of colouring, so the tests see the
        // styles exactly as the clean-up left them.
        hooks.colorize_visible = [this] { ++visible_colourings; };
        start();
    }
    void show(const std::string& text) {
        new_document(text);
        documents->shown_document()->modified_without_save = false;
        // Reset last, after the new document is in place, so that the count covers the clean-up
        // alone. The modified flag is cleared for the same reason.
        visible_colourings = 0;
    }
    // Goes through the same steps as a real run: compile the list, clean the shown text, write the
    // result back. The suppression flag is handed over so that write_cleanup can raise it while it
    // changes the text.
    void clean(const cleanup_choices& choices) {
        const tag_list list = compile_tag_list(choices.tag_list);
        write_cleanup(*documents, *run_cleanup(shown.text(), choices, list, table), suppress_editor_events);
    }
    const clscodewindow& current() { return *documents->shown_document(); }
};

TEST_F(cleanup_in_editor, a_run_changes_the_text_and_leaves_the_records_to_the_command_that_showed_the_window) {
    std::vector<std::string> macro;
    document_hooks& recorder = documents->hooks();
    // Recording is reported as running, so a snapshot or step taken by the clean-up would end up
    // in the vector. With recording off, an empty vector would prove nothing.
    recorder.macro_recording = [] { return true; };
    recorder.take_macro_snapshot = [&macro](const std::string& caption) { macro.push_back(caption); };
    recorder.record_macro_step = [&macro] { macro.push_back("step"); };
    show(example);
    clean(everything("lowercase", "UPPERCASE"));
    EXPECT_EQ(shown.text(), "x<b>y</b><input TYPE=text DISABLED NAME=q>");
    EXPECT_TRUE(current().modified_without_save);
    EXPECT_TRUE(current().UNDOSTACK.empty());
    EXPECT_TRUE(macro.empty());
}

TEST_F(cleanup_in_editor, a_rewrite_leaves_the_text_plain_and_the_caret_at_the_start) {
    show("<p>x</p><i></i>\r\n<b>y</b>");
    shown.set_style({0, shown.length()}, 7);
    // Offset 10 lies inside the "<i></i>" about to be removed, and style 7 covers the whole text,
    // so both the caret's return to 0 and the loss of the colours are visible.
    shown.set_selection({10, 0});
    cleanup_choices choices;
    choices.remove_empty_containers = true;
    clean(choices);
    EXPECT_EQ(shown.text(), "<p>x</p>\r\n<b>y</b>");
    EXPECT_EQ(shown.styles_in({0, shown.length()}), std::vector<style_number>(shown.length(), text_styles::plain));
    EXPECT_EQ(shown.selection(), (text_range{0, 0}));
    EXPECT_EQ(visible_colourings, 0);

    choices.remove_comments = true;
    clean(choices);
    EXPECT_EQ(visible_colourings, 1) << "the comment removal colours the lines in view";
}

TEST_F(cleanup_in_editor, a_removal_that_finds_nothing_still_takes_the_colours_but_records_nothing) {
    show("<p>x</p>");
    shown.set_style({0, shown.length()}, 7);
    cleanup_choices choices;
    choices.remove_empty_containers = true;
    clean(choices);
    EXPECT_EQ(shown.text(), "<p>x</p>");
    // Even an unchanged text is written back after a removal, which resets style 7 to plain. The
    // modified flag depends on the text having changed, so it stays false below.
    EXPECT_EQ(shown.style_at(1), text_styles::plain);
    EXPECT_TRUE(current().UNDOSTACK.empty());
    EXPECT_FALSE(current().modified_without_save);
}

TEST_F(cleanup_in_editor, conversions_keep_the_colours_and_run_without_editor_events) {
    show("<p class=x>t</p>");
    // Eleven bytes are exactly the opening tag "<p class=x>", offsets 0 to 10.
    shown.set_style({0, 11}, 9);
    std::vector<bool> suppressed_during_changes;
    shown.add_change_listener([this, &suppressed_during_changes] { suppressed_during_changes.push_back(suppress_editor_events); });
    cleanup_choices choices;
    choices.convert_tag_names = true;
    choices.convert_attributes = true;
    clean(choices);
    EXPECT_EQ(shown.text(), "<P CLASS=x>t</P>");
    EXPECT_EQ(shown.styles_in({0, 11}), std::vector<style_number>(11, 9));
    // A single entry: the two conversions reach the editor as one change, made while the flag was
    // raised.
    EXPECT_EQ(suppressed_during_changes, std::vector<bool>{true});
    EXPECT_FALSE(suppress_editor_events) << "given back as it was";
    // "class" takes up offsets 3 to 7, hence 8. Had the tag names been converted last, the caret
    // would stand behind the closing P, at 15.
    EXPECT_EQ(shown.selection(), (text_range{8, 0})) << "after the last attribute name, the last conversion's";
    EXPECT_TRUE(current().modified_without_save);
}

TEST_F(cleanup_in_editor, nothing_ticked_changes_nothing) {
    show("<P>x</P>");
    shown.set_selection({3, 0});
    clean(cleanup_choices{});
    EXPECT_EQ(shown.text(), "<P>x</P>");
    // A run without a caret leaves the selection where it was, unlike a rewrite, which moves it to
    // 0.
    EXPECT_EQ(shown.selection(), (text_range{3, 0}));
    EXPECT_TRUE(current().UNDOSTACK.empty());
    EXPECT_FALSE(current().modified_without_save);
}

}  // namespace
}  // namespace dravik
