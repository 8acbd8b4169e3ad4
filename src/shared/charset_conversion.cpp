#include "shared/charset_conversion.h"

#include <iconv.h>

#include <cerrno>

#include "platform/utf8.h"

namespace dravik {

namespace {

class converter {
public:
    converter(const std::string& to, const std::string& from) : handle_(iconv_open(to.c_str(), from.c_str())) {}
    ~converter() {
        if (ok()) iconv_close(handle_);
    }
    converter(const converter&) = delete;
    converter& operator=(const converter&) = delete;

    bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `in` (or, with an empty view, ends the output's shift state) onto `out`;
    // on failure, `in` starts at the byte that stopped it and the answer is errno.
    int convert(std::string_view& in, std::string& out) {
        char* from = in.empty() ? nullptr : const_cast<char*>(in.data());
        std::size_t from_left = in.size();
        std::size_t used = out.size();
        out.resize(used + in.size() * 2 + 16);
        for (;;) {
            char* to = out.data() + used;
            std::size_t to_left = out.size() - used;
            const std::size_t result = iconv(handle_, from ? &from : nullptr, &from_left, &to, &to_left);
            const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
            used = static_cast<std::size_t>(to - out.data());
            if (error == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            out.resize(used);
            if (from) in = in.substr(in.size() - from_left);
            return error;
        }
    }

private:
    iconv_t handle_;
};

}  // namespace

bool is_known_charset(const std::string& charset) {
    return converter("UTF-8", charset).ok() && converter(charset, "UTF-8").ok();
}

std::optional<std::string> decode_charset(std::string_view bytes, const std::string& charset) {
    converter decoder("UTF-8", charset);
    if (!decoder.ok()) return std::nullopt;
    std::string out;
    out.reserve(bytes.size() * 2);
    if (decoder.convert(bytes, out) != 0) return std::nullopt;
    std::string_view end_of_input;
    if (decoder.convert(end_of_input, out) != 0) return std::nullopt;
    return out;
}

encoded_text encode_charset(std::string_view text, const std::string& charset) {
    converter encoder(charset, "UTF-8");
    if (!encoder.ok()) return {false, "", text.size()};
    encoded_text encoded;
    encoded.bytes.reserve(text.size());
    for (std::string_view rest = text; !rest.empty();) {
        if (encoder.convert(rest, encoded.bytes) == 0) break;
        const std::size_t at = text.size() - rest.size();
        const std::optional<char32_t> character = utf8_decode(text, at);
        const std::string reference = character ? numeric_character_reference(*character) : "";
        std::string_view reference_left = reference;
        if (!character || encoder.convert(reference_left, encoded.bytes) != 0) return {false, "", at};
        rest.remove_prefix(utf8_sequence_length(text, at));
    }
    std::string_view end_of_input;
    if (encoder.convert(end_of_input, encoded.bytes) != 0) return {false, "", text.size()};
    return encoded;
}

}  // namespace dravik
