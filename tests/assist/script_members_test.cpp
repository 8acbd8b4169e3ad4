/*
 * Checks what a member list holds after a word and a dot, with data files written to a temporary
 * folder. A word passes through the built-in tables, the script file and the document definitions,
 * and a later source that matches replaces the list of an earlier one. The fixture's list lives on
 * between calls, and its autocomplete_mode decides whether a member chain such as
 * document.forms(0) is followed, so the order of the dot calls inside a test matters. Further
 * tests cover the reduction of chain words and the shipped data files.
 */
#include "assist/script_members.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using items = std::vector<std::string>;
using testing::temp_folder;

// The built-in answer for window: eight methods, then eight properties. Tests that expect a
// fallback to the tables compare with it too.
const items window_members = {"alert(\"\")", "close()", "confirm(\"\")", "focus()", "open(\"URL\",\"name\")",
                              "prompt(\"\")", "clearTimeout()", "setTimeout()", "defaultStatus", "frames[]",
                              "parent", "scroll", "self", "status", "top", "window"};

// Holds the awkward cases in one file: window sits inside a group, Math occurs twice and lists its
// properties before its methods, stop() has no tooltip, one tooltip spans two lines, and one
// object name contains a quote.
constexpr const char* script_file = R"(<?xml version="1.0"?>
<objects>
  <object><name>Global</name>
    <methods><method><name>escape()</name><tooltip>t</tooltip></method></methods>
  </object>
  <group>
    <object><name>window</name>
      <methods>
        <method><name>print()</name><tooltip>Prints the page.
Opens the print dialog.</tooltip></method>
        <method><name>stop()</name></method>
      </methods>
      <properties><property><name>innerWidth</name><tooltip>Width</tooltip></property></properties>
    </object>
  </group>
  <object><name>Math</name>
    <properties><property><name>PI</name><tooltip>pi</tooltip></property></properties>
    <methods><method><name>abs(x)</name><tooltip>absolute</tooltip></method></methods>
  </object>
  <object><name>Math</name><methods><method><name>second()</name></method></methods></object>
  <object><name>a"b</name><methods><method><name>quoted()</name></method></methods></object>
</objects>
)";

constexpr const char* document_definition = R"(<interface name="HTMLDocument">
  <attribute name="title"><descr>The title.
Read and written.</descr></attribute>
  <attribute name="forms"><descr>The forms.</descr></attribute>
  <method name="getElementById"><parameters><param name="id" type="string"/></parameters>
    <returns type="Element"/><descr>Finds an element.</descr></method>
  <method name="moveTo"><parameters><param name="x" type="long"/><param name="y" type="string"/></parameters>
    <returns type="void"/><descr>Moves.</descr></method>
  <method name="close"><returns type="void"/><descr>Closes.</descr></method>
</interface>
)";

// Leads a member name to the type whose definition is listed. The entry itemy exists for the word
// "x.item(1)y", which reduces to that name; sneaky names a path instead of a plain type and
// untyped has no type, and both must list nothing.
constexpr const char* type_map = R"(<map>
  <anod><name>forms</name><type>HTMLCollection</type></anod>
  <anod><name>elements</name><type>HTMLCollection</type></anod>
  <anod><name>itemy</name><type>Element</type></anod>
  <anod><name>sneaky</name><type>../../escape</type></anod>
  <anod><name>untyped</name></anod>
</map>
)";

constexpr const char* collection_definition = R"(<interface>
  <attribute name="length"><descr>Count.</descr></attribute>
  <method name="item"><parameters><param name="index" type="long"/></parameters>
    <returns type="Node"/><descr>One item.</descr></method>
</interface>
)";

constexpr const char* element_definition = R"(<interface>
  <attribute name="id"><descr>The id.</descr></attribute>
</interface>
)";

class script_members : public ::testing::Test {
protected:
    // The members below are built before this body runs, so sources is handed the tables while
    // they are still unfilled.
    script_members() { init_javascript_tables(*tables); }

    // Called only by tests that need the files; without it the built-in tables alone can answer.
    // Definition files are named after the map's types in lower case, so HTMLCollection is read
    // from htmlcollection.xml.
    void write_data_files() {
        folder.write("configuration/javascript_autocomplete.xml", script_file);
        folder.write("configuration/dom_definition/htmldocument.xml", document_definition);
        folder.write("configuration/dom_with_more.xml", type_map);
        folder.write("configuration/dom_definition/htmlcollection.xml", collection_definition);
        folder.write("configuration/dom_definition/element.xml", element_definition);
    }

