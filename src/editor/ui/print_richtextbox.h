// Printing the code editor's text, page after page, inside given margins, with the fonts and
// colours the text shows in the editor.
#pragma once

#include "editor/print_pages.h"

class QPrinter;

namespace dravik {

class code_editor;

// Margins in twips (1440 to the inch), measured from the edges of the sheet.
struct print_margins {
    int left = 1440;
    int top = 1440;
    int right = 1440;
    int bottom = 1440;
};

// Prints the whole text of `control` as one job on `printer`; lines too long for the page wrap.
// The control's text and selection stay as they were. A printer that cannot start the job
// answers print_stop::printer with no page.
print_outcome print_richtextbox(code_editor& control, QPrinter& printer, const print_margins& margins);

// Print Code: prints `shown`'s text with "1 : ", "2 : " … in front of its lines and margins of
// one inch, from a copy, so the document itself never holds the numbers.
print_outcome print_code(const code_editor& shown, QPrinter& printer);

}  // namespace dravik
