/*
 * Checks the tables of JavaScript objects and their members: which objects there are, in what
 * order, and what the columns of a sample of them hold. The fixture fills one set of tables per
 * test, and the tests look an object up by its lower-case name, then read a whole column or a
 * single row. Rows count from 1 for callers of member() but from 0 in the stored array, so both
 * numberings appear here.
 */
#include "shell/script_member_tables.h"

#include <gtest/gtest.h>

#include <memory>

namespace dravik {
namespace {

using column = js_member_column;
using members = std::vector<std::string_view>;

class script_member_tables : public ::testing::Test {
protected:
    // The member initializer below runs before this body, so the tables already exist when they
    // are filled.
    script_member_tables() { init_javascript_tables(*tables); }

    const js_member_table& table(std::string_view name) {
        const js_member_table* found = tables->find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    std::unique_ptr<js_member_tables> tables = std::make_unique<js_member_tables>();
};

TEST_F(script_member_tables, hold_the_twelve_objects_in_order) {
    const char* names[] = {"window", "frame", "document", "navigator", "history", "location",
                           "date",   "form",  "image",    "text",      "array",   "string"};
    // Position counts as well as the name: tables[0] has to be window, which the refill test
    // relies on.
    for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(tables->tables[i].object_name, names[i]);
    EXPECT_EQ(tables->find("Window"), nullptr) << "callers pass the lower-cased word";
    EXPECT_EQ(tables->find("math"), nullptr);
}

TEST_F(script_member_tables, window_has_nine_properties_and_nine_methods_in_order) {
    const js_member_table& window = table("window");
    EXPECT_EQ(window.members(column::properties),
              (members{"defaultStatus", "frames[]", "parent", "scroll", "self", "status", "top", "window", "opener"}));
    EXPECT_EQ(window.members(column::methods),
              (members{"alert(\"\")", "close()", "confirm(\"\")", "focus()", "open(\"URL\",\"name\")", "prompt(\"\")",
                       "clearTimeout()", "setTimeout()", "blur()"}));
    EXPECT_EQ(window.members(column::events), (members{"onload", "onunload", "onblur", "onfocus"}));
    // Nine properties take rows 1 to 9, so row 10 is the first blank one.
    EXPECT_EQ(window.member(10, column::properties), "");
}

TEST_F(script_member_tables, rows_are_numbered_from_one) {
    EXPECT_EQ(table("string").member(6, column::methods), "fixed");
    EXPECT_EQ(table("string").member(1, column::events), "Window");
    EXPECT_EQ(table("date").member(21, column::methods), "UTC");
    EXPECT_EQ(table("date").member(22, column::methods), "");
    EXPECT_EQ(table("date").member(11, column::methods), "prototype");
    EXPECT_EQ(table("history").members(column::properties), (members{"length", "forward", "go"}));
    EXPECT_EQ(table("frame").member(3, column::methods), "Close");
    // Numbering starts at 1, so row 0 lies before the table; it has to read as empty text, just as
    // row 51 does.
    EXPECT_EQ(table("array").member(0, column::properties), "");
    EXPECT_EQ(table("array").member(51, column::properties), "");
}

TEST_F(script_member_tables, empty_columns_hold_no_member_in_any_row) {
    for (int row = 1; row <= js_member_rows; ++row) {
        EXPECT_EQ(table("date").member(row, column::properties), "") << row;
        EXPECT_EQ(table("image").member(row, column::methods), "") << row;
        EXPECT_EQ(table("document").member(row, column::events), "") << row;
    }
    EXPECT_EQ(table("form").members(column::events), (members{"onSubmit()", "onReset()"}));
}

TEST_F(script_member_tables, filling_again_gives_the_same_tables) {
    // rows[20][0] is what member() calls row 21 of the properties. Window has only nine, so a
    // refill that merely wrote its own members would leave the stray text there.
    tables->tables[0].rows[20][0] = "stray";
    init_javascript_tables(*tables);
    EXPECT_EQ(table("window").member(21, column::properties), "");
}

}  // namespace
}  // namespace dravik