    // Fills the fixture's own list and returns a copy of it. Whatever one call leaves in the list,
    // the mode above all, is the starting state of the next.
    member_list_state dot(std::string_view word) {
        sources.fill_members(word, list);
        return list;
    }

    // The tables and the folder must stay declared before sources, which is built from both.
    std::unique_ptr<js_member_tables> tables = std::make_unique<js_member_tables>();
    temp_folder folder;
    script_member_sources sources{*tables, folder.path()};
    member_list_state list;
};

struct builtin_case {
    std::string name;
    std::string word;
    items expected;
};

// Makes a failing case print its name instead of its raw contents.
void PrintTo(const builtin_case& c, std::ostream* out) { *out << c.name; }

class builtin_members : public script_members, public ::testing::WithParamInterface<builtin_case> {};

TEST_P(builtin_members, list_the_tables_rows_methods_first) {
    // Leftovers from an earlier list show that each fill clears the items and the explanation,
    // whether or not the word matches.
    list.items = {"stale"};
    list.explanation = "stale explanation";
    list.autocomplete_mode = 4;  // a tag list came before
    const member_list_state after = dot(GetParam().word);
    EXPECT_EQ(after.items, GetParam().expected);
    EXPECT_EQ(after.explanation, "");
    EXPECT_EQ(after.visible, !GetParam().expected.empty());
    EXPECT_EQ(after.focused, !GetParam().expected.empty());
    // A miss leaves the mode at 4; only a match switches it.
    EXPECT_EQ(after.autocomplete_mode, GetParam().expected.empty() ? 4 : script_object_members_mode)
        << "a filled list inserts as members";
}

// No data files are written here, so the tables answer alone. They ignore case and line breaks,
// which is why "WINDOW" and "win\r\ndow" both list window. The word math is not in them, and a
// chain such as window.document is not taken for its last link.
INSTANTIATE_TEST_SUITE_P(
    words, builtin_members,
    ::testing::Values(
        builtin_case{"window_without_opener_or_blur", "window", window_members},
        builtin_case{"case_ignored", "WINDOW", window_members},
        builtin_case{"line_breaks_ignored", "win\r\ndow", window_members},
        builtin_case{"date_methods_only", "date",
                     {"getDate", "getDay", "getHours", "getMinutes", "getMonth", "getSeconds", "getTime",
                      "getTimeZoneoffset", "getYear", "parse", "prototype", "setDate", "setHours", "setMinutes",
                      "setMonth", "setSeconds", "setTime", "setYear", "toGMTString", "toLocaleString", "UTC"}},
        builtin_case{"image_properties_only", "Image",
                     {"border", "complete", "height", "hspace", "lowsrc", "name", "src", "vspace", "width"}},
        builtin_case{"history_forward_and_go_as_properties", "history", {"back", "length", "forward", "go"}},
        builtin_case{"array", "array", {"join(separator)", "reverse()", "sort(sortfunc)", "length"}},
        builtin_case{"document", "Document",
                     {"clear()", "close()", "open()", "write(\"\")", "writeln(\"\")", "alinkColor", "anchors[]",
                      "applets[]", "area", "bgColor", "cookie", "fgColor", "forms[]", "images[]", "lastModified",
                      "linkColor", "links[]", "location", "referrer", "title", "vlinkColor"}},
        builtin_case{"unknown_word_empties", "math", {}},
        builtin_case{"member_chain_is_no_object", "window.document", {}},
        builtin_case{"empty_word_at_start_of_text", "", {}}),
    testing::case_name{});

TEST_F(script_members, builtin_miss_keeps_the_lists_visibility_and_state) {
    list.visible = true;
    list.autocomplete_mode = 4;
    dot("nothing");
    EXPECT_TRUE(list.items.empty());
    // A miss empties the items but does not hide a list that was already showing.
    EXPECT_TRUE(list.visible);
    EXPECT_FALSE(list.focused);
    EXPECT_EQ(list.autocomplete_mode, 4);
}

