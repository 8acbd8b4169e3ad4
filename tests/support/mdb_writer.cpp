#include "support/mdb_writer.h"

#include <QString>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace dravik::testing {

namespace {

constexpr std::size_t page_size = 4096;
using page = std::vector<std::uint8_t>;
using bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t type_long_integer = 0x04;
constexpr std::uint8_t type_integer = 0x03;
constexpr std::uint8_t type_double = 0x07;
constexpr std::uint8_t type_date = 0x08;
constexpr std::uint8_t type_text = 0x0A;
constexpr std::uint8_t type_long_binary = 0x0B;

void put16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}
void put32(std::uint8_t* at, std::uint32_t value) {
    put16(at, value);
    put16(at + 2, value >> 16);
}
void append16(bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

bytes ucs2(const std::string& utf8) {
    const QString text = QString::fromUtf8(utf8);
    bytes out;
    for (const QChar c : text) append16(out, c.unicode());
    return out;
}

// A column as stored: its type code and, for a fixed column, its size.
struct stored_column {
    std::string name;
    std::uint8_t type;
    std::size_t fixed_size;  // 0 for a text column
};

stored_column stored(const mdb_column& column) {
    switch (column.type) {
    case mdb_column::kind::long_integer: return {column.name, type_long_integer, 4};
    case mdb_column::kind::real: return {column.name, type_double, 8};
    case mdb_column::kind::date: return {column.name, type_date, 8};
    case mdb_column::kind::text: return {column.name, type_text, 0};
    }
    throw std::logic_error("column kind");
}

struct stored_table {
    std::string name;
    std::vector<stored_column> columns;
    std::vector<std::vector<mdb_cell>> rows;
    bool system = false;
};

bytes packed_row(const stored_table& table, const std::vector<mdb_cell>& cells) {
    const std::size_t count = table.columns.size();
    std::size_t fixed_total = 0;
    for (const stored_column& column : table.columns) fixed_total += column.fixed_size;
    bytes row;
    append16(row, static_cast<std::uint32_t>(count));
    row.resize(2 + fixed_total, 0);
    std::vector<std::uint8_t> mask((count + 7) / 8, 0);
    std::size_t fixed_at = 2;
    std::vector<std::uint32_t> var_starts;
    for (std::size_t i = 0; i < count; ++i) {
        const stored_column& column = table.columns[i];
        const mdb_cell& cell = i < cells.size() ? cells[i] : mdb_cell{};
        if (cell) mask[i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
        if (column.fixed_size) {
            if (cell && column.type == type_integer) {
                put16(row.data() + fixed_at, static_cast<std::uint32_t>(std::get<long>(*cell)));
            } else if (cell && column.type == type_long_integer) {
                put32(row.data() + fixed_at, static_cast<std::uint32_t>(std::get<long>(*cell)));
            } else if (cell) {
                const double value = std::get<double>(*cell);
                std::uint64_t raw = 0;
                std::memcpy(&raw, &value, sizeof raw);
                put32(row.data() + fixed_at, static_cast<std::uint32_t>(raw));
                put32(row.data() + fixed_at + 4, static_cast<std::uint32_t>(raw >> 32));
            }
            fixed_at += column.fixed_size;
        } else {
            var_starts.push_back(static_cast<std::uint32_t>(row.size()));
            if (cell) {
                const bytes text = ucs2(std::get<std::string>(*cell));
                row.insert(row.end(), text.begin(), text.end());
            }
        }
    }
    if (!var_starts.empty()) {
        append16(row, static_cast<std::uint32_t>(row.size()));  // the end of the variable data
        for (auto start = var_starts.rbegin(); start != var_starts.rend(); ++start) append16(row, *start);
        append16(row, static_cast<std::uint32_t>(var_starts.size()));
    }
    row.insert(row.end(), mask.begin(), mask.end());
    return row;
}

// A data page of `owner` holding the rows from the page's end downwards.
page data_page(std::uint32_t owner, const std::vector<bytes>& rows) {
    page out(page_size, 0);
    out[0] = 0x01;
    out[1] = 0x01;
    put32(&out[4], owner);
    put16(&out[12], static_cast<std::uint32_t>(rows.size()));
    std::size_t end = page_size;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() + 14 + 2 * rows.size() > end) throw std::length_error("rows do not fit in one page");
        end -= rows[i].size();
        std::memcpy(&out[end], rows[i].data(), rows[i].size());
        put16(&out[14 + 2 * i], static_cast<std::uint32_t>(end));
    }
    put16(&out[2], static_cast<std::uint32_t>(end - 14 - 2 * rows.size()));
    return out;
}

// A page usage map kept within its row: the table's one data page marked in a bitmap from page 0.
bytes usage_map(std::uint32_t data_page_number) {
    bytes map(5 + 64, 0);
    map[5 + data_page_number / 8] = static_cast<std::uint8_t>(1u << (data_page_number % 8));
    return map;
}

