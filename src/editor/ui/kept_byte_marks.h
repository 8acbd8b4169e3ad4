// Drawing the bytes a page keeps as they were (shared/kept_bytes.h) as marked characters.
#pragma once

class QsciScintillaBase;

namespace dravik {

// Each kept byte is drawn as Scintilla draws a byte that is no UTF-8: a box holding "x" and its
// value, so it is never taken for a letter of the page.
void mark_kept_bytes(QsciScintillaBase& control);

}  // namespace dravik
