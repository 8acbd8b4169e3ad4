#include "platform/library_image.h"

#include <elf.h>
#include <link.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace dravik {

namespace {

using elf_header = ElfW(Ehdr);
using elf_segment = ElfW(Phdr);
using elf_note = ElfW(Nhdr);

constexpr unsigned char native_class = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char native_byte_order = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// Whether `length` bytes from `offset` lie within `size`, with no sum that could wrap.
bool lies_within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

// The record of type `T` at `offset`, which the caller found within the bytes; copied, as a
// record in a file need not be aligned in memory.
template <typename T>
T elf_record_at(std::span<const std::byte> bytes, std::uint64_t offset) {
    T read;
    std::memcpy(&read, bytes.data() + offset, sizeof read);
    return read;
}

std::uint64_t note_padded(std::uint64_t length, std::uint64_t alignment) { return (length + alignment - 1) / alignment * alignment; }

std::string hex_digits_of(std::span<const std::byte> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const std::byte b : bytes) {
        text += digits[std::to_integer<unsigned>(b) >> 4];
        text += digits[std::to_integer<unsigned>(b) & 0xf];
    }
    return text;
}

// The build id among the notes of the segment `notes`, which lies within the bytes.
std::optional<std::string> build_id_in(std::span<const std::byte> bytes, const elf_segment& notes) {
    // Notes are laid out at the segment's alignment: 4 bytes, or 8 for those of 64-bit objects
    // that say so.
    const std::uint64_t alignment = notes.p_align == 8 ? 8 : 4;
    const std::span<const std::byte> area = bytes.subspan(notes.p_offset, notes.p_filesz);
    for (std::uint64_t at = 0; lies_within(at, sizeof(elf_note), area.size());) {
        const auto note = elf_record_at<elf_note>(area, at);
        const std::uint64_t name_at = at + sizeof(elf_note);
        if (!lies_within(name_at, note.n_namesz, area.size())) break;
        // Each part starts at the alignment, counted from the segment's start.
        const std::uint64_t description_at = note_padded(name_at + note.n_namesz, alignment);
        if (!lies_within(description_at, note.n_descsz, area.size())) break;
        const std::span<const std::byte> name = area.subspan(name_at, note.n_namesz);
        if (note.n_type == NT_GNU_BUILD_ID && note.n_descsz > 0 && name.size() == 4 && std::memcmp(name.data(), "GNU", 4) == 0)
            return hex_digits_of(area.subspan(description_at, note.n_descsz));
        at = note_padded(description_at + note.n_descsz, alignment);
    }
    return std::nullopt;
}

library_image_reading image_refused(const char* why) { return {why, ""}; }

}  // namespace

library_image_reading read_library_image(std::span<const std::byte> bytes) {
    if (bytes.empty()) return image_refused("it is empty");
    const std::size_t magic_read = std::min<std::size_t>(bytes.size(), SELFMAG);
    if (std::memcmp(bytes.data(), ELFMAG, magic_read) != 0) return image_refused("it is not a library");
    if (bytes.size() < sizeof(elf_header)) return image_refused("it is cut short: it ends inside its header");
    const auto head = elf_record_at<elf_header>(bytes, 0);
    if (head.e_ident[EI_CLASS] != native_class || head.e_ident[EI_DATA] != native_byte_order ||
        head.e_ident[EI_VERSION] != EV_CURRENT || head.e_version != EV_CURRENT)
        return image_refused("it is a library of another kind of system");
    if (head.e_type != ET_DYN) return image_refused("it is not a library");
    if (head.e_phentsize != sizeof(elf_segment) || head.e_phnum == 0 || head.e_phnum == PN_XNUM)
        return image_refused("it is damaged: its table of segments cannot be read");
    if (!lies_within(head.e_phoff, std::uint64_t{head.e_phnum} * sizeof(elf_segment), bytes.size()))
        return image_refused("it is cut short: its table of segments lies past its end");
    std::optional<std::string> build_id;
    for (std::uint16_t n = 0; n < head.e_phnum; ++n) {
        const auto part = elf_record_at<elf_segment>(bytes, head.e_phoff + std::uint64_t{n} * sizeof(elf_segment));
        // A segment of memory only is read from nowhere, whatever offset it names.
        if (part.p_filesz == 0) continue;
        // Every segment the loader reads from the file, not only those it maps.
        if (!lies_within(part.p_offset, part.p_filesz, bytes.size()))
            return image_refused(part.p_type == PT_LOAD ? "it is cut short: part of its code lies past its end"
                                                  : "it is cut short: part of it lies past its end");
        if (part.p_type == PT_NOTE && !build_id) build_id = build_id_in(bytes, part);
    }
    if (!build_id) return image_refused("it names no build");
    return {"", *build_id};
}

}  // namespace dravik
