// The document tab strip below the editor: a Qt tab bar that the open documents drive, and that
// asks for a switch only when the user picks a tab.
#pragma once

#include <QTabBar>

#include <functional>
#include <string>

#include "editor/document_tabs.h"

namespace dravik {

class document_tab_bar : public QTabBar, public document_tabs {
    Q_OBJECT
public:
    explicit document_tab_bar(QWidget* parent = nullptr);

    // Runs with the 1-based tab the user picked, by a click or a key; a tab the program adds,
    // removes or selects runs nothing.
    void set_switch_handler(std::function<void(int tab)> handler) { switch_handler_ = std::move(handler); }
    // `control` (the code editor) is named after the shown document's tab, as a screen reader
    // tells one page's code from another's.
    void name_after_shown_tab(QWidget& control);

    // document_tabs
    int count() const override { return QTabBar::count(); }
    int selected() const override { return currentIndex() + 1; }
    void add(const std::string& caption) override;
    void remove(int tab) override;
    void select(int tab) override;
    std::string caption(int tab) const override;
    void set_caption(int tab, const std::string& caption) override;

private:
    // Makes a change of the program's own, which asks for no switch.
    template <typename change>
    void quietly(change&& make) {
        const bool was = own_change_;
        own_change_ = true;
        make();
        own_change_ = was;
    }

    void name_follower();

    std::function<void(int)> switch_handler_;
    QWidget* named_ = nullptr;
    bool own_change_ = false;
};

}  // namespace dravik
