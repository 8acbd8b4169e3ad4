/*
 * Builds the panel's four pages in the constructor, one helper method per page, and keeps pointers
 * to the controls that other code reaches through the accessors. The helpers create widgets
 * without a parent; the page layouts and addTab then hand them over to Qt's parent chain, which
 * deletes them with the panel. No signals are connected here, so the controls do nothing until a
 * caller wires them up. The order of the addTab calls fixes the page numbers that the later hiding
 * of tabs relies on.
 */
#include "shell/ui/side_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/twips.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The width is a minimum, so a longer caption or a larger font can still widen the button. The
// caller must place the result in a layout or under a parent, or it is never deleted.
QPushButton* button(const char* name, const char* caption, float width_twips) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(twips_to_pixels(width_twips));
    return b;
}

// Works for QTreeView and for QTreeWidget, which inherits the header and hides it the same way.
template <typename Tree>
Tree* tree(const char* name) {
    auto* t = new Tree;
    t->setObjectName(QString::fromLatin1(name));
    t->header()->hide();
    return t;
}

// A page with a control above a tree that takes the rest of it.
QWidget* tree_page(QWidget* control, QWidget* tree) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(control, 0, Qt::AlignLeft);
    // Stretch 1 against the control's 0 gives the tree all the spare height.
    column->addWidget(tree, 1);
    return page;
}

}  // namespace

side_panel::side_panel(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("misctab"));
    setAccessibleName(QStringLiteral("Side panel"));
    addTab(tag_page(), QStringLiteral("Tag Inspector"));
    addTab(elements_page(), QStringLiteral("Elements"));
    addTab(site_page(), QStringLiteral("Site"));
    addTab(style_page(), QStringLiteral("Style"));
}

QWidget* side_panel::tag_page() {
    cmdhtrefresh_ = button("cmdhtrefresh", "Refresh", 975);
    cmdhtrefresh_->setToolTip(QStringLiteral("Refresh HTML Tree"));
    taginspec_ = tree<QTreeView>("taginspec");
    taginspec_->setAccessibleName(QStringLiteral("Tag tree"));
    // Rows all have one height, so the view never measures rows it does not show.
    taginspec_->setUniformRowHeights(true);
    return tree_page(cmdhtrefresh_, taginspec_);
}

QWidget* side_panel::elements_page() {
    picrefresh2_ = plain_text(new QLabel(QStringLiteral("Refresh")));
    picrefresh2_->setObjectName(QStringLiteral("picrefresh2"));
    picrefresh2_->setToolTip(QStringLiteral("Refresh"));
    picrefresh2_->setMinimumWidth(twips_to_pixels(1695));
    picrefresh2_->setCursor(Qt::PointingHandCursor);
    tvw_elements_ = tree<QTreeWidget>("tvw_elements");
    tvw_elements_->setAccessibleName(QStringLiteral("Image tree"));
    return tree_page(picrefresh2_, tvw_elements_);
}

QWidget* side_panel::site_page() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    cmd_site_new_ = button("cmd_site_new", "New", 975);
    cmd_site_edit_ = button("cmd_site_edit", "Edit", 1095);
    cmd_site_delete_ = button("cmd_site_delete", "Delete", 975);
    // The row has no parent widget yet; the buttons become children of the page when the row is
    // added to the column below.
    for (QPushButton* b : {cmd_site_new_, cmd_site_edit_, cmd_site_delete_}) buttons->addWidget(b);
    buttons->addStretch(1);
    column->addLayout(buttons);
    // These labels are not kept in members, so they can be reached only by object name, for
    // example with findChild.
    for (const char* name : {"lbl_found", "lbl_autockeypress", "lbl_editboxba"}) {
        auto* label = plain_text(new QLabel(QStringLiteral("Label3")));
        label->setObjectName(QString::fromLatin1(name));
        column->addWidget(label);
    }
    column->addStretch(1);
    return page;
}

QWidget* side_panel::style_page() {
    cmd_style_refresh_ = button("cmd_style_refresh", "Refresh", 855);
    tvw_style_ = tree<QTreeWidget>("tvw_style");
    tvw_style_->setAccessibleName(QStringLiteral("Style rule tree"));
    return tree_page(cmd_style_refresh_, tvw_style_);
}

void side_panel::reduce_to_tag_tree_page() {
    // Starts at 1 to leave the tag tree. The pages are hidden, not removed, so their numbers and
    // the control pointers stay valid.
    for (int page = 1; page < count(); ++page) setTabVisible(page, false);
    setCurrentIndex(0);
}

}  // namespace dravik
