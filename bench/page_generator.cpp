/*
 * Makes synthetic HTML pages of a wanted size for the benchmarks and keeps them in memory until
 * the process ends. The mixed page comes from a seeded random source that picks one block after
 * another, such as a table or a form, until the size is reached. One single-line variant is
 * derived from that cached page; another repeats a sentence in a chosen script. A separate
 * function writes the picture files that the generated image tags name.
 */
#include "page_generator.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace dravik::bench {

namespace {

// Two words are split into adjacent literals because a hex escape takes in every hex digit after
// it: unsplit, the e after \x9F and the 12 after \xAC would become part of the escape.
const char* const words[] = {"Dravik", "page", "editor", "caf\xC3\xA9", "na\xC3\xAFve", "table", "stra\xC3\x9F" "e",
                             "\xE2\x82\xAC" "12", "\xD0\xBC\xD0\xB8\xD1\x80", "link", "form", "\xE6\x97\xA5\xE6\x9C\xAC",
                             "colour", "menu", "&amp;", "&nbsp;", "list"};

class writer {
public:
    explicit writer(unsigned seed) : rng_(seed) {}
    std::string out;

    // Gives 0 to n - 1; n must be at least 1, since 0 - 1 wraps round to the largest size_t.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    void line(const std::string& s) { out += s; out += "\r\n"; }
    std::string sentence(std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) {
            if (i) s += ' ';
            s += words[pick(std::size(words))];
        }
        return s;
    }

    void style_block() {
        line("<style type=\"text/css\">");
        line("  body { font-family: Verdana, Arial; background-color: #F9DDC4; }");
        line("  td.cell { padding: 4px; border: 1px solid #C0C0C0; }");
        line("  a:hover { color: #FF0000; text-decoration: underline; }");
        line("</style>");
    }
    void script_block() {
        line("<script type=\"text/javascript\">");
        line("// " + sentence(6));
        line("function swap" + std::to_string(pick(1000)) + "(img, src) {");
        line("\tif (document.images && img.src.indexOf('<') < 0) { img.src = src; }");
        line("\twindow.status = \"" + sentence(3) + "\";");
        line("}");
        line("</script>");
    }
    void table(int depth) {
        line("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"100%\" bgcolor=\"#FFFFFF\">");
        std::size_t rows = 2 + pick(4);
        for (std::size_t r = 0; r < rows; ++r) {
            line("\t<tr valign=top>");
            std::size_t cols = 2 + pick(3);
            for (std::size_t c = 0; c < cols; ++c) {
                // Tables go at most three deep, at depths 0 to 2; a cell above the deepest level
                // holds a table one time in eight. At depth 2 the test ends before the draw, so no
                // random number is used.
                if (depth < 2 && pick(8) == 0) {
                    line("\t\t<td class='cell'>");
                    table(depth + 1);
                    line("\t\t</td>");
                } else {
                    line("\t\t<td class='cell' nowrap>" + sentence(1 + pick(5)) + "</td>");
                }
            }
            line("\t</tr>");
        }
        line("</table>");
    }
    void form() {
        line("<form name=\"f" + std::to_string(pick(100)) + "\" action=\"/cgi-bin/send.cgi?lang=fr&amp;id=" +
             std::to_string(pick(100000)) + "\" method=post>");
        line("<input type=\"text\" name=\"email\" size=30 value=\"" + sentence(2) + "\">");
        line("<select name=\"choice\"><option value=1 selected>" + sentence(1) + "<option value=2>" + sentence(1) +
             "</select>");
        line("<textarea rows=4 cols=40>" + sentence(8) + "</textarea>");
        line("<input type=submit value=\"Send\"></form>");
    }
    void paragraph() {
        line("<p align=\"justify\">" + sentence(10 + pick(20)) + " <a href=\"http://www.example.com/" +
             sentence(1) + "/index.html?q=" + std::to_string(pick(1 << 20)) + "&amp;ref=long-attribute-value-" +
             std::string(20 + pick(60), 'x') + "\" target=_blank>" + sentence(2) + "</a> <b>" + sentence(2) +
             "</b><br>");
        // Picture numbers run from 0 to 499, the same range write_page_pictures writes, so the two
        // must change together.
        line(sentence(12) + " <img src=\"images/pic" + std::to_string(pick(500)) +
             ".gif\" width=120 height=80 alt=\"" + sentence(3) + "\" onmouseover=\"swap1(this, 'b.gif')\"></p>");
    }
    void comment() { line("<!-- " + sentence(5) + " -->"); }

private:
    // Every draw advances this one state, so a draw added or removed changes the page from there
    // on.
    std::mt19937 rng_;
};

}  // namespace

