// The Syntax coloring page of the options dialog: the groups of the style copy, the text colour
// of the chosen one, and a coloured sample.
#pragma once

#include <QWidget>

#include "options/ui/options_page_services.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;

namespace dravik {

class colour_button;

class frm_option1 : public QWidget {
    Q_OBJECT
public:
    // Loads the style copy afresh from the file.
    frm_option1(QWidget* parent, const options_page_services& services);

private:
    void choose_group();
    void choose_text_colour();
    void show_syntax_preview();
    std::string selected_group() const;

    options_page_services services_;
    QListWidget* lstcolhtags_;
    QLineEdit* txtcolhtext_;
    colour_button* cmdcolhtext_;
    QLabel* lblcolhappliesto_;
    QTextEdit* txtcolpreview_;
};

}  // namespace dravik
