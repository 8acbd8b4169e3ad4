// How the page file a browser view shows is answered: its charset, whether it is read as XHTML,
// and the folder it is shown in, which need not be the one its bytes are kept in.
#pragma once

#include <string>

namespace dravik {

struct page_file_answer {
    // The charset the file is written in, as the answer declares it ("" for none: the page's own
    // declaration decides).
    std::string charset;
    // Read as XML, as browsers read a file named .xhtml or .xht; else as HTML.
    bool xhtml = false;
    // The folder (absolute, ending with "/") whose address the file is shown at; "" for its own.
    // A copy kept elsewhere is read as if it lay there, so its relative addresses find what lies
    // beside its document.
    std::string folder;
};

// The type the answer declares: "text/html" or "application/xhtml+xml", and ";charset=" with the
// charset when it is a plain charset name (anything else never reaches the header).
std::string page_content_type(const page_file_answer& answer);

// The path (absolute) a file at `file` is shown at under `answer`: in its folder when it names
// one, under the file's own name.
std::string page_shown_path(const page_file_answer& answer, const std::string& file);

}  // namespace dravik
