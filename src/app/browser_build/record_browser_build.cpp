// Writes the C++ source that records, in the program, the build of the browser's library it is
// linked beside: read from the library just linked, as the program reads it before loading it.
// Usage: record_browser_build <library> <source to write>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "platform/library_image.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: record_browser_build <library> <source to write>\n");
        return 2;
    }
    std::ifstream library(argv[1], std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(library), std::istreambuf_iterator<char>()};
    if (!library.is_open() || library.bad()) {
        std::fprintf(stderr, "record_browser_build: %s could not be read\n", argv[1]);
        return 1;
    }
    const dravik::library_image_reading read = dravik::read_library_image(std::as_bytes(std::span(bytes)));
    if (!read.refusal.empty()) {
        std::fprintf(stderr, "record_browser_build: %s would not be loaded: %s\n", argv[1], read.refusal.c_str());
        return 1;
    }
    const std::string source = "// Written by record_browser_build from the browser's library the program was linked beside.\n"
                               "#include \"app/browser_build/linked_browser_build.h\"\n\n"
                               "const char* const dravik::linked_browser_build = \"" + read.build_id + "\";\n";
    // Left as it is when the build is the same, so nothing is compiled or linked again for it.
    std::ifstream written(argv[2], std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()) == source) return 0;
    written.close();
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) {
        std::fprintf(stderr, "record_browser_build: %s could not be written\n", argv[2]);
        return 1;
    }
    return 0;
}
