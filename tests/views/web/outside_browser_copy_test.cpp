// The copy an outside browser is given of a page, judged by a browser engine: loaded from its file
// in the program's private folder, it resolves every address of the page as the page loaded from
// its own file does, its own links naming the copy where they named the page, with a base of its
// own or without one.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <string>
#include <vector>

#include "editor/code_window.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"
#include "views/preview_copy.h"

namespace dravik {
namespace {

// Every address the page names, as the engine resolves it, one a line; "shown" or "not shown" for
// its sheet and its picture.
const std::string probe =
    "['in_page', 'empty', 'query', 'next'].map(function (id) { return document.getElementById(id).href; })"
    ".concat([document.getElementById('form').action, document.getElementById('query_form').action,"
    "  document.getElementById('pic').src, document.getElementById('sheet').href,"
    "  getComputedStyle(document.body).color === 'rgb(0, 128, 0)' ? 'sheet shown' : 'sheet not shown',"
    "  document.getElementById('pic').naturalWidth > 0 ? 'picture shown' : 'picture not shown']).join('\\n')";

// A picture of one pixel.
const std::string tiny_gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                           "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                           43);

// The page loaded from `address` in the engine, and what the probe answered once it was loaded.
std::string resolved_in_engine(QWebEngineProfile& profile, const QUrl& address) {
    QWebEnginePage page(&profile);
    bool loaded = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
    page.load(address);
    EXPECT_TRUE(testing::wait_until([&] { return loaded; }));
    std::string answer;
    // The sheet and the picture come in their own time.
    testing::wait_until([&] {
        bool answered = false;
        page.runJavaScript(QString::fromStdString(probe), [&](const QVariant& value) {
            answer = value.toString().toStdString();
            answered = true;
        });
        testing::wait_until([&] { return answered; });
        return answer.find("not shown") == std::string::npos;
    });
    return answer;
}

struct base_case {
    std::string name;
    std::string base;  // the page's own base element, if any
};

class outside_browser_copy : public ::testing::TestWithParam<base_case> {};

TEST_P(outside_browser_copy, resolves_every_address_as_the_page_beside_its_file) {
    testing::temp_folder root;
    root.write("site/style.css", "body { color: rgb(0, 128, 0); }");
    root.write("site/img/p.png", tiny_gif);
    root.write("other/style.css", "body { color: rgb(0, 128, 0); }");
    root.write("other/img/p.png", tiny_gif);
    // "ROOT/" stands for the file address of the temporary folder.
    std::string base = GetParam().base;
    if (const std::size_t at = base.find("ROOT/"); at != std::string::npos)
        base.replace(at, 5, QUrl::fromLocalFile(QString::fromStdString(root.path())).toString(QUrl::FullyEncoded).toStdString());
    const std::string text = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">" + base +
                             "<link id=\"sheet\" rel=\"stylesheet\" href=\"style.css\"></head><body>"
                             "<a id=\"in_page\" href=\"#hours\">hours</a><a id=\"empty\" href=\"\">again</a>"
                             "<a id=\"query\" href=\"?q=1\">query</a><a id=\"next\" href=\"next.html\">next</a>"
                             "<form id=\"form\" action=\"\"></form><form id=\"query_form\" action=\"?sent\"></form>"
                             "<img id=\"pic\" src=\"img/p.png\"><h2 id=\"hours\">Hours</h2></body></html>";
    clscodewindow record;
    record.FILENAME = root.write("site/page.html", text);
    record.new_doc = false;
    const preview_copy_result copy = write_preview_copy(record, text, copy_reader::outside_browser, root.file("program"));
    ASSERT_TRUE(copy.error_message.empty()) << copy.error_message;

    QWebEngineProfile profile;
    const QUrl page_address = QUrl::fromLocalFile(QString::fromStdString(record.FILENAME));
    const QUrl copy_address = QUrl::fromLocalFile(QString::fromStdString(copy.path));
    std::string expected = resolved_in_engine(profile, page_address);
    // Where the page names itself, the copy names itself: the page shown.
    const std::string page_url = page_address.toString(QUrl::FullyEncoded).toStdString();
    const std::string copy_url = copy_address.toString(QUrl::FullyEncoded).toStdString();
    for (std::size_t at = expected.find(page_url); at != std::string::npos; at = expected.find(page_url, at + copy_url.size()))
        expected.replace(at, page_url.size(), copy_url);
    EXPECT_EQ(resolved_in_engine(profile, copy_address), expected);
    EXPECT_NE(expected.find("sheet shown\npicture shown"), std::string::npos) << expected;
}

INSTANTIATE_TEST_SUITE_P(
    copies, outside_browser_copy,
    ::testing::Values(base_case{"without_a_base", ""}, base_case{"with_a_base_naming_a_target_alone", "<base target=\"_blank\">"},
                      base_case{"with_a_base_naming_no_address", "<base href=\"\">"},
                      base_case{"with_a_relative_base_of_its_own", "<base href=\"../other/\">"},
                      base_case{"with_an_absolute_base_of_its_own", "<base href=\"ROOT/other/\">"},
                      base_case{"with_a_base_of_its_own_after_a_target", "<base target=\"_self\"><base href=\"../other/\">"}),
    [](const ::testing::TestParamInfo<base_case>& info) { return info.param.name; });

}  // namespace
}  // namespace dravik