// Blocks are never cut, so the page has at least the asked size and passes it by less than its
// last block; a size below that of head and tail gives just those two. The fixed seed makes each
// run of one build generate the same page.
std::string generate_page(std::size_t bytes) {
    writer w(20261212u);
    w.line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    w.line("<html>");
    w.line("<head>");
    w.line("<title>Generated page</title>");
    w.line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    w.style_block();
    w.script_block();
    w.line("</head>");
    w.line("<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\">");
    const std::string tail = "</body>\r\n</html>\r\n";
    while (w.out.size() + tail.size() < bytes) {
        // Values 4 to 9 fall to the default, so about six blocks in ten are paragraphs.
        switch (w.pick(10)) {
            case 0: w.table(0); break;
            case 1: w.form(); break;
            case 2: w.script_block(); break;
            case 3: w.comment(); break;
            default: w.paragraph(); break;
        }
    }
    w.out += tail;
    return w.out;
}

// The names are joined by plain concatenation, so the folder must end in a separator: "out/" gives
// out/pic0.gif, but "out" gives outpic0.gif.
void write_page_pictures(const std::string& folder) {
    static constexpr unsigned char one_pixel_gif[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0xFF,
        0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    std::filesystem::create_directories(folder);
    for (int n = 0; n < 500; ++n)
        std::ofstream(folder + "pic" + std::to_string(n) + ".gif", std::ios::binary)
            .write(reinterpret_cast<const char*>(one_pixel_gif), sizeof one_pixel_gif);
}

// Generates a page on the first request for its size. A map leaves its entries in place when
// others are added, so returned references stay valid; there is no lock, so calls must not overlap
// between threads.
const std::string& cached_page(std::size_t bytes) {
    static std::map<std::size_t, std::string> pages;  // benchmark process only
    auto it = pages.find(bytes);
    if (it == pages.end()) it = pages.emplace(bytes, generate_page(bytes)).first;
    return it->second;
}

const std::string& cached_one_line_page(std::size_t bytes) {
    static std::map<std::size_t, std::string> pages;  // benchmark process only
    auto it = pages.find(bytes);
    if (it == pages.end()) {
        std::string page = cached_page(bytes);
        // CR and LF each become one space, so the length stays the same and a line end leaves two
        // spaces.
        for (char& c : page)
            if (c == '\r' || c == '\n') c = ' ';
        it = pages.emplace(bytes, std::move(page)).first;
    }
    return it->second;
}

const std::string& cached_one_line_page_in(script text, std::size_t bytes) {
    static std::map<std::pair<script, std::size_t>, std::string> pages;  // benchmark process only
    auto it = pages.find({text, bytes});
    if (it == pages.end()) {
        const std::string head = "<html><head><title>\u6f22\u5b57</title></head><body><p>";
        const std::string tail = "</p></body></html>\r\n";
        const char* const sentences[] = {
            "\u6f22\u5b57\u4eee\u540d\u4ea4\u3058\u308a\u6587\u306e\u898b\u672c\u3067\u3059\u3002",
            "\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645\u060c \u0647\u0630\u0627 \u0646\u0635 \u0644\u0644\u062a\u062c\u0631\u0628\u0629. ",
            "\U0001F600\U0001F44D\U0001F3FD \U0001F469\u200D\U0001F4BB \u2764\uFE0F \U0001F389 ",
            "cafe\u0301 nai\u0308ve man\u0303ana a\u0323\u0302 ",
        };
        // The enumerator's value is the index, so the sentences must stand in the order of the
        // script values.
        const std::string sentence = sentences[static_cast<int>(text)];
        std::string page = head;
        // Leaves room for one sentence past the asked size, since the loop adds whole sentences
        // and so never cuts a character.
        page.reserve(bytes + sentence.size() + tail.size());
        while (page.size() + tail.size() < bytes) page += sentence;
        page += tail;
        it = pages.emplace(std::pair{text, bytes}, std::move(page)).first;
    }
    return it->second;
}

}  // namespace dravik::bench
