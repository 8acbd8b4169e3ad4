/*
 * Copies the user tables of an .mdb file, row by row, into a SQLite database in memory.
 * open_mdb_database walks the file's catalog inside one transaction and gives each user table to
 * copy_table, which creates its SQLite twin, prepares one INSERT and has bind_field fill the
 * parameters from libmdb's page buffer. That buffer belongs to the shared handle, so a row is
 * bound and stored before the next is fetched. A table that fails becomes a warning, while a
 * failed catalog or SQLite database ends the reading with an error.
 */
#include "tables/mdb_database.h"

#include <mdbtools.h>
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "tables/sqlite_database.h"

namespace dravik {

namespace {

struct mdb_file {
    MdbHandle* handle = nullptr;
    ~mdb_file() {
        if (handle) mdb_close(handle);
    }
};

struct table_definition {
    MdbTableDef* handle = nullptr;
    ~table_definition() {
        if (handle) mdb_free_tabledef(handle);
    }
};

struct prepared {
    sqlite3_stmt* handle = nullptr;
    ~prepared() { sqlite3_finalize(handle); }
};

// The declared type steers later reading too: sqlite_database takes a column whose type contains
// DATE or TIME for a date column and shows its ISO text in the user's regional form. Money is REAL
// because bind_field binds it as a double.
const char* sqlite_type(int column_type) {
    switch (column_type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return "INTEGER";
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_MONEY:
        return "REAL";
    case MDB_DATETIME:
        return "DATETIME";
    case MDB_BINARY:
    case MDB_OLE:
        return "BLOB";
    default:
        return "TEXT";
    }
}

// A date is stored as days since 30 December 1899, the fraction being the time of day; it is
// kept as ISO text so that the date column shows it in the user's form.
std::string iso_date(double days) {
    const double whole = std::floor(days);
    long long seconds = std::llround((days - whole) * 86400.0);
    long long day_number = static_cast<long long>(whole);
    // Rounding to whole seconds can fill the day: 1.999999 leaves 86399.9 seconds, which round to
    // 86400, so the result is day 2 at 00:00:00 and not an hour of 24.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++day_number;
    }
    // Days from the civil calendar, counted from 1970-01-01; 1899-12-30 is day -25569.
    long long z = day_number - 25569 + 719468;
    // Years run from 1 March here, which puts the leap day last, in eras of 400 years or 146097
    // days. Stored day 2 gives z = 693901, era 4, doe 109513, yoe 299, doy 306 and mp 10, hence
    // day 1, month 1 and, as January belongs to the next calendar year, 299 + 1600 + 1 = 1900. The
    // 146096 taken from a negative z makes the division round down.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    // Room for six numbers of any size (20 characters each) and their separators, so no field is
    // ever cut, however odd the stored date.
    std::array<char, 128> text{};
    std::snprintf(text.data(), text.size(), "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld", year, month, day, seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return text.data();
}

// Binds one field to a parameter counted from 1; false makes copy_table give up the whole table.
// field.start is an offset into the page buffer, so it is good just while that row's page is
// loaded.
bool bind_field(MdbHandle* mdb, sqlite3_stmt* insert, int parameter, const MdbColumn& column, const MdbField& field) {
    const int start = field.start;
    if (column.col_type == MDB_BOOL)  // a yes/no value lives in the null mask: "null" is no
        return sqlite3_bind_int(insert, parameter, field.is_null ? 0 : 1) == SQLITE_OK;
    if (field.is_null) return sqlite3_bind_null(insert, parameter) == SQLITE_OK;
    unsigned char* page = mdb->pg_buf;
    switch (column.col_type) {
    case MDB_BYTE:
        return sqlite3_bind_int(insert, parameter, page[start]) == SQLITE_OK;
    case MDB_INT:
        // The narrowing cast settles the sign: bytes FF FF become -1 even if the reader hands them
        // over as 65535.
        return sqlite3_bind_int(insert, parameter, static_cast<std::int16_t>(mdb_get_int16(page, start))) == SQLITE_OK;
    case MDB_LONGINT:
        return sqlite3_bind_int64(insert, parameter, static_cast<std::int32_t>(mdb_get_int32(page, start))) == SQLITE_OK;
    case MDB_FLOAT:
        return sqlite3_bind_double(insert, parameter, mdb_get_single(page, start)) == SQLITE_OK;
    case MDB_DOUBLE:
        return sqlite3_bind_double(insert, parameter, mdb_get_double(page, start)) == SQLITE_OK;
    case MDB_MONEY: {
        std::int64_t units = 0;
        // Eight bytes, lowest first, count ten-thousandths: 123400 becomes 12.34. The shift is
        // unsigned because shifting a negative signed number left is undefined before C++20.
        for (int byte = 7; byte >= 0; --byte) units = static_cast<std::int64_t>((static_cast<std::uint64_t>(units) << 8) | page[start + byte]);
        return sqlite3_bind_double(insert, parameter, static_cast<double>(units) / 10000.0) == SQLITE_OK;
    }
    case MDB_DATETIME:
        return sqlite3_bind_text(insert, parameter, iso_date(mdb_get_double(page, start)).c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK;
    case MDB_BINARY:
        return sqlite3_bind_blob(insert, parameter, page + start, field.siz, SQLITE_TRANSIENT) == SQLITE_OK;
    case MDB_OLE:  // no text form either way; its pages are not followed
        return sqlite3_bind_zeroblob(insert, parameter, 0) == SQLITE_OK;
    default: {
        char* text = mdb_col_to_string(mdb, page, start, column.col_type, field.siz);
        if (!text) return false;
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the text can be freed before the row
        // is stored.
        const bool bound = sqlite3_bind_text(insert, parameter, text, -1, SQLITE_TRANSIENT) == SQLITE_OK;
        g_free(text);
        return bound;
    }
    }
}

// Copies one table with its rows; false when libmdb cannot read it or SQLite refuses it, and the
// table is then dropped again.
bool copy_table(MdbHandle* mdb, MdbCatalogEntry* entry, sqlite3* db) {
    table_definition table{mdb_read_table(entry)};
    if (!table.handle || !mdb_read_columns(table.handle)) return false;
    const unsigned count = table.handle->num_cols;
    // The upper bound keeps the column count within the fixed `fields` array below; with no
    // columns the CREATE statement would be invalid.
    if (count == 0 || count > MDB_MAX_COLS) return false;
    std::vector<const MdbColumn*> columns;
    std::string create = "CREATE TABLE " + quoted_identifier(entry->object_name) + " (";
    std::string insert_sql = "INSERT INTO " + quoted_identifier(entry->object_name) + " VALUES (";
    for (unsigned i = 0; i < count; ++i) {
        const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(table.handle->columns, i));
        columns.push_back(column);
        create += (i ? ", " : "") + quoted_identifier(column->name) + " " + sqlite_type(column->col_type);
        insert_sql += i ? ", ?" : "?";
    }
    // A refused CREATE returns before the DROP below, so an earlier table of the same name is not
    // lost.
    if (sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    prepared insert;
    bool copied = sqlite3_prepare_v2(db, (insert_sql + ")").c_str(), -1, &insert.handle, nullptr) == SQLITE_OK;
    std::array<MdbField, MDB_MAX_COLS> fields{};
    mdb_rewind_table(table.handle);
    while (copied && mdb_fetch_row(table.handle)) {
        int row_start = 0;
        size_t row_size = 0;
        // The fetch has already moved cur_row on, so the row just read is the one before it.
        if (mdb_find_row(mdb, static_cast<int>(table.handle->cur_row) - 1, &row_start, &row_size) != 0) {
            copied = false;
            break;
        }
        const int cracked = mdb_crack_row(table.handle, row_start, row_size, fields.data());
        sqlite3_reset(insert.handle);
        // A reset keeps the old bindings; without this a column that the row does not supply would
        // repeat the previous row's value instead of being NULL.
        sqlite3_clear_bindings(insert.handle);
        for (int i = 0; copied && i < cracked && i < static_cast<int>(count); ++i) {
            // The field's own number picks both its column and its parameter, whatever its place
            // in the array: colnum 2 uses columns[2] and parameter 3.
            const int number = fields[static_cast<std::size_t>(i)].colnum;
            if (number < 0 || number >= static_cast<int>(count)) continue;
            copied = bind_field(mdb, insert.handle, number + 1, *columns[static_cast<std::size_t>(number)], fields[static_cast<std::size_t>(i)]);
        }
        copied = copied && sqlite3_step(insert.handle) == SQLITE_DONE;
    }
    if (!copied) sqlite3_exec(db, ("DROP TABLE " + quoted_identifier(entry->object_name)).c_str(), nullptr, nullptr, nullptr);
    return copied;
}

}  // namespace

opened_database open_mdb_database(const std::string& path) {
    opened_database opened;
    mdb_file file{mdb_open(path.c_str(), MDB_NOFLAGS)};
    if (!file.handle || !mdb_read_catalog(file.handle, MDB_TABLE)) {
        opened.error = "libmdb could not read the file's catalog.";
        return opened;
    }
    std::unique_ptr<sqlite_database> copy = sqlite_database::in_memory();
    // in_memory returns an object even when opening failed, so the error is checked before the
    // handle is used.
    if (!copy->error().empty()) {
        opened.error = copy->error();
        return opened;
    }
    sqlite3_exec(copy->handle(), "BEGIN", nullptr, nullptr, nullptr);
    for (unsigned i = 0; i < file.handle->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(file.handle->catalog, i));
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)) continue;
        if (!copy_table(file.handle, entry, copy->handle()))
            opened.warnings.push_back(std::string("The table ") + entry->object_name + " could not be read and is left out.");
    }
    sqlite3_exec(copy->handle(), "COMMIT", nullptr, nullptr, nullptr);
    // The table list is read here, after the copying, so that it names the tables that were kept.
    copy->seal();
    if (!copy->error().empty()) {
        opened.error = copy->error();
        return opened;
    }
    opened.database = std::move(copy);
    return opened;
}

}  // namespace dravik
