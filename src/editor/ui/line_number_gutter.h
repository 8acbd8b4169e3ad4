// The line-number gutter `piclines` beside the code editor: the numbers of the lines in view, the
// caret's line in red, a bookmarked line as a blue tile with the bookmark's place in the list.
// A widget of our own, painted off-screen and shown at once; it follows the editor's scrolling,
// size, line count and caret line, and repaints whenever drawnumbers asks.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "editor/gutter_rows.h"
#include "platform/colour_value.h"

namespace dravik {

class code_editor;

class line_number_gutter : public QWidget {
    Q_OBJECT
public:
    // The bookmarks of the shown document, null when no document is open.
    using bookmark_source = std::function<const std::vector<std::int32_t>*()>;

    // The gutter stands left of `editor`, as high as it; it watches the editor as long as both live.
    explicit line_number_gutter(code_editor& editor, QWidget* parent = nullptr);

    void set_bookmark_source(bookmark_source bookmarks);
    void set_back_colour(colour_value colour);
    // Repaints from the editor and the bookmarks as they are now.
    void drawnumbers();

    // What a repaint now shows.
    gutter_view view() const;
    std::vector<gutter_row> rows() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The line count needs another width (a fifth digit, or one fewer).
    void width_changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Repaints when what the gutter shows has changed since the last paint.
    void follow_editor();
    int width_for_lines(std::size_t line_count) const;

    code_editor& editor_;
    bookmark_source bookmarks_;
    gutter_view painted_;
    int needed_width_ = 0;
};

}  // namespace dravik
