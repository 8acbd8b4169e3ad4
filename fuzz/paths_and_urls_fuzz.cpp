// Paths and URLs: the encoders write only what an address may hold and decode back to the text;
// a path's parts are pieces of it; a relative path never climbs out of the text it came from;
// colour codes read back as written.
#include <algorithm>

#include "fuzz_support.h"
#include "shared/colour_codes.h"
#include "shared/paths_and_urls.h"
#include "shared/url_components.h"

using namespace dravik;
using fuzz::require;

namespace {

bool unreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Every "%" starts two upper-case hexadecimal digits.
bool well_formed_escapes(std::string_view encoded) {
    for (std::size_t at = encoded.find('%'); at != std::string_view::npos; at = encoded.find('%', at + 1)) {
        if (encoded.size() - at < 3) return false;
        for (char digit : encoded.substr(at + 1, 2))
            if (!((digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F'))) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool plus = input.ConsumeBool();
    const std::string other = input.ConsumeRandomLengthString(256);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const std::string component = encode_url_component(text);
    require(std::all_of(component.begin(), component.end(), [](char c) { return unreserved(c) || c == '%'; }),
            "a component holds only unreserved characters and escapes", text);
    require(well_formed_escapes(component), "a component's escapes are whole", text);
    require(url_decode(component) == text, "a component decodes back to the text", text);

    const std::string path = encode_url_path(text);
    require(std::none_of(path.begin(), path.end(),
                         [](char c) {
                             return static_cast<unsigned char>(c) <= ' ' || std::string_view("\"'<>`#?\\{}|^[]").find(c) !=
                                                                               std::string_view::npos;
                         }),
            "an encoded path holds nothing that ends an address or its attribute", text);
    require(well_formed_escapes(path), "a path's escapes are whole", text);

    const std::string encoded = url_encode(text, plus);
    require(well_formed_escapes(encoded), "url_encode's escapes are whole", text);
    require(url_decode(encoded) == text, "url_encode decodes back to the text", text);

    const std::string file = get_filename_from_path(text);
    const std::string folder = get_directory_from_path(text);
    require(text.ends_with(file), "a file name ends its path", text);
    require(text.starts_with(folder), "a folder starts its path", text);
    require(folder.empty() || folder.back() == '/', "a folder ends with /", text);
    require(file.find('/') == std::string::npos, "a file name has no /", text);

    for (bool from_is_file : {false, true}) {
        const std::string relative = get_relative_path(other, text, from_is_file);
        require(relative.empty() || relative == "." || relative == ".." || relative.starts_with("./") ||
                    relative.starts_with("../"),
                "a relative path starts from the folder or its parent", text);
    }

    const colour_value colour = html_code_to_color(text);
    require(html_code_to_color(color_to_html_code(colour)) == colour, "a colour code reads back as written", text);
    return 0;
}
