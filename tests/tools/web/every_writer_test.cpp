// Every writer of typed or listed text, judged by the browser: the hostile texts go through each
// one, the written page is loaded in the project's web view, and the DOM must hold exactly one new
// element (or rule) whose text, attribute or selector is what was typed, with the rest of the page
// byte for byte as it was. One table, one row per writer; every source file that writes through
// one of the shared rules names the test that judges it, so a writer added without a row fails.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "builders/dhtml_menu.h"
#include "builders/dropdown_menu_markup.h"
#include "builders/dropdown_menu_output.h"
#include "builders/list_markup.h"
#include "builders/form_element_markup.h"
#include "builders/form_markup.h"
#include "builders/option_markup.h"
#include "dialogs/autodates.h"
#include "dialogs/date_renderings.h"
#include "dialogs/email_link_markup.h"
#include "dialogs/link_markup.h"
#include "dialogs/small_insert_markup.h"
#include "shared/element_content.h"
#include "shell/custom_tags.h"
#include "shell/menu_table.h"
#include "shared/head_insertion.h"
#include "shared/page_title.h"
#include "styles/css_background.h"
#include "styles/css_list.h"
#include "styles/css_rule.h"
#include "support/hostile_text.h"
#include "support/temp_folder.h"
#include "support/written_page.h"
#include "tables/text_import.h"
#include "tables/wrapped_table_styles.h"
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

// A writer whose elements are as many whatever the text: as many as it writes for a plain word.
constexpr int as_for_a_plain_word = -2;

