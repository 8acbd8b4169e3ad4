// Which attributes take a colour, an image address or any address: the completion list asks
// before it offers "<Choose Color>", "<Browse Images>" or "<Browse Files>" among the values.
// Each class is a file of the configuration folder listing `atr` elements beside the `tag` they
// belong to (the first `tag` child of their common parent), names in lower case.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace dravik {

class tag_dictionary;

enum class attribute_class { color, image, uri };

// The three class files, each parsed on first use and parsed again only when it changes on disk,
// so the completion list can ask on every attribute value without reading a file each time.
class attribute_classes {
public:
    explicit attribute_classes(std::string program_folder);

    // True when the class file lists the attribute, in lower case, beside the tag, in lower case;
    // the whole text of each element must match. A missing or unreadable file lists nothing.
    bool lists(attribute_class kind, std::string_view tag_name, std::string_view attribute_name);

private:
    // What identifies one version of a file on disk.
    struct file_stamp {
        bool exists = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified_s = 0, modified_ns = 0, changed_s = 0, changed_ns = 0;
        bool operator==(const file_stamp&) const = default;
    };
    struct cached_file {
        bool read = false;
        file_stamp stamp;
        std::set<std::pair<std::string, std::string>> tag_attribute_pairs;
    };

    static file_stamp stamp_of(const std::string& path);
    const cached_file& current(attribute_class kind);

    std::string program_folder_;
    std::array<cached_file, 3> files_;
};

// The tests by tag number: the tag's name comes from the dictionary's tag_names. A number outside
// 0..200 or a slot without a name answers false.
bool is_color_attribute(attribute_classes& classes, const tag_dictionary& dictionary, int tag_number,
                        std::string_view attribute_name);
bool is_image_attribute(attribute_classes& classes, const tag_dictionary& dictionary, int tag_number,
                        std::string_view attribute_name);
bool is_uri_attribute(attribute_classes& classes, const tag_dictionary& dictionary, int tag_number,
                      std::string_view attribute_name);

}  // namespace dravik
