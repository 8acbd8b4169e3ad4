// Tabular data imported from a comma file of five fields per line (about 40 bytes a line, so
// 100,000 lines are some 4 MB): the file read, decoded and made into the table's markup. The
// 10k benchmark quotes every field, one of them holding the delimiter and one a markup character.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <fstream>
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
        const dravik::text_import_answer answer = dravik::calculate_from_text_html(source, style);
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

}  // namespace
