// The drop-down menu builder's OK on a document: where the style sheet's link goes, the menu in
// place of the selection, the two undo records, and the two files beside the page, checked before
// anything is changed.
#include "builders/dropdown_menu_output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/editing_fixture.h"
#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;

// The place cases compare against this text byte for byte, so a change in attribute order, quoting
// or spacing of the built link shows up in them at once.
const std::string link = "<link type=\"text/css\" rel=\"stylesheet\" href=\"dropdownmenu.css\">";
// Ends in a slash because the tests below append the stock file names to it directly.
const std::string program_folder = std::string(DRAVIK_PROGRAM_DATA) + "/";

struct head_case {
    std::string name;
    std::string page;
    head_insertion expected;
};

// GetParam() supplies one page with the offset and text expected for it. No document is opened
// here: the plan is worked out from the page's text alone.
class head_place : public ::testing::TestWithParam<head_case> {};

TEST_P(head_place, is_found_ignoring_case_behind_the_charset_never_before_the_doctype) {
    EXPECT_EQ(plan_head_insertion(GetParam().page, "dropdownmenu.css"), GetParam().expected);
}

// The number is the byte offset just behind the tag the link follows. "<html><head>" is 6 + 6 =
// 12; a 22-byte charset meta moves that to 34; without a head, the 15-byte doctype, a line break
// of 2 and the meta give 39. An unclosed "<head" does not count as a head, so that page gets
// offset 0. The link has a line break on both sides in each case.
INSTANTIATE_TEST_SUITE_P(
    pages, head_place,
    ::testing::Values(
        head_case{"plain_head", "<html><head><title>t</title></head>", {12, "\r\n" + link + "\r\n"}},
        head_case{"capital_head", "<HTML><HEAD></HEAD>", {12, "\r\n" + link + "\r\n"}},
        head_case{"head_with_attributes", "<p><Html><head lang=\"en\"></head>", {25, "\r\n" + link + "\r\n"}},
        head_case{"behind_the_charset_line", "<html><head><meta charset=\"utf-8\"><title>t</title></head>",
                  {34, "\r\n" + link + "\r\n"}},
        head_case{"neither_head_nor_html", "<p>x</p><head", {0, "\r\n" + link + "\r\n"}},
        head_case{"the_implied_head_behind_the_charset_line", "<!DOCTYPE html>\r\n<meta charset=\"utf-8\">\r\n<p>x",
                  {39, "\r\n" + link + "\r\n"}},
        head_case{"behind_the_doctype_never_before", "<!DOCTYPE html>\r\n<p>x", {15, "\r\n" + link + "\r\n"}},
        head_case{"the_first_head_counts", "<x><head><head>", {9, "\r\n" + link + "\r\n"}}),
    testing::case_name{});

// `text` with the first `part` replaced by `by`.
std::string replace_first(std::string text, const std::string& part, const std::string& by) {
    // `part` must occur in `text`: find would otherwise return npos, and replace throws
    // out_of_range for a position past the end.
    return text.replace(text.find(part), part.size(), by);
}

// Runs insert_dropdown_menu on a page held by the editing fixture. `hand_over` receives the
// inserted text, and `saved_page` is the page that undo has to bring back.
struct dropdown_ok : testing::editing_fixture {
    hand_over_values hand_over;
    std::string saved_page = "<html><head><title>t</title></head><body></body></html>";
        std::string text() const { return std::string(shown.text()); }
    std::string menu() const {
        // The paths follow from where the tree puts new nodes. A is at {0}; add_submenu behind it
        // makes item B at {1} with its submenu at {1, 0}; adding to that submenu puts C inside it,
        // at {1, 0, 0}.
        dropdown_menu_tree tree;
        tree.set_item(tree.add_item(std::nullopt), "A", "a.html");
        tree.set_item(tree.add_submenu(node_path{0}), "B", "b.html");
        tree.set_item(tree.add_item(node_path{1, 0}), "C", "c.html");
        return calculate_dropdownmenu_html(tree);
    }
};

