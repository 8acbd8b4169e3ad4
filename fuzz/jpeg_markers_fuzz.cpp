// A JPEG's markers: any bytes, fed whole or cut into pieces anywhere, give the same outline; the
// scans are never counted past the bound plus one, the orientation is 0 to 8, and an EXIF block
// of any bytes gives 0 to 8.
#include "fuzz_support.h"
#include "platform/jpeg_markers.h"

using namespace dravik;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto piece = input.ConsumeIntegralInRange<std::size_t>(1, 4096);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const std::string_view all(bytes);
    for (const bool every_scan : {true, false}) {
        const jpeg_outline whole = read_jpeg_outline(all, every_scan);
        jpeg_marker_reader reader(every_scan);
        for (std::size_t at = 0; at < all.size() && reader.feed(all.substr(at, piece)); at += piece) {
        }
        const jpeg_outline& cut = reader.outline();
        require(cut.jpeg == whole.jpeg && cut.scans == whole.scans && cut.width == whole.width &&
                    cut.height == whole.height && cut.orientation == whole.orientation,
                "the outline does not depend on how the bytes are cut", all);
        require(whole.scans <= most_jpeg_scans + 1, "scans are counted to the bound plus one", all);
        require(every_scan || whole.scans <= 1, "the header stops at the first scan", all);
        require(whole.orientation >= 0 && whole.orientation <= 8, "an orientation is 0 to 8", all);
    }
    const int orientation = exif_orientation(all);
    require(orientation >= 0 && orientation <= 8, "an EXIF block gives 0 to 8", all);
    return 0;
}
