// The e-mail link dialog driven headless through the dialog interface: the protected and plain
// links it writes, the fall-back that recolours the visible lines, the design view's caret, and
// what OK and Cancel keep for the next showing.
#include "dialogs/ui/link_email.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "editor/editing_fixture.h"
#include "shared/hand_over_values.h"
#include "support/act_in_modal.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

struct email_dialog : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    dialog_interface dialogs{&owner, ui};
    int view = 0;
    int synced = 0;
    int editor_shown = 0;

    void SetUp() override {
        hooks.view_mode = [this] { return view; };
        editing_fixture::SetUp();
        register_email_link_dialog(dialogs, [this] {
            return link_email_services{*documents, hand_over, {},
                                       [this] {
                                           ++synced;
                                           shown.set_selection({0, 0});
                                       },
                                       [this] { ++editor_shown; }};
        });
        open("<p>|</p>");
        coloured.clear();
    }

    void show(const std::function<void(QWidget&)>& act) {
        bool acted = false;
        testing::act_in_modal(act, acted);
        EXPECT_EQ(dialogs.show("link_email", "Insert email link", dialog_showing::modal), dialog_outcome::closed);
        EXPECT_TRUE(acted);
    }
    static void type(QWidget& d, const char* name, const char* text) {
        child<QLineEdit>(d, name).setText(QString::fromUtf8(text));
    }
    static void fill_john(QWidget& d) {
        type(d, "txtemail", "john.doe@mail.example.com");
        type(d, "txttext", "Mail me");
        type(d, "txtcc", "a@b.c");
        type(d, "txtsubject", "Hi");
    }
    std::string text() const { return std::string(shown.text()); }
};

TEST_F(email_dialog, ticked_box_writes_the_protected_link_uncoloured) {
    show([](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert email link"));
        EXPECT_TRUE(child<QCheckBox>(d, "chkspam").isChecked());
        fill_john(d);
        child<QPushButton>(d, "cmdok").click();
    });
    const std::string link = "<script type=\"text/javascript\">\r\ndocument.write('<a href=\"mailto:john.doe&#64;"
                             "mail.example.com?cc=a%40b.c&amp;subject=Hi\">Mail me</a> ');\r\n</script>";
    EXPECT_EQ(text(), "<p>" + link + "</p>");
    EXPECT_EQ(hand_over.last_inserted_text, link);
    EXPECT_TRUE(coloured.empty());
    EXPECT_EQ(visible_colourings, 0);
    EXPECT_EQ(synced, 0) << "the code view has its own caret";
}

TEST_F(email_dialog, unticked_box_writes_the_plain_link_with_the_body) {
    show([](QWidget& d) {
        fill_john(d);
        child<QPlainTextEdit>(d, "txtbody").setPlainText(QStringLiteral("l1\nl2"));
        child<QCheckBox>(d, "chkspam").setChecked(false);
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<p><a href=\"mailto:john.doe@mail.example.com?cc=a%40b.c&amp;subject=Hi&amp;body=l1%0D%0Al2\">Mail me</a></p>");
}

TEST_F(email_dialog, address_that_cannot_be_split_falls_back_to_the_plain_link_and_recolours) {
    show([](QWidget& d) {
        type(d, "txtemail", "nobody");
        type(d, "txttext", "x");
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<p><a href=\"mailto:nobody\">x</a></p>");
    EXPECT_EQ(visible_colourings, 1);
    EXPECT_EQ(editor_shown, 1);
}

TEST_F(email_dialog, in_the_design_view_the_link_goes_to_the_design_selection) {
    view = 1;
    show([](QWidget& d) {
        type(d, "txtemail", "a@b.c");
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(synced, 1);
    EXPECT_TRUE(text().starts_with("<script")) << text();
}

TEST_F(email_dialog, ok_keeps_the_values_for_the_next_showing_and_cancel_forgets_them) {
    show([](QWidget& d) {
        fill_john(d);
        child<QPlainTextEdit>(d, "txtbody").setPlainText(QStringLiteral("l1\nl2"));
        child<QCheckBox>(d, "chkspam").setChecked(false);
        child<QPushButton>(d, "cmdok").click();
    });
    show([](QWidget& d) {
        EXPECT_EQ(child<QLineEdit>(d, "txtemail").text(), QStringLiteral("john.doe@mail.example.com"));
        EXPECT_EQ(child<QLineEdit>(d, "txtsubject").text(), QStringLiteral("Hi"));
        EXPECT_EQ(child<QPlainTextEdit>(d, "txtbody").toPlainText(), QStringLiteral("l1\nl2"));
        EXPECT_FALSE(child<QCheckBox>(d, "chkspam").isChecked());
        child<QPushButton>(d, "cmdcancel").click();
    });
    const std::string after_cancel = text();
    show([](QWidget& d) {
        EXPECT_EQ(child<QLineEdit>(d, "txtemail").text(), QString());
        EXPECT_EQ(child<QPlainTextEdit>(d, "txtbody").toPlainText(), QString());
        EXPECT_TRUE(child<QCheckBox>(d, "chkspam").isChecked());
        d.close();
    });
    EXPECT_EQ(text(), after_cancel);
    EXPECT_EQ(hand_over.last_inserted_text, "");
}

}  // namespace
}  // namespace dravik
