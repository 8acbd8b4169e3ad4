// The charset labels pages and servers write, each read as the encoding browsers read it, and the
// name of the converter that reads and writes that encoding.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace dravik {

struct web_encoding {
    std::string_view name;       // as browsers name it: "windows-1251", "Shift_JIS", "GBK"
    std::string_view converter;  // the name of the tables read and written by: "ISO-8859-8" for ISO-8859-8-I
};

struct encoding_label {
    std::string_view label;
    std::string_view encoding;  // a web_encoding's name
};

// Every label browsers know, lower-case, with the encoding they read it as; those of
// ISO-2022-KR, ISO-2022-CN and HZ with "replacement", which browsers read as no text at all.
std::span<const encoding_label> encoding_label_table();

// The encoding a label names, blanks around it and case ignored; nothing for a label browsers
// do not know.
std::optional<web_encoding> encoding_for_label(std::string_view label);

// The encoding of that name (a name from the table, in any case), or nothing.
std::optional<web_encoding> encoding_named(std::string_view name);

}  // namespace dravik
