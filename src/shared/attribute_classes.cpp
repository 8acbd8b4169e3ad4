/*
 * Answers whether a tag takes a given attribute as a colour, an image or an address, from three
 * XML files kept parsed in memory. A test by number turns the tag number into a name through the
 * dictionary and asks `lists`, which looks the lower-cased pair up in the set handed out by
 * `current`. `current` takes a fresh stamp of the file on each call and parses again only when it
 * differs from the kept one, so a repeated question costs a stat call, not a parse. Asking can
 * therefore change the cache, which is why the lookups need a non-const object.
 */
#include "shared/attribute_classes.h"

#include <sys/stat.h>

#include "shared/ascii_case.h"
#include "shared/paths_and_urls.h"
#include "shared/tag_dictionary.h"
#include "shared/xml_routines.h"

namespace dravik {

namespace {

const char* file_name_of(attribute_class kind) {
    switch (kind) {
        case attribute_class::color: return "configuration/color_tag_attributes.xml";
        case attribute_class::image: return "configuration/image_tag_attributes.xml";
        case attribute_class::uri: return "configuration/uri_tag_attributes.xml";
    }
    return "";
}

// Every `atr` in the document with the text of the first `tag` beside it. The walk is pugixml's
// own, which needs no stack however deep a file nests.
class pair_collector final : public pugi::xml_tree_walker {
public:
    explicit pair_collector(std::set<std::pair<std::string, std::string>>& pairs) : pairs_(pairs) {}
    bool for_each(pugi::xml_node& node) override {
        // An `atr` without a `tag` beside it adds nothing. Texts are stored as written; a pair
        // listed twice is kept once.
        if (node.type() == pugi::node_element && std::string_view(node.name()) == "atr")
            if (pugi::xml_node tag = node.parent().child("tag")) pairs_.emplace(xml_element_text(tag), xml_element_text(node));
        // False would end the whole traversal, not just skip this node.
        return true;
    }

private:
    std::set<std::pair<std::string, std::string>>& pairs_;
};

bool test_by_number(attribute_classes& classes, attribute_class kind, const tag_dictionary& dictionary,
                    int tag_number, std::string_view attribute_name) {
    // Must come before the cast, which would turn a negative number into a huge index.
    if (tag_number < 0 || tag_number >= tag_slot_count) return false;
    return classes.lists(kind, dictionary.tag_names[static_cast<std::size_t>(tag_number)], attribute_name);
}

}  // namespace

attribute_classes::attribute_classes(std::string program_folder)
    : program_folder_(add_trailing_backslash(program_folder)) {}

attribute_classes::file_stamp attribute_classes::stamp_of(const std::string& path) {
    struct stat info {};
    // A missing file gets the default stamp, so it stays cached as empty until it appears.
    if (::stat(path.c_str(), &info) != 0) return {};
    // The values follow the member order of file_stamp. The change time also catches an edit that
    // keeps the size and sets the modification time back.
    return {true,
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            info.st_mtim.tv_sec,
            info.st_mtim.tv_nsec,
            info.st_ctim.tv_sec,
            info.st_ctim.tv_nsec};
}

const attribute_classes::cached_file& attribute_classes::current(attribute_class kind) {
    // The enumerator is the index, so another class needs a larger array as well as a file name.
    cached_file& file = files_[static_cast<std::size_t>(kind)];
    const std::string path = program_folder_ + file_name_of(kind);
    // Taken before the parse: if the file changes in between, the older stamp is kept and the next
    // call reads again.
    file_stamp stamp = stamp_of(path);
    if (file.read && file.stamp == stamp) return file;

    // Set before loading, so a file that fails to parse counts as read and is not tried again
    // until its stamp changes.
    file.read = true;
    file.stamp = stamp;
    file.tag_attribute_pairs.clear();
    pugi::xml_document document;
    std::string error;
    if (stamp.exists && load_xml_file(document, path, error)) {
        pair_collector collector(file.tag_attribute_pairs);
        document.traverse(collector);
    }
    return file;
}

bool attribute_classes::lists(attribute_class kind, std::string_view tag_name, std::string_view attribute_name) {
    // Slots without a name end here; otherwise they could match an `atr` listed beside an empty
    // `tag`.
    if (tag_name.empty()) return false;
    return current(kind).tag_attribute_pairs.count({to_ascii_lower(tag_name), to_ascii_lower(attribute_name)}) > 0;
}

bool is_color_attribute(attribute_classes& classes, const tag_dictionary& dictionary, int tag_number,
                        std::string_view attribute_name) {
    return test_by_number(classes, attribute_class::color, dictionary, tag_number, attribute_name);
}

bool is_image_attribute(attribute_classes& classes, const tag_dictionary& dictionary, int tag_number,
                        std::string_view attribute_name) {
    return test_by_number(classes, attribute_class::image, dictionary, tag_number, attribute_name);
}

bool is_uri_attribute(attribute_classes& classes, const tag_dictionary& dictionary, int tag_number,
                      std::string_view attribute_name) {
    return test_by_number(classes, attribute_class::uri, dictionary, tag_number, attribute_name);
}

}  // namespace dravik
