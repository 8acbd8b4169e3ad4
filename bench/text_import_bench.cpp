// Tabular data imported from a comma file of five fields per line (about 40 bytes a line, so
// 100,000 lines are some 4 MB): the file read, decoded and made into the table's markup. The
// 10k benchmark quotes every field, one of them holding the delimiter and one a markup character.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>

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

// From the Cancel of an import to the end of the work's thread: the time the dialog stays busy
// after the user cancelled. The source is a text file as large as an import reads (a larger one,
// such as a 2 GB file, is refused before anything is asked), of lines of "&"; the user has agreed
// to read it, and cancels as the reading starts.
void BM_TextImport_Cancel_2GB(benchmark::State& state) {
    static QTemporaryDir folder;
    const std::string path = folder.filePath("ceiling.csv").toStdString();
    if (!std::ifstream(path)) {
        std::ofstream out(path, std::ios::binary);
        const std::string line = std::string(1022, '&') + "\r\n";
        for (std::uintmax_t written = 0; written + line.size() <= dravik::most_import_bytes; written += line.size()) out << line;
    }
    const dravik::text_import_source source{path, "Comma ,", ""};
    const dravik::import_table_style style;
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::atomic<bool> asked{false};
        std::promise<void> reading;  // set at the question, or at the end of an import that asked none
        std::thread work([&] {
            dravik::calculate_from_text_html(source, style, &stop, [&](const std::string&) {
                if (!asked.exchange(true)) reading.set_value();
                return true;
            });
            if (!asked) reading.set_value();
        });
        // Only a hang outlasts the limit: the import asks once it has read its first piece.
        const bool answered = reading.get_future().wait_for(std::chrono::minutes(10)) == std::future_status::ready;
        const auto cancelled = std::chrono::steady_clock::now();
        stop = true;
        work.join();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelled).count());
        if (!answered || !asked) {
            state.SkipWithError("the import never asked to read its file");
            break;
        }
    }
}
BENCHMARK(BM_TextImport_Cancel_2GB)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
