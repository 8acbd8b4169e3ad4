// Every writer of typed or listed text, judged by the browser: the hostile texts go through each
// one, the written page is loaded in the project's web view, and the DOM must hold exactly one new
// element (or rule) whose text, attribute or selector is what was typed, with the rest of the page
// byte for byte as it was. One table, one row per writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "builders/dhtml_menu.h"
#include "builders/form_element_markup.h"
#include "builders/option_markup.h"
#include "dialogs/email_link_markup.h"
#include "dialogs/link_markup.h"
#include "dialogs/small_insert_markup.h"
#include "shared/element_content.h"
#include "shared/head_insertion.h"
#include "shared/page_title.h"
#include "styles/css_rule.h"
#include "support/hostile_text.h"
#include "support/temp_folder.h"
#include "support/written_page.h"
#include "tables/text_import.h"
#include "templates/auto_file_lists.h"
#include "tools/thumbnail_gallery.h"

namespace dravik {
namespace {

// What a test page is before a writer touches it: a head with its charset, a title and a sheet,
// and a body whose marker the fragment writers replace.
const std::string base_page =
    "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>base</title>\r\n"
    "<style>\r\np { color: blue }\r\n</style>\r\n</head>\r\n<body>\r\n<p id=\"before\">b</p>\r\n<div id=\"w\">@</div>\r\n"
    "<p id=\"after\">a</p>\r\n</body>\r\n</html>\r\n";

struct written_page {
    std::string text;
    std::string probe;  // a script answering the value the new element or rule holds
    int new_elements = 1;
};

// The text as a page's parser hands it on: every line end an LF.
std::string with_lf_line_ends(const std::string& text) {
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i] == '\r' ? '\n' : text[i];
    return lf;
}

std::string as_typed(const std::string& text) { return text; }

struct writer_row {
    const char* name;
    std::function<written_page(const std::string& typed)> write;
    // The value a reader must find for the typed text: markup reaches the reader with LF line
    // ends; a script's string or an address keeps the typed ones.
    std::function<std::string(const std::string& typed)> expected = with_lf_line_ends;
};

std::string js_string(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\\' || c == '\'') out += '\\';
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '<') out += "\\x3C";
        else out += c;
    }
    return out + "'";
}

std::string in_body(const std::string& fragment) {
    std::string page = base_page;
    page.replace(page.find('@'), 1, fragment);
    return page;
}

using testing::answers_in_page;

const std::string element_count = "String(document.getElementsByTagName('*').length)";
const std::string rule_count =
    "String(Array.from(document.styleSheets).reduce(function (n, s) { return n + s.cssRules.length; }, 0))";

// The page `after` is `before` with one run of text put in at one place.
bool one_insertion(const std::string& before, const std::string& after) {
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return prefix + suffix == before.size();
}

std::string page_with_title(const std::string& typed) {
    memory_editor ed(base_page);
    set_title_in_html(ed, escape_element_content(typed));
    return std::string(ed.text());
}

const std::string in_w = "document.getElementById('w')";

std::vector<writer_row> writers() {
    return {
        {"link_text", [](const std::string& t) {
             return written_page{in_body(build_link_element({.url = "a.html", .description = t})), in_w + ".querySelector('a').textContent"};
         }},
        {"link_title", [](const std::string& t) {
             return written_page{in_body(build_link_element({.url = "a.html", .title = t, .description = "x"})),
                                 in_w + ".querySelector('a').getAttribute('title')"};
         }},
        {"link_address", [](const std::string& t) {
             return written_page{in_body(build_link_element({.url = t, .description = "x"})), in_w + ".querySelector('a').getAttribute('href')"};
         }},
        {"email_link_text", [](const std::string& t) {
             return written_page{in_body(build_plain_email_link({.address = "j@e.org", .text = t})), in_w + ".querySelector('a').textContent"};
         }},
        {"email_link_subject", [](const std::string& t) {
             return written_page{in_body(build_plain_email_link({.address = "j@e.org", .text = "x", .subject = t})),
                                 "decodeURIComponent(" + in_w + ".querySelector('a').getAttribute('href').split('?subject=')[1])"};
         },
         as_typed},
        {"named_anchor", [](const std::string& t) {
             return written_page{in_body(build_named_anchor(t, "")), in_w + ".querySelector('a').getAttribute('name')"};
         }},
        {"meta_element", [](const std::string& t) {
             return written_page{in_body(build_meta_element("description", t)), in_w + ".querySelector('meta').getAttribute('content')"};
         }},
        {"picture_placeholder_alt", [](const std::string& t) {
             return written_page{in_body(build_image_placeholder({.name = "n", .width = "1", .height = "1", .alt = t})),
                                 in_w + ".querySelector('img').getAttribute('alt')"};
         }},
        {"form_text_area", [](const std::string& t) {
             form_element_fields fields;
             fields.content = t;
             // The text area's first line break is eaten by the parser when the content starts with one.
             return written_page{in_body(calculate_form_html("textarea", fields, {}, {})),
                                 in_w + ".querySelector('textarea').value"};
         }},
        {"dhtml_menu_item_text", [](const std::string& t) {
             const std::vector<dhtml_menu_item> items{{t, "a.html"}};
             return written_page{in_body(calculate_dhtmlmenu_html(items, false, {"#FFFFFF", "#EEEEEE", "#000000"})),
                                 in_w + ".querySelector('font').textContent", 6};
         }},
        {"dhtml_menu_hover_colour", [](const std::string& t) {
             const std::vector<dhtml_menu_item> items{{"x", "a.html"}};
             return written_page{in_body(calculate_dhtmlmenu_html(items, false, {"#FFFFFF", t, "#000000"})),
                                 "(function () { var td = " + in_w + ".querySelector('td'); td.onmouseover(); "
                                 "return td.getAttribute('bgcolor'); })()", 6};
         },
         as_typed},
        {"imported_table_cell", [](const std::string& t) {
             import_table_writer table{import_table_style{}};
             table.start_row();
             table.cell(t);
             table.end_row();
             return written_page{in_body(table.finish()), in_w + ".querySelector('td').textContent", 4};
         }},
        {"page_title", [](const std::string& t) {
             return written_page{page_with_title(t), "document.querySelector('title').textContent", 0};
         }},
        {"gallery_page_title", [](const std::string& t) {
             gallery_settings settings;
             settings.title = t;
             settings.images = {"/p/a.jpg"};
             return written_page{gallery_pages(settings).at(0).text, "document.querySelector('title').textContent", -1};
         }},
    };
}

