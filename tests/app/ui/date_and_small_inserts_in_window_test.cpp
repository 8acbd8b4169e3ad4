// Insert > Date, Email Link, Named Anchor, Meta Information and Image > Image Placeholder in the
// main window, and the automatic dates every Save refreshes in the file it writes.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "commands/ui/dialog_interface.h"
#include "dialogs/date_renderings.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/text_stepper.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;
using testing::choose_entry;
using testing::read_file_bytes;

struct inserts_in_window : testing::colour_noting_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    std::string text() { return std::string(editor().text()); }
    // Once the dialog `name` shows, lets `act` work in it; `act` must close it.
    void in_dialog(const char* name, const std::function<void(QWidget&)>& act, bool& acted) {
        QTimer::singleShot(0, [this, name, act, &acted] {
            QWidget* dialog = window.dialogs().open_window(name);
            ASSERT_NE(dialog, nullptr) << name;
            acted = true;
            act(*dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << name << " is still open";
                dialog->close();
            }
        });
    }
    void run(const char* menu_key, const char* dialog, const std::function<void(QWidget&)>& act) {
        bool acted = false;
        in_dialog(dialog, act, acted);
        click(menu_key);
        EXPECT_TRUE(acted) << dialog;
    }
    void open_file(const std::string& path) {
        prompts.answer_open(path);
        window.commands().run("mnuopen_click");
    }
};

// " D.M.YYYY H:MM" for the clock's reading.
std::string dotted_date_and_time(const date_reading& at) {
    const date_lists lists = render_date_lists(at);
    return compose_date_text("No Day", lists.date[3], lists.time[1]);
}

