// Text that goes into a web address: a query value ("mailto:" subject and body) and a file name
// or relative path in an href or src. Typed or listed text never ends the address early,
// starts a query or fragment, or breaks the attribute that holds it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace dravik {

// One query value or other component: every byte but the unreserved characters of RFC 3986
// (letters, digits, "-", ".", "_", "~") as "%" and two upper-case hexadecimal digits, UTF-8 byte
// by byte: "Q&A #1" gives "Q%26A%20%231", a CR LF gives "%0D%0A".
std::string encode_url_component(std::string_view text);

// A file name or a relative path with "/" between its folders, written into an address: the
// blank, control bytes and the characters that end an address or its attribute
// ("\"", "'", "<", ">", "`", "#", "?", "%", "\\", "{", "}", "|", "^", "[", "]") are
// percent-encoded; everything else, "/" and UTF-8 letters included, keeps its bytes, so a plain
// name stays as it is: "Holiday 01.jpg" gives "Holiday%2001.jpg".
std::string encode_url_path(std::string_view path);

// A relative path made from file names, as an address: encode_url_path, and "./" in front when
// its first segment holds a ":", which would otherwise be read as a scheme ("Re:trip.jpg" as a
// dead link, "javascript:alert(1).jpg" as a script).
std::string encode_relative_address(std::string_view path);

// A web address typed into a box, as a browser sends it: the blanks around it dropped, tabs and
// line breaks inside it removed, and in its path, query and fragment the blank, the other control
// bytes, "\"", "<", ">", "`" and the bytes of non-ASCII letters percent-encoded; "/", "?", "#",
// "%" and the rest keep their meaning, and the scheme and server name stay as typed:
// " example.com/my page.html " gives "example.com/my%20page.html".
std::string typed_web_address(std::string_view typed);

// One field of a mail address's query ("cc", "subject" ...) with its value as typed.
struct mail_field {
    std::string_view name;
    std::string_view value;
};

// What follows "mailto:" for a typed e-mail address: the address without the blanks around it
// and without a "mailto:" of its own (in any letter case), as a typed "clsid:" goes from a class
// ID; then each filled field as name "=" value, the value encoded as a URL component, joined to
// the address's own query with "&" and to an address without one with "?":
// "MAILTO:a@b.c?cc=d@e.f" with the subject "Q&A" gives "a@b.c?cc=d@e.f&subject=Q%26A".
std::string mail_address(std::string_view typed, std::initializer_list<mail_field> fields);

}  // namespace dravik
