// The link dialog driven headless through the dialog interface, in its three modes: what OK
// writes into the page or hands back, what Cancel and the close box leave, the address fields
// and Browse.
#include "dialogs/ui/linkins.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/editing_fixture.h"
#include "shared/common_file_dialog.h"
#include "shared/hand_over_values.h"
#include "support/act_in_modal.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

struct link_dialog : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    common_file_dialog editdialog{ui};
    dialog_interface dialogs{&owner, ui};
    int editor_shown = 0;

    void SetUp() override {
        editing_fixture::SetUp();
        register_link_dialog(dialogs, [this] {
            return linkins_services{*documents, hand_over, editdialog, {}, [this] { ++editor_shown; }};
        });
        open("<p>|</p>");
        documents->shown_document()->FILENAME = "/site/index.html";
        coloured.clear();
    }

    // Shows the dialog modally as the commands do and lets `act` work in it; `act` must close it.
    void show(const dialog_parameters& parameters, const std::function<void(linkins&)>& act) {
        bool acted = false;
        testing::act_in_modal<linkins>(act, acted);
        EXPECT_EQ(dialogs.show("linkins", "Insert Link", dialog_showing::modal, parameters), dialog_outcome::closed);
        EXPECT_TRUE(acted);
    }

    static void type(QComboBox& box, const char* text) { box.setEditText(QString::fromUtf8(text)); }
    static void type(QLineEdit& box, const char* text) { box.setText(QString::fromUtf8(text)); }
    static std::string text_of(QLineEdit& box) { return box.text().toStdString(); }
    std::string text() const { return std::string(shown.text()); }
};

const dialog_parameters picker{{"FORM_MODE", "1"}};
const dialog_parameters flash{{"FORM_MODE", "2"}, {"caption", "Insert Flash"}};

TEST_F(link_dialog, opens_with_document_chosen_and_the_fields_empty) {
    show({}, [](linkins& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert Link"));
        auto& relative_to = child<QComboBox>(d, "cmblink_relativeto");
        EXPECT_EQ(relative_to.currentText(), QStringLiteral("Document"));
        EXPECT_EQ(relative_to.count(), 2);
        EXPECT_EQ(relative_to.itemText(1), QStringLiteral("As is"));
        auto& target = child<QComboBox>(d, "cmblinktarget");
        EXPECT_EQ(target.count(), 4);
        EXPECT_EQ(target.itemText(2), QStringLiteral("New browser window ( _blank )"));
        EXPECT_EQ(target.currentText(), QString());
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_url")), "");
        EXPECT_TRUE(child<QGroupBox>(d, "Frame2").isVisible());
        d.reject();
    });
}

TEST_F(link_dialog, enter_inserts_the_link_in_place_of_the_selection_and_colours_only_it) {
    show({}, [](linkins& d) {
        type(child<QComboBox>(d, "cmd_filename"), "/site/a.html");
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_url")), "./a.html");
        type(child<QLineEdit>(d, "txtlinktxt"), "Home");
        testing::choose_entry(child<QComboBox>(d, "cmblinktarget"), QStringLiteral("New browser window ( _blank )"));
        type(child<QLineEdit>(d, "txtlinktitle"), "T\"x");
        type(child<QLineEdit>(d, "txtlinkkey"), "k");
        type(child<QLineEdit>(d, "txtlinktabindex"), "3");
        // Enter in the file box is OK, and keeps no list entry.
        QComboBox& file = child<QComboBox>(d, "cmd_filename");
        QTest::keyClick(file.lineEdit(), Qt::Key_Return);
        EXPECT_EQ(file.count(), 0);
    });
    const std::string link =
        "<a href=\"./a.html\" tabindex=\"3\" title=\"T&quot;x\" accesskey=\"k\" target=\"_blank\" >Home</a>";
    EXPECT_EQ(text(), "<p>" + link + "</p>");
    EXPECT_EQ(hand_over.last_inserted_text, link);
    EXPECT_EQ(coloured, (std::vector<text_range>{{3, link.size()}}));
    EXPECT_EQ(editor_shown, 1);
}