TEST_F(inserts_in_window, insert_date_waits_modeless_and_one_undo_takes_the_marker_back) {
    editor().set_text("<p></p>");
    editor().set_selection({3, 0});
    run("mnudate", "insert_date", [](QWidget& d) {
        EXPECT_FALSE(d.isModal());
        choose_entry(child<QComboBox>(d, "lstdate"), child<QComboBox>(d, "lstdate").itemText(3));
        child<QCheckBox>(d, "chkautoupdate").setChecked(true);
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_TRUE(text().starts_with("<p><!--#AUTODATE#BEGIN#030#--> ")) << text();
    EXPECT_EQ(newest_undo(), "Before Insert Date");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(text(), "<p></p>");
}

TEST_F(inserts_in_window, text_typed_into_the_date_boxes_goes_in_as_text) {
    editor().set_text("<p></p>");
    editor().set_selection({3, 0});
    run("mnudate", "insert_date", [](QWidget& d) {
        child<QComboBox>(d, "lstdate").setEditText(QStringLiteral("%d/%m/%Y <b>Q&A</b> &copy;"));
        child<QComboBox>(d, "cmbtime").setEditText(QStringLiteral("-->"));
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<p> %d/%m/%Y &lt;b&gt;Q&amp;A&lt;/b&gt; &amp;copy; --&gt;</p>");
}

TEST_F(inserts_in_window, save_refreshes_the_dates_on_disk_and_a_save_during_the_date_wait_closes_it) {
    const std::string page = "<p><!--#AUTODATE#BEGIN#031#--> 4.1.2011 9:00<!--#AUTODATE#END#--></p>\r\n"
                             "<!--#autodate#begin#031#-->x";
    const std::string path = folder.write("dated.html", page);
    open_file(path);
    editor().set_selection({1, 0});
    const date_reading start = read_local_clock();
    run("mnudate", "insert_date", [this](QWidget&) { window.commands().run("mnusave_click"); });
    const date_reading end = read_local_clock();

    const std::string saved = read_file_bytes(path);
    const std::string tail = "<!--#AUTODATE#END#--></p>\r\n<!--#autodate#begin#031#-->x";
    EXPECT_TRUE(saved == "<p><!--#AUTODATE#BEGIN#031#-->" + dotted_date_and_time(start) + tail ||
                saved == "<p><!--#AUTODATE#BEGIN#031#-->" + dotted_date_and_time(end) + tail)
        << saved;
    EXPECT_EQ(text(), saved) << "nothing inserted";
    EXPECT_EQ(editor().selection(), (text_range{1, 0})) << "the caret stays";
    EXPECT_EQ(newest_undo(), "Before Update Dates") << "the refresh is the one step: no date was inserted";
}

// The footer's date moved under the heading with its begin marker, the end marker left behind:
// File > Save keeps every paragraph between them, on disk and in the editor, and refreshes the one
// real date further down.
TEST_F(inserts_in_window, save_keeps_the_text_between_a_moved_date_and_its_old_end) {
    const std::string moved = "<h1>Corner Bakery</h1>\r\n<!--#AUTODATE#BEGIN#031#-->5.1.2011 9:00\r\n<p>Bread &amp; rolls</p>\r\n"
                              "<p>Cakes</p>\r\n<p>Last updated: <!--#AUTODATE#END#--></p>\r\n<p>";
    const std::string page = moved + "<!--#AUTODATE#BEGIN#031#--> 4.1.2011 9:00<!--#AUTODATE#END#--></p>\r\n";
    const std::string path = folder.write("moved.html", page);
    open_file(path);
    const date_reading start = read_local_clock();
    window.commands().run("mnusave_click");
    const date_reading end = read_local_clock();
    const std::string saved = read_file_bytes(path);
    const std::string tail = "<!--#AUTODATE#END#--></p>\r\n";
    EXPECT_TRUE(saved == moved + "<!--#AUTODATE#BEGIN#031#-->" + dotted_date_and_time(start) + tail ||
                saved == moved + "<!--#AUTODATE#BEGIN#031#-->" + dotted_date_and_time(end) + tail)
        << saved;
    EXPECT_EQ(text(), saved);
}

TEST_F(inserts_in_window, page_without_a_marker_saves_byte_identical_without_a_change) {
    const std::string page = "<p>no date</p>\r\n";
    const std::string path = folder.write("plain.html", page);
    open_file(path);
    int changes = 0;
    editor().add_change_listener([&changes] { ++changes; });
    window.commands().run("mnusave_click");
    EXPECT_EQ(read_file_bytes(path), page);
    EXPECT_EQ(changes, 0);
}

TEST_F(inserts_in_window, email_link_goes_in_uncoloured_and_is_undone_in_one_step) {
    editor().set_text("<p></p>");
    editor().set_selection({3, 0});
    coloured.clear();
    run("mnuemail", "link_email", [](QWidget& d) {
        child<QLineEdit>(d, "txtemail").setText(QStringLiteral("a@b.c"));
        child<QLineEdit>(d, "txttext").setText(QStringLiteral("me"));
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_TRUE(text().starts_with("<p><script type=\"text/javascript\">")) << text();
    EXPECT_TRUE(coloured.empty());
    EXPECT_EQ(newest_undo(), "Before Insert Email Link");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(text(), "<p></p>");
}

TEST_F(inserts_in_window, email_link_fields_are_percent_encoded_into_the_address) {
    editor().set_text("<p></p>");
    editor().set_selection({3, 0});
    run("mnuemail", "link_email", [](QWidget& d) {
        child<QLineEdit>(d, "txtemail").setText(QStringLiteral("a@b.org"));
        child<QLineEdit>(d, "txttext").setText(QStringLiteral("Mail us"));
        child<QLineEdit>(d, "txtsubject").setText(QStringLiteral("Q&A #1"));
        child<QPlainTextEdit>(d, "txtbody").setPlainText(QStringLiteral("Hello,\nsee you"));
        child<QCheckBox>(d, "chkspam").setChecked(false);
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<p><a href=\"mailto:a@b.org?subject=Q%26A%20%231&amp;body=Hello%2C%0D%0Asee%20you\">"
                      "Mail us</a></p>");
}

TEST_F(inserts_in_window, an_address_typed_with_mailto_and_a_query_of_its_own_is_one_address) {
    for (const bool printed : {false, true}) {
        editor().set_text("<p></p>");
        editor().set_selection({3, 0});
        run("mnuemail", "link_email", [printed](QWidget& d) {
            child<QLineEdit>(d, "txtemail").setText(QStringLiteral("MAILTO:a@b.c?cc=d@e.f"));
            child<QLineEdit>(d, "txttext").setText(QStringLiteral("me"));
            child<QLineEdit>(d, "txtsubject").setText(QStringLiteral("Q&A"));
            child<QCheckBox>(d, "chkspam").setChecked(printed);
            child<QPushButton>(d, "cmdok").click();
        });
        EXPECT_EQ(text(), printed ? "<p><script type=\"text/javascript\">\r\ndocument.write('<a href=\"mailto:a&#64;b.c?cc=d@e.f"
                                    "&amp;subject=Q%26A\">me</a> ');\r\n</script></p>"
                                  : "<p><a href=\"mailto:a@b.c?cc=d@e.f&amp;subject=Q%26A\">me</a></p>");
    }
}

TEST_F(inserts_in_window, named_anchor_and_image_placeholder_go_at_the_caret) {
    editor().set_text("<p></p>");
    editor().set_selection({3, 0});
    run("mnunanchor", "insert_named_anchor", [](QWidget& d) {
        child<QLineEdit>(d, "Text1").setText(QStringLiteral("top"));
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<p><a name=\"top\"></a></p>");
    EXPECT_EQ(newest_undo(), "Before Insert Anchor");
    run("mnuimageplaceholder", "insimageph", [](QWidget& d) {
        child<text_stepper>(d, "txt_width").setText(QStringLiteral("8"));
        child<text_stepper>(d, "txt_height").setText(QStringLiteral("9"));
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<p><a name=\"top\"></a><img src=\"\" width=\"8\" height=\"9\" name=\"\"></p>");
    EXPECT_EQ(newest_undo(), "Before Insert Image Placeholder");
}

TEST_F(inserts_in_window, meta_information_goes_into_the_implied_head_and_undo_removes_exactly_it) {
    const std::string page = "<html lang=\"en\"><body></body></html>";
    editor().set_text(page);
    editor().set_selection({page.find("</body>"), 0});
    run("mnu_insert_meta", "metafrm", [](QWidget& d) {
        choose_entry(child<QComboBox>(d, "cmb_metaname"), QStringLiteral("keywords"));
        child<QLineEdit>(d, "txt_metacontent").setText(QStringLiteral("a,b"));
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<html lang=\"en\"><meta name=\"keywords\" content=\"a,b\">\r\n<body></body></html>");
    EXPECT_EQ(newest_undo(), "Before Insert Meta Information");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(text(), page);
}

TEST_F(inserts_in_window, a_long_meta_line_goes_behind_the_charset_and_the_caret_stays_in_the_body) {
    const std::string page = read_file_bytes(program.folder() + "basic/blank.html");
    const std::size_t body = page.find("<body>\r\n") + 8;
    ASSERT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    editor().set_text(page);
    editor().set_selection({body, 0});
    const std::string description(2000, 'd');
    run("mnu_insert_meta", "metafrm", [&description](QWidget& d) {
        choose_entry(child<QComboBox>(d, "cmb_metaname"), QStringLiteral("description"));
        child<QLineEdit>(d, "txt_metacontent").setText(QString::fromStdString(description));
        child<QPushButton>(d, "cmdok").click();
    });
    const std::string meta = "<meta name=\"description\" content=\"" + description + "\">\r\n";
    std::string expected = page;
    expected.insert(page.find("<meta charset=\"utf-8\">") + 22, meta);
    EXPECT_EQ(text(), expected);
    EXPECT_EQ(editor().selection(), (text_range{body + meta.size(), 0})) << "the caret is where it was in the body";

    run("mnuimageplaceholder", "insimageph", [](QWidget& d) {
        child<text_stepper>(d, "txt_width").setText(QStringLiteral("8"));
        child<text_stepper>(d, "txt_height").setText(QStringLiteral("9"));
        child<QPushButton>(d, "cmdok").click();
    });
    const std::string placeholder = "<img src=\"\" width=\"8\" height=\"9\" name=\"\">";
    expected.insert(body + meta.size(), placeholder);
    EXPECT_EQ(text(), expected) << "the next insert lands in the body";

    const std::string path = folder.file("long meta.html");
    prompts.answer_save(path);
    window.commands().run("mnusaveas_click");
    const std::string saved = read_file_bytes(path);
    ASSERT_FALSE(saved.empty());
    EXPECT_LT(saved.find("<meta charset=\"utf-8\">") + 22, 1024u) << "browsers look no further for the charset";
    EXPECT_GT(saved.find(description) + description.size(), 1024u) << "the long line ends past the first 1,024 bytes";
}

}  // namespace
}  // namespace dravik