struct written_page {
    std::string text;
    std::string probe;  // a script answering the value the new element or rule holds
    // How many elements the writer adds; as_for_a_plain_word; -1 for a writer of whole pages or of
    // an element per line, whose probe judges the elements.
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
    const char* source;  // the file of src/ that holds the writer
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
        {"link_text", "dialogs/link_markup.cpp", [](const std::string& t) {
             return written_page{in_body(build_link_element({.url = "a.html", .description = t})), in_w + ".querySelector('a').textContent"};
         }},
        {"link_title", "dialogs/link_markup.cpp", [](const std::string& t) {
             return written_page{in_body(build_link_element({.url = "a.html", .title = t, .description = "x"})),
                                 in_w + ".querySelector('a').getAttribute('title')"};
         }},
        {"link_address", "dialogs/link_markup.cpp", [](const std::string& t) {
             return written_page{in_body(build_link_element({.url = t, .description = "x"})), in_w + ".querySelector('a').getAttribute('href')"};
         }},
        {"email_link_text", "dialogs/email_link_markup.cpp", [](const std::string& t) {
             return written_page{in_body(build_plain_email_link({.address = "j@e.org", .text = t})), in_w + ".querySelector('a').textContent"};
         }},
        {"email_link_subject", "dialogs/email_link_markup.cpp", [](const std::string& t) {
             return written_page{in_body(build_plain_email_link({.address = "j@e.org", .text = "x", .subject = t})),
                                 "decodeURIComponent(" + in_w + ".querySelector('a').getAttribute('href').split('?subject=')[1])"};
         },
         as_typed},
        {"named_anchor", "dialogs/small_insert_markup.cpp", [](const std::string& t) {
             return written_page{in_body(build_named_anchor(t, "")), in_w + ".querySelector('a').getAttribute('name')"};
         }},
        {"meta_element", "dialogs/small_insert_markup.cpp", [](const std::string& t) {
             return written_page{in_body(build_meta_element("description", t)), in_w + ".querySelector('meta').getAttribute('content')"};
         }},
        {"picture_placeholder_alt", "dialogs/small_insert_markup.cpp", [](const std::string& t) {
             return written_page{in_body(build_image_placeholder({.name = "n", .width = "1", .height = "1", .alt = t})),
                                 in_w + ".querySelector('img').getAttribute('alt')"};
         }},
        {"form_text_area", "builders/form_element_markup.cpp", [](const std::string& t) {
             form_element_fields fields;
             fields.content = t;
             // The text area's first line break is eaten by the parser when the content starts with one.
             return written_page{in_body(calculate_form_html("textarea", fields, {}, {})),
                                 in_w + ".querySelector('textarea').value"};
         }},
        {"dhtml_menu_item_text", "builders/dhtml_menu.cpp", [](const std::string& t) {
             const std::vector<dhtml_menu_item> items{{t, "a.html"}};
             return written_page{in_body(calculate_dhtmlmenu_html(items, false, {"#FFFFFF", "#EEEEEE", "#000000"})),
                                 in_w + ".querySelector('font').textContent", 6};
         }},
        {"dhtml_menu_hover_colour", "builders/dhtml_menu.cpp", [](const std::string& t) {
             const std::vector<dhtml_menu_item> items{{"x", "a.html"}};
             return written_page{in_body(calculate_dhtmlmenu_html(items, false, {"#FFFFFF", t, "#000000"})),
                                 "(function () { var td = " + in_w + ".querySelector('td'); td.onmouseover(); "
                                 "return td.getAttribute('bgcolor'); })()", 6};
         },
         as_typed},
        {"imported_table_cell", "tables/text_import.cpp", [](const std::string& t) {
             import_table_writer table{import_table_style{}};
             table.start_row();
             table.cell(t);
             table.end_row();
             return written_page{in_body(table.finish()), in_w + ".querySelector('td').textContent", 4};
         }},
        {"page_title", "commands/page_title_entry.cpp", [](const std::string& t) {
             return written_page{page_with_title(t), "document.querySelector('title').textContent", 0};
         }},
        {"gallery_page_title", "tools/thumbnail_gallery.cpp", [](const std::string& t) {
             gallery_settings settings;
             settings.title = t;
             settings.images = {"/p/a.jpg"};
             return written_page{gallery_pages(settings).at(0).text, "document.querySelector('title').textContent", -1};
         }},
        {"artistic_table_top_row_caption", "tables/wrapped_table_styles.cpp", [](const std::string& t) {
             table_wizard_settings settings;
             settings.txtart2_trcapt = t;
             // The caption's cell comes before the main table's, both centred in a division.
             return written_page{in_body(calculate_artistic2_html(settings).html), in_w + ".querySelector('div[align]').textContent",
                                 as_for_a_plain_word};
         }},
        {"list_helper_line", "builders/list_markup.cpp", [](const std::string& t) {
             // Each line is an item: the items read back joined by the line ends that parted them.
             return written_page{in_body(calculate_list_html({.type = list_type::bullets, .items = t}, "")),
                                 "Array.from(" + in_w + ".querySelectorAll('ul > li')).map(function (li) { return li.textContent; }).join('\\r\\n')",
                                 -1};
         },
         as_typed},
        {"list_helper_line_over_a_selection", "builders/list_markup.cpp", [](const std::string& t) {
             return written_page{in_body(calculate_list_html({.type = list_type::numbers, .type_value = "1", .items = t + "\r\n<b>kept</b>",
                                                              .selection = "<b>kept</b>\r\n<i>selected</i>"}, "")),
                                 "Array.from(" + in_w + ".querySelectorAll('ol > li')).map(function (li) { return li.textContent; }).join('\\r\\n') + "
                                 "'|' + " + in_w + ".querySelectorAll('ol > li > b').length",
                                 -1};
         },
         [](const std::string& t) { return t + "\r\nkept|1"; }},
        {"link_text_typed_over_a_selection", "dialogs/link_markup.cpp", [](const std::string& t) {
             return written_page{in_body(build_link_element({.url = "a.html", .description = t, .selection = "<b>world</b>"})),
                                 in_w + ".querySelector('a').textContent"};
         }},
        {"email_link_text_typed_over_a_selection", "dialogs/email_link_markup.cpp", [](const std::string& t) {
             return written_page{in_body(build_plain_email_link({.address = "j@e.org", .text = t, .selection = "<b>world</b>"})),
                                 in_w + ".querySelector('a').textContent"};
         }},
        // The three boxes of Insert Date, each of which the user may type into.
        {"date_boxes", "dialogs/date_renderings.cpp", [](const std::string& t) {
             return written_page{in_body(compose_date_text(t, t, t)), in_w + ".textContent", 0};
         },
         [](const std::string& t) {
             const std::string text = with_lf_line_ends(t);
             return text + " " + text + " " + text;
         }},
        {"date_boxes_updated_on_each_save", "dialogs/date_renderings.cpp", [](const std::string& t) {
             return written_page{in_body(build_autodate_marker({}, compose_date_text("No Day", t, "No Time"))),
                                 in_w + ".textContent", 0};
         },
         [](const std::string& t) { return " " + with_lf_line_ends(t); }},
    };
}

