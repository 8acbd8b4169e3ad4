// Automatic file lists: the wildcard rule, the listing order, and the expansion of blocks with
// each of its messages.
#include "templates/auto_file_lists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using namespace dravik::testing;

// No test body reads name; it serves the name generator passed last to the instantiation.
// Googletest needs generated names to be unique and free of blanks and punctuation, so new rows
// should keep to this style.
struct wildcard_case {
    std::string name;
    std::string file;
    std::string wildcard;
    bool matches;
};

class wildcard_cases : public ::testing::TestWithParam<wildcard_case> {};

// File and wildcard are each cut at their last dot and the halves are compared apart, ignoring
// case. For a.tar.gz against a.tar.* that means a.tar with a.tar, then gz with the star. A
// wildcard without a dot is compared with the whole file name instead.
TEST_P(wildcard_cases, matches_name_and_extension_apart) {
    EXPECT_EQ(wildcard_matches(GetParam().file, GetParam().wildcard), GetParam().matches);
}

// In ab*b.x the text before the star and the text after it are tested separately, so ab.x passes
// with its one b serving both, while abc.x fails on its last letter. Only the first star of a half
// is a wildcard: *a*.x asks for a name ending in the two characters a*, which za* has and a has
// not. A file without a dot counts as having an empty extension, which the star in index.*
// accepts.
INSTANTIATE_TEST_SUITE_P(
    auto_file_lists, wildcard_cases,
    ::testing::Values(wildcard_case{"extension", "a.html", "*.html", true},
                      wildcard_case{"extension_other_case", "A.HTML", "*.html", true},
                      wildcard_case{"other_extension", "a.htm", "*.html", false},
                      wildcard_case{"any_extension_of_index", "index.php", "index.*", true},
                      wildcard_case{"index_without_extension", "index", "index.*", true},
                      wildcard_case{"other_name_than_index", "index2.html", "index.*", false},
                      wildcard_case{"head_of_name_and_extension", "img01.jpeg", "img*.jp*", true},
                      wildcard_case{"head_of_extension_missing", "img01.png", "img*.jp*", false},
                      wildcard_case{"head_of_name_missing", "pic01.jpg", "img*.jp*", false},
                      wildcard_case{"tail_of_name", "photo_s.gif", "*_s.gif", true},
                      wildcard_case{"tail_of_name_missing", "photo.gif", "*_s.gif", false},
                      wildcard_case{"head_and_tail_apart", "ab.x", "ab*b.x", true},
                      wildcard_case{"head_and_tail", "abzb.x", "ab*b.x", true},
                      wildcard_case{"tail_missing", "abc.x", "ab*b.x", false},
                      wildcard_case{"second_star_is_a_character", "a.x", "*a*.x", false},
                      wildcard_case{"second_star_literal_matches", "za*.x", "*a*.x", true},
                      wildcard_case{"last_dot_of_the_name", "a.tar.gz", "*.gz", true},
                      wildcard_case{"name_before_its_last_dot", "a.tar.gz", "a.tar.*", true},
                      wildcard_case{"blank_is_part_of_the_pattern", "b.htm", " *.htm", false},
                      wildcard_case{"no_dot_star_takes_all", "b.htm", "*", true},
                      wildcard_case{"no_dot_whole_name", "README", "README", true},
                      wildcard_case{"no_dot_whole_name_other_case", "readme", "README", true},
                      wildcard_case{"no_dot_not_a_part", "README.md", "README", false},
                      wildcard_case{"utf8_name", "caf\xC3\xA9.html", "caf\xC3\xA9.*", true}),
    testing::case_name());

