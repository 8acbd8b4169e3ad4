// Tabular data imported from SQLite tables: the table's SELECT run and its rows made into markup.
// One table has five fields per record, the same data as the comma file of the text import's
// benchmark; the other three, one of them a text with markup characters to escape.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "tables/database_import.h"
#include "tables/tabular_database.h"

namespace {

// Built by appending: GCC 12 at -O2 takes `"prefix" + std::to_string(n)` inlined in a lambda for
// an overlapping copy (-Wrestrict) it cannot rule out.
std::string numbered(const char* prefix, long number, const char* suffix = "") {
    std::string text(prefix);
    text += std::to_string(number);
    text += suffix;
    return text;
}

// Written once per name; the folder goes when the program ends. `bind` fills the insert's
// parameters for one record.
std::string database_file(const QString& name, const char* create, const char* insert_sql, int rows,
                          const std::function<void(sqlite3_stmt*, int row)>& bind) {
    static QTemporaryDir folder;
    const std::string path = folder.filePath(name).toStdString();
    if (QFileInfo::exists(QString::fromStdString(path))) return path;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, create, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, insert_sql, -1, &insert, nullptr);
    for (int row = 0; row < rows; ++row) {
        bind(insert, row);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

std::string people_database(int rows) {
    return database_file(QString::number(rows) + ".db",
                         "CREATE TABLE People (Name TEXT, Surname TEXT, Street TEXT, Telephone INTEGER, Email TEXT)",
                         "INSERT INTO People VALUES (?, ?, ?, ?, ?)", rows, [](sqlite3_stmt* insert, int row) {
                             const std::string texts[] = {numbered("N", row), numbered("S", row % 977), numbered("St", row % 300),
                                                          numbered("e", row, "@x.org")};
                             sqlite3_bind_text(insert, 1, texts[0].c_str(), -1, SQLITE_TRANSIENT);
                             sqlite3_bind_text(insert, 2, texts[1].c_str(), -1, SQLITE_TRANSIENT);
                             sqlite3_bind_text(insert, 3, texts[2].c_str(), -1, SQLITE_TRANSIENT);
                             sqlite3_bind_int64(insert, 4, 555000000 + row);
                             sqlite3_bind_text(insert, 5, texts[3].c_str(), -1, SQLITE_TRANSIENT);
                         });
}

std::string order_lines_database(int rows) {
    return database_file(QString::number(rows) + "-lines.db",
                         "CREATE TABLE [Order Lines] ([Line No] INTEGER, Item TEXT, Price REAL)",
                         "INSERT INTO [Order Lines] VALUES (?, ?, ?)", rows, [](sqlite3_stmt* insert, int row) {
                             const std::string item = numbered("Item <", row % 977, "> & Co");
                             sqlite3_bind_int64(insert, 1, row);
                             sqlite3_bind_text(insert, 2, item.c_str(), -1, SQLITE_TRANSIENT);
                             sqlite3_bind_double(insert, 3, row * 0.25);
                         });
}

void database_import(benchmark::State& state, const std::string& path, const dravik::database_import_source& source,
                     int rows) {
    const dravik::opened_database opened = dravik::open_tabular_database(path);
    if (!opened.database) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    const dravik::import_table_style style;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const dravik::database_import_answer answer = dravik::calculate_database_html(source, style, opened.database.get(),
                                                                                      [](const std::string&) { return true; });
        bytes = answer.html.size();
        benchmark::DoNotOptimize(answer.html.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * rows);
    state.counters["table_bytes"] = static_cast<double>(bytes);
}

const dravik::database_import_source people{true, "People", {"Name", "Surname", "Street", "Telephone", "Email"}, ""};

void BM_DatabaseImport_10k(benchmark::State& state) {
    database_import(state, order_lines_database(10000), {true, "Order Lines", {"Line No", "Item", "Price"}, ""}, 10000);
}
void BM_DatabaseImport_10000Rows(benchmark::State& state) { database_import(state, people_database(10000), people, 10000); }
void BM_DatabaseImport_100000Rows(benchmark::State& state) { database_import(state, people_database(100000), people, 100000); }
BENCHMARK(BM_DatabaseImport_10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatabaseImport_10000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatabaseImport_100000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
