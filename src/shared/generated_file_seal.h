// The mark a generated file carries with a digest of its whole content, by which a later run of
// the program that wrote it tells the file as it was written from one changed since, by the user
// or by anything else.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace dravik {

// The mark's text as a file holds it before it is sealed: "<mark> " and room for the digest.
std::string unsealed_mark(std::string_view mark);

// Puts into the room of the first unsealed `mark` in `bytes` the digest of all of `bytes` (that
// room counted as it stood). False, and nothing changed, when the bytes hold no unsealed mark.
bool seal_generated_bytes(std::string& bytes, std::string_view mark);

enum class seal_state {
    sealed,  // the file holds exactly the bytes its mark was sealed over
    other,   // no sealed mark near its start, or bytes that changed since
    stopped,
};

// Judges the open regular file `fd`: its first sealed mark of `mark` must lie within its first
// 2 KB, and its digest must match the whole file. Read in pieces; `stop` is seen between them.
seal_state read_seal(int fd, std::string_view mark, const std::atomic<bool>* stop = nullptr);

}  // namespace dravik