TEST_F(script_members, script_file_replaces_the_builtin_list_and_keeps_its_focus) {
    write_data_files();
    // Starting in the document mode proves that a script-file list switches it off.
    list.autocomplete_mode = dom_members_mode;
    dot("window");
    EXPECT_EQ(list.items, (items{"print()", "stop()", "innerWidth"}));
    EXPECT_EQ(list.autocomplete_mode, script_object_members_mode);
    EXPECT_TRUE(list.visible);
    EXPECT_TRUE(list.focused) << "the built-in source matched first";
    // Line breaks inside a tooltip come out as "\r\n". The missing tooltip of stop() gives an
    // empty string, so explanations keep the same positions as items.
    EXPECT_EQ(list.member_explanations,
              (items{"Prints the page.\r\nOpens the print dialog.", "", "Width"}));
}

TEST_F(script_members, script_file_object_unknown_to_the_tables_shows_without_focus) {
    write_data_files();
    dot("Math");
    // Properties stand first in the file, yet abs(x) is listed before PI, and second() from the
    // later Math object does not appear.
    EXPECT_EQ(list.items, (items{"abs(x)", "PI"})) << "the first object of the name, methods first";
    EXPECT_TRUE(list.visible);
    // Focus comes from the built-in source, which has no Math; the script file only makes the list
    // visible.
    EXPECT_FALSE(list.focused);
    EXPECT_EQ(list.autocomplete_mode, script_object_members_mode);
}

TEST_F(script_members, script_file_compares_case_and_never_offers_global) {
    write_data_files();
    list.autocomplete_mode = 3;
    // The file does hold an object of this name with escape() in it, so the empty list shows that
    // the name itself is refused.
    dot("Global");
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.autocomplete_mode, 3);
    // The script file compares case, so math misses Math. WINDOW below misses the file in the same
    // way and falls back to the tables, which ignore case.
    dot("math");
    EXPECT_TRUE(list.items.empty());
    dot("WINDOW");
    EXPECT_EQ(list.items, window_members);
}

TEST_F(script_members, typed_word_never_becomes_part_of_a_query) {
    write_data_files();
    // Each word would change a query it was pasted into. Put between the quotes of
    // //object[name="..."], the second one would give [name="x"]|//object[name="Math"] and list
    // Math. The first is the real name of an object in the file and must still list nothing.
    for (std::string word : {"a\"b", "x\"]|//object[name=\"Math", "Math\"", "'", "$word", "]"}) {
        list = {};
        list.autocomplete_mode = dom_members_mode;
        EXPECT_NO_THROW(dot(word)) << word;
        EXPECT_TRUE(list.items.empty()) << word;
        EXPECT_FALSE(list.visible) << word;
        EXPECT_EQ(list.autocomplete_mode, dom_members_mode) << word;
    }
}

TEST_F(script_members, document_lists_its_definition_then_follows_member_chains) {
    write_data_files();
    dot("document");
    EXPECT_EQ(list.items, (items{"title", "forms", "getElementById", "moveTo", "close"}));
    EXPECT_EQ(list.autocomplete_mode, dom_members_mode);
    EXPECT_TRUE(list.visible);
    EXPECT_TRUE(list.focused) << "document is also a built-in name";
    // Pins the layout of method explanations: parameters follow each other without a separator,
    // the "Parameters: " line stays even when there are none, and parts are joined by "\r\n".
    EXPECT_EQ(list.member_explanations,
              (items{"The title.\r\nRead and written.", "The forms.",
                     "Parameters: id (type:string)\r\nReturns: Element\r\nFinds an element.",
                     "Parameters: x (type:long)y (type:string)\r\nReturns: void\r\nMoves.",
                     "Parameters: \r\nReturns: void\r\nCloses."}));

    // Cleared so that the next call shows its own effect: a followed chain makes the list visible
    // but does not take the focus.
    list.visible = false;
    list.focused = false;
    // The word reduces to forms, the map gives it the type HTMLCollection, and htmlcollection.xml
    // supplies length and item.
    dot("document.forms(0)");
    EXPECT_EQ(list.items, (items{"length", "item"}));
    EXPECT_EQ(list.autocomplete_mode, dom_members_mode);
    EXPECT_TRUE(list.visible);
    EXPECT_FALSE(list.focused);

    dot("document.forms(0).elements[1]");
    EXPECT_EQ(list.items, (items{"length", "item"}));
    // Cutting "(1)" joins the rest to itemy, which the map leads to Element and so to id.
    dot("x.item(1)y");
    EXPECT_EQ(list.items, (items{"id"}));
}

