// The files a page shown in a view asks for, as the engine reads them through the program's
// scheme: a page in a subfolder of a site is shown the site's sheets, pictures, fonts, scripts and
// frames from any folder its addresses name, as a browser opening its file shows them, while its
// own script reads nothing outside its folder; and a page asking for a large file many times at
// once costs the editor a bounded amount of memory.
#include <gtest/gtest.h>

#include <QUrl>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ui/web_view.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

// A picture of one pixel.
const std::string site_picture("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                                "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                                43);

std::string address_of(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded).toStdString(); }

// A site with its sheet, pictures, font, script and frame at its top, a page in a folder below,
// and beside the site a sheet and picture of its owner's and a hidden folder of keys.
struct site_layout {
    testing::temp_folder root;
    // Where it all lies: a folder whose name would end an address, an attribute or a tag, in a
    // script written right to left.
    std::string top = root.file("a \"b\" <c> & \xD7\xA9\xD7\x9C/");
    std::string page;

    std::string write(const std::string& name, const std::string& bytes) const {
        return root.write(top.substr(root.path().size()) + name, bytes);
    }

    site_layout() {
        write("site/site.css", "#styled { color: rgb(0, 128, 0); }");
        write("outer.css", "#styled { font-style: italic; }");
        write("site/images/p.gif", site_picture);
        write("pics/outer.gif", site_picture);
        write("site/lib.js", "window.site_script = 'ran';");
        write("site/data.txt", "data of the site");
        write(".ssh/id_rsa", "a private key");
        write("site/blog/own.gif", site_picture);
        fs::create_directories(top + "site/fonts");
        fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", top + "site/fonts/f.ttf");
        // The frame tells what it shows of its own folder, and what it could read there.
        write("site/frame.html",
                   "<p>framed</p><img src='images/p.gif' onload=\"parent.postMessage('framed ' + this.naturalWidth + ' ' + "
                   "(function () { try { var r = new XMLHttpRequest(); r.open('GET', 'data.txt', false); r.send();"
                   " return 'read'; } catch (e) { return 'refused'; } })(), '*')\">");
        page = write(
            "site/blog/post.html",
            "<!DOCTYPE html><html><head>"
            "<link id='sheet' rel='stylesheet' href='../site.css'>"
            "<link id='sheet_up' rel='stylesheet' href='../../outer.css'>"
            "<style>@font-face { font-family: SiteFont; src: url(../fonts/f.ttf); }</style>"
            "<script src='../lib.js'></script>"
            "</head><body><p id='styled'>text</p>"
            "<img id='own' src='own.gif'><img id='pic' src='../images/p.gif'><img id='pic_up' src='../../pics/outer.gif'>"
            "<img id='pic_readable' crossorigin='anonymous' src='../images/p.gif?readable'>"
            "<img id='key' src='../../.ssh/id_rsa'>"
            "<img id='file_pic' src='" + address_of(top + "site/images/p.gif") + "'>"
            "<img id='made_up_mark' crossorigin='anonymous' src='" + address_of(top + "site/images/p.gif") + "?shown=0123456789abcdef0123'>"
            "<iframe id='frame' src='../frame.html'></iframe>"
            "<script>"
            "window.frame_said = ''; addEventListener('message', function (e) { window.frame_said = String(e.data); });"
            "window.font = 'waiting'; document.fonts.load('10px SiteFont').then("
            "  function (faces) { window.font = faces.length ? 'loaded' : 'none'; }, function () { window.font = 'failed'; });"
            "function read(address) { try { var r = new XMLHttpRequest(); r.open('GET', address, false); r.send();"
            "  return r.status === 200 ? 'read' : 'status ' + r.status; } catch (e) { return 'refused'; } }"
            "function width(id) { return String(document.getElementById(id).naturalWidth); }"
            "function pixels(id) { var i = document.getElementById(id); if (!i.naturalWidth) return 'not shown';"
            "  try { var c = document.createElement('canvas'); var g = c.getContext('2d'); g.drawImage(i, 0, 0);"
            "  g.getImageData(0, 0, 1, 1); return 'read'; } catch (e) { return 'refused'; } }"
            "function rules(id) { var l = document.getElementById(id); if (!l.sheet) return 'not shown';"
            "  try { l.sheet.cssRules.length; return 'read'; } catch (e) { return 'refused'; } }"
            "function worker(address) { try { var w = new Worker(address); w.onmessage = function (e) { window.worker_said = 'read ' + e.data; };"
            "  w.onerror = function () { window.worker_said = 'refused'; }; } catch (e) { window.worker_said = 'refused'; } return 'started'; }"
            "function frame_document() { try { return document.getElementById('frame').contentDocument ? 'read' : 'refused'; }"
            "  catch (e) { return 'refused'; } }"
            "</script></body></html>");
    }
};

