// Tabular data from a delimited text file: the table's opening tag and first-row cells from the
// style settings, and one row of cells per line of the file.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/import_source_file.h"

namespace dravik {

// The import dialog's "Table Style" page, one member per control, with the dialog's defaults.
struct import_table_style {
    std::string txtborder;
    std::string txtpadding;
    std::string txtspacing;
    bool set_width = false;  // "Set" chosen rather than "Fit to Data"
    std::string txtwidth;
    std::string cmdwidth = "Percent";
    std::string cmdformat = "None";  // a name no list item gives writes the first row plainly
    std::string txtcolor;
};

// Writes one imported table: the opening tag, then rows of cells as they come, then the close.
// The database source writes its tables through it as well.
class import_table_writer {
public:
    explicit import_table_writer(const import_table_style& style);
    // Takes room for a whole table of `bytes`, written as one block: a table whose size is known
    // is never copied as it grows.
    void reserve(std::size_t bytes);

    void start_row() { html_ += row_open; }
    void end_row() {
        html_ += row_close;
        if (html_.size() >= spill_at_) spill();
    }
    // The text is the user's data, written as text: it can neither end the table nor open a tag.
    // A control character other than TAB, CR and LF (C0, DEL, C1) is written as U+FFFD, counted
    // in replaced_controls(). A cell of the first row takes the first-row format.
    void first_row_cell(std::string_view text);
    void cell(std::string_view text);
    // A cell that shows as empty but keeps its row's height: a null of a database.
    void blank_cell();
    std::size_t cells() const { return cells_; }
    std::size_t size() const { return spilled_bytes_ + html_.size(); }
    // The bytes a cell of `text` adds to the table as cell(), or first_row_cell() when `first_row`
    // is set, writes it; the bytes a row's tags add, and the close.
    std::size_t cell_size(std::string_view text, bool first_row) const;
    static constexpr std::size_t row_size() { return row_open.size() + row_close.size(); }
    static constexpr std::size_t closing_size() { return table_close.size(); }
    std::size_t replaced_controls() const { return replaced_controls_; }
    // The whole table; the writer is spent afterwards.
    std::string finish();

private:
    static constexpr std::string_view row_open = "<tr>";
    static constexpr std::string_view row_close = "</tr>\r\n";
    static constexpr std::string_view table_close = "</table>";

    void append_text(std::string_view text);
    // A table of unknown size is written in blocks of a fixed room, joined once at the end: a
    // string grown by doubling copied the table over and over into fresh memory, each copy paying
    // a page fault per page, so that ten times the rows cost some fifty times the time.
    void spill();

    // The block being written; the whole table when its size was known.
    std::string html_;
    std::vector<std::string> spilled_;
    std::size_t spilled_bytes_ = 0;
    std::size_t spill_at_ = 0;
    std::string first_open_ = "<td>";
    std::string first_close_ = "</td>";
    std::size_t cells_ = 0;
    std::size_t replaced_controls_ = 0;
};

// The bytes `text` takes in a cell, as the writer writes it: its references and replaced control
// characters counted.
std::size_t cell_text_room(std::string_view text);

// The result's line for the control characters a table's cells had replaced; "" for none.
std::string replaced_controls_notice(std::size_t replaced);

// "Insert a table of 1,000,000 cells (20.0 MB)?", followed, when `short_rows` is not 0, by the
// number of rows filled with empty cells to the widest row's `columns`.
std::string large_table_question(std::size_t cells, std::size_t bytes, std::size_t short_rows = 0,
                                 std::size_t columns = 0);

// "3 rows shorter than the widest are filled with empty cells to its 5 cells."
std::string short_rows_text(std::size_t short_rows, std::size_t columns);

// The delimiter the combo's text names, "Other" taking `other` as it stands (of any length, or
// empty); nothing when the text names none of the entries.
std::optional<std::string> import_delimiter(std::string_view cmbdeli, std::string_view txtother);

struct text_import_answer {
    std::string html;    // the table; "" with an error, or when stopped
    std::string error;   // when set, nothing is inserted and this is told
    std::string notice;  // told once the table is in: what of the file it leaves out
};

// The table of a file's text (already decoded): a row per line as for_each_delimited_row reads
// them, as wide as the widest row, shorter rows filled with empty cells (which the question, or
// else the notice, tells). The table is measured first, each cell as it will be written (its
// references and replaced characters counted): one above the limits' cells or bytes is refused;
// one above their unasked cells is written only when `ask` agrees to a question naming that size.
// Checks `stop` between rows and answers nothing once it is set. A quote that never closes ends
// the table before its row, with a notice naming its line; replaced control characters are
// counted in the notice. Memory that cannot be had is told as not_enough_memory_message.
text_import_answer text_table_html(std::string_view text, std::string_view delimiter, const import_table_style& style,
                                   const std::atomic<bool>* stop = nullptr, const import_question& ask = {},
                                   const import_limits& limits = {});

// The text-file page of the import dialog.
struct text_import_source {
    std::string txtfile;
    std::string cmbdeli = "Tab";
    std::string txtother;
};

// Reads the named file as read_import_source reads it and makes its table. No file named, a file
// that cannot be read, is no regular file or no text, an empty file and no delimiter are each told.
text_import_answer calculate_from_text_html(const text_import_source& source, const import_table_style& style,
                                            const std::atomic<bool>* stop = nullptr, const import_question& ask = {});

// The sample table the dialog's preview shows in the chosen style.
std::string sample_table_html(const import_table_style& style);

inline constexpr const char* no_delimiter_message = "Please choose a delimiter.";
inline constexpr const char* no_text_file_message = "Please choose the text file to import.";
// Followed by the file's name.
inline constexpr const char* empty_text_file_message = "There is nothing to import: the file is empty: ";

}  // namespace dravik
