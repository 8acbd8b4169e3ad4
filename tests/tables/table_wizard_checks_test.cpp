// What the table wizard refuses on OK: counts out of range or half typed, a swap count that is no
// number, and a size list's placeholder entry in place of a corner size.
#include "tables/table_wizard_checks.h"

#include <gtest/gtest.h>

#include <functional>

namespace dravik {
namespace {

// The messages are written out in full and compared whole, so a change to the wording the user
// sees must be made here too.
const std::string rows_message = "Please type a number of rows from 1 to 32767.";
const std::string columns_message = "Please type a number of columns from 1 to 32767.";
const std::string corner_message = "Please type a corner size in pixels from 1 to 1000.";
const std::string swap_message = "Please type after how many rows, columns or cells the colours swap.";

// Each case changes the opening settings and names the style chosen. An empty problem means OK
// goes through. Many cases come in pairs, where the same wrong value is refused for a style or
// option that uses it and accepted for one that does not.
TEST(table_wizard_checks, each_field_is_checked_once_the_user_presses_ok) {
    const struct {
        const char* name;
        const char* style;
        // The generic lambdas below fit this type, their auto& being taken as
        // table_wizard_settings&.
        std::function<void(table_wizard_settings&)> change;
        std::string problem;
    } cases[] = {
        {"the settings the wizard opens with", "None", [](auto&) {}, ""},
        {"rows cleared", "None", [](auto& s) { s.Text1[rows_field] = ""; }, rows_message},
        {"40,000 rows", "None", [](auto& s) { s.Text1[rows_field] = "40000"; }, rows_message},
        {"no rows", "None", [](auto& s) { s.Text1[rows_field] = "0"; }, rows_message},
        {"a word for the rows", "None", [](auto& s) { s.Text1[rows_field] = "many"; }, rows_message},
        {"the most rows", "None", [](auto& s) { s.Text1[rows_field] = "32767"; }, ""},
        {"blanks around a count", "None", [](auto& s) { s.Text1[rows_field] = " 12 "; }, ""},
        {"columns cleared", "None", [](auto& s) { s.Text1[columns_field] = ""; }, columns_message},
        {"negative columns", "None", [](auto& s) { s.Text1[columns_field] = "-2"; }, columns_message},
        {"a placeholder swap count while colours swap", "None",
         [](auto& s) {
             // The swap count matters only while this box is ticked; the next case leaves it
             // alone, keeps the same placeholder and expects no problem.
             s.chkswapcol = true;
             s.cmbswapcolors = "<Value>";
         },
         swap_message},
        {"a placeholder swap count while they do not", "None", [](auto& s) { s.cmbswapcolors = "<Value>"; }, ""},
        {"a typed swap count", "None",
         [](auto& s) {
             // Ticked here as well, since otherwise the count would not be looked at and the case
             // would prove nothing about a typed number.
             s.chkswapcol = true;
             s.cmbswapcolors = "7";
         },
         ""},
        {"the rounded corners' placeholder size", "Rounded Corners", [](auto& s) { s.cmbtrocosize = "<Value>"; }, corner_message},
        {"a typed rounded corner size", "Rounded Corners", [](auto& s) { s.cmbtrocosize = "24"; }, ""},
        {"a listed rounded corner size", "Rounded Corners", [](auto& s) { s.cmbtrocosize = "Small - 15"; }, ""},
        {"the tab table's placeholder size", "Tab Table", [](auto& s) { s.cmbttabcornsize = "<Value>"; }, corner_message},
        {"an empty tab corner size", "Tab Table", [](auto& s) { s.cmbttabcornsize = ""; }, corner_message},
        {"a placeholder of a style that does not use it", "None", [](auto& s) { s.cmbtrocosize = "<Value>"; }, ""},
        // Refused before an image style writes a file for a table that is then not inserted.
        {"more than 100,000 cells", "Rounded Corners",
         [](auto& s) {
             // 1000 rows by 101 columns make 101,000 cells. Both counts are within 1 to 32767, so
             // only the check on their product can refuse them.
             s.Text1[rows_field] = "1000";
             s.Text1[columns_field] = "101";
         },
         "A table of more than 100,000 cells is not inserted."},
        {"a colour name for a picture", "Rounded Corners", [](auto& s) { s.txttbackcolor = "red"; }, ""},
        {"a short colour code", "Gradient Heading Table", [](auto& s) { s.txtgrad_fc = "#F80"; }, ""},
        {"an empty picture colour takes its default", "Rounded Corners", [](auto& s) { s.txtwpbackcolor = ""; }, ""},
        {"a code of two digits", "Rounded Corners", [](auto& s) { s.txttbackcolor = "#12"; },
         "\"#12\" in \"Table Background Color:\" is no colour: please type a colour name such as red, or #RGB or #RRGGBB."},
        {"a code of no hexadecimal digits", "Gradient Heading Table", [](auto& s) { s.txtgrad_tc = "#GGGGGG"; },
         "\"#GGGGGG\" in \"To Color:\" is no colour: please type a colour name such as red, or #RGB or #RRGGBB."},
        {"a misspelt dot colour", "Dotted Table with Heading", [](auto& s) { s.txtdoth_dc = "gren"; },
         "\"gren\" in \"Dot Color:\" is no colour: please type a colour name such as red, or #RGB or #RRGGBB."},
        {"a top row colour of the tab table", "Tab Table", [](auto& s) { s.txtttabtoprowc = "#12"; },
         "\"#12\" in \"Top Row Color:\" is no colour: please type a colour name such as red, or #RGB or #RRGGBB."},
        {"a colour of a style that draws no picture", "None", [](auto& s) { s.txttbackcolor = "#12"; }, ""},
        {"the rows come first", "Tab Table",
         [](auto& s) {
             // Two fields are wrong at once, and only the message about the rows is expected,
             // which fixes the order of the checks.
             s.Text1[rows_field] = "";
             s.cmbttabcornsize = "<Value>";
         },
         rows_message},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so that no change carries over into the next one.
        table_wizard_settings s;
        c.change(s);
        // The case's name is printed with a failure, because several cases expect the same
        // message.
        EXPECT_EQ(table_wizard_problem(s, c.style), c.problem) << c.name;
    }
}

}  // namespace
}  // namespace dravik
