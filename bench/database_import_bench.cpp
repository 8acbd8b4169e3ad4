// Tabular data imported from a SQLite table of five fields per record, the same data as the
// comma file of the text import's benchmark: the table's SELECT run and its rows made into markup.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

#include "tables/database_import.h"
#include "tables/tabular_database.h"

namespace {

// Written once per size; the folder goes when the program ends.
std::string database_file(int rows) {
    static QTemporaryDir folder;
    const std::string path = folder.filePath(QString::number(rows) + ".db").toStdString();
    if (QFileInfo::exists(QString::fromStdString(path))) return path;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE People (Name TEXT, Surname TEXT, Street TEXT, Telephone INTEGER, Email TEXT); BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO People VALUES (?, ?, ?, ?, ?)", -1, &insert, nullptr);
    for (int row = 0; row < rows; ++row) {
        const std::string texts[] = {"N" + std::to_string(row), "S" + std::to_string(row % 977), "St" + std::to_string(row % 300),
                                     "e" + std::to_string(row) + "@x.org"};
        sqlite3_bind_text(insert, 1, texts[0].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, texts[1].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, texts[2].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 4, 555000000 + row);
        sqlite3_bind_text(insert, 5, texts[3].c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

void database_import(benchmark::State& state, int rows) {
    const dravik::opened_database opened = dravik::open_tabular_database(database_file(rows));
    if (!opened.database) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    const dravik::database_import_source source{true, "People", {"Name", "Surname", "Street", "Telephone", "Email"}, ""};
    const dravik::import_table_style style;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const dravik::database_import_answer answer = dravik::calculate_database_html(source, style, opened.database.get());
        bytes = answer.html.size();
        benchmark::DoNotOptimize(answer.html.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * rows);
    state.counters["table_bytes"] = static_cast<double>(bytes);
}

// Three fields a record, a text with markup characters among them.
std::string three_field_database(int rows) {
    static QTemporaryDir folder;
    const std::string path = folder.filePath(QString::number(rows) + "-three.db").toStdString();
    if (QFileInfo::exists(QString::fromStdString(path))) return path;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE [Order Lines] ([Line No] INTEGER, Item TEXT, Price REAL); BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO [Order Lines] VALUES (?, ?, ?)", -1, &insert, nullptr);
    for (int row = 0; row < rows; ++row) {
        const std::string item = "Item <" + std::to_string(row % 977) + "> & Co";
        sqlite3_bind_int64(insert, 1, row);
        sqlite3_bind_text(insert, 2, item.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 3, row * 0.25);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

void BM_DatabaseImport_10k(benchmark::State& state) {
    const dravik::opened_database opened = dravik::open_tabular_database(three_field_database(10000));
    if (!opened.database) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    const dravik::database_import_source source{true, "Order Lines", {"Line No", "Item", "Price"}, ""};
    const dravik::import_table_style style;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const dravik::database_import_answer answer = dravik::calculate_database_html(source, style, opened.database.get());
        bytes = answer.html.size();
        benchmark::DoNotOptimize(answer.html.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 10000);
    state.counters["table_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DatabaseImport_10k)->Unit(benchmark::kMillisecond);

void BM_DatabaseImport_10000Rows(benchmark::State& state) { database_import(state, 10000); }
void BM_DatabaseImport_100000Rows(benchmark::State& state) { database_import(state, 100000); }
BENCHMARK(BM_DatabaseImport_10000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatabaseImport_100000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
