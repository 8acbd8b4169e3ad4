#include "tables/text_import.h"

#include <algorithm>
#include <array>

#include "shared/attribute_escape.h"
#include "shared/element_content.h"
#include "tables/delimited_text.h"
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

// The room of a block of a table of unknown size: small enough for the allocator to hand the
// same memory back block after block, large enough that the blocks are few. A block is passed on
// once a row ends within the slack of its end, so most rows never make it grow.
constexpr std::size_t import_block_bytes = 1u << 20;
constexpr std::size_t import_block_slack = 16u << 10;

bool stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

}  // namespace

import_table_writer::import_table_writer(const import_table_style& style, std::size_t expected_size)
    : spill_at_(expected_size ? std::string::npos : import_block_bytes - import_block_slack) {
    // A table of unknown size takes a whole block only once it outgrows its first one: a query of
    // a few records keeps a few kilobytes.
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

    // A format no list item names (from an old settings file) writes the first row as it stands.
    for (const first_row_format& format : first_row_formats) {
        if (format.name != style.cmdformat) continue;
        if (format.coloured) first_open_ += "<font color=\"" + escape_attribute_value(style.txtcolor) + "\">";
        first_open_ += format.open;
        first_close_ = std::string(format.close) + (format.coloured ? "</font></td>" : "</td>");
    }
}

void import_table_writer::first_row_cell(std::string_view text) {
    ++cells_;
    html_ += first_open_;
    append_text(text);
    html_ += first_close_;
}

void import_table_writer::cell(std::string_view text) {
    ++cells_;
    html_ += "<td>";
    append_text(text);
    html_ += "</td>";
}

void import_table_writer::append_text(std::string_view text) { append_element_content(html_, text); }

void import_table_writer::blank_cell() {
    ++cells_;
    html_ += "<td>&nbsp;</td>";
}

void import_table_writer::spill() {
    spilled_bytes_ += html_.size();
    spilled_.push_back(std::move(html_));
    html_ = std::string();
    html_.reserve(import_block_bytes);
}

std::string import_table_writer::finish() {
    html_ += "</table>";
    if (spilled_.empty()) return std::move(html_);
    std::string whole;
    whole.reserve(size());
    for (const std::string& block : spilled_) whole += block;
    whole += html_;
    spilled_.clear();
    return whole;
}

std::optional<std::string> import_delimiter(std::string_view cmbdeli, std::string_view txtother) {
    if (cmbdeli == "Other") return std::string(txtother);
    for (const auto& [name, delimiter] : named_delimiters)
        if (name == cmbdeli) return std::string(delimiter);
    return std::nullopt;
}

std::string large_table_question(std::size_t cells, std::size_t bytes) {
    const std::string digits = std::to_string(cells);
    std::string count;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0) count += ',';
        count += digits[at];
    }
    return "Insert a table of " + count + " cells (" + megabytes_text(bytes) + ")?";
}

text_import_answer text_table_html(std::string_view text, std::string_view delimiter, const import_table_style& style,
                                   const std::atomic<bool>* stop, const import_question& ask) {
    // A first reading only measures: the table's size is asked about, and its room taken, before
    // a byte of it is written.
    std::size_t rows = 0;
    std::size_t columns = 0;
    const delimited_reading measured = for_each_delimited_row(text, delimiter, [&](std::span<const std::string_view> fields) {
        ++rows;
        columns = std::max(columns, fields.size());
        return (rows & 0x3FF) != 0 || !stopped(stop);
    });
    if (stopped(stop)) return {};
    const std::size_t cells = rows * columns;
    // Each cell adds "<td></td>", each row "<tr></tr>" and its line end.
    const std::size_t expected = text.size() + cells * 9 + rows * 11 + 128;
    if (rows == 0 && measured.unclosed_quote_line) return {"", unclosed_quote_message(measured.unclosed_quote_line), ""};
    if (cells > most_import_cells_unasked && !(ask && ask(large_table_question(cells, expected)))) return {};

    import_table_writer table(style, expected);
    bool first = true;
    std::size_t written = 0;
    for_each_delimited_row(text, delimiter, [&](std::span<const std::string_view> fields) {
        if ((++written & 0x3FF) == 0 && stopped(stop)) return false;
        table.start_row();
        for (std::size_t column = 0; column < columns; ++column) {
            const std::string_view field = column < fields.size() ? fields[column] : std::string_view();
            first ? table.first_row_cell(field) : table.cell(field);
        }
        table.end_row();
        first = false;
        return true;
    });
    if (stopped(stop)) return {};
    text_import_answer answer{table.finish(), "", ""};
    if (measured.unclosed_quote_line) answer.notice = unclosed_quote_message(measured.unclosed_quote_line);
    return answer;
}

text_import_answer calculate_from_text_html(const text_import_source& source, const import_table_style& style,
                                            const std::atomic<bool>* stop, const import_question& ask) {
    if (source.txtfile.empty()) return {"", no_text_file_message, ""};
    const std::optional<std::string> delimiter = import_delimiter(source.cmbdeli, source.txtother);
    if (!delimiter) return {"", no_delimiter_message, ""};
    const import_source_read read = read_import_source(source.txtfile, stop, ask);
    if (read.stopped) return {};
    if (!read.error.empty()) return {"", read.error, ""};
    if (read.text.empty()) return {"", empty_text_file_message + source.txtfile, ""};
    return text_table_html(read.text, *delimiter, style, stop, ask);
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
