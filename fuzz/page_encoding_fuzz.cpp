// Page encodings: any file's bytes decode to valid UTF-8 and encode back to the very same bytes
// in the encoding the reader chose, so a page saves unchanged until it is edited; with its line
// ends made CR LF for the editor and given back on saving, an LF file keeps its bytes too.
#include "fuzz_support.h"
#include "platform/utf8.h"
#include "shared/line_ends.h"
#include "shared/page_encoding.h"
#include "shared/page_files.h"
#include "shared/text_files.h"

using namespace dravik;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    decoded_page page = decode_page(std::string(bytes));
    require(utf8_valid(page.text), "a decoded page is valid UTF-8", bytes);

    const encoded_text again = encode_page(page.text, page.encoding);
    require(again.ok && again.bytes == bytes, "a page encodes back to its own bytes", bytes);

    // As Open and Save see it: the editor's CR LF text, the file's line ends.
    page.encoding.line_ends = line_ends_of(page.text);
    const std::string opened = with_opened_line_ends(page.text);
    const encoded_text saved = page_file_bytes(opened, page.encoding);
    require(saved.ok, "an opened page can be saved", bytes);
    // Open drops a NUL right after a line end; every other LF file saves byte for byte.
    if (page.encoding.line_ends == line_end_style::lf && page.text.find(std::string_view("\n\0", 2)) == std::string::npos)
        require(saved.bytes == bytes, "an LF page saves unchanged", bytes);
    return 0;
}