class auto_file_lists : public ::testing::Test {
protected:
    // One file for each of three extensions, so *.html, *.htm and *.gif pick exactly one each and
    // a wrong match shows up as an extra path.
    void SetUp() override {
        site.write("files/a.html", "a");
        site.write("files/b.htm", "b");
        site.write("files/c.gif", "c");
    }
    // Writes the fields in the order the reader takes them: name, subdirs, wildcards, relative-to,
    // directory. The folder is turned into a full path here, and the expansion lists the files by
    // that full path.
    std::string block(const std::string& name, const std::string& subdirs, const std::string& wildcards,
                      const std::string& body, const std::string& folder = "files/") const {
        return "<!--#autofilelist#begin#" + name + "#" + subdirs + "#" + wildcards + "#rel#" + site.file(folder) + "#-->" +
               body + "<!--#autofilelist#end#" + name + "#-->";
    }
    // Calls within one test share the fixture's pending list, so a second expansion also shows
    // that the first one left nothing behind that spills into it.
    auto_file_list_result expand(const std::string& text) { return execute_auto_filelists(text, pending); }

    temp_folder site;
    autofilelist_pending pending;
};

const std::string item = "<li><!--#autofilename#--></li>";

TEST_F(auto_file_lists, two_wildcards_give_full_paths_and_the_text_after_stays) {
    const auto_file_list_result result = expand("<ul>" + block("L", "no", "*.html,*.htm", item) + "\r\n<p>after</p>");
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(result.text, "<ul><li>" + site.file("files/a.html") + "</li><li>" + site.file("files/b.htm") +
                               "</li>\r\n<p>after</p>");
}

// The list is split at the comma alone, so the second wildcard keeps its leading blank. That blank
// becomes a required first character of the name, which b.htm lacks.
TEST_F(auto_file_lists, a_blank_after_the_comma_matches_no_htm_file) {
    EXPECT_EQ(expand(block("L", "no", "*.html, *.htm", item)).text, "<li>" + site.file("files/a.html") + "</li>");
}

// Three files fill two copies of the body: a.html and b.htm go into the first, c.gif into the
// second, whose other tag becomes empty text. The second tag is in mixed case and is still
// replaced, because the page also holds one in the exact spelling.
TEST_F(auto_file_lists, two_tags_take_two_files_per_copy) {
    const auto_file_list_result result = expand(block("L", "no", "*.*", "[<!--#autofilename#-->|<!--#AutoFileName#-->]"));
    EXPECT_EQ(result.text, "[" + site.file("files/a.html") + "|" + site.file("files/b.htm") + "][" +
                               site.file("files/c.gif") + "|]");
}

// With nothing to list, the markers and the body both vanish and only x and y remain. A folder
// that does not exist is treated the same way as one without matching files.
TEST_F(auto_file_lists, no_match_removes_the_block) {
    EXPECT_EQ(expand("x" + block("L", "no", "*.php", item) + "y").text, "xy");
    EXPECT_EQ(expand("x" + block("L", "no", "*.*", item, "missing/") + "y").text, "xy");
}

TEST_F(auto_file_lists, subdirs_in_any_case_lists_subfolders_after_the_folder) {
    site.write("files/sub/deep/z.html", "z");
    site.write("files/sub/y.html", "y");
    const std::string listed = "<li>" + site.file("files/a.html") + "</li><li>" + site.file("files/sub/y.html") +
                               "</li><li>" + site.file("files/sub/deep/z.html") + "</li>";
    EXPECT_EQ(expand(block("L", "SubDirs", "*.html", item)).text, listed);
    EXPECT_EQ(expand(block("L", "no", "*.html", item)).text, "<li>" + site.file("files/a.html") + "</li>");
}

// Each wildcard makes its own pass over the folder and the results are joined without removing
// duplicates, so a.html is found by *.html and again by a.*.
TEST_F(auto_file_lists, a_file_matching_two_wildcards_is_listed_twice) {
    EXPECT_EQ(expand(block("L", "no", "*.html,a.*", "<!--#autofilename#-->;")).text,
              site.file("files/a.html") + ";" + site.file("files/a.html") + ";");
}

