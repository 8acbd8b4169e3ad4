#include "editor/ui/document_tab_bar.h"

namespace dravik {

namespace {

// A tab bar reads "&" as the mark of a shortcut letter; a file name means the character.
QString shown_caption(const std::string& caption) {
    return QString::fromUtf8(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

document_tab_bar::document_tab_bar(QWidget* parent) : QTabBar(parent) {
    setObjectName(QStringLiteral("ebtab"));
    setAccessibleName(QStringLiteral("Open documents"));
    setExpanding(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setDocumentMode(true);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        name_follower();
        if (!own_change_ && index >= 0 && switch_handler_) switch_handler_(index + 1);
    });
}

void document_tab_bar::name_after_shown_tab(QWidget& control) {
    named_ = &control;
    name_follower();
}

void document_tab_bar::name_follower() {
    if (!named_) return;
    const int shown = currentIndex();
    const QString page = shown < 0 ? QString() : tabText(shown).replace(QLatin1String("&&"), QLatin1String("&"));
    named_->setAccessibleName(page.isEmpty() ? QStringLiteral("Code") : QStringLiteral("Code of ") + page);
}

void document_tab_bar::add(const std::string& caption) {
    quietly([&] { addTab(shown_caption(caption)); });
    // The tab strip was empty when its layout first measured it; it now needs room.
    updateGeometry();
}

void document_tab_bar::remove(int tab) {
    quietly([&] { removeTab(tab - 1); });
}

void document_tab_bar::select(int tab) {
    quietly([&] { setCurrentIndex(tab - 1); });
}

void document_tab_bar::set_caption(int tab, const std::string& caption) {
    setTabText(tab - 1, shown_caption(caption));
    if (tab - 1 == currentIndex()) name_follower();
}

std::string document_tab_bar::caption(int tab) const {
    return tabText(tab - 1).replace(QLatin1String("&&"), QLatin1String("&")).toStdString();
}

}  // namespace dravik
