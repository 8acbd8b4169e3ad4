// The result log ("Log"): a small modeless window listing what a site-wide update did. Walks
// started while it is open append below the earlier lines.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "shared/ui/customize_form.h"

class QLabel;
class QListWidget;

namespace dravik {

class frmresultlog : public QWidget {
    Q_OBJECT
public:
    frmresultlog(QWidget* parent, const dialog_look& look);

    void set_action(const std::string& text);
    void append(const std::vector<std::string>& lines);
    // Shows the log centred over the main window.
    void show_over(const QWidget& owner);
    int line_count() const;
    std::vector<std::string> lines() const;

private:
    QLabel* lblaction_;
    QListWidget* list1_;
};

}  // namespace dravik