// The link target is taken from the link's own folder, so files/loop leads to the site root, which
// holds files again. Following it would find c.gif once more on every round; a single path in the
// result shows that it is not followed that far.
TEST_F(auto_file_lists, a_folder_link_loop_ends) {
    std::filesystem::create_directory_symlink("..", site.file("files/loop"));
    EXPECT_EQ(expand(block("L", "subdirs", "*.gif", "<!--#autofilename#-->")).text, site.file("files/c.gif"));
}

// The first begin marker stands at offset 0, which must count as found and not as absent.
TEST_F(auto_file_lists, a_block_at_the_very_start_and_two_blocks_in_order) {
    const std::string text = block("First", "no", "*.gif", "<!--#autofilename#-->") + "|" +
                             block("Second", "no", "*.htm", "<!--#autofilename#-->");
    EXPECT_EQ(expand(text).text, site.file("files/c.gif") + "|" + site.file("files/b.htm"));
}

// The file name is itself a tag. Its angle brackets are escaped on insertion and the inserted text
// is not searched again, so it cannot consume another file. Windows does not allow such characters
// in file names, so this test needs a file system that does.
TEST_F(auto_file_lists, expands_in_one_pass_whatever_the_file_names_hold) {
    site.write("files/<!--#autofilename#-->.txt", "t");
    EXPECT_EQ(expand(block("L", "no", "*.txt", "<!--#autofilename#-->")).text,
              site.file("files/&lt;!--#autofilename#--&gt;.txt"));
}

// The expected text holds the folder path unescaped, so the temporary path must not contain
// characters that get escaped. The name starting with an angle bracket sorts before the one
// starting with x and is therefore inserted first.
TEST_F(auto_file_lists, a_crafted_name_is_an_address_in_a_tag_and_text_between_tags) {
    site.write("crafted/x\" onmouseover=\"alert(1).html", "x");
    site.write("crafted/<i>Tom & Jerry #1.html", "t");
    const std::string body = "<li><a href=\"<!--#autofilename#-->\"><!--#autofilename#--></a></li>";
    const std::string folder = site.file("crafted/");
    // Each tag takes the next file: the first name goes into the address, the second into the text.
    EXPECT_EQ(expand(block("L", "no", "*.html", body, "crafted/")).text,
              "<li><a href=\"" + folder + "%3Ci%3ETom%20&amp;%20Jerry%20%231.html\">" + folder +
                  "x\" onmouseover=\"alert(1).html</a></li>");
    // The same two names with their places swapped. This address has no quotes around it, so a
    // blank would end the value early; it becomes %20 and the quote %22. In plain text only the
    // ampersand and the angle brackets are replaced, and quotes stay.
    EXPECT_EQ(expand(block("L", "no", "*.html", "<p><!--#autofilename#--></p><img src=<!--#autofilename#-->>",
                           "crafted/")).text,
              "<p>" + folder + "&lt;i&gt;Tom &amp; Jerry #1.html</p><img src=" + folder +
                  "x%22%20onmouseover=%22alert(1).html>");
}

// How a name is escaped depends on where the block stands in the page, so the text before the
// block has to be taken into account as well as the body.
TEST_F(auto_file_lists, a_name_in_a_script_string_is_a_script_string_and_a_reference_stays_in_the_name) {
    site.write("named/x&copy \"q\" '<script>.html", "x");
    const std::string folder = site.file("named/");
    // The quote that opens the script string lies outside the block. Inside it only the same kind
    // of quote gets a backslash; the other kind, the ampersand and the angle brackets stay, since
    // HTML references are not decoded in a script.
    const std::string in_double = "<script>var f = [\"" + block("L", "no", "*.html", "<!--#autofilename#-->", "named/") +
                                  "\"];</script>";
    EXPECT_EQ(expand(in_double).text, "<script>var f = [\"" + folder + "x&copy \\\"q\\\" '<script>.html\"];</script>");
    const std::string in_single = "<SCRIPT>var f = '" + block("L", "no", "*.html", "<!--#autofilename#-->", "named/") +
                                  "';</SCRIPT>";
    EXPECT_EQ(expand(in_single).text, "<SCRIPT>var f = '" + folder + "x&copy \"q\" \\'<script>.html';</SCRIPT>");
    // Once the script is closed, HTML escaping applies again. Browsers read &copy as a reference
    // even without a semicolon, so the ampersand has to become &amp; for the name to be shown as
    // it is.
    const std::string after_script = "<script>'a'</script><p>" + block("L", "no", "*.html", "<!--#autofilename#-->", "named/");
    EXPECT_EQ(expand(after_script).text, "<script>'a'</script><p>" + folder + "x&amp;copy \"q\" '&lt;script&gt;.html");
}

