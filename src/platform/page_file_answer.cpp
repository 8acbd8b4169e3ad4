/*
 * Builds the content type and the shown path of a page file from its answer's settings.
 */
#include "platform/page_file_answer.h"

#include <algorithm>

namespace dravik {

std::string page_content_type(const page_file_answer& answer) {
    std::string type = answer.xhtml ? "application/xhtml+xml" : "text/html";
    const bool plain = std::all_of(answer.charset.begin(), answer.charset.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':';
    });
    // An empty charset also passes the character test, so it is ruled out here.
    if (plain && !answer.charset.empty()) type += ";charset=" + answer.charset;
    return type;
}

std::string page_shown_path(const page_file_answer& answer, const std::string& file) {
    if (answer.folder.empty()) return file;
    const std::string folder = answer.folder.back() == '/' ? answer.folder : answer.folder + "/";
    // Folder "/a/b" and file "/tmp/x.html" give "/a/b/x.html"; a file without a slash keeps its
    // whole name.
    return folder + file.substr(file.rfind('/') + 1);
}

}  // namespace dravik
