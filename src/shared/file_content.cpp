#include "shared/file_content.h"

#include <array>

#include "shared/ascii_case.h"

namespace dravik {

namespace {

// What a file name's ending says; nothing for an ending that names no content of its own. Pages
// are kept under names of their own and under the names of the server programs that send them.
std::optional<file_content> content_by_name(std::string_view file_name) {
    const std::size_t slash = file_name.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? file_name : file_name.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string ending = to_ascii_lower(name.substr(dot + 1));
    static constexpr std::array<std::pair<std::string_view, file_content>, 28> endings{{
        {"css", file_content::stylesheet}, {"js", file_content::script},     {"mjs", file_content::script},
        {"cjs", file_content::script},     {"json", file_content::script},   {"txt", file_content::text},
        {"text", file_content::text},      {"csv", file_content::text},      {"md", file_content::text},
        {"xhtml", file_content::xml},      {"xht", file_content::xml},       {"xml", file_content::xml},
        {"svg", file_content::xml},        {"rss", file_content::xml},       {"html", file_content::page},
        {"htm", file_content::page},       {"shtml", file_content::page},    {"shtm", file_content::page},
        {"stm", file_content::page},       {"php", file_content::page},      {"php3", file_content::page},
        {"php4", file_content::page},      {"php5", file_content::page},     {"phtml", file_content::page},
        {"asp", file_content::page},       {"aspx", file_content::page},     {"jsp", file_content::page},
        {"cfm", file_content::page},
    }};
    for (const auto& [known, content] : endings)
        if (ending == known) return content;
    return std::nullopt;
}

// What a server's type says of an answer fetched to be edited: a stylesheet, a script (JSON
// among them) or an XML document. Any other type, "text/plain" and "application/octet-stream"
// among them, says nothing against its being a page: servers send pages under them, and the
// page's own declaration is what tells its charset.
std::optional<file_content> content_by_type(std::string_view media_type) {
    const std::string type = to_ascii_lower(media_type);
    if (type == "text/css") return file_content::stylesheet;
    if (type.find("javascript") != std::string::npos || type.find("ecmascript") != std::string::npos ||
        type == "application/json" || type.ends_with("+json"))
        return file_content::script;
    if (type.ends_with("/xml") || type.ends_with("+xml")) return file_content::xml;
    return std::nullopt;
}

}  // namespace

file_content content_of_file(std::string_view file_name, std::string_view media_type) {
    const std::optional<file_content> named = content_by_name(file_name);
    if (named && named != file_content::page) return *named;
    // A stylesheet or a script fetched as such stays one under a page's name (the untitled name
    // Save As proposes among them): markup written into it would break it.
    const std::optional<file_content> typed = content_by_type(media_type);
    if (typed == file_content::stylesheet || typed == file_content::script) return *typed;
    if (named) return file_content::page;
    return typed.value_or(file_content::page);
}

std::optional<charset_declaration> stylesheet_charset_rule(std::string_view text) {
    constexpr std::string_view start = "@charset \"";
    if (!text.starts_with(start)) return std::nullopt;
    const std::size_t close = text.substr(0, prescan_length).find("\";", start.size());
    if (close == std::string_view::npos) return std::nullopt;
    std::optional<page_charset> charset = charset_for_label(text.substr(start.size(), close - start.size()));
    if (!charset || !charset->browsers_know) return std::nullopt;
    // A stylesheet that names UTF-16 in ASCII is UTF-8.
    if (charset->name == "UTF-16LE" || charset->name == "UTF-16BE") charset->name = "UTF-8";
    return charset_declaration{std::move(*charset), charset_declaration::kind::css, 0, close + 2};
}

std::optional<charset_declaration> declared_charset(std::string_view text, file_content content) {
    switch (content) {
    case file_content::page:
    case file_content::xml: return find_charset_declaration(text);
    case file_content::stylesheet: return stylesheet_charset_rule(text);
    case file_content::script:
    case file_content::text: break;
    }
    return std::nullopt;
}

std::string charset_declaration_text(file_content content, std::string_view charset) {
    const std::string label(charset);
    switch (content) {
    case file_content::page: return "<meta charset=\"" + label + "\">";
    case file_content::xml: return "<?xml version=\"1.0\" encoding=\"" + label + "\"?>";
    case file_content::stylesheet: return "@charset \"" + label + "\";";
    case file_content::script:
    case file_content::text: break;
    }
    return "";
}

}  // namespace dravik
