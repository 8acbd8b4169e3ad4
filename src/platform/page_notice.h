// What the bar over a preview says of the page it shows: the page's own words (its alerts,
// confirms and prompts) on one line however many come, with their count, or a remark of the view.
#pragma once

#include <QString>

namespace dravik {

class page_notice {
public:
    // The most of a page's words the line shows: a megabyte laid out in a bar would hold the window.
    static constexpr qsizetype shown_characters = 300;

    // The page said `text`: the line shows it in place of what it said before, and counts it.
    void page_said(const QString& text);
    // The view's own word on the page, shown until the page says something.
    void remark(const QString& text);
    void clear();

    bool empty() const { return said_ == 0 && remark_.isEmpty(); }
    // How many times the page spoke.
    long long times_said() const { return said_; }
    // The line to show: the page's words as one line of plain text, set apart so that their
    // direction marks cannot turn the program's own words around.
    QString line() const;
    // The page's words as the line shows them.
    static QString shown_words(const QString& text);

private:
    QString last_;
    QString remark_;
    long long said_ = 0;
};

}  // namespace dravik