// Work done before the error is kept: block One is already replaced, while everything from the
// begin marker of Two onwards comes back as written.
TEST_F(auto_file_lists, a_second_block_without_its_end_stops_after_the_first) {
    const std::string second = "<!--#autofilelist#begin#Two#no#*.gif#rel#" + site.file("files/") + "#--><!--#autofilename#-->";
    const auto_file_list_result result = expand(block("One", "no", "*.htm", "<!--#autofilename#-->") + "|" + second);
    EXPECT_EQ(result.message, "Error. Autofilelist Two was not closed correctly.");
    EXPECT_EQ(result.text, site.file("files/b.htm") + "|" + second);
}

// Block Three is well formed but stays unexpanded, because processing ends at the first block that
// reports an error.
TEST_F(auto_file_lists, a_body_without_a_tag_while_files_match_stops_there) {
    const std::string untagged = block("Two", "no", "*.gif", "<li>no tag</li>");
    const std::string later = block("Three", "no", "*.htm", "<!--#autofilename#-->");
    const auto_file_list_result result = expand(block("One", "no", "*.htm", "<!--#autofilename#-->") + untagged + later);
    EXPECT_EQ(result.message, "Error. Autofilelist Two holds no autofilename tag.");
    EXPECT_EQ(result.text, site.file("files/b.htm") + untagged + later);
    // Without matching files the missing tag in the body is no error. The tag after the block is
    // needed, as a page with no tag at all would get the other message.
    EXPECT_EQ(expand(block("Quiet", "no", "*.php", "no tag") + "<!--#autofilename#-->").message, "");
}

// The check for a tag anywhere in the page compares letter case, unlike the later replacement, so
// a page holding only this spelling is turned down before any block is read.
TEST_F(auto_file_lists, without_an_exactly_written_tag_nothing_is_expanded) {
    const std::string text = block("L", "no", "*.*", "<!--#AUTOFILENAME#-->");
    const auto_file_list_result result = expand(text);
    EXPECT_EQ(result.message, "Error . No autofilename tag was found . Go to Commands->Auto Filelist->Insert Autofilename");
    EXPECT_EQ(result.text, text);
}

// Both markers and the block's name are compared without regard to case, so the end marker's l
// closes L. The tag keeps its exact spelling to pass the check made first.
TEST_F(auto_file_lists, markers_in_other_case_are_found) {
    const std::string text = "<!--#AUTOFILELIST#BEGIN#L#no#*.gif#rel#" + site.file("files/") +
                             "#--><!--#autofilename#--><!--#AutoFileList#End#l#-->";
    EXPECT_EQ(expand(text).text, site.file("files/c.gif"));
}

// With no begin marker there is nothing to expand, so a tag outside a block is ordinary text and
// not an error.
TEST_F(auto_file_lists, a_page_without_blocks_is_unchanged) {
    EXPECT_EQ(expand("<p><!--#autofilename#--> 888QRX_TEMP888</p>").text, "<p><!--#autofilename#--> 888QRX_TEMP888</p>");
}

struct field_case {
    std::string name;
    std::string begin_comment;
    std::string message;
};

class field_cases : public ::testing::TestWithParam<field_case> {};

