// Which charset a page's bytes declare, found the way browsers find it: the first 1,024 bytes
// scanned for a meta element as their prescan scans them (comments skipped, attributes read as
// browsers read them, a Content-Type counting only with its http-equiv), else a meta element met
// later while the head still lasts, else an XML declaration.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dravik {

// A charset a page can be read in: an encoding browsers know by its name ("windows-1251",
// "Shift_JIS"), or a label only the system converter knows, upper-cased ("UTF-7").
struct page_charset {
    std::string name;
    bool browsers_know = true;
    bool operator==(const page_charset&) const = default;
};

// The charset a label names: browsers' label table first, then the converter's own names (but
// never a charset whose ASCII is not ASCII, as UTF-32's). Blanks around it and case are ignored.
std::optional<page_charset> charset_for_label(std::string_view label);

// The converter's name for a page_charset's name.
std::string converter_for(std::string_view charset_name);

struct charset_declaration {
    enum class kind { meta, late_meta, xml, css };
    page_charset charset;
    kind found_by = kind::meta;
    std::size_t start = 0;  // the declaring tag's "<"
    std::size_t end = 0;    // just after its ">"
};

// The bytes the prescan reads.
inline constexpr std::size_t prescan_length = 1024;

// The declaration browsers take from the page's bytes (ASCII where markup is), as described
// above; nothing when there is none. A declaration of UTF-16 is one of UTF-8 (the bytes were read
// as ASCII), and in a meta element x-user-defined is Windows-1252.
std::optional<charset_declaration> find_charset_declaration(std::string_view bytes);

// The same without the XML declaration: the meta element that declares the page's charset.
std::optional<charset_declaration> find_charset_meta(std::string_view bytes);

}  // namespace dravik
