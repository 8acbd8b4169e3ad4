// The texts a user may type into any box or a file may bring, for tests that put each through
// every writer: markup and CSS delimiters, references, line breaks, characters of other scripts
// and directions, and one long value.
#pragma once

#include <string>
#include <vector>

namespace dravik::testing {

inline std::vector<std::string> hostile_typed_texts() {
    return {"\"", "'", "<", ">", "&", "&amp;", "&ampersand;", "&#39;", "&copy2024;", "&#39;;alert(1);//", "</title>",
            "</style>", "</script>", "<!--", "-->", "--!>", "]]>", "\\", "}", ";", "{", "/*", "@import", "a\r\nb",
            "a\tb", "\xE2\x80\xA8", "\xE2\x80\x8F", "\xF0\x9F\x98\x80", "e\xCC\x81", "HTML &lt;p&gt;",
            "Jane Doe <jane@example.org>", "my photo (1).png", std::string(10000, 'x') + "&<\""};
}

// File names: blanks, ":", "&", "#", "%", quotes, non-ASCII, a leading dot, a scheme.
inline std::vector<std::string> hostile_file_names() {
    return {"a b.jpg", "Re:trip.jpg", "javascript:alert(1).jpg", "amp&amp;.jpg", "x&copy.html", "#1.jpg",
            "50%.jpg", "q\"uote.jpg", "it's.jpg", "caf\xC3\xA9 \xF0\x9F\x98\x80.jpg", ".hidden.jpg",
            "a<b>.jpg", "<script>.jpg", "x';alert(1);'.jpg"};
}

// Folder names as older systems and other languages write them, in the charset of their day, which
// the program reads as bytes: UTF-8 with a right-to-left word, Latin-1, Shift_JIS (whose second
// byte may be a backslash), bytes that are never UTF-8, and "%", "#", a quote and "&" that an
// address or a page would read as its own.
struct named_folder {
    std::string name;
    std::string folder;
};
inline std::vector<named_folder> hostile_folder_names() {
    return {{"utf8", "Pages \xC3\xA9t\xC3\xA9 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
            {"latin1", "Caf\xE9 d\xE9j\xE0 vu"},
            {"shift_jis", "\x83\x65\x83\x58\x83\x67 \x95\x5C"},
            {"never_utf8", "a\xFF\xFE\xC0\x80" "b"},
            {"percent_and_hash", "100% #1 'q' &amp; %41"}};
}

// Text from outside (a page's alert, a server's answer, a file's name) that a widget reading
// markup would act on: a picture of an endless device, a picture that is a named pipe
// (`fifo_path`, made by the test), tables nested deep, a link, a style, a direction override.
inline std::vector<std::string> hostile_outside_texts(const std::string& fifo_path) {
    std::string tables;
    for (int depth = 0; depth < 120; ++depth) tables += "<table><tr><td>";
    tables += "deep";
    return {"<img src=\"/dev/zero\">", "<img src=\"" + fifo_path + "\">", fifo_path, tables,
            "<a href=\"file:///etc/passwd\">link</a>", "<style>* { font-size: 300px }</style>x",
            "\xE2\x80\xAE" "txt.exe"};
}

}  // namespace dravik::testing