TEST_F(dropdown_ok, puts_the_link_into_the_head_and_the_menu_at_the_moved_caret_as_one_undo_step) {
    open("<html><head><title>t</title></head><body>|</body></html>");
    // Forgets the ranges coloured while the page was opened, so that the comparison below sees
    // just the two of the insertion.
    coloured.clear();
    const std::size_t records = current().UNDOSTACK.size();
    const std::string m = menu();
    insert_dropdown_menu(*documents, hand_over, m, "dropdownmenu.css");
    const std::string head = "\r\n" + link + "\r\n";
    EXPECT_EQ(text(), "<html><head>" + head + "<title>t</title></head><body>" + m + "</body></html>");
    // The caret stood at 41: 12 for "<html><head>", 16 for the title, 7 for "</head>" and 6 for
    // "<body>". The link goes in ahead of it, so the menu starts further on by the link's length,
    // line breaks included.
    const std::size_t menu_at = 41 + head.size();
    EXPECT_EQ(coloured, (std::vector<text_range>{{12, head.size()}, {menu_at, m.size()}}));
    EXPECT_EQ(shown.selection(), (text_range{menu_at + m.size(), 0}));
    EXPECT_EQ(hand_over.last_inserted_text, m);
    // Two places in the text change, yet the stack grows by one record, which is why a single undo
    // click below takes back both the menu and the link.
    EXPECT_EQ(current().UNDOSTACK.size(), records + 1);
    EXPECT_EQ(current().UNDOSTACK.back().comcaption, "Insert Dropdown Menu");
    EXPECT_EQ(item("mnuundo1"), "Before Insert Dropdown Menu");
    run("mnuundo1_click");
    EXPECT_EQ(text(), saved_page);
}

TEST_F(dropdown_ok, replaces_exactly_the_selected_text_before_or_after_the_head_and_undo_gives_it_back) {
    // The three parts lie on different sides of offset 12, where the link goes: "<html>" ends
    // before it, the title starts exactly on it, and the body lies behind it. Only parts at or
    // behind that place are shifted by the link, so a wrong shift would replace the wrong text in
    // one of the rounds.
    for (const std::string part : {"<html>", "<title>t</title>", "<body></body>"}) {
        open(saved_page);
        select(part);
        insert_dropdown_menu(*documents, hand_over, "<M>", "x.css");
        // The first 12 bytes of the page are "<html><head>", so this prefix and substr(12)
        // together make the page with its link, in which the part is then replaced.
        const std::string expected_head = "<html><head>\r\n" + style_sheet_link("x.css") + "\r\n";
        EXPECT_EQ(text().find(part), std::string::npos) << part;
        EXPECT_EQ(text(), replace_first(expected_head + saved_page.substr(12), part, "<M>")) << part;
        run("mnuundo1_click");
        EXPECT_EQ(text(), saved_page) << part;
    }
}

TEST_F(dropdown_ok, a_selection_that_holds_the_head_place_goes_whole_with_the_new_link_and_undo_stays_exact) {
    open(saved_page);
    // The selection covers bytes 6 to 19, and the link's place, 12, is inside it. The result has
    // neither the selected tags nor the link: the menu takes the place of the whole stretch.
    select("<head><title>");
    insert_dropdown_menu(*documents, hand_over, "<M>", "x.css");
    EXPECT_EQ(text(), "<html><M>t</title></head><body></body></html>");
    run("mnuundo1_click");
    EXPECT_EQ(text(), saved_page);
}

struct dropdown_files : ::testing::Test {
    // Must stay declared before `request`, whose initializer reads folder.path(); members are
    // initialized in the order of their declaration.
    testing::temp_folder folder;
    dropdown_output_request request{program_folder, folder.path(), "dropdownmenu.css", "csshover.htc", {}};
};

TEST_F(dropdown_files, are_the_filled_template_ending_in_crlf_and_a_byte_copy_of_the_hover_file) {
    // Output takes two calls: prepare_dropdown_output checks the request and yields either `files`
    // or an error, and write_dropdown_output then writes what was prepared. `files` has to be
    // tested before it is dereferenced.
    const prepared_dropdown_output prepared = prepare_dropdown_output(request);
    ASSERT_TRUE(prepared.files) << prepared.error;
    EXPECT_EQ(write_dropdown_output(*prepared.files), "");
    const std::string stock = read_file_bytes(program_folder + dropdown_template_file);
    EXPECT_EQ(read_file_bytes(folder.file("dropdownmenu.css")), name_hover_file(fill_dropdown_template(stock, {}), "csshover.htc") + "\r\n");
    EXPECT_EQ(read_file_bytes(folder.file("csshover.htc")), read_file_bytes(program_folder + dropdown_hover_file));
    // Makes sure the stock template really has the five placeholders; without them the comparison
    // above would hold even if filling replaced nothing.
    for (const char* placeholder : {"#MENU_BG_COLOR", "#ITEM_BG_COLOR", "#TEXTCOLOR", "#ITEM_HOVER_BG_COLOR", "#TEXT_HOVER_COLOR"})
        EXPECT_NE(stock.find(placeholder), std::string::npos) << placeholder;
}