struct outside_case {
    std::string name;
    // What the page shows, as its script sees it, and what it shows when the view shows it.
    std::string shown;
    std::string shown_as;
    // What the page's script reads of it, and the answer.
    std::string read;
    std::string read_as;
};

const outside_case outside_cases[] = {
    {"its own picture", "width('own')", "1", "pixels('own') + ' ' + read('own.gif')", "read read"},
    {"the site's sheet one folder up", "getComputedStyle(document.getElementById('styled')).color", "rgb(0, 128, 0)",
     "rules('sheet') + ' ' + read('../site.css')", "refused refused"},
    {"a sheet two folders up", "getComputedStyle(document.getElementById('styled')).fontStyle", "italic", "rules('sheet_up')",
     "refused"},
    {"a picture one folder up", "width('pic')", "1", "pixels('pic') + ' ' + read('../images/p.gif')", "refused refused"},
    {"a picture two folders up", "width('pic_up')", "1", "pixels('pic_up')", "refused"},
    // A browser opening the page's file fails it too: another origin's file is not the page's to read.
    {"a picture asked for to be read", "width('pic_readable')", "0", "pixels('pic_readable')", "not shown"},
    {"a font one folder up", "window.font", "loaded", "read('../fonts/f.ttf')", "refused"},
    {"a script one folder up", "String(window.site_script)", "ran", "read('../lib.js')", "refused"},
    {"a frame one folder up, with its own picture", "window.frame_said", "framed 1 refused", "frame_document()", "refused"},
    {"a text of the site", "read('../data.txt')", "refused", "read('ROOT/site/data.txt')", "refused"},
    {"a hidden folder of keys", "width('key')", "0", "read('../../.ssh/id_rsa') + ' ' + read('ROOT/.ssh/id_rsa')",
     "refused refused"},
    {"a file address", "width('file_pic')", "1", "pixels('file_pic') + ' ' + read('ROOT/site/data.txt')", "refused refused"},
    {"a file address with a mark made up, asked for to be read", "width('made_up_mark')", "0", "pixels('made_up_mark')", "not shown"},
    {"a worker's script one folder up", "worker('../lib.js')", "started", "String(window.worker_said)", "refused"},
};

TEST(page_in_a_subfolder, is_shown_the_sites_files_from_any_folder_and_reads_only_its_own) {
    site_layout site;
    web_view view;
    view.resize(400, 300);
    view.show();
    // What a view of the page's document reaches: its own folder.
    view.set_reach({site.top + "site/blog/"});
    bool shown = false;
    view.show_file(site.page, [&](std::optional<QPoint> kept) { shown = kept.has_value(); });
    ASSERT_TRUE(testing::wait_until([&] { return shown; }));
    const auto script = [&](const std::string& text) {
        return view.run_script_and_wait(text, testing::hang_limit).value_or("<no answer>");
    };
    // "ROOT/" stands for the file address of the folder it all lies in.
    const auto with_root = [&](std::string text) {
        const std::string root = address_of(site.top);
        for (std::size_t at = text.find("ROOT/"); at != std::string::npos; at = text.find("ROOT/", at + root.size()))
            text.replace(at, 5, root);
        return text;
    };
    for (const outside_case& c : outside_cases) {
        SCOPED_TRACE(c.name);
        std::string seen;
        EXPECT_TRUE(testing::wait_until([&] { return (seen = script(with_root(c.shown))) == c.shown_as; }))
            << c.shown << " gave " << seen;
        // What a worker makes of its script comes in its own time.
        EXPECT_TRUE(testing::wait_until([&] { return (seen = script(with_root(c.read))) == c.read_as; })) << c.read << " gave " << seen;
    }
}

// Kilobytes of the process's memory the system holds for it now (VmRSS), or at most since the
// count was last cleared (VmHWM).
long resident_kilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