// A script that answers "same" when the computed `property` of the marked division is the address
// `typed` resolved against the page, as a browser reads a url() that holds it.
std::string url_probe(const std::string& property, const std::string& typed) {
    return "(function () { var got = getComputedStyle(" + in_w + ")." + property + "; var want = 'url(' + JSON.stringify(new URL(" +
           js_string(typed) + ", document.baseURI).href) + ')'; return got === want ? 'same' : got + ' for ' + want; })()";
}

std::string same(const std::string&) { return "same"; }

// The style writers that write an address, each judged in a rule of its own for the marked division.
std::vector<writer_row> style_writers() {
    const auto in_rule = [](const std::string& declarations) { return in_body("<style>#w{" + declarations + "}</style>"); };
    return {
        {"css_background_image", "styles/css_background.cpp", [in_rule](const std::string& t) {
             return written_page{in_rule(add_background_css("", {.image = t})), url_probe("backgroundImage", t), as_for_a_plain_word};
         },
         same},
        {"css_list_image", "styles/css_list.cpp", [in_rule](const std::string& t) {
             return written_page{in_rule(add_list_css("", {.image = t})), url_probe("listStyleImage", t), as_for_a_plain_word};
         },
         same},
    };
}

std::string shown(const std::string& text) { return text.size() > 60 ? text.substr(0, 60) + "..." : text; }

const std::string script_count = "String(document.scripts.length)";

// Every row with every hostile text; a writer adds no script and keeps the one title.
void judge_rows(const std::vector<writer_row>& rows) {
    const std::vector<std::string> base = answers_in_page(in_body(""), {element_count, rule_count});
    ASSERT_NE(base[0], "<not loaded>");
    for (const writer_row& row : rows) {
        const written_page plain_page = row.write("plain");
        const std::vector<std::string> plain = answers_in_page(plain_page.text, {element_count, rule_count, script_count});
        for (const std::string& typed : testing::hostile_typed_texts()) {
            const written_page page = row.write(typed);
            const std::vector<std::string> seen =
                answers_in_page(page.text, {page.probe, element_count, rule_count, "document.querySelectorAll('title').length", script_count});
            EXPECT_EQ(seen[0], row.expected(typed)) << row.name << ": " << shown(typed) << " read back as " << shown(seen[0]);
            EXPECT_EQ(seen[4], plain[2]) << row.name << ": " << shown(typed);
            if (page.new_elements == as_for_a_plain_word) {
                EXPECT_EQ(seen[1], plain[0]) << row.name << ": " << shown(typed);
                EXPECT_EQ(seen[2], plain[1]) << row.name << ": " << shown(typed);
            } else if (page.new_elements >= 0) {
                EXPECT_EQ(seen[1], std::to_string(std::stoi(base[0]) + page.new_elements)) << row.name << ": " << shown(typed);
                EXPECT_EQ(seen[2], base[1]) << row.name << ": " << shown(typed);
                EXPECT_TRUE(one_insertion(in_body(""), page.text) || page.new_elements == 0) << row.name << ": " << shown(typed);
            }
            EXPECT_EQ(seen[3], "1") << row.name << ": " << shown(typed);
        }
    }
}

