// Delimited text and database cells: any text read as delimited rows reads the same after its
// rows are written back as a spreadsheet writes them; no byte of a file or a database's value
// can open a tag in the table it becomes; a database's values, whatever their names and bytes,
// come out as a table of the same records.
#include <sqlite3.h>

#include "fuzz_support.h"
#include "tables/database_import.h"
#include "tables/delimited_text.h"
#include "tables/sqlite_database.h"
#include "tables/text_import.h"

using namespace dravik;
using fuzz::require;

namespace {

// The rows as a spreadsheet writes them: every field quoted, its quotes doubled.
std::string written_back(const std::vector<delimited_row>& rows, std::string_view delimiter) {
    std::string text;
    for (const delimited_row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) text += delimiter;
            text += '"';
            for (const char c : row[i]) text += c == '"' ? std::string("\"\"") : std::string(1, c);
            text += '"';
        }
        text += "\r\n";
    }
    return text;
}

// The contents of the table's cells, one after another.
std::string joined_cells(std::string_view html) {
    std::string cells;
    for (std::size_t open = html.find("<td"); open != std::string_view::npos; open = html.find("<td", open + 1)) {
        const std::size_t start = html.find('>', open);
        const std::size_t end = html.find("</td>", start);
        if (start == std::string_view::npos || end == std::string_view::npos) break;
        cells += html.substr(start + 1, end - start - 1);
        open = end;
    }
    return cells;
}

// Whether `text` holds a control character a cell shows as U+FFFD: C0 but TAB, CR and LF, DEL, C1.
bool holds_replaced_control(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

void import_from_a_database(const std::string& field, const std::string& value, std::string_view input) {
    std::unique_ptr<sqlite_database> database = sqlite_database::in_memory();
    require(database && database->error().empty(), "a database in memory", input);
    const std::string create = "CREATE TABLE \"my table\" (" + quoted_identifier(field) + " TEXT)";
    require(sqlite3_exec(database->handle(), create.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, "the table is made",
            input);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database->handle(), "INSERT INTO \"my table\" VALUES (?), (NULL)", -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    require(sqlite3_step(insert) == SQLITE_DONE, "the rows are added", input);
    sqlite3_finalize(insert);
    database->seal();

    database_import_source source;
    source.table_chosen = true;
    source.table = "my table";
    source.output_fields = {field};
    const database_import_answer answer = calculate_database_html(source, import_table_style{}, database.get());
    require(answer.error.empty(), "a chosen table's own fields can be read, whatever their names", input);
    require(joined_cells(answer.html).find('<') == std::string::npos, "no value or name opens a tag", input);
    if (value.find_first_of("<>&") == std::string::npos && !holds_replaced_control(value))
        require(answer.html.find(value) != std::string::npos, "the value reaches the table", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    static constexpr std::string_view delimiters[] = {",", ";", "\t", ":", "::"};
    const std::string_view delimiter = delimiters[input.ConsumeIntegralInRange<std::size_t>(0, std::size(delimiters) - 1)];
    const std::string field = input.ConsumeRandomLengthString(24);
    const std::string value = input.ConsumeRandomLengthString(64);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const std::vector<delimited_row> rows = read_delimited_rows(text, delimiter);
    std::size_t cell_bytes = 0;
    for (const delimited_row& row : rows) {
        require(!row.empty(), "a row has a field", text);
        for (const std::string& cell : row) cell_bytes += cell.size();
    }
    require(cell_bytes <= text.size(), "cells hold no byte the text does not", text);
    require(read_delimited_rows(written_back(rows, delimiter), delimiter) == rows,
            "rows written back as a spreadsheet writes them read the same", text);

    const text_import_answer table = text_table_html(text, delimiter, import_table_style{});
    require(joined_cells(table.html).find('<') == std::string::npos, "no byte of the file opens a tag", text);

    if (field.find('\0') == std::string::npos && value.find('\0') == std::string::npos)
        import_from_a_database(field, value, field + "|" + value);
    return 0;
}
