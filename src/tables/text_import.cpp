#include "tables/text_import.h"

#include <array>

#include "platform/utf8.h"
#include "shared/attribute_escape.h"
#include "shared/text_files.h"
#include "shared/text_replace.h"
#include "tables/markup_lines.h"

namespace dravik {

namespace {

struct first_row_format {
    std::string_view name;
    std::string_view open;
    std::string_view close;  // "Bold Italic" closes its tags in the order it opened them
    bool coloured;
};

constexpr std::array<first_row_format, 7> first_row_formats{{
    {"None", "", "", false},
    {"Bold", "<b>", "</b>", false},
    {"Italic", "<i>", "</i>", false},
    {"Bold Italic", "<b><i>", "</b></i>", false},
    {"Colored", "", "", true},
    {"Bold and Colored", "<b>", "</b>", true},
    {"Italic and Colored", "<i>", "</i>", true},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> named_delimiters{{
    {"Tab", "\t"}, {"Comma ,", ","}, {"Semicolon ;", ";"}, {"Colon :", ":"}}};

// The file's fields, one after another with the delimiter between them. The file's lines end at
// a CR or a CR LF pair (a LF on its own stays in its line), and every line is ended, the last one
// too, whether or not the file ends it. The line ends become the delimiter, then every LF left,
// then every CR left, each of the three in turn over the text the one before made; as each works
// character by character, a line's LF and its end are written here straight away as they come out
// of all three.
std::string field_text(std::string_view text, std::string_view delimiter) {
    const std::string lf_becomes = replace_all(delimiter, "\r", delimiter);
    const std::string end_becomes = replace_all(replace_all(delimiter, "\n", delimiter), "\r", delimiter);
    std::string fields;
    fields.reserve(text.size() + end_becomes.size());
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t cr = text.find('\r', from);
        const std::string_view line = text.substr(from, cr == std::string_view::npos ? std::string_view::npos : cr - from);
        append_replaced(fields, line, "\n", lf_becomes);
        fields += end_becomes;
        if (cr == std::string_view::npos) break;
        from = cr + 1;
        if (from < text.size() && text[from] == '\n') ++from;
    }
    return fields;
}

// How many parts the line falls into at the delimiter: none for an empty line, one for an empty
// delimiter.
std::size_t part_count(std::string_view line, std::string_view delimiter) {
    if (line.empty()) return 0;
    if (delimiter.empty()) return 1;
    std::size_t parts = 1;
    for (std::size_t at = line.find(delimiter); at != std::string_view::npos; at = line.find(delimiter, at + delimiter.size()))
        ++parts;
    return parts;
}

}  // namespace

import_table_writer::import_table_writer(const import_table_style& style, std::size_t expected_size) {
    html_.reserve(expected_size + 128);
    html_ = "<table";
    if (!style.txtborder.empty()) append_attribute(html_, "border", style.txtborder);
    if (!style.txtpadding.empty()) append_attribute(html_, "cellpadding", style.txtpadding);
    if (!style.txtspacing.empty()) append_attribute(html_, "cellspacing", style.txtspacing);
    if (style.set_width && !style.txtwidth.empty()) {
        if (style.cmdwidth == "Percent") append_attribute(html_, "width", style.txtwidth + "%");
        if (style.cmdwidth == "Pixels") append_attribute(html_, "width", style.txtwidth);
    }
    html_ += ">\r\n";

    first_cells_ = false;
    for (const first_row_format& format : first_row_formats) {
        if (format.name != style.cmdformat) continue;
        first_cells_ = true;
        first_open_ = "<td>";
        if (format.coloured) first_open_ += "<font color=\"" + escape_attribute_value(style.txtcolor) + "\">";
        first_open_ += format.open;
        first_close_ = std::string(format.close) + (format.coloured ? "</font></td>" : "</td>");
    }
}

void import_table_writer::first_row_cell(std::string_view text) {
    if (!first_cells_) return;
    html_ += first_open_;
    html_ += text;
    html_ += first_close_;
}

void import_table_writer::cell(std::string_view text) {
    html_ += "<td>";
    html_ += text;
    html_ += "</td>";
}

std::string import_table_writer::finish() {
    html_ += "</table>";
    return std::move(html_);
}

std::optional<std::string> import_delimiter(std::string_view cmbdeli, std::string_view txtother) {
    if (cmbdeli == "Other") return std::string(txtother);
    for (const auto& [name, delimiter] : named_delimiters)
        if (name == cmbdeli) return std::string(delimiter);
    return std::nullopt;
}

text_import_answer text_table_html(std::string_view text, std::string_view delimiter, const import_table_style& style) {
    if (text.empty()) return {};
    const std::size_t columns = part_count(text.substr(0, text.find_first_of("\r\n")), delimiter);
    // Rows are cut every `columns` fields: none would never move on.
    if (columns == 0) return {"", empty_first_line_message};

    // Line ends count as delimiters, so the whole file is one list of fields.
    const std::string fields = field_text(text, delimiter);

    // Cells add about as much markup as an average field holds: room for both at once.
    import_table_writer table(style, fields.size() * 5 / 2);
    const std::string_view all(fields);
    std::size_t index = 0;
    std::size_t from = 0;
    table.start_row();
    for (bool more = true; more; ++index) {
        const std::size_t at = delimiter.empty() ? std::string_view::npos : all.find(delimiter, from);
        more = at != std::string_view::npos;
        const std::string_view field = all.substr(from, more ? at - from : std::string_view::npos);
        if (index > 0 && index % columns == 0) {
            table.end_row();
            table.start_row();
        }
        if (index < columns)
            table.first_row_cell(field);
        else
            table.cell(field);
        if (more) from = at + delimiter.size();
    }
    table.end_row();
    return {table.finish(), ""};
}

text_import_answer calculate_from_text_html(const text_import_source& source, const import_table_style& style) {
    if (source.txtfile.empty()) return {};
    file_read_result read = read_whole_file(source.txtfile);
    if (!read.ok) return {"", "Error while opening file : " + source.txtfile + " " + read.error};
    if (read.bytes.empty()) return {};
    if (!utf8_valid(read.bytes)) read.bytes = utf8_from_windows_1252(read.bytes);
    const std::optional<std::string> delimiter = import_delimiter(source.cmbdeli, source.txtother);
    if (!delimiter) return {"", no_delimiter_message};
    return text_table_html(read.bytes, *delimiter, style);
}

std::string sample_table_html(const import_table_style& style) {
    static constexpr std::string_view sample[4][5] = {
        {"Name", "Surname", "Address", "Telephone", "Email"},
        {"Mara", "Lind", "14 Mill Rd, Ashby", "555019284", "mara@example.org"},
        {"Tomas", "Okafor", "3 Elm Row, Brent", "555047731", "tomas@example.net"},
        {"Ines", "Varga", "27 Quay St, Kelby", "555083126", "ines@example.com"},
    };
    import_table_writer table(style);
    for (std::size_t row = 0; row < 4; ++row) {
        table.start_row();
        for (const std::string_view text : sample[row]) row == 0 ? table.first_row_cell(text) : table.cell(text);
        table.end_row();
    }
    return table.finish();
}

}  // namespace dravik