TEST_F(link_dialog, the_selected_text_becomes_the_description_and_the_link_wraps_it) {
    select("<p>");
    show({}, [](linkins& d) {
        // A reader sees nothing of a lone tag; the box left so keeps the selection as it is.
        EXPECT_EQ(child<QLineEdit>(d, "txtlinktxt").text(), QString());
        type(child<QLineEdit>(d, "txt_url"), "page.html");
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<a href=\"page.html\" ><p></a></p>");
}

TEST_F(link_dialog, cancel_and_the_close_box_change_nothing_and_answer_nothing) {
    for (const bool close_box : {false, true}) {
        hand_over.last_inserted_text = "#336699";  // as if the colour chooser had answered meanwhile
        show({}, [close_box](linkins& d) {
            type(child<QLineEdit>(d, "txt_url"), "page.html");
            if (close_box)
                d.close();
            else
                child<QPushButton>(d, "cmdcancel").click();
        });
        EXPECT_EQ(text(), "<p></p>");
        EXPECT_EQ(hand_over.last_inserted_text, "");
        EXPECT_TRUE(coloured.empty());
    }
}

TEST_F(link_dialog, escape_is_cancel) {
    hand_over.last_inserted_text = "earlier";
    show({}, [](linkins& d) {
        child<QLineEdit>(d, "txt_url").setText(QStringLiteral("a.html"));
        QTest::keyClick(&child<QLineEdit>(d, "txt_url"), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(hand_over.last_inserted_text, "");
}

TEST_F(link_dialog, picker_answers_address_and_description_and_leaves_the_page) {
    show(picker, [](linkins& d) {
        EXPECT_TRUE(child<QGroupBox>(d, "Frame2").isVisible()) << "the picker shows every field";
        type(child<QLineEdit>(d, "txt_url"), "a.html");
        type(child<QLineEdit>(d, "txtlinktxt"), "Home");
        type(child<QLineEdit>(d, "txtlinktitle"), "ignored");
        child<QPushButton>(d, "cmdok").click();
        EXPECT_EQ(d.form_mode(), linkins::insert_link) << "the mode goes back as the window closes";
    });
    EXPECT_EQ(hand_over.last_inserted_text, "a.html|||+|||Home");
    show(picker, [](linkins& d) {
        type(child<QLineEdit>(d, "txt_url"), "a.html");
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(hand_over.last_inserted_text, "a.html|||+|||");
    EXPECT_EQ(text(), "<p></p>");
    EXPECT_TRUE(coloured.empty());
    EXPECT_EQ(editor_shown, 0);
}

TEST_F(link_dialog, picker_closed_without_ok_answers_nothing_after_an_earlier_pick) {
    for (const bool close_box : {false, true}) {
        hand_over.last_inserted_text = "a.html|||+|||Home";
        show(picker, [close_box](linkins& d) {
            type(child<QLineEdit>(d, "txt_url"), "b.html");
            if (close_box)
                d.close();
            else
                child<QPushButton>(d, "cmdcancel").click();
        });
        EXPECT_EQ(hand_over.last_inserted_text, "");
    }
}

TEST_F(link_dialog, flash_mode_inserts_the_movie_block_with_the_link_fields_hidden) {
    show(flash, [](linkins& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert Flash"));
        for (const char* hidden : {"txtlinktxt", "cmblinktarget", "Frame2"})
            EXPECT_FALSE(d.findChild<QWidget*>(QString::fromUtf8(hidden))->isVisible()) << hidden;
        for (const char* shown : {"cmd_filename", "cmdbrowse", "txt_url", "cmblink_relativeto"})
            EXPECT_TRUE(d.findChild<QWidget*>(QString::fromUtf8(shown))->isVisible()) << shown;
        type(child<QLineEdit>(d, "txt_url"), "movie.swf");
        child<QPushButton>(d, "cmdok").click();
    });
    const std::string block = hand_over.last_inserted_text;
    EXPECT_TRUE(block.starts_with("<object classid=")) << block;
    EXPECT_TRUE(block.ends_with("</embed></object>")) << block;
    EXPECT_EQ(text(), "<p>" + block + "</p>");
    EXPECT_EQ(coloured, (std::vector<text_range>{{3, block.size()}}));

    show(flash, [](linkins& d) {
        type(child<QLineEdit>(d, "txt_url"), "movie.swf");
        child<QPushButton>(d, "cmdcancel").click();
    });
    EXPECT_EQ(hand_over.last_inserted_text, "");
    EXPECT_EQ(text(), "<p>" + block + "</p>");
}

TEST_F(link_dialog, relative_to_click_recomputes_and_typed_choice_does_not) {
    show({}, [](linkins& d) {
        auto& relative_to = child<QComboBox>(d, "cmblink_relativeto");
        auto& url = child<QLineEdit>(d, "txt_url");
        type(child<QComboBox>(d, "cmd_filename"), "/site/images/a.gif");
        EXPECT_EQ(text_of(url), "./images/a.gif");
        testing::choose_entry(relative_to, QStringLiteral("As is"));
        EXPECT_EQ(text_of(url), "///site/images/a.gif");
        type(relative_to, "Site root");
        EXPECT_EQ(text_of(url), "///site/images/a.gif") << "typing a choice runs nothing";
        type(child<QComboBox>(d, "cmd_filename"), "/site/images/b.gif");
        EXPECT_EQ(text_of(url), "file:///site/images/b.gif");
        type(relative_to, "xyz");
        type(url, "typed.html");
        type(child<QComboBox>(d, "cmd_filename"), "/site/c.html");
        EXPECT_EQ(text_of(url), "typed.html");
        d.reject();
    });
}

TEST_F(link_dialog, browse_fills_the_file_and_address_and_its_cancel_keeps_them) {
    ui.answer_open("/site/pages/b.html").answer_open(std::nullopt);
    editdialog.file_name = "/old/choice.html";
    show(flash, [](linkins& d) {
        auto& browse = child<QPushButton>(d, "cmdbrowse");
        browse.click();
        EXPECT_EQ(child<QComboBox>(d, "cmd_filename").currentText(), QStringLiteral("/site/pages/b.html"));
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_url")), "./pages/b.html");
        browse.click();
        EXPECT_EQ(child<QComboBox>(d, "cmd_filename").currentText(), QStringLiteral("/site/pages/b.html"));
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_url")), "./pages/b.html");
        d.reject();
    });
    ASSERT_EQ(ui.asked().size(), 2u);
    for (const asked_prompt& asked : ui.asked()) {
        EXPECT_EQ(asked.kind, prompt_kind::open_file);
        EXPECT_EQ(asked.detail, "HTML Files (*.html,*.htm)|*.html;*.htm|All Files (*.*)|*.*");
        EXPECT_EQ(asked.file_name, "") << "a Cancel must not hand back an earlier choice";
    }
}

}  // namespace
}  // namespace dravik