// The tag in front lets the page pass the check for a tag, so the message comes from reading the
// fields. Comparing the text proves that a failed read leaves the page alone.
TEST_P(field_cases, names_the_first_faulty_field_and_changes_nothing) {
    autofilelist_pending pending;
    const std::string text = "<p><!--#autofilename#-->" + GetParam().begin_comment;
    const auto_file_list_result result = execute_auto_filelists(text, pending);
    EXPECT_EQ(result.message, GetParam().message);
    EXPECT_EQ(result.text, text);
}

// A field counts only when a # follows it, and each row breaks off one field later. In #L#no the
// name L is complete but no has no closing #, so the message is about subdirs.
INSTANTIATE_TEST_SUITE_P(
    auto_file_lists, field_cases,
    ::testing::Values(
        field_case{"name", "<!--#autofilelist#begin#L", "Error . No correct name for Auto Filelist"},
        field_case{"name_at_the_end", "<!--#autofilelist#begin#", "Error . No correct name for Auto Filelist"},
        field_case{"subdirs", "<!--#autofilelist#begin#L#no",
                   "Error . Please insert if subdirs will be included or not in the Auto Filelist."},
        field_case{"wildcards", "<!--#autofilelist#begin#L#no#*.html",
                   "Error . Please insert the wildcards of files that will be included in the Auto Filelist."},
        field_case{"relative_to", "<!--#autofilelist#begin#L#no#*.html#rel",
                   "Error . Please insert in your Auto Filelist to whom will be the filenames be relative to."},
        field_case{"directory", "<!--#autofilelist#begin#L#no#*.html#rel#/tmp/",
                   "Error . Please insert in a directory for your Auto Filelist."}),
    testing::case_name());

TEST(autofilelist_fields, reads_each_field_as_written) {
    const std::string text = "xx<!--#autofilelist#begin#My List#SubDirs#*.html,*.htm#Rel#/srv/My Site/#--><b>";
    // Offset 2 is where the begin comment starts, just after xx. Fields keep their case and
    // blanks, and body_start points past the closing arrow, at the b element.
    const autofilelist_fields_read read = read_autofilelist_fields(text, 2);
    ASSERT_TRUE(read.fields);
    EXPECT_EQ(read.fields->name, "My List");
    EXPECT_EQ(read.fields->subdirs, "SubDirs");
    EXPECT_EQ(read.fields->wildcards, "*.html,*.htm");
    EXPECT_EQ(read.fields->relative_to, "Rel");
    EXPECT_EQ(read.fields->directory, "/srv/My Site/");
    EXPECT_EQ(text.substr(read.fields->body_start), "<b>");
}

// The list is held as text with a line end after every path. Popping takes the first line together
// with its line end, so blanks in a path do no harm, and popping an empty list gives an empty
// string.
TEST(autofilelist_pending_list, pops_lines_in_order_and_empties_without_a_line_end) {
    autofilelist_pending pending;
    pending.append("/a b/1.html");
    pending.append("/c/2.html");
    EXPECT_EQ(pending.pop_next_listed_file(), "/a b/1.html");
    EXPECT_EQ(pending.text(), "/c/2.html\r\n");
    EXPECT_EQ(pending.pop_next_listed_file(), "/c/2.html");
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(pending.pop_next_listed_file(), "");
}

TEST(autofilelist_pending_list, lists_a_folder_with_full_paths_and_ignores_an_empty_directory) {
    temp_folder site;
    site.write("b.html", "");
    site.write("a.html", "");
    autofilelist_pending pending;
    list_files_matching(pending, "", true, "*.*");
    EXPECT_TRUE(pending.empty());
    // The folder is passed without its final separator, which the listing has to add before the
    // file names. The files were created in the order b, a, so the result shows sorting and not
    // creation order.
    list_files_matching(pending, site.path().substr(0, site.path().size() - 1), false, "*.html");
    EXPECT_EQ(pending.text(), site.file("a.html") + "\r\n" + site.file("b.html") + "\r\n");
}

}  // namespace
}  // namespace dravik
