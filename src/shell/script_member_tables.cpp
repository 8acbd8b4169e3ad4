// The fixed member tables of the built-in script objects.
#include "shell/script_member_tables.h"

#include <initializer_list>
#include <type_traits>

namespace dravik {
namespace {

using names = std::initializer_list<std::string_view>;

// One object's lists as written in the source. The views and initializer lists only refer to data
// held elsewhere, the lists to arrays that live no longer than `contents` in
// init_javascript_tables, so the names are copied into strings before that function returns.
struct table_content {
    std::string_view object_name;
    names properties;
    names methods;
    names events;
};

// Writes the names from the first row downward without gaps, which is what lets members() stop at
// the first empty cell; an empty name in a list would hide the names after it. The row is not
// checked here, so a list may hold at most js_member_rows names; the longest one below, the
// methods of "date", has 21.
void fill_column(js_member_table& table, js_member_column column, names members) {
    std::size_t row = 0;
    for (std::string_view member : members) {
        table.rows[row++][static_cast<std::size_t>(column) - 1] = std::string(member);
    }
}

}  // namespace

// The view refers to the string inside this table, so it holds only while the table lives and the
// cell is unchanged.
std::string_view js_member_table::member(int row, js_member_column column) const {
    if (row < 1 || row > js_member_rows) return {};
    // Rows and columns both count from 1 for callers and from 0 in the array: row 1 of methods (2)
    // is rows[0][1].
    return rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column) - 1];
}

std::vector<std::string_view> js_member_table::members(js_member_column column) const {
    std::vector<std::string_view> filled;
    for (const auto& row : rows) {
        const std::string& cell = row[static_cast<std::size_t>(column) - 1];
        // Columns of one table differ in length, so the end is found for each column separately:
        // "window" has 9 properties but 4 events, and its events end at row 5.
        if (cell.empty()) break;
        filled.push_back(cell);
    }
    return filled;
}

// The pointer leads into this object's own array, so it must not outlive it. Upper and lower case
// differ here: "Window" finds nothing.
const js_member_table* js_member_tables::find(std::string_view object_name) const {
    for (const js_member_table& table : tables) {
        if (table.object_name == object_name) return &table;
    }
    return nullptr;
}

void init_javascript_tables(js_member_tables& tables) {
    const table_content contents[] = {
        {"window",
         {"defaultStatus", "frames[]", "parent", "scroll", "self", "status", "top", "window", "opener"},
         {"alert(\"\")", "close()", "confirm(\"\")", "focus()", "open(\"URL\",\"name\")", "prompt(\"\")",
          "clearTimeout()", "setTimeout()", "blur()"},
         {"onload", "onunload", "onblur", "onfocus"}},
        {"frame",
         {"defaultStatus", "frames", "opener", "Parent", "Scroll", "self", "Status", "Top", "window"},
         {"alert", "blur", "Close", "confirm", "focus", "open", "prompt", "clearTimeout", "setTimeout"},
         {}},
        {"document",
         {"alinkColor", "anchors[]", "applets[]", "area", "bgColor", "cookie", "fgColor", "forms[]", "images[]",
          "lastModified", "linkColor", "links[]", "location", "referrer", "title", "vlinkColor"},
         {"clear()", "close()", "open()", "write(\"\")", "writeln(\"\")"},
         {}},
        {"navigator", {"appCodeName", "appName", "appVersion", "mimeTypes", "plugins", "userAgent"}, {"javaEnabled"}, {}},
        {"history", {"length", "forward", "go"}, {"back"}, {}},
        {"location", {"hash", "host", "hostname", "href", "pathname", "port", "protocol", "search"},
         {"reload", "replace"}, {}},
        {"date",
         {},
         {"getDate", "getDay", "getHours", "getMinutes", "getMonth", "getSeconds", "getTime", "getTimeZoneoffset",
          "getYear", "parse", "prototype", "setDate", "setHours", "setMinutes", "setMonth", "setSeconds", "setTime",
          "setYear", "toGMTString", "toLocaleString", "UTC"},
         {}},
        {"form", {"action", "elements[]", "encoding", "fileUpload", "method", "name", "target"},
         {"submit()", "reset()"}, {"onSubmit()", "onReset()"}},
        {"image", {"border", "complete", "height", "hspace", "lowsrc", "name", "src", "vspace", "width"}, {}, {}},
        {"text", {"defaultValue", "name", "type", "value"}, {"focus()", "blur()", "select()"},
         {"onBlur", "onChange", "onFocus", "onSelect"}},
        {"array", {"length"}, {"join(separator)", "reverse()", "sort(sortfunc)"}, {}},
        {"string",
         {"length", "prototype"},
         {"anchor", "big", "blink", "bold", "charAt", "fixed", "fontColor", "fontSize", "indexOf", "italics",
          "lastIndexOf", "link", "small", "split", "strike", "sub", "substring", "sup", "toLowerCase",
          "toUpperCase"},
         {"Window"}},
    };
    // The loop below advances `index` without a check, so the two counts must agree: an extra
    // entry would write past the array, and a missing one would leave a table without a name.
    static_assert(std::extent_v<decltype(contents)> == std::tuple_size_v<decltype(js_member_tables::tables)>);
    std::size_t index = 0;
    for (const table_content& content : contents) {
        js_member_table& table = tables.tables[index++];
        // fill_column writes only the cells it has names for, so the table is emptied first;
        // otherwise a repeated call could leave old names below a shorter list.
        table = js_member_table{};
        table.object_name = std::string(content.object_name);
        fill_column(table, js_member_column::properties, content.properties);
        fill_column(table, js_member_column::methods, content.methods);
        fill_column(table, js_member_column::events, content.events);
    }
}

}  // namespace dravik