TEST_F(script_members, member_chain_needs_a_document_list_in_force) {
    write_data_files();
    // The fresh list is not in the document mode, so a name that the map knows is still not
    // followed.
    dot("forms");
    EXPECT_TRUE(list.items.empty());
    dot("document");
    dot("Math");  // a script-file list ends the chain
    dot("forms");
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.autocomplete_mode, script_object_members_mode);
}

TEST_F(script_members, member_chain_misses_leave_the_list_as_the_builtin_source_left_it) {
    write_data_files();
    dot("document");
    // Four kinds of miss: body is not in the map, untyped has no type, sneaky's type leads to no
    // listed definition, and the last word reduces to x, which is not in the map either.
    for (std::string word : {"document.body", "document.untyped", "document.sneaky", "window.document.x(\"a\")"}) {
        list.autocomplete_mode = dom_members_mode;
        dot(word);
        EXPECT_TRUE(list.items.empty()) << word;
        EXPECT_EQ(list.autocomplete_mode, dom_members_mode) << word;
    }
    list.autocomplete_mode = dom_members_mode;
    dot("window");
    EXPECT_EQ(list.autocomplete_mode, script_object_members_mode) << "the script file's window";
}

TEST_F(script_members, missing_document_definition_keeps_the_builtin_list_in_state_1) {
    folder.write("configuration/dom_with_more.xml", type_map);
    dot("document");
    // The 21 built-in document entries stay, yet the mode still moves to the document one although
    // no definition could be read.
    EXPECT_EQ(list.items.size(), 21u);
    EXPECT_EQ(list.autocomplete_mode, dom_members_mode);
}

TEST_F(script_members, malformed_files_end_their_source_silently) {
    // The outer element is never closed, so the file is not well-formed XML and even its window
    // object must not count.
    folder.write("configuration/javascript_autocomplete.xml", "<objects><object><name>window</name>");
    folder.write("configuration/dom_definition/htmldocument.xml", "not xml at all <");
    EXPECT_EQ(dot("window").items, window_members);
    EXPECT_EQ(dot("document").items.size(), 21u);
}

TEST_F(script_members, definition_entry_without_a_required_part_ends_the_filling_there) {
    struct broken_case {
        const char* name;
        const char* definition;
        items expected;
    };
    // An empty descr is enough, a missing one is not. In the first case a is listed, b has no
    // descr and stops the filling, and c is never reached although it is complete.
    const broken_case cases[] = {
        {"attribute_without_descr", R"(<i><attribute name="a"><descr/></attribute><attribute name="b"/>
            <attribute name="c"><descr/></attribute></i>)", {"a"}},
        {"attribute_without_name", R"(<i><attribute><descr/></attribute></i>)", {}},
        {"method_without_returns", R"(<i><attribute name="a"><descr/></attribute>
            <method name="m"><descr/></method></i>)", {"a"}},
        {"returns_without_type", R"(<i><method name="m"><returns/><descr/></method></i>)", {}},
        {"param_without_type", R"(<i><method name="ok"><returns type="t"/><descr/></method>
            <method name="m"><parameters><param name="p"/></parameters><returns type="t"/><descr/></method></i>)",
         {"ok"}},
    };
    for (const broken_case& broken : cases) {
        folder.write("configuration/dom_definition/htmldocument.xml", broken.definition);
        list = {};
        dot("document");
        EXPECT_EQ(list.items, broken.expected) << broken.name;
        EXPECT_EQ(list.member_explanations.size(), broken.expected.size()) << broken.name;
        EXPECT_TRUE(list.visible) << broken.name << ": shown by the built-in source";
        // Calls the document source alone, since the built-in source above had already made the
        // list visible. The mode has to be set by hand because the list is new.
        list = {};
        list.autocomplete_mode = dom_members_mode;
        sources.autocomplete_dom_members("document", list);
        EXPECT_FALSE(list.visible) << broken.name << ": a failed fill does not show the list";
    }
}

