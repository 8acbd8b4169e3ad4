#include "dialogs/file_address_fields.h"

#include "shared/paths_and_urls.h"

namespace dravik {

namespace {

bool starts_with_three_slashes(std::string_view text) { return text.substr(0, 3) == "///"; }

// The relative path in the pair's address form, else the pair's full-path form of the file.
std::string relative_or_fallback(address_pair pair, std::string_view relative, std::string_view file) {
    if (pair == address_pair::image_link) {
        std::string address = canonicalize_url(relative);
        return address.empty() ? canonicalize_url(file) : address;
    }
    std::string address = get_relative_url(relative);
    if (!address.empty()) return address;
    return pair == address_pair::image_file ? get_relative_url(file) : canonicalize_url(file);
}

std::string as_is(address_pair pair, std::string_view file) {
    return pair == address_pair::image_link ? canonicalize_url(file) : get_relative_url(file);
}

// "./classes/Hello.class" gives the codebase "./classes/" and the address "Hello.class"; the
// document's own folder, "./", is no codebase at all.
void split_codebase(computed_address& computed) {
    const std::size_t slash = computed.address.rfind('/');
    if (slash == std::string::npos) return;
    std::string codebase = computed.address.substr(0, slash + 1);
    computed.codebase = codebase == "./" ? std::string() : std::move(codebase);
    computed.address.erase(0, slash + 1);
}

}  // namespace

std::string_view first_image_relative_to(std::string_view document_filename, std::string_view site_root) {
    if (!document_filename.empty()) return relative_to_document;
    if (!site_root.empty()) return relative_to_site_root;
    return relative_to_as_is;
}

std::optional<computed_address> compute_file_address(address_pair pair, const address_fields& fields) {
    std::optional<computed_address> computed;
    const std::string_view relative_to = fields.relative_to;
    if (relative_to == relative_to_site_root) {
        const std::string relative = get_relative_path(fields.site_root, fields.file);
        computed = computed_address{relative_or_fallback(pair, relative, fields.file), {}};
    } else if (relative_to == relative_to_document) {
        const std::string relative = get_relative_path(fields.document_filename, fields.file, true);
        computed = computed_address{relative_or_fallback(pair, relative, fields.file), {}};
    } else if (relative_to == relative_to_as_is) {
        computed = computed_address{as_is(pair, fields.file), {}};
    }

    if (pair == address_pair::image_file) {
        // The image's last step looks at the box whatever the choice was, also one left as it stood.
        const std::string_view box = computed ? std::string_view(computed->address) : fields.address;
        if (starts_with_three_slashes(box)) computed = computed_address{"file:" + std::string(box), {}};
    }
    if (pair == address_pair::applet && computed && relative_to == relative_to_document) split_codebase(*computed);
    return computed;
}

}  // namespace dravik
