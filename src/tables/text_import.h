// Tabular data from a delimited text file: the table's opening tag and first-row cells from the
// style settings, and rows cut from the file's flat list of fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravik {

// The import dialog's "Table Style" page, one member per control, with the dialog's defaults.
struct import_table_style {
    std::string txtborder;
    std::string txtpadding;
    std::string txtspacing;
    bool set_width = false;  // "Set" chosen rather than "Fit to Data"
    std::string txtwidth;
    std::string cmdwidth = "Percent";
    std::string cmdformat = "None";
    std::string txtcolor;
};

// Writes one imported table: the opening tag, then rows of cells as they come, then the close.
// The database source writes its tables through it as well.
class import_table_writer {
public:
    explicit import_table_writer(const import_table_style& style, std::size_t expected_size = 0);

    void start_row() { html_ += "<tr>"; }
    void end_row() { html_ += "</tr>\r\n"; }
    // A cell of the first row takes the first-row format; a format no list item names writes no cell.
    void first_row_cell(std::string_view text);
    void cell(std::string_view text);
    // The whole table; the writer is spent afterwards.
    std::string finish();

private:
    std::string html_;
    std::string first_open_;
    std::string first_close_;
    bool first_cells_ = true;
};

// The delimiter the combo's text names, "Other" taking `other` as it stands (of any length, or
// empty); nothing when the text names none of the entries.
std::optional<std::string> import_delimiter(std::string_view cmbdeli, std::string_view txtother);

struct text_import_answer {
    std::string html;   // the table; "" when there is nothing to import
    std::string error;  // when set, nothing is inserted and this is told
};

// The table of a file's text (already decoded): the first line gives the number of columns, and
// rows are cut from all the fields of the file in order, line ends counting as delimiters.
text_import_answer text_table_html(std::string_view text, std::string_view delimiter, const import_table_style& style);

// The text-file page of the import dialog.
struct text_import_source {
    std::string txtfile;
    std::string cmbdeli = "Tab";
    std::string txtother;
};

// Reads the named file (UTF-8 as it stands, anything else as Windows-1252) and makes its table;
// no file named and an empty file answer "".
text_import_answer calculate_from_text_html(const text_import_source& source, const import_table_style& style);

// The sample table the dialog's preview shows in the chosen style.
std::string sample_table_html(const import_table_style& style);

inline constexpr const char* no_delimiter_message = "Please choose a delimiter.";
inline constexpr const char* empty_first_line_message =
    "The first line of the file is empty, so the number of columns is not known.";

}  // namespace dravik
