// The list wizard's markup: one list element from lines of text, and the address its bullet image
// takes in the page.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

enum class list_type { bullets, numbers, definition, custom_bullets };

struct list_fields {
    list_type type = list_type::bullets;
    // The chosen rendering option's value ("disc", "circle", "square") for bullets, the numbering
    // option's ("1", "a", "A", "i", "I") for numbers.
    std::string type_value = "disc";
    std::string start = "1";  // the start count, any text
    std::string items;        // one item per CR LF-separated piece, as the box shows it
    // The page's markup the box started with (the selection), CR LF-separated: a piece of `items`
    // that is still one of these lines, unchanged, is that markup; every other piece is text.
    std::string selection;
};

// The list: its opening, CR LF, one item per piece of the text (empty pieces included, so a final
// CR LF gives an empty last item) each followed by CR LF, and its closing. A piece is written as
// element content unless it is a line of the selection left as it was (each selected line keeps
// its markup once, wherever it now stands). A custom bullet list puts `image_address` (escaped as
// an attribute value) at the start of each item.
std::string calculate_list_html(const list_fields& fields, std::string_view image_address);

// The address under which a page refers to a bullet image copied to `copied_bullet_path`: relative
// to the site root, else to the document's file, else the copy's own address.
std::string bullet_address_in_page(const std::string& site_root, const std::string& document_filename,
                                   const std::string& copied_bullet_path);

}  // namespace dravik
