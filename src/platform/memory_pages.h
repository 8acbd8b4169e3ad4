// Handing memory back to the system before the buffer that holds it is freed.
#pragma once

#include <cstddef>

namespace dravik {

// Gives the whole memory pages inside [begin, begin + size) back to the system. The buffer stays
// allocated and valid to free; the bytes of those pages read as zeros afterwards, so only bytes
// no one reads again may be given back. Bytes on pages the range only partly covers are kept.
void give_back_pages(char* begin, std::size_t size);

}  // namespace dravik