void clear_resident_peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

TEST(page_asking_many_times, for_a_large_file_beside_it_costs_the_editor_a_bounded_memory_and_the_editor_answers) {
    testing::temp_folder folder;
    constexpr std::uintmax_t large = std::uintmax_t{250} << 20;
    // Sparse: it takes no room on the disk, and reads as zeros.
    const std::string neighbour = folder.write("large.png", "");
    fs::resize_file(neighbour, large);
    // Fifty requests at once, each for the whole file: the page counts those that ended.
    std::string pictures;
    for (int n = 0; n < 50; ++n)
        pictures += "<img src='large.png?" + std::to_string(n) + "' onload='ended()' onerror='ended()'>";
    const std::string page =
        folder.write("page.html", "<script>window.ended_count = 0; function ended() { ++window.ended_count; }</script>" + pictures);
    web_view view;
    view.resize(400, 300);
    view.show();
    view.set_reach({folder.path()});
    ASSERT_TRUE(view.load_and_wait("about:blank", testing::hang_limit));
    clear_resident_peak();
    const long before = resident_kilobytes("VmRSS:");
    ASSERT_GT(before, 0) << "this system tells no process its memory";
    bool shown = false;
    view.show_file(page, [&](std::optional<QPoint> kept) { shown = kept.has_value(); });
    // The window's thread goes on answering while the files are read: it is what runs this wait.
    ASSERT_TRUE(testing::wait_until([&] { return shown; }));
    std::string ended;
    EXPECT_TRUE(testing::wait_until([&] {
        ended = view.run_script_and_wait("String(window.ended_count)", testing::hang_limit).value_or("");
        return ended == "50";
    })) << ended << " of 50 ended";
    const long peak = resident_kilobytes("VmHWM:");
    // Not one copy of the file: a few pieces for each of the few files read at once.
    EXPECT_LT(peak - before, 100L << 10) << "kilobytes before " << before << ", at most " << peak;
}

TEST(page_asking_many_times, a_large_file_beside_the_page_arrives_whole_in_its_pieces_or_from_where_it_is_asked) {
    testing::temp_folder folder;
    // Each piece of 64 kilobytes begins with its own number, so a piece lost, doubled or out of
    // place shows.
    std::string bytes;
    for (int piece = 0; piece < 640; ++piece) {
        std::string numbered = std::to_string(piece) + ";";
        numbered.resize(64 << 10, static_cast<char>('a' + piece % 26));
        bytes += numbered;
    }
    bytes.resize(bytes.size() - 1000);
    folder.write("data.txt", bytes);
    const std::string page = folder.write(
        "page.html",
        "<script>var r = new XMLHttpRequest(); r.open('GET', 'data.txt'); window.got = 'waiting';"
        "r.onload = function () { var t = r.responseText, bad = -1;"
        "  for (var p = 0; p * 65536 < t.length; ++p) if (t.substr(p * 65536, String(p).length + 1) !== p + ';') { bad = p; break; }"
        "  window.got = t.length + ' ' + bad + ' ' + t.charAt(t.length - 1); };"
        "r.onerror = function () { window.got = 'failed'; }; r.send();"
        // A part of it, as a film is read from where it is played.
        "var part = new XMLHttpRequest(); part.open('GET', 'data.txt', false); part.setRequestHeader('Range', 'bytes=131072-131077');"
        "part.send(); window.part = part.status + ' ' + part.responseText;</script>");
    web_view view;
    view.set_reach({folder.path()});
    ASSERT_TRUE(view.load_and_wait("about:blank", testing::hang_limit));
    bool shown = false;
    view.show_file(page, [&](std::optional<QPoint> kept) { shown = kept.has_value(); });
    ASSERT_TRUE(testing::wait_until([&] { return shown; }));
    std::string got;
    EXPECT_TRUE(testing::wait_until([&] {
        return (got = view.run_script_and_wait("String(window.got)", testing::hang_limit).value_or("")) != "waiting";
    }));
    EXPECT_EQ(got, std::to_string(bytes.size()) + " -1 " + bytes.back());
    EXPECT_EQ(view.run_script_and_wait("window.part", testing::hang_limit), "206 2;cccc");
}

}  // namespace
}  // namespace dravik
