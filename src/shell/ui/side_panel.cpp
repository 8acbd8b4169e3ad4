#include "shell/ui/side_panel.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dravik {

side_panel::side_panel(QWidget* parent)
    : QTabWidget(parent), taginspec_(new QTreeWidget), cmdhtrefresh_(new QPushButton(QStringLiteral("Refresh"))) {
    setObjectName(QStringLiteral("misctab"));
    setAccessibleName(QStringLiteral("Side panel"));
    auto* tag_page = new QWidget;
    auto* column = new QVBoxLayout(tag_page);
    cmdhtrefresh_->setObjectName(QStringLiteral("cmdhtrefresh"));
    cmdhtrefresh_->setToolTip(QStringLiteral("Refresh HTML Tree"));
    taginspec_->setObjectName(QStringLiteral("taginspec"));
    taginspec_->header()->hide();
    column->addWidget(cmdhtrefresh_, 0, Qt::AlignLeft);
    column->addWidget(taginspec_, 1);
    addTab(tag_page, QStringLiteral("Tag Inspector"));
    for (const char* caption : {"Elements", "Site", "Style"}) addTab(new QWidget, QString::fromLatin1(caption));
}

void side_panel::reduce_to_tag_tree_page() {
    for (int page = 1; page < count(); ++page) setTabVisible(page, false);
    setCurrentIndex(0);
}

}  // namespace dravik
