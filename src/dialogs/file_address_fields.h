// The address written into a page for a local file, in the four dialog field groups that pair a
// file box with an address box and a relative-to box: relative to the site root, to the document,
// or the file's own full-path address, each group with its own conversion and last step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravik {

// The relative-to box's choices; any other text computes nothing.
inline constexpr const char* relative_to_site_root = "Site root";
inline constexpr const char* relative_to_document = "Document";
inline constexpr const char* relative_to_as_is = "As is";

enum class address_pair {
    image_file,  // the image dialog's image: "file:" before every "///" address
    image_link,  // the image dialog's link: every address canonical
    link,        // the link dialog: "As is" keeps the "///" form
    applet,      // the applet dialog: as the link, then under "Document" the class's folder becomes the codebase
};

struct address_fields {
    std::string_view relative_to;
    std::string_view file;               // the file box
    std::string_view address;            // the address box as it stands
    std::string_view document_filename;  // the shown document's FILENAME
    std::string_view site_root;          // the shown document's site root
};

struct computed_address {
    std::string address;
    // The applet's codebase when the address was split; nothing leaves the codebase box alone.
    std::optional<std::string> codebase;
};

// The relative-to choice an image's address starts with: the document once the page has a file
// name, else the site root when it has one, else the file as is.
std::string_view first_image_relative_to(std::string_view document_filename, std::string_view site_root);

// The new text of the address box (and codebase box); nothing when the relative-to text is none of
// the three choices and no last step changes the address.
std::optional<computed_address> compute_file_address(address_pair pair, const address_fields& fields);

}  // namespace dravik