TEST_F(dropdown_files, follow_the_typed_names_and_the_sheet_refers_to_the_hover_files_name) {
    request.style_file = "menu.css";
    request.hover_file = "hover.htc";
    request.colours.text = "green";
    const prepared_dropdown_output prepared = prepare_dropdown_output(request);
    ASSERT_TRUE(prepared.files) << prepared.error;
    ASSERT_EQ(write_dropdown_output(*prepared.files), "");
    const std::string sheet = read_file_bytes(folder.file("menu.css"));
    EXPECT_NE(sheet.find("url(\"hover.htc\")"), std::string::npos);
    EXPECT_EQ(sheet.find("csshover.htc"), std::string::npos);
    EXPECT_NE(sheet.find("color: green;"), std::string::npos);
    EXPECT_EQ(read_file_bytes(folder.file("hover.htc")), read_file_bytes(program_folder + dropdown_hover_file));
    // The default name in the request was replaced, so no sheet may appear under it as well.
    EXPECT_FALSE(std::filesystem::exists(folder.file("dropdownmenu.css")));
}

TEST_F(dropdown_files, are_refused_before_anything_is_written_for_a_name_outside_the_folder_or_a_missing_source) {
    // Takes the request by value, so a caller can go on changing its own copy between checks.
    // `says` is a part of the message that tells which check refused.
    const auto refused = [](dropdown_output_request r, const std::string& says) {
        const prepared_dropdown_output prepared = prepare_dropdown_output(r);
        EXPECT_FALSE(prepared.files) << says;
        EXPECT_NE(prepared.error.find(says), std::string::npos) << prepared.error;
    };
    // The length 7 is needed for the name with a zero byte: built from the bare literal, the
    // string would end at that byte and be "a", a plain name. Each bad name is tried once for the
    // sheet and once for the hover file, with the other name left good.
    for (const std::string& bad : std::vector<std::string>{"../x.css", "sub/x.css", "..", ".", "", "a\nb.css", std::string("a\0b.css", 7), "a\x7F.css"}) {
        dropdown_output_request r = request;
        r.style_file = bad;
        refused(r, "plain file name");
        r = request;
        r.hover_file = bad;
        refused(r, "plain file name");
    }
    dropdown_output_request same = request;
    same.hover_file = "dropdownmenu.css";
    refused(same, "different names");
    testing::temp_folder empty_program;
    dropdown_output_request no_template = request;
    no_template.program_folder = empty_program.path();
    refused(no_template, "dropdownmenu_default.css");
    // With a template in place the next missing source is the hover file, so the two refusals show
    // that both are looked for.
    empty_program.write(dropdown_template_file, "x");
    refused(no_template, "csshover.htc");
    dropdown_output_request gone = request;
    gone.output_folder = folder.file("gone/");
    refused(gone, "cannot be written");
    // Holds for all the refusals above at once: no file was written, and the absent "gone/" folder
    // was not created either.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(dropdown_files, a_write_that_fails_is_told_with_the_files_path) {
    // A directory under the sheet's name lets the preparation pass but makes opening the file for
    // writing fail, which brings the error out of the second call.
    std::filesystem::create_directory(folder.file("dropdownmenu.css"));
    const prepared_dropdown_output prepared = prepare_dropdown_output(request);
    ASSERT_TRUE(prepared.files);
    const std::string failure = write_dropdown_output(*prepared.files);
    EXPECT_NE(failure.find(folder.file("dropdownmenu.css")), std::string::npos) << failure;
}

TEST_F(dropdown_files, the_preview_writes_its_page_and_the_sheet_with_the_stock_hover_name_into_the_program_folder) {
    testing::temp_folder program;
    // A template of one line keeps the expected sheet short: the default text colour #006699
    // replaces the placeholder, the hover name stays as it is, and a line break is added at the
    // end.
    program.write(dropdown_template_file, "x{color:#TEXTCOLOR;behavior:url(csshover.htc)}");
    const dropdown_preview_files written = write_dropdown_preview(program.path(), "<M>", {});
    EXPECT_EQ(written.error, "");
    EXPECT_EQ(written.page_path, program.file(dropdown_preview_file));
    EXPECT_EQ(read_file_bytes(written.page_path), dropdown_preview_page("<M>"));
    EXPECT_EQ(read_file_bytes(program.file(dropdown_preview_sheet)), "x{color:#006699;behavior:url(csshover.htc)}\r\n");
    // This folder holds no template, so the preview has to report an error.
    EXPECT_NE(write_dropdown_preview(folder.path(), "<M>", {}).error, "");
}

}  // namespace
}  // namespace dravik
