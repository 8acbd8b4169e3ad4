// The list of code snippets that Insert Code Snippet opens under the caret when the word before
// it names no snippet. Enter chooses the selected name; Esc or any key that types a character
// closes the list; the arrow and page keys move through it.
#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace dravik {

class snippet_list : public QListWidget {
    Q_OBJECT
public:
    explicit snippet_list(QWidget* parent = nullptr);

    // Fills the list with `names`, selects the first and shows it with its top-left corner at
    // `top_left` of the parent, kept inside the parent, with the keyboard focus.
    void show_names(const std::vector<std::string>& names, QPoint top_left);

signals:
    // Enter in the list, with the selected name ("" when none is selected).
    void chosen(const std::string& name);
    // The list hid after a key: the keyboard focus should go back where the user types.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace dravik
