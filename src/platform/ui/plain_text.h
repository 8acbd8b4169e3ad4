// Text the program did not write (a page's words, a server's answer, a file's name) shown in a
// widget: always as the characters it holds, never read as markup that could load a file or
// lay out tables.
#pragma once

#include <QString>

class QLabel;

namespace dravik {

// The label shows whatever it is given as plain text from now on; answers it, for use where it is made.
QLabel* plain_text(QLabel* label);
// A tool tip that shows `text` as it is: Qt reads a tip that looks like markup as markup.
QString plain_tool_tip(const QString& text);

}  // namespace dravik
