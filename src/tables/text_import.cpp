#include "tables/text_import.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>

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

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";
constexpr std::string_view cell_open = "<td>";
constexpr std::string_view cell_close = "</td>";

// The length of the control character at `at` (C0 but TAB, CR and LF; DEL; C1 as the two bytes
// of its UTF-8 form), or 0. A lone byte of the C1 range is no character: invalid UTF-8 is kept.
std::size_t control_at(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F) return 1;
    if (byte == 0xC2 && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (next >= 0x80 && next <= 0x9F) return 2;
    }
    return 0;
}


}  // namespace

import_table_writer::import_table_writer(const import_table_style& style)
    : spill_at_(import_block_bytes - import_block_slack) {
    // A table of unknown size takes a whole block only once it outgrows its first one: a query of
    // a few records keeps a few kilobytes.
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

void import_table_writer::reserve(std::size_t bytes) {
    spill_at_ = std::string::npos;
    html_.reserve(bytes);
}

std::size_t import_table_writer::cell_size(std::string_view text, bool first_row) const {
    const std::size_t tags = first_row ? first_open_.size() + first_close_.size() : cell_open.size() + cell_close.size();
    return tags + cell_text_room(text);
}

void import_table_writer::first_row_cell(std::string_view text) {
    ++cells_;
    html_ += first_open_;
    append_text(text);
    html_ += first_close_;
}

void import_table_writer::cell(std::string_view text) {
    ++cells_;
    html_ += cell_open;
    append_text(text);
    html_ += cell_close;
}

void import_table_writer::append_text(std::string_view text) {
    std::size_t at = 0;
    std::size_t from = 0;
    std::size_t length = 0;
    for (; at < text.size(); ++at)
        if ((length = control_at(text, at)) != 0) break;
    if (at == text.size()) return append_element_content(html_, text);
    // A cell with control characters is the rare one: it alone is copied to have them replaced.
    std::string clean;
    clean.reserve(text.size() + 16);
    while (at < text.size()) {
        if (length) {
            clean.append(text.substr(from, at - from)).append(replacement_character);
            ++replaced_controls_;
            at += length;
            from = at;
        } else {
            ++at;
        }
        length = at < text.size() ? control_at(text, at) : 0;
    }
    clean.append(text.substr(from));
    append_element_content(html_, clean);
}

std::size_t cell_text_room(std::string_view text) {
    // No control character is one of the characters written as a reference: each counts apart.
    std::size_t room = escaped_element_content_size(text);
    for (std::size_t at = 0; at < text.size(); ++at)
        if (const std::size_t length = control_at(text, at)) {
            room += replacement_character.size() - length;
            at += length - 1;
        }
    return room;
}

std::string replaced_controls_notice(std::size_t replaced) {
    if (replaced == 0) return {};
    return grouped_number(replaced) + (replaced == 1 ? " control character" : " control characters") +
           " of the data (other than tab and line breaks) " + (replaced == 1 ? "is" : "are") + " shown as \xEF\xBF\xBD.";
}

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
    html_ += table_close;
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

std::string short_rows_text(std::size_t short_rows, std::size_t columns) {
    return grouped_number(short_rows) + (short_rows == 1 ? " row shorter than the widest is" : " rows shorter than the widest are") +
           " filled with empty cells to its " + grouped_number(columns) + " cells.";
}

std::string large_table_question(std::size_t cells, std::size_t bytes, std::size_t short_rows, std::size_t columns) {
    std::string question = "Insert a table of " + grouped_number(cells) + " cells (" + megabytes_text(bytes) + ")?";
    if (short_rows) question += " " + short_rows_text(short_rows, columns);
    return question;
}

namespace {

std::string joined_notice(std::initializer_list<std::string> lines) {
    std::string notice;
    for (const std::string& line : lines)
        if (!line.empty()) notice += (notice.empty() ? "" : "\n") + line;
    return notice;
}

text_import_answer make_text_table(std::string_view text, std::string_view delimiter, const import_table_style& style,
                                   const std::atomic<bool>* stop, const import_question& ask, const import_limits& limits) {
    import_table_writer table(style);
    // A first reading only measures, each cell as it will be written: the table's size is judged
    // and asked about, and its room taken, before a byte of it is written.
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::size_t widest_rows = 0;
    std::size_t first_row_fields = 0;
    std::size_t fields_written = 0;
    double room = 0;  // of the fields' texts and tags; in floating point, which no ragged file overflows
    const delimited_reading measured = for_each_delimited_row(text, delimiter, [&](std::span<const std::string_view> fields) {
        for (const std::string_view field : fields) room += static_cast<double>(table.cell_size(field, rows == 0));
        if (rows == 0) first_row_fields = fields.size();
        fields_written += fields.size();
        ++rows;
        if (fields.size() > columns) {
            columns = fields.size();
            widest_rows = 0;
        }
        widest_rows += fields.size() == columns;
        return (rows & 0x3FF) != 0 || !stopped(stop);
    });
    if (stopped(stop)) return {};
    if (rows == 0 && measured.unclosed_quote_line) return {"", unclosed_quote_message(measured.unclosed_quote_line), ""};
    // Neither factor passes the text's size, so the product holds in 64 bits. Every row is as wide
    // as the widest: the cells a row lacks are written empty.
    const std::uint64_t cells = static_cast<std::uint64_t>(rows) * columns;
    const std::uint64_t first_row_empty = columns - first_row_fields;
    room += static_cast<double>(first_row_empty) * static_cast<double>(table.cell_size("", true)) +
            static_cast<double>(cells - fields_written - first_row_empty) * static_cast<double>(table.cell_size("", false)) +
            static_cast<double>(rows) * import_table_writer::row_size() + static_cast<double>(table.size()) +
            import_table_writer::closing_size();
    if (cells > limits.most_cells || room > static_cast<double>(limits.most_bytes)) {
        const auto shown = static_cast<std::uintmax_t>(std::min(room, 1e18));
        return {"", too_large_import_message("A table of " + grouped_number(cells) + " cells (" + megabytes_text(shown) + ")", limits),
                ""};
    }
    const auto expected = static_cast<std::size_t>(room);
    const std::size_t short_rows = rows - widest_rows;
    const bool asked = cells > limits.most_cells_unasked;
    if (asked && !(ask && ask(large_table_question(cells, expected, short_rows, columns)))) return {};

    table.reserve(expected);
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
    const std::size_t replaced = table.replaced_controls();
    return {table.finish(), "",
            joined_notice({measured.unclosed_quote_line ? unclosed_quote_message(measured.unclosed_quote_line) : "",
                           short_rows && !asked ? short_rows_text(short_rows, columns) : "",
                           replaced_controls_notice(replaced)})};
}

}  // namespace

text_import_answer text_table_html(std::string_view text, std::string_view delimiter, const import_table_style& style,
                                   const std::atomic<bool>* stop, const import_question& ask, const import_limits& limits) {
    try {
        return make_text_table(text, delimiter, style, stop, ask, limits);
    } catch (const std::bad_alloc&) {
        return {"", not_enough_memory_message, ""};
    }
}

text_import_answer calculate_from_text_html(const text_import_source& source, const import_table_style& style,
                                            const std::atomic<bool>* stop, const import_question& ask) {
    if (source.txtfile.empty()) return {"", no_text_file_message, ""};
    const std::optional<std::string> delimiter = import_delimiter(source.cmbdeli, source.txtother);
    if (!delimiter) return {"", no_delimiter_message, ""};
    const import_source_read read = [&] {
        try {
            return read_import_source(source.txtfile, stop, ask);
        } catch (const std::bad_alloc&) {
            return import_source_read{"", not_enough_memory_message, false};
        }
    }();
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
