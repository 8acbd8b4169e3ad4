// Tabular data imported from a comma file of five fields per line (about 40 bytes a line, so
// 100,000 lines are some 4 MB): the file read, decoded and made into the table's markup. The
// 10k benchmark quotes every field, one of them holding the delimiter and one a markup character.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <functional>
#include <string>

#include "tables/text_import.h"

namespace {

// Written once per name; the folder goes when the program ends. `line` writes one line.
std::string comma_file(const QString& name, int lines, const std::function<void(std::ofstream&, int line)>& line) {
    static QTemporaryDir folder;
    const std::string path = folder.filePath(name).toStdString();
    if (std::ifstream(path)) return path;
    std::ofstream out(path, std::ios::binary);
    for (int number = 0; number < lines; ++number) line(out, number);
    return path;
}

std::string plain_comma_file(int lines) {
    return comma_file(QString::number(lines) + ".txt", lines, [](std::ofstream& out, int line) {
        out << "N" << line << ",S" << line % 977 << ",St" << line % 300 << "," << 555000000 + line << ",e" << line << "@x.org\r\n";
    });
}

// Every field quoted, as spreadsheets write them: a comma and a "&" inside, a doubled quote.
std::string quoted_comma_file(int lines) {
    return comma_file(QString::number(lines) + "-quoted.csv", lines, [](std::ofstream& out, int line) {
        out << "\"N" << line << "\",\"Smith, S" << line % 977 << "\",\"" << line % 300 << " Mill Rd & Co\",\"" << 555000000 + line
            << "\",\"say \"\"e" << line << "\"\"\"\r\n";
    });
}

void text_import_from(benchmark::State& state, const std::string& path) {
    dravik::text_import_source source{path, "Comma ,", ""};
    const dravik::import_table_style style;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The user agrees to the question a table of more than 100,000 cells asks.
        const dravik::text_import_answer answer =
            dravik::calculate_from_text_html(source, style, nullptr, [](const std::string&) { return true; });
        bytes = answer.html.size();
        benchmark::DoNotOptimize(answer.html.data());
    }
    std::ifstream file(source.txtfile, std::ios::binary | std::ios::ate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.tellg()));
    state.counters["table_bytes"] = static_cast<double>(bytes);
}

void BM_TextImport_10000Rows(benchmark::State& state) { text_import_from(state, plain_comma_file(10000)); }
void BM_TextImport_100000Rows(benchmark::State& state) { text_import_from(state, plain_comma_file(100000)); }
void BM_TextImport_10k(benchmark::State& state) { text_import_from(state, quoted_comma_file(10000)); }
BENCHMARK(BM_TextImport_10000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextImport_100000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextImport_10k)->Unit(benchmark::kMillisecond);

// From the Cancel of an import whose source is a sparse 2 GB file (the user agreed to read it)
// to the end of the work's thread: the time the dialog stays busy after the user cancelled.
void BM_TextImport_Cancel_2GB(benchmark::State& state) {
    static QTemporaryDir folder;
    const std::string path = folder.filePath("sparse-2gb.csv").toStdString();
    std::ofstream(path, std::ios::binary) << "a,b\r\n";
    std::filesystem::resize_file(path, 2ull << 30);
    const dravik::text_import_source source{path, "Comma ,", ""};
    const dravik::import_table_style style;
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::atomic<bool> reading{false};
        std::thread work([&] {
            dravik::calculate_from_text_html(source, style, &stop, [&](const std::string&) {
                reading = true;
                return true;
            });
        });
        while (!reading) std::this_thread::yield();
        const auto cancelled = std::chrono::steady_clock::now();
        stop = true;
        work.join();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelled).count());
    }
}
BENCHMARK(BM_TextImport_Cancel_2GB)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