TEST(every_writer, puts_each_hostile_text_where_a_browser_reads_it_back_as_typed) { judge_rows(writers()); }

TEST(every_writer, writes_each_typed_address_into_a_style_as_one_url) { judge_rows(style_writers()); }

// What a browser reads of a mail address: its scheme, the address and each query field.
struct read_mail_address {
    std::string scheme;
    std::string address;
    std::vector<std::pair<std::string, std::string>> fields;
    bool operator==(const read_mail_address&) const = default;
};

read_mail_address mail_address_read(const std::string& answer) {
    const QJsonArray read = QJsonDocument::fromJson(QByteArray::fromStdString(answer)).array();
    read_mail_address seen{read[0].toString().toStdString(), read[1].toString().toStdString(), {}};
    for (const QJsonValue& field : read[2].toArray())
        seen.fields.emplace_back(field[0].toString().toStdString(), field[1].toString().toStdString());
    return seen;
}

std::string mail_probe(const std::string& address) {
    return "(function () { var u = new URL(" + address + "); return JSON.stringify([u.protocol, u.pathname, "
           "Array.from(u.searchParams.entries())]); })()";
}

// An address typed with its scheme, in any case, or with a query of its own, and the fields of
// the dialogs holding any hostile text: the e-mail link, plain and printed by its script, and the
// form's action are one mailto address each, with every field once and as typed.
TEST(every_writer, mail_addresses_are_one_address_with_every_field_once) {
    const struct {
        const char* typed;
        std::vector<std::pair<std::string, std::string>> own;
    } addresses[] = {
        {"mailto:a@b.c", {}},
        {"MAILTO:a@b.c", {}},
        {" a@b.c ", {}},
        {"a@b.c?cc=d@e.f", {{"cc", "d@e.f"}}},
        {"a@b.c?subject=x&body=y", {{"subject", "x"}, {"body", "y"}}},
    };
    for (const auto& address : addresses) {
        for (const std::string& typed : testing::hostile_typed_texts()) {
            const email_fields fields{.address = address.typed, .text = "mail", .bcc = typed, .subject = typed};
            read_mail_address expected{"mailto:", "a@b.c", address.own};
            expected.fields.emplace_back("bcc", typed);
            expected.fields.emplace_back("subject", typed);
            const std::string link = mail_probe(in_w + ".querySelector('a').href");
            EXPECT_EQ(mail_address_read(answers_in_page(in_body(build_plain_email_link(fields)), {link})[0]), expected)
                << address.typed << " " << shown(typed);
            const std::optional<std::string> printed = build_protected_email_link(fields);
            ASSERT_TRUE(printed) << address.typed;
            EXPECT_EQ(mail_address_read(answers_in_page(in_body(*printed), {link})[0]), expected)
                << "printed: " << address.typed << " " << shown(typed);

            form_fields form;
            form.email_form = true;
            form.email_address = address.typed;
            form.email_subject = typed;
            read_mail_address form_expected{"mailto:", "a@b.c", address.own};
            form_expected.fields.emplace_back("subject", typed);
            EXPECT_EQ(mail_address_read(answers_in_page(in_body(calculate_form_html(form, {}, {})),
                                                        {mail_probe("document.forms[0].getAttribute('action')")})[0]),
                      form_expected)
                << "form: " << address.typed << " " << shown(typed);
        }
    }
}

