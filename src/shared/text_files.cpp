#include "shared/text_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace dravik {

namespace {

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string report(prompts& ui, const std::string& path, int error) {
    ui.show("Error while opening file : " + path + " " + std::strerror(error), message_icon::warning);
    return "";
}

}  // namespace

std::string read_text_file(prompts& ui, const std::string& path) {
    std::unique_ptr<std::FILE, file_closer> file(std::fopen(path.c_str(), "rb"));
    if (!file) return report(ui, path, errno);
    std::string text;
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) text.append(chunk, got);
    if (std::ferror(file.get())) return report(ui, path, errno);
    return text;
}

std::string with_crlf_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace dravik