std::string shown(const std::string& text) { return text.size() > 60 ? text.substr(0, 60) + "..." : text; }

TEST(every_writer, puts_each_hostile_text_where_a_browser_reads_it_back_as_typed) {
    const std::vector<std::string> base = answers_in_page(in_body(""), {element_count, rule_count});
    ASSERT_NE(base[0], "<not loaded>");
    for (const writer_row& row : writers()) {
        for (const std::string& typed : testing::hostile_typed_texts()) {
            const written_page page = row.write(typed);
            const std::vector<std::string> seen = answers_in_page(page.text, {page.probe, element_count, rule_count, "document.querySelectorAll('title').length"});
            EXPECT_EQ(seen[0], row.expected(typed)) << row.name << ": " << shown(typed) << " read back as " << shown(seen[0]);
            if (page.new_elements >= 0) {
                EXPECT_EQ(seen[1], std::to_string(std::stoi(base[0]) + page.new_elements)) << row.name << ": " << shown(typed);
                EXPECT_EQ(seen[2], base[1]) << row.name << ": " << shown(typed);
                EXPECT_TRUE(one_insertion(in_body(""), page.text) || page.new_elements == 0) << row.name << ": " << shown(typed);
            }
            EXPECT_EQ(seen[3], "1") << row.name << ": " << shown(typed);
        }
    }
}

// Insert CSS: a custom class of any text becomes one rule at the end of the head's last sheet
// whose selector is that one class, and no rule of the page is lost.
TEST(every_writer, insert_css_writes_one_rule_for_each_typed_class_name) {
    for (const std::string& typed : testing::hostile_typed_texts()) {
        const std::optional<std::string> selector = css_rule_selector({.custom_class_ticked = true, .custom_class = typed});
        ASSERT_TRUE(selector);
        std::string page = base_page;
        const css_rule_place place = find_css_rule_place(page);
        page.insert(place.offset, assemble_css_rule(place.block, *selector, [](std::string r) { return r + "color:red;"; }));
        const std::string last_rule = "(function () { var s = document.styleSheets[document.styleSheets.length - 1]; "
                                      "return s.cssRules[s.cssRules.length - 1].selectorText; })()";
        const std::string expected = "'.' + CSS.escape(" + js_string(typed.starts_with('.') ? typed.substr(1) : typed) + ")";
        const std::vector<std::string> seen = answers_in_page(page, {last_rule, "String(" + last_rule + " === " + expected + ")",
                                                                     rule_count, "getComputedStyle(document.getElementById('before')).color"});
        EXPECT_EQ(seen[1], "true") << shown(typed) << " gave " << shown(seen[0]);
        EXPECT_EQ(seen[2], "2") << shown(typed);
        EXPECT_EQ(seen[3], "rgb(0, 0, 255)") << shown(typed);
        EXPECT_TRUE(one_insertion(base_page, page)) << shown(typed);
    }
}

// Names a folder or a camera brings: a gallery cell and an automatic file list link to the file
// itself, in the page's own folder, whatever the name holds.
TEST(every_writer, file_names_become_addresses_of_the_file_itself) {
    testing::temp_folder folder;
    for (const std::string& name : testing::hostile_file_names()) {
        gallery_settings settings;
        const std::string cell = gallery_cell(settings, "/p/" + name);
        const std::string probe = "(function () { var a = " + in_w + ".querySelector('a'); "
                                  "return a.protocol === location.protocol ? decodeURIComponent(a.href.substring(a.href.lastIndexOf('/') + 1)) "
                                  ": 'scheme ' + a.protocol; })()";
        EXPECT_EQ(answers_in_page(in_body("<table><tr>" + cell + "</tr></table>"), {probe})[0], name) << name;

        folder.write("list/" + name, "x");
        autofilelist_pending pending;
        // Each file-name tag of a copy takes the next file: one list for each place.
        const auto block = [&](const std::string& list_name, const std::string& body) {
            return "<!--#autofilelist#begin#" + list_name + "#no#*.*#rel#" + folder.file("list/") + "#-->" + body +
                   "<!--#autofilelist#end#" + list_name + "#-->";
        };
        const std::string list = block("A", "<a href=\"<!--#autofilename#-->\">") + block("T", "<!--#autofilename#-->") +
                                 "</a><script>var n = '" + block("S", "<!--#autofilename#-->") + "';</script>";
        const std::string written = execute_auto_filelists(list, pending).text;
        const std::vector<std::string> seen = answers_in_page(in_body(written), {"decodeURIComponent(" + in_w + ".querySelector('a').getAttribute('href'))", in_w + ".querySelector('a').textContent", "n"});
        EXPECT_EQ(seen[0], folder.file("list/" + name)) << name;
        EXPECT_EQ(seen[1], folder.file("list/" + name)) << name;
        EXPECT_EQ(seen[2], folder.file("list/" + name)) << name;
        std::filesystem::remove(folder.file("list/" + name));
    }
}

}  // namespace
}  // namespace dravik
