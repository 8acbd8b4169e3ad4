/*
 * Turns the dialog's text fields into table markup, for insertion or for preview, and checks and
 * steps its numbers. Both builders start from the same head, replace empty Rows and Columns in the
 * caller's fields, read the counts, and refuse an oversized table before adding rows. The
 * insertion splits the table into plain rows, the repeated region and plain rows again; the
 * preview builds one plain block and leaves From and To to repeated_rows. Validation is a separate
 * call that the builders do not make, so they must cope with counts that fail it.
 */
#include "templates/repeated_table.h"

#include <algorithm>
#include <limits>

#include "shared/attribute_escape.h"
#include "shared/table_rows.h"
#include "shell/whole_number.h"
#include "templates/template_markers.h"

namespace dravik {

namespace {

struct counts {
    long from;
    long to;
    long rows;
    long columns;
};

// Holds the counts as long, so the sums and differences formed later do not wrap at 16 bits.
counts read_counts(const repeated_table_fields& f) {
    return {count_field_value(f.txtrepfrom), count_field_value(f.txtrepto), count_field_value(f.rows),
            count_field_value(f.columns)};
}

void fill_empty_counts(repeated_table_fields& f) {
    // Not `= "..."`: GCC 12 at -O2 takes assigning a literal over a string for a possible overflow.
    if (f.rows.empty()) f.rows += '1';
    if (f.columns.empty()) f.columns += '1';
}

// A field left empty writes no attribute.
void append_filled_attribute(std::string& markup, std::string_view name, std::string_view value) {
    if (value.empty()) return;
    markup.append(" ").append(name).append("=\"").append(escape_attribute_value(value)).append("\"");
}

void append_editable_cell(std::string& markup, long number) {
    const std::string name = "RTEditable_Region" + std::to_string(number);
    markup += region_begin_marker(marker_side::template_side, region_kind::editable, name);
    markup += "    <td>&nbsp;</td>";
    markup += region_end_marker(marker_side::template_side, region_kind::editable, name);
    markup += "\r\n";
}

}  // namespace

// The order decides which message appears: From 3, To 2, Rows 1 fails several checks but reports
// the first. Once the first three pass, From <= To <= Rows holds, so a negative From is what the
// last one catches. Zero passes, and Columns is not checked.
std::optional<std::string> validate_repeated_table_values(const repeated_table_fields& fields) {
    const counts c = read_counts(fields);
    if (c.to < c.from) return "Error . The line the repeated table starts from is greater than the line the repeated table ends.";
    if (c.rows < c.from) return "Error . The rows of your table are less than the row your Repeated Table starts from.";
    if (c.rows < c.to) return "Error . The rows of your table are less than the row your Repeated Table ends.";
    if (c.rows < 0 || c.to < 0 || c.from < 0) return "Error. Please insert only positive values in the textboxes.";
    return std::nullopt;
}

// The default fields give `<table width = "75%" border="1" cellspacing="0" cellpadding="0" >`.
// With "Pixels" the percent sign is dropped; with a unit other than these two the width is left
// out.
std::string repeated_table_head(const repeated_table_fields& fields) {
    std::string head = "<table";
    if (!fields.width.empty() && (fields.unit == "Percent" || fields.unit == "Pixels")) {
        // The blanks around the equals sign are the dialog's own.
        head += " width = \"" + escape_attribute_value(fields.width) + (fields.unit == "Percent" ? "%\"" : "\"");
    }
    append_filled_attribute(head, "border", fields.border);
    append_filled_attribute(head, "cellspacing", fields.spacing);
    append_filled_attribute(head, "cellpadding", fields.padding);
    return head + " >";
}

repeated_table_markup repeated_table_html(repeated_table_fields& fields) {
    std::string head = repeated_table_head(fields);
    fill_empty_counts(fields);
    const counts c = read_counts(fields);
    // From 2, To 4, Rows 5 gives 1 plain row, 3 repeated and 1 plain. The clamps matter for counts
    // that failed validation: From 4, To 2, Rows 5 gives 3, 0 and 3.
    const long before = std::max(c.from - 1, 0L);
    const long repeated = std::max(c.to - c.from + 1, 0L);
    const long after = std::max(c.rows - c.to, 0L);
    // Tests the sum of the parts, since with unordered counts it can differ from Rows, as the 6 in
    // that last case does.
    if (table_too_large(static_cast<long long>(before) + repeated + after, c.columns)) return {"", true};

    // A second name for the same string, not a copy: the rows are appended to the head, and the
    // return moves it out.
    std::string& html = head;
    append_plain_rows(html, before, c.columns);
    html += region_begin_marker(marker_side::template_side, region_kind::repeated, fields.txtregname);
    // Runs on across rows, so cell names do not repeat within the table: two repeated rows of two
    // columns use RTEditable_Region1 to RTEditable_Region4.
    long cell = 0;
    for (long row = 0; row < repeated; ++row) {
        html += plain_row_start;
        for (long column = 0; column < c.columns; ++column) append_editable_cell(html, ++cell);
        html += plain_row_end;
    }
    html += region_end_marker(marker_side::template_side, region_kind::repeated, fields.txtregname);
    html += "\r\n";
    append_plain_rows(html, after, c.columns);
    html += "\r\n</table>";
    return {std::move(html), false};
}

repeated_table_markup repeated_table_preview_html(repeated_table_fields& fields) {
    std::string html = repeated_table_head(fields);
    fill_empty_counts(fields);
    const counts c = read_counts(fields);
    if (table_too_large(c.rows, c.columns)) return {"", true};
    append_plain_rows(html, c.rows, c.columns);
    html += "\r\n</table>";
    return {std::move(html), false};
}

// Passes the numbers on unclamped and unordered; From 3, To 2 yields first 3 and last 2, which
// stands for no rows.
painted_rows repeated_rows(const repeated_table_fields& fields) {
    return {count_field_value(fields.txtrepfrom), count_field_value(fields.txtrepto)};
}

// Down from 1 gives "0", and down from 0 gives nothing. With a ceiling of 5, up from 4 gives "5",
// and up from 5 or more gives nothing.
std::optional<std::string> repeated_table_arrow(std::string_view field, arrow pressed, std::optional<std::int16_t> ceiling) {
    const long number = count_field_value(field);
    if (pressed == arrow::down) return number - 1 >= 0 ? std::optional(std::to_string(number - 1)) : std::nullopt;
    // Computed as long, so one above 32767 is 32768 and can be compared with the limit instead of
    // wrapping.
    const long next = number + 1;
    if (next > std::numeric_limits<std::int16_t>::max() || (ceiling && *ceiling < next)) return std::nullopt;
    return std::to_string(next);
}

}  // namespace dravik
