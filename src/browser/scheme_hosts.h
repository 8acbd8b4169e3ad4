// The hosts of the page scheme: a view's own ("v" and hexadecimal digits), each showing of a page
// in it (the view's, "-" and the showing's number), and two of each showing's: the host that
// serves it fonts ("-f"), and the host of a frame's document from outside the page's folder
// ("-d" and the document's mark), which serves that document alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravik {

struct scheme_host {
    enum class kind { view, showing, fonts, frame_document };
    kind is = kind::view;
    std::string view;
    // The showing's own host ("" for the view's own).
    std::string showing;
    // The frame document's mark.
    std::string mark;
};

// Nothing for a host the scheme never gives.
std::optional<scheme_host> read_scheme_host(std::string_view host);

std::string fonts_host(const std::string& showing);
std::string frame_document_host(const std::string& showing, const std::string& mark);

}  // namespace dravik
