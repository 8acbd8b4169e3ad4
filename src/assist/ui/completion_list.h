// The completion list (`autoclv`) and its explanation box (`lbltagexp`): two small widgets of our
// own drawn over the code editor. The list shows one column of texts with small icons; its keys
// go to the handlers its owner installs, in the order key-down, key-press, key-up.
#pragma once

#include <QIcon>
#include <QListWidget>
#include <QPlainTextEdit>

#include <array>
#include <functional>
#include <vector>

#include "assist/completion_state.h"
#include "platform/colour_value.h"
#include "shell/ui/picture_lookup.h"

namespace dravik {

class completion_list : public QListWidget {
    Q_OBJECT
public:
    // `icons` hands out the pictures by their keys ("AUTOC_TAG" ...).
    completion_list(QWidget* parent, picture_lookup icons);

    // Empties the list and adds the items; the first becomes the selected one.
    void fill(const std::vector<completion_item>& items);
    // Adds one item at the end; the first item of an empty list becomes the selected one.
    void add(const completion_item& item);
    void set_back_color(colour_value color);

    // Key codes and shift masks as the editor's handlers take them; the character of a key that
    // types, as a code (13 Enter, 32 space). A key-press handler answers true when it took the
    // character, which then does not reach the list.
    std::function<void(int key_code, int shift)> on_key_down;
    std::function<bool(int character)> on_key_press;
    std::function<void(int key_code, int shift)> on_key_up;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The pictures by completion_icon, looked up once.
    std::array<QIcon, 6> icons_;
};

class explanation_box : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit explanation_box(QWidget* parent);
    void set_back_color(colour_value color);
};

// The font of the lists and the box that pop up over the editor: 8.25 pt of the sans-serif face.
QFont completion_font();

// The key of the picture in front of an item, "" for none.
const char* completion_icon_key(completion_icon icon);

}  // namespace dravik