page definition_page(const stored_table& table, std::uint32_t map_row) {
    bytes def(63, 0);
    def[0] = 0x02;
    def[1] = 0x01;
    put32(&def[16], static_cast<std::uint32_t>(table.rows.size()));
    def[40] = table.system ? 0x53 : 0x4e;
    std::uint32_t var_count = 0;
    for (const stored_column& column : table.columns) var_count += column.fixed_size ? 0 : 1;
    put16(&def[41], static_cast<std::uint32_t>(table.columns.size()));
    put16(&def[43], var_count);
    put16(&def[45], static_cast<std::uint32_t>(table.columns.size()));
    // The maps are rows of page 1: a data pointer is the page shifted past the row's byte.
    put32(&def[55], (1u << 8) | map_row);
    put32(&def[59], (1u << 8) | (map_row + 1));
    std::uint32_t fixed_at = 0;
    std::uint32_t var_at = 0;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const stored_column& column = table.columns[i];
        bytes entry(25, 0);
        entry[0] = column.type;
        put16(&entry[5], static_cast<std::uint32_t>(i));
        put16(&entry[9], static_cast<std::uint32_t>(i));
        if (column.fixed_size) {
            entry[15] = 0x01 | 0x02;  // fixed, may be null
            put16(&entry[21], fixed_at);
            put16(&entry[23], static_cast<std::uint32_t>(column.fixed_size));
            fixed_at += static_cast<std::uint32_t>(column.fixed_size);
        } else {
            put16(&entry[7], var_at++);
            entry[15] = 0x02;
            if (column.type == type_text) {
                put16(&entry[11], 0x409);  // the general sort order
                put16(&entry[23], 510);
            }
        }
        def.insert(def.end(), entry.begin(), entry.end());
    }
    for (const stored_column& column : table.columns) {
        const bytes name = ucs2(column.name);
        append16(def, static_cast<std::uint32_t>(name.size()));
        def.insert(def.end(), name.begin(), name.end());
    }
    append16(def, 0xFFFF);  // no variable column has usage maps of its own
    if (def.size() > page_size) throw std::length_error("table definition does not fit in one page");
    put32(&def[8], static_cast<std::uint32_t>(def.size() - 8));
    put16(&def[2], static_cast<std::uint32_t>(page_size - def.size() - 8));
    def.resize(page_size, 0);
    return def;
}

// The definition page's header is scrambled with RC4 under a fixed key; writing the key stream
// over zeros leaves every field of it zero once read, the database key among them, so no other
// page is scrambled.
void write_header_key_stream(page& first) {
    std::array<std::uint8_t, 256> state{};
    for (int i = 0; i < 256; ++i) state[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const std::array<std::uint8_t, 4> key{0xC7, 0xDA, 0x39, 0x6B};
    for (std::size_t i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + key[i % key.size()]) % 256;
        std::swap(state[i], state[j]);
    }
    for (std::size_t n = 0, i = 0, j = 0; n < 128; ++n) {
        i = (i + 1) % 256;
        j = (j + state[i]) % 256;
        std::swap(state[i], state[j]);
        first[0x18 + n] = state[(state[i] + state[j]) % 256];
    }
}

}  // namespace

void write_mdb_file(const std::string& path, const std::vector<mdb_table>& tables) {
    // Pages: 0 definition, 1 the usage maps, 2 the catalog's definition, 3 its rows, then a
    // definition page and a data page per table.
    stored_table catalog{"MSysObjects",
                         {{"Id", type_long_integer, 4}, {"ParentId", type_long_integer, 4}, {"Name", type_text, 0},
                          {"Type", type_integer, 2}, {"Flags", type_long_integer, 4},
                          {"LvProp", type_long_binary, 0}},
                         {},
                         true};
    std::vector<stored_table> stored_tables;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        stored_table table{tables[t].name, {}, tables[t].rows, tables[t].system};
        for (const mdb_column& column : tables[t].columns) table.columns.push_back(stored(column));
        stored_tables.push_back(std::move(table));
    }

    std::vector<page> pages(4 + 2 * stored_tables.size());
    page& first = pages[0];
    first.assign(page_size, 0);
    first[1] = 0x01;
    std::memcpy(&first[4], "Standard Jet DB", 15);
    first[0x14] = 0x01;  // the version with 4 KB pages and UCS-2 texts
    write_header_key_stream(first);

    std::vector<bytes> maps;
    std::vector<bytes> catalog_rows;
    const auto catalog_row = [&](std::uint32_t id, const std::string& name, bool system) {
        const std::int64_t flags = system ? static_cast<std::int32_t>(0x80000002u) : 0;
        std::vector<mdb_cell> cells{mdb_cell{static_cast<long>(id)}, mdb_cell{0L}, mdb_cell{name}, mdb_cell{1L},
                                    mdb_cell{static_cast<long>(flags)}};
        return cells;
    };
    catalog.rows.push_back(catalog_row(2, "MSysObjects", true));
    for (std::size_t t = 0; t < stored_tables.size(); ++t)
        catalog.rows.push_back(catalog_row(static_cast<std::uint32_t>(4 + 2 * t), stored_tables[t].name, stored_tables[t].system));
    for (std::size_t t = 0; t <= stored_tables.size(); ++t) {
        const stored_table& table = t == 0 ? catalog : stored_tables[t - 1];
        const std::uint32_t definition = static_cast<std::uint32_t>(2 + 2 * t);
        pages[definition] = definition_page(table, static_cast<std::uint32_t>(maps.size()));
        maps.push_back(usage_map(definition + 1));
        maps.push_back(usage_map(definition + 1));
        std::vector<bytes> rows;
        for (const auto& cells : table.rows) rows.push_back(packed_row(table, cells));
        pages[definition + 1] = data_page(definition, rows);
    }
    pages[1] = data_page(0, maps);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const page& written : pages) out.write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(written.size()));
    if (!out) throw std::runtime_error("could not write " + path);
}

}  // namespace dravik::testing
