/*
 * Builds a workbook with libxlsxwriter or a database with SQLite in a temporary folder, then reads
 * the finished file back and writes its bytes to the target. Each builder returns an empty string
 * for success and a reason otherwise, which the shared scratch step turns into the result. A
 * builder must have closed its file when it returns, because the bytes are read straight
 * afterwards.
 */
#include "publish/link_report_export.h"

#include <QTemporaryDir>

#include <sqlite3.h>
#include <xlsxwriter.h>

#include <array>

#include "shared/text_files.h"

namespace dravik {

namespace {

// Column 0 is the link and column n + 1 is sub-item n, so this order must follow the sub_item
// enum.
constexpr std::array<const char*, 7> workbook_captions = {"URL",  "STATUS",        "TAG",    "TITLE",
                                                          "TYPE", "LAST MODIFIED", "RETRIES"};

bool taken(const result_row& row, report_rows which) {
    const bool ok = row.sub_items[result_row::status] == "OK";
    // For an "OK" row the choice ok compares true with true and takes it, while erroneous compares
    // false with true and leaves it out. A row not checked yet counts as erroneous.
    return which == report_rows::all || (which == report_rows::ok) == ok;
}

file_write_result failure(std::string description) {
    file_write_result failed;
    failed.ok = false;
    failed.error = std::move(description);
    return failed;
}

// Builds the file in a scratch folder with `make`, then puts it in place whole, so a failure
// leaves an existing target as it was.
template <typename maker>
file_write_result write_through_scratch(const std::string& path, maker make) {
    // The folder and what was built in it are removed when this object goes, on every way out of
    // the function.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return failure(scratch.errorString().toStdString());
    const std::string built = scratch.path().toStdString() + "/report";
    if (std::string error = make(built); !error.empty()) return failure(error);
    file_read_result bytes = read_whole_file(built);
    if (!bytes.ok) return failure(bytes.error);
    return write_file_replacing(path, bytes.bytes);
}

std::string build_workbook(const std::string& file, const result_rows& rows, report_rows which) {
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (!workbook) return "the workbook could not be made";
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "sheet1");
    for (std::size_t column = 0; column < workbook_captions.size(); ++column)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column), workbook_captions[column], nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!taken(rows[i], which)) continue;
        const auto line = static_cast<lxw_row_t>(i + 1);
        if (!rows[i].link.empty()) worksheet_write_string(sheet, line, 0, rows[i].link.c_str(), nullptr);
        for (std::size_t item = 0; item < rows[i].sub_items.size(); ++item) {
            if (rows[i].sub_items[item].empty()) continue;
            // Written as a string whatever it holds, so a retry count is text and a value starting
            // with "=" is no formula.
            worksheet_write_string(sheet, line, static_cast<lxw_col_t>(item + 1), rows[i].sub_items[item].c_str(),
                                   nullptr);
        }
    }
    // Closing is what writes the file, so its result decides success. It also frees the workbook,
    // even on an error, so neither it nor the sheet may be used afterwards.
    const lxw_error closed = workbook_close(workbook);
    return closed == LXW_NO_ERROR ? std::string() : std::string(lxw_strerror(closed));
}

std::string build_database(const std::string& file, const result_rows& rows) {
    sqlite3* database = nullptr;
    std::string error;
    // Keeps the first error, since later calls such as the finalize can replace SQLite's message.
    // SQLITE_DONE is what a completed insert step returns. Without a handle the text comes from
    // the code alone.
    const auto failed = [&](int code) {
        if (code == SQLITE_OK || code == SQLITE_DONE) return false;
        if (error.empty()) error = database ? sqlite3_errmsg(database) : sqlite3_errstr(code);
        return true;
    };
    // The chain stops at the first failure. The BEGIN puts the table and all inserts in one
    // transaction, which spares a commit for every row.
    if (!failed(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)) &&
        !failed(sqlite3_exec(database,
                             "BEGIN; CREATE TABLE \"All links\" (\"URL\" TEXT, \"Status\" TEXT, \"Tag\" TEXT, "
                             "\"Title\" TEXT, \"Type\" TEXT, \"Last Modified\" TEXT, \"Retries\" TEXT, "
                             "\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL);",
                             nullptr, nullptr, nullptr))) {
        sqlite3_stmt* insert = nullptr;
        if (!failed(sqlite3_prepare_v2(database,
                                       "INSERT INTO \"All links\" (\"URL\", \"Status\", \"Tag\", \"Title\", \"Type\", "
                                       "\"Last Modified\", \"Retries\") VALUES (?, ?, ?, ?, ?, ?, ?)",
                                       -1, &insert, nullptr))) {
            for (const result_row& row : rows) {
                sqlite3_bind_text(insert, 1, row.link.c_str(), static_cast<int>(row.link.size()), SQLITE_TRANSIENT);
                for (std::size_t item = 0; item < row.sub_items.size(); ++item) {
                    const std::string& text = row.sub_items[item];
                    // Parameters count from 1 and the link has the first, so sub-items 0 to 5 bind
                    // to 2 to 7. SQLITE_TRANSIENT makes SQLite take its own copy of the text.
                    sqlite3_bind_text(insert, static_cast<int>(item) + 2, text.c_str(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT);
                }
                if (failed(sqlite3_step(insert))) break;
                // The statement must be reset before it can be bound and stepped again. The old
                // bindings need no clearing, as the next row sets all seven.
                sqlite3_reset(insert);
            }
        }
        // Comes before the close, which refuses while a statement is open. After a failed prepare
        // the pointer is null and this does nothing.
        sqlite3_finalize(insert);
        // After an error nothing is committed, and closing the database rolls the transaction
        // back.
        if (error.empty()) failed(sqlite3_exec(database, "COMMIT;", nullptr, nullptr, nullptr));
    }
    // Also needed when opening failed, since SQLite usually hands out a handle even then; null is
    // accepted.
    sqlite3_close(database);
    return error;
}

}  // namespace

file_write_result write_link_workbook(const std::string& path, const result_rows& rows, report_rows which) {
    return write_through_scratch(path, [&](const std::string& file) { return build_workbook(file, rows, which); });
}

file_write_result write_link_database(const std::string& path, const result_rows& rows) {
    return write_through_scratch(path, [&](const std::string& file) { return build_database(file, rows); });
}

}  // namespace dravik