// A custom tag's end typed as the end tag, as its name alone or with blanks: the element the menu
// puts around the selection closes after it, and what follows stays outside.
TEST(every_writer, a_custom_tags_end_closes_the_element_it_opens) {
    testing::temp_folder folder;
    menu_bars bars;
    build_menus(bars, folder.path());
    const struct {
        const char* start;
        const char* end;  // as the file holds it, "<" and ">" written as references
        const char* name;
    } rows[] = {{"b", "&lt;/b&gt;", "b"}, {"b", "/b", "b"}, {"b", "b", "b"}, {"b", " b ", "b"},
                {"span class='x'", "/ span ", "span"}, {"span class='x'", "&lt;/ span &gt;", "span"}};
    for (const auto& row : rows) {
        folder.write(custom_tags_file_name, std::string("<t><customtag start=\"") + row.start + "\" end=\"" + row.end +
                                                "\" count=\"1\"/></t>");
        custom_tags tags;
        tags.load_custom_tags_menu(folder.path(), bars.SmartMenuXP3);
        const html_wrap wrap = tags.custom_tag_wrap(1);
        const std::vector<std::string> seen = answers_in_page(
            in_body(wrap.opening + "inside" + wrap.closing + "after"),
            {in_w + ".querySelector('" + row.name + "').textContent", in_w + ".lastChild.nodeType + ' ' + " + in_w + ".lastChild.data"});
        EXPECT_EQ(seen[0], "inside") << row.end;
        EXPECT_EQ(seen[1], "3 after") << row.end << ": the element does not close";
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

// The drop-down menu's hover file and style sheet are names the user types: each that may be a
// file name is addressed as that file beside the page, from the sheet's url and from the link,
// and no typed text makes a rule of its own.
TEST(every_writer, drop_down_file_names_become_addresses_of_the_file_itself) {
    std::vector<std::string> names = testing::hostile_file_names();
    for (const std::string& typed : testing::hostile_typed_texts())
        if (is_plain_file_name(typed)) names.push_back(typed);
    const std::string last_segment = "decodeURIComponent(u.substring(u.lastIndexOf('/') + 1))";
    const std::string beside_page = "u.substring(0, u.lastIndexOf('/') + 1) === new URL('.', document.baseURI).href";
    for (const std::string& name : names) {
        ASSERT_TRUE(is_plain_file_name(name)) << name;
        const std::string sheet = name_hover_file("#w{background-image:url(csshover.htc);}", name);
        const std::string page = in_body("<style>" + sheet + "</style>" + style_sheet_link(name));
        const std::vector<std::string> seen = answers_in_page(
            page, {"(function () { var u = getComputedStyle(" + in_w + ").backgroundImage.slice(5, -2); return " + last_segment +
                       " + '|' + (" + beside_page + "); })()",
                   "(function () { var u = " + in_w + ".querySelector('link').href; return " + last_segment + " + '|' + (" +
                       beside_page + "); })()",
                   // The linked sheet is never there: only the page's own style elements are counted.
                   "String(Array.from(document.querySelectorAll('style')).reduce(function (n, s) { return n + s.sheet.cssRules.length; }, 0))"});
        EXPECT_EQ(seen[0], name + "|true") << name;
        EXPECT_EQ(seen[1], name + "|true") << name;
        EXPECT_EQ(seen[2], "2") << name;
    }
}

// The files of src/ that write through a shared rule, each with the rows or the tests that judge
// it. A file that writes typed text and is named nowhere here fails: its writer needs a row.
const std::map<std::string, std::string> judged_elsewhere = {
    {"builders/attribute_pieces.cpp", "tests/builders/attribute_pieces_test.cpp"},
    {"builders/dropdown_menu_markup.cpp", "drop_down_file_names_become_addresses_of_the_file_itself"},
    {"builders/form_markup.cpp", "tests/builders/form_markup_test.cpp"},
    {"builders/line_markup.cpp", "tests/builders/line_markup_test.cpp"},
    {"builders/option_markup.cpp", "tests/builders/option_markup_test.cpp"},
    {"commands/prompted_inserts.cpp", "tests/commands/prompted_inserts_test.cpp"},
    {"commands/style_sheet_commands.cpp", "tests/commands/style_sheet_commands_test.cpp"},
    {"dialogs/image_markup.cpp", "tests/dialogs/image_markup_test.cpp"},
    {"dialogs/object_markup.cpp", "tests/dialogs/object_markup_test.cpp"},
    {"dialogs/page_properties_markup.cpp", "tests/dialogs/page_properties_markup_test.cpp"},
    {"dialogs/scrollbar_colours.cpp", "tests/dialogs/scrollbar_colours_test.cpp"},
    {"dialogs/swap_image_markup.cpp", "tests/dialogs/swap_image_markup_test.cpp"},
    {"frames/frameset_html.cpp", "tests/frames/frameset_html_test.cpp"},
    {"styles/css_border.cpp", "tests/styles/css_border_test.cpp"},
    {"styles/css_classification.cpp", "tests/styles/css_classification_test.cpp"},
    {"styles/css_declarations.cpp", "tests/styles/css_declarations_test.cpp"},
    {"styles/css_font.cpp", "tests/styles/css_font_test.cpp"},
    {"styles/css_positioning.cpp", "tests/styles/css_positioning_test.cpp"},
    {"styles/css_preview_markup.cpp", "tests/styles/css_background_test.cpp, tests/styles/web/css_pages_test.cpp"},
    {"styles/css_rule.cpp", "insert_css_writes_one_rule_for_each_typed_class_name"},
    {"styles/css_table.cpp", "tests/styles/css_list_test.cpp"},
    {"styles/css_text.cpp", "tests/styles/css_text_test.cpp"},
    {"tables/border_table_styles.cpp", "tests/tables/table_markup_fuzz_test.cpp"},
    {"tables/dotted_heading.cpp", "tests/tables/web/tableins_test.cpp"},
    {"tables/gradient_heading.cpp", "tests/tables/web/tableins_test.cpp"},
    {"tables/main_table_markup.cpp", "tests/tables/table_markup_fuzz_test.cpp"},
    {"tables/markup_lines.cpp", "tests/tables/table_markup_fuzz_test.cpp"},
    {"tables/rounded_corners.cpp", "tests/tables/web/tableins_test.cpp"},
    {"tables/tab_table.cpp", "tests/tables/web/tableins_test.cpp"},
    {"templates/auto_file_lists.cpp", "file_names_become_addresses_of_the_file_itself"},
    {"templates/repeated_table.cpp", "tests/templates/repeated_table_test.cpp"},
    {"views/preview_copy.cpp", "tests/views/preview_copy_test.cpp"},
};

// The files of src/ (relative, "/" between folders) whose code `holds` says yes to.
std::set<std::string> source_files_where(const std::function<bool(const std::string& relative, const std::string& code)>& holds) {
    const std::filesystem::path source = std::filesystem::path(DRAVIK_PROGRAM_DATA).parent_path() / "src";
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const std::string relative = std::filesystem::relative(entry.path(), source).generic_string();
        if (holds(relative, text.str())) files.insert(relative);
    }
    return files;
}

// The files that write through a shared rule: the rules themselves and the windows, which hand
// their fields to the files listed here, left out.
std::set<std::string> files_writing_through_a_rule() {
    const char* const rules[] = {"escape_element_content(", "append_element_content(", "escape_attribute_value(",
                                 "escape_css_value(", "escape_css_selector(", "escape_css_identifier(", "css_url(",
                                 "encode_url_component(", "encode_url_path(", "encode_relative_address(",
                                 "content_from_selection_box(", "add_css_declaration(", "mail_address("};
    return source_files_where([&rules](const std::string& relative, const std::string& code) {
        return !relative.starts_with("shared/") && relative.find("/ui/") == std::string::npos &&
               std::any_of(std::begin(rules), std::end(rules), [&](const char* rule) { return code.find(rule) != std::string::npos; });
    });
}

bool judged(const std::string& file) {
    for (const std::vector<writer_row>& rows : {writers(), style_writers()})
        for (const writer_row& row : rows)
            if (row.source == file) return true;
    return judged_elsewhere.contains(file);
}

TEST(every_writer, each_source_file_that_writes_through_a_shared_rule_is_judged) {
    std::set<std::string> in_rows;
    for (const std::vector<writer_row>& rows : {writers(), style_writers()})
        for (const writer_row& row : rows) in_rows.insert(row.source);
    const std::set<std::string> writing_files = files_writing_through_a_rule();
    ASSERT_FALSE(writing_files.empty());
    for (const std::string& file : writing_files)
        EXPECT_TRUE(judged(file)) << file << " writes through a shared rule but has no row";
    for (const std::string& file : in_rows) EXPECT_TRUE(writing_files.contains(file)) << file << " is named by a row but writes nothing";
    for (const auto& [file, test] : judged_elsewhere) EXPECT_TRUE(writing_files.contains(file)) << file << " is listed but writes nothing";
}

// The windows that put what the user typed into a page through the insert dialogs' one path, each
// with the files that make its markup. A writer that takes typed text through no shared rule is not
// found by the scan above; its window is found here, and the files it names must be judged writers.
const std::map<std::string, std::vector<std::string>> inserting_windows = {
    {"builders/ui/form_builder_dialogs.cpp", {"builders/form_markup.cpp", "builders/form_element_markup.cpp"}},
    {"builders/ui/ins_form.cpp", {"builders/form_markup.cpp"}},
    {"builders/ui/ins_form_obj.cpp", {"builders/form_element_markup.cpp"}},
    {"builders/ui/frmdotline.cpp", {"builders/line_markup.cpp"}},
    {"builders/ui/frmjsmenu.cpp", {"builders/dhtml_menu.cpp"}},
    {"builders/ui/ins_form_list.cpp", {"builders/option_markup.cpp"}},
    {"builders/ui/listfrm.cpp", {"builders/list_markup.cpp"}},
    // The answers it puts in: a colour code and a character reference picked from lists, and the
    // ActiveX component's element.
    {"commands/ui/dialog_commands.cpp", {"dialogs/object_markup.cpp"}},
    {"dialogs/ui/ins_applet.cpp", {"dialogs/object_markup.cpp"}},
    {"dialogs/ui/insert_date.cpp", {"dialogs/date_renderings.cpp"}},
    {"dialogs/ui/insert_named_anchor.cpp", {"dialogs/small_insert_markup.cpp"}},
    {"dialogs/ui/insimageph.cpp", {"dialogs/small_insert_markup.cpp"}},
    {"dialogs/ui/insimg.cpp", {"dialogs/image_markup.cpp"}},
    {"dialogs/ui/link_email.cpp", {"dialogs/email_link_markup.cpp"}},
    {"dialogs/ui/linkins.cpp", {"dialogs/link_markup.cpp"}},
    {"dialogs/ui/metafrm.cpp", {"dialogs/small_insert_markup.cpp"}},
    {"frames/ui/frmsdetail.cpp", {"frames/frameset_html.cpp"}},
    {"styles/ui/frmcss.cpp", {"styles/css_rule.cpp"}},
    {"tables/ui/tabular_data.cpp", {"tables/text_import.cpp"}},
    {"templates/ui/templ_reptable.cpp", {"templates/repeated_table.cpp"}},
};

TEST(every_writer, each_window_that_inserts_typed_text_makes_its_markup_through_a_judged_writer) {
    const std::set<std::string> inserting = source_files_where([](const std::string& relative, const std::string& code) {
        return relative.find("/ui/") != std::string::npos &&
               (code.find("insert_markup(") != std::string::npos || code.find("insert_form_markup(") != std::string::npos);
    });
    ASSERT_FALSE(inserting.empty());
    const std::set<std::string> writing_files = files_writing_through_a_rule();
    for (const std::string& window : inserting) {
        const auto listed = inserting_windows.find(window);
        if (listed == inserting_windows.end()) {
            ADD_FAILURE() << window << " inserts markup but names no writer";
            continue;
        }
        for (const std::string& writer : listed->second) {
            EXPECT_TRUE(writing_files.contains(writer)) << window << ": " << writer << " takes typed text through no shared rule";
            EXPECT_TRUE(judged(writer)) << window << ": " << writer << " has no row";
        }
    }
    for (const auto& [window, writers] : inserting_windows)
        EXPECT_TRUE(inserting.contains(window)) << window << " is listed but inserts nothing";
}

}  // namespace
}  // namespace dravik
