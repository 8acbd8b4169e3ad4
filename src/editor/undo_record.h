// One step of a document's edit history: what a change inserted and what it replaced, where.
#pragma once

#include <cstdint>
#include <string>

namespace dravik {

// A record is sound when, right after its step, the text from `ebStart` for the length of
// `Addtext` is the inserted text and `DelText` is what stood there before.
struct clsundo {
    std::string Addtext;     // the text the step inserted, "" for none
    std::string DelText;     // the text it replaced or removed, "" for none
    std::int32_t ebStart = 0;  // byte offset where the step's text begins
    std::string comcaption;  // the step's caption in the Undo and Redo menu items
    // Names the text this step leaves, so the document can tell it is back at its saved text;
    // handed out by the document's stacks, never compared as part of the change.
    std::uint64_t position = 0;
    bool operator==(const clsundo& other) const {
        return Addtext == other.Addtext && DelText == other.DelText && ebStart == other.ebStart &&
               comcaption == other.comcaption;
    }
};

}  // namespace dravik