TEST_F(script_members, edited_data_file_takes_effect_at_the_next_dot) {
    const std::string path = folder.write("configuration/javascript_autocomplete.xml",
                                          "<o><object><name>Math</name><methods><method><name>abs</name>"
                                          "</method></methods></object></o>");
    EXPECT_EQ(dot("Math").items, (items{"abs"}));

    // Same size, older time stamp: only the stamp tells the change.
    const auto stamp = std::filesystem::last_write_time(path);
    folder.write("configuration/javascript_autocomplete.xml",
                 "<o><object><name>Math</name><methods><method><name>max</name>"
                 "</method></methods></object></o>");
    // The stamp moves back by five seconds, so a check for a newer file alone would miss the
    // change; abs and max keep the size equal.
    std::filesystem::last_write_time(path, stamp - std::chrono::seconds(5));
    EXPECT_EQ(dot("Math").items, (items{"max"}));

    // Same time stamp, other size.
    folder.write("configuration/javascript_autocomplete.xml",
                 "<o><object><name>Math</name><methods><method><name>round</name>"
                 "</method></methods></object></o>");
    // Puts back the stamp of the previous version, so only the two extra letters of round reveal
    // the change.
    std::filesystem::last_write_time(path, stamp - std::chrono::seconds(5));
    EXPECT_EQ(dot("Math").items, (items{"round"}));

    std::filesystem::remove(path);
    // Math is not in the built-in tables, so anything listed here could only be left over from the
    // removed file.
    EXPECT_TRUE(dot("Math").items.empty());
}

struct chain_case {
    std::string name;
    std::string word;
    std::string reduced;
};

void PrintTo(const chain_case& c, std::ostream* out) { *out << c.name; }

class member_chain_words : public ::testing::TestWithParam<chain_case> {};

TEST_P(member_chain_words, reduce_to_the_last_link_without_brackets) {
    EXPECT_EQ(reduce_member_chain_word(GetParam().word), GetParam().reduced);
}

// The word after the last dot is kept, and one round and one square pair are cut from it, with
// their contents. So b(1)[2] gives b, while f(1)(2) loses only its first round pair and gives
// f(2). A bracket without a partner in the right order stays.
INSTANTIATE_TEST_SUITE_P(
    words, member_chain_words,
    ::testing::Values(chain_case{"call", "document.forms(0)", "forms"},
                      chain_case{"index", "document.all[2]", "all"}, chain_case{"images", "images[2]", "images"},
                      chain_case{"text_after_the_call", "x.item(1)y", "itemy"},
                      chain_case{"call_then_index", "a.b(1)[2]", "b"},
                      chain_case{"only_first_pair_cut", "f(1)(2)", "f(2)"},
                      chain_case{"unclosed_bracket_kept", "forms(0", "forms(0"},
                      chain_case{"close_before_open_kept", "a)b(", "a)b("},
                      chain_case{"trailing_dot", "document.", ""}, chain_case{"empty", "", ""}),
    testing::case_name{});

// The shipped data files: every member the type map names leads to a definition that lists whole.
TEST(shipped_member_files, document_and_every_mapped_member_list_their_definitions) {
    js_member_tables tables;
    init_javascript_tables(tables);
    script_member_sources sources(tables, std::string(DRAVIK_PROGRAM_DATA) + "/");
    member_list_state list;
    sources.fill_members("document", list);
    ASSERT_FALSE(list.items.empty());
    EXPECT_EQ(list.member_explanations.size(), list.items.size());
    EXPECT_NE(std::find(list.items.begin(), list.items.end(), "forms"), list.items.end());

    pugi::xml_document map;
    ASSERT_TRUE(map.load_file(DRAVIK_PROGRAM_DATA "/configuration/dom_with_more.xml"));
    for (const pugi::xpath_node& anod : map.select_nodes("//anod")) {
        const std::string name = anod.node().child_value("name");
        list = {};
        // Chains are followed only in the document mode, and the list was just reset, so each
        // mapped name needs it set again.
        list.autocomplete_mode = dom_members_mode;
        sources.autocomplete_dom_members("document." + name + "(0)", list);
        EXPECT_TRUE(list.visible) << name;
        EXPECT_FALSE(list.items.empty()) << name;
    }

    list = {};
    // The built-in tables have no Math, so a filled list proves that the shipped script file was
    // read.
    sources.fill_members("Math", list);
    EXPECT_FALSE(list.items.empty());
    EXPECT_EQ(list.member_explanations.size(), list.items.size());
}

}  // namespace
}  // namespace dravik
