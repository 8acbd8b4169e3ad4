// A library's file is read as the loader reads it before anything of it is mapped: a header or
// segment not wholly in the file, a file of another kind or system, and one without a build id
// are refused; a whole library gives the build id its linker wrote, which binutils reads alike.
#include "platform/library_image.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "support/named_case.h"

namespace dravik {
namespace {

using bytes = std::vector<std::byte>;

template <typename T>
T read_at(const bytes& image, std::size_t offset) {
    T record;
    std::memcpy(&record, image.data() + offset, sizeof record);
    return record;
}

template <typename T>
void write_at(bytes& image, std::size_t offset, const T& record) {
    std::memcpy(image.data() + offset, &record, sizeof record);
}

void append(bytes& image, const void* data, std::size_t size) {
    const auto* from = static_cast<const std::byte*>(data);
    image.insert(image.end(), from, from + size);
}

// A note: its header, its name and description each padded to `alignment`.
void append_note(bytes& image, const char* name, std::uint32_t type, const bytes& description, std::size_t alignment) {
    const ElfW(Nhdr) header{static_cast<ElfW(Word)>(std::strlen(name) + 1), static_cast<ElfW(Word)>(description.size()), type};
    append(image, &header, sizeof header);
    const auto pad = [&] { image.resize((image.size() + alignment - 1) / alignment * alignment); };
    append(image, name, header.n_namesz);
    pad();
    append(image, description.data(), description.size());
    pad();
}

constexpr std::size_t segment_table = sizeof(ElfW(Ehdr));
// The table's rows: the code loaded from the file's start to its end, the notes, the stack's mark.
constexpr int load_row = 0;
constexpr int note_row = 1;
std::size_t row_at(int row) { return segment_table + static_cast<std::size_t>(row) * sizeof(ElfW(Phdr)); }

const char* const small_build_id = "000102030405060708090a0b0c0d0e0f10111213";

// A small library as a linker lays one out: a header, the table of segments, the notes (a note of
// another kind whose description is 12 bytes, so a reader taking the wrong alignment misses the
// next one, then the build id), and code.
bytes small_library(std::size_t note_alignment = 4) {
    bytes image(row_at(3));
    append_note(image, "GNU", NT_GNU_ABI_TAG, bytes(12, std::byte{1}), note_alignment);
    bytes id;
    for (unsigned n = 0; n < 20; ++n) id.push_back(std::byte(n));
    append_note(image, "GNU", NT_GNU_BUILD_ID, id, note_alignment);
    const std::size_t notes_end = image.size();
    image.resize(image.size() + 64, std::byte{0xcc});

    ElfW(Ehdr) header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    header.e_ident[EI_DATA] = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_version = EV_CURRENT;
    header.e_phoff = segment_table;
    header.e_ehsize = sizeof header;
    header.e_phentsize = sizeof(ElfW(Phdr));
    header.e_phnum = 3;
    write_at(image, 0, header);
    write_at(image, row_at(load_row), ElfW(Phdr){PT_LOAD, PF_R | PF_X, 0, 0, 0, image.size(), image.size() + 4096, 4096});
    write_at(image, row_at(note_row),
             ElfW(Phdr){PT_NOTE, PF_R, row_at(3), row_at(3), row_at(3), notes_end - row_at(3), notes_end - row_at(3), note_alignment});
    write_at(image, row_at(2), ElfW(Phdr){PT_GNU_STACK, PF_R | PF_W, 0, 0, 0, 0, 0, 16});
    return image;
}

// Changes one field of a record of type `T` at `offset`.
template <typename T>
std::function<void(bytes&)> change(std::size_t offset, std::function<void(T&)> edit) {
    return [offset, edit](bytes& image) {
        T record = read_at<T>(image, offset);
        edit(record);
        write_at(image, offset, record);
    };
}
std::function<void(bytes&)> header_change(std::function<void(ElfW(Ehdr)&)> edit) { return change<ElfW(Ehdr)>(0, edit); }
std::function<void(bytes&)> row_change(int row, std::function<void(ElfW(Phdr)&)> edit) {
    return change<ElfW(Phdr)>(row_at(row), edit);
}
std::function<void(bytes&)> cut_to(std::size_t size) {
    return [size](bytes& image) { image.resize(size); };
}
std::function<void(bytes&)> cut_by(std::size_t bytes_less) {
    return [bytes_less](bytes& image) { image.resize(image.size() - bytes_less); };
}

struct damage_case {
    std::string name;
    std::function<void(bytes&)> damage;
    // What the refusal says; "" for an image that may be loaded, with the small library's build id.
    std::string refusal;
};

constexpr std::uint64_t wraps = ~std::uint64_t{0};
// The file's first byte after the notes: where the code starts.
const std::size_t code_start = small_library().size() - 64;

const damage_case damage_cases[] = {
    {"whole", [](bytes&) {}, ""},
    {"whole_with_notes_at_eight_bytes", [](bytes& image) { image = small_library(8); }, ""},
    {"a_segment_of_the_memory_only_anywhere",
     row_change(2, [](ElfW(Phdr)& row) { row = {PT_LOAD, PF_R | PF_W, wraps - 8, 0, 0, 0, 4096, 4096}; }), ""},
    {"emptied", cut_to(0), "it is empty"},
    {"text", [](bytes& image) { image = {std::byte{'#'}, std::byte{'!'}, std::byte{'/'}}; }, "it is not a library"},
    {"cut_inside_the_magic", cut_to(3), "it is cut short: it ends inside its header"},
    {"cut_inside_the_header", cut_to(40), "it is cut short: it ends inside its header"},
    {"cut_inside_the_segment_table", cut_to(segment_table + 60), "it is cut short: its table of segments lies past its end"},
    {"cut_inside_the_code", cut_by(1), "it is cut short: part of its code lies past its end"},
    {"cut_at_the_code", cut_to(code_start), "it is cut short: part of its code lies past its end"},
    {"another_class", header_change([](ElfW(Ehdr)& h) { h.e_ident[EI_CLASS] ^= 3; }), "it is a library of another kind of system"},
    {"another_byte_order", header_change([](ElfW(Ehdr)& h) { h.e_ident[EI_DATA] ^= 3; }),
     "it is a library of another kind of system"},
    {"no_version", header_change([](ElfW(Ehdr)& h) { h.e_version = EV_NONE; }), "it is a library of another kind of system"},
    {"a_program", header_change([](ElfW(Ehdr)& h) { h.e_type = ET_EXEC; }), "it is not a library"},
    {"an_object_file", header_change([](ElfW(Ehdr)& h) { h.e_type = ET_REL; }), "it is not a library"},
    {"rows_of_another_size", header_change([](ElfW(Ehdr)& h) { h.e_phentsize = 32; }),
     "it is damaged: its table of segments cannot be read"},
    {"no_rows", header_change([](ElfW(Ehdr)& h) { h.e_phnum = 0; }), "it is damaged: its table of segments cannot be read"},
    {"rows_counted_elsewhere", header_change([](ElfW(Ehdr)& h) { h.e_phnum = PN_XNUM; }),
     "it is damaged: its table of segments cannot be read"},
    {"more_rows_than_the_file_holds", header_change([](ElfW(Ehdr)& h) { h.e_phnum = 1000; }),
     "it is cut short: its table of segments lies past its end"},
    {"the_table_past_the_end", header_change([](ElfW(Ehdr)& h) { h.e_phoff = 1u << 30; }),
     "it is cut short: its table of segments lies past its end"},
    {"the_table_where_a_sum_wraps", header_change([](ElfW(Ehdr)& h) { h.e_phoff = wraps - 8; }),
     "it is cut short: its table of segments lies past its end"},
    {"code_longer_than_the_file", row_change(load_row, [](ElfW(Phdr)& row) { row.p_filesz += 1; }),
     "it is cut short: part of its code lies past its end"},
    {"code_from_the_end", row_change(load_row, [](ElfW(Phdr)& row) { row.p_offset = row.p_filesz; }),
     "it is cut short: part of its code lies past its end"},
    {"code_where_a_sum_wraps", row_change(load_row, [](ElfW(Phdr)& row) { row.p_offset = wraps - 8; }),
     "it is cut short: part of its code lies past its end"},
    {"code_of_a_length_that_wraps", row_change(load_row, [](ElfW(Phdr)& row) { row.p_filesz = wraps; }),
     "it is cut short: part of its code lies past its end"},
    {"notes_past_the_end", row_change(note_row, [](ElfW(Phdr)& row) { row.p_offset = 1u << 20; }),
     "it is cut short: part of it lies past its end"},
    {"no_notes", row_change(note_row, [](ElfW(Phdr)& row) { row.p_type = PT_NULL; }), "it names no build"},
    {"empty_notes_past_the_end", row_change(note_row, [](ElfW(Phdr)& row) { row = {PT_NOTE, PF_R, wraps - 8, 0, 0, 0, 0, 4}; }),
     "it names no build"},
    {"notes_too_short_for_the_id", row_change(note_row, [](ElfW(Phdr)& row) { row.p_filesz -= 4; }), "it names no build"},
    {"the_id_of_another_type", change<ElfW(Nhdr)>(row_at(3) + 16 + 12, [](ElfW(Nhdr)& n) { n.n_type = NT_GNU_ABI_TAG; }),
     "it names no build"},
    {"the_id_of_another_name", [](bytes& image) { image[row_at(3) + 28 + 12 + 2] = std::byte{'V'}; }, "it names no build"},
    {"a_name_longer_than_the_notes", change<ElfW(Nhdr)>(row_at(3), [](ElfW(Nhdr)& n) { n.n_namesz = 0xffffffff; }),
     "it names no build"},
    {"a_description_longer_than_the_notes", change<ElfW(Nhdr)>(row_at(3), [](ElfW(Nhdr)& n) { n.n_descsz = 0xfffffff0; }),
     "it names no build"},
    {"an_empty_id", change<ElfW(Nhdr)>(row_at(3) + 28, [](ElfW(Nhdr)& n) { n.n_descsz = 0; }), "it names no build"},
};

void PrintTo(const damage_case& c, std::ostream* out) { *out << c.name; }

struct library_image_damage : ::testing::TestWithParam<damage_case> {};

TEST_P(library_image_damage, is_refused_for_what_it_is) {
    bytes image = small_library();
    GetParam().damage(image);
    const library_image_reading read = read_library_image(image);
    EXPECT_EQ(read.refusal, GetParam().refusal);
    EXPECT_EQ(read.build_id, GetParam().refusal.empty() ? small_build_id : "");
}

INSTANTIATE_TEST_SUITE_P(every_damage, library_image_damage, ::testing::ValuesIn(damage_cases), testing::case_name{});

// What binutils reads of a library: its build id and where its segments end in the file.
struct binutils_reading {
    std::string build_id;
    std::uint64_t segments_end = 0;
};

std::string command_output(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    ::pclose(pipe);
    return output;
}

binutils_reading read_with_binutils(const std::string& path) {
    binutils_reading read;
    std::smatch found;
    const std::string notes = command_output("readelf -n '" + path + "'");
    if (std::regex_search(notes, found, std::regex("Build ID: ([0-9a-f]+)"))) read.build_id = found[1];
    const std::string segments = command_output("readelf -lW '" + path + "'");
    const std::regex row(R"(\n\s+[A-Z_]+\s+0x([0-9a-f]+)\s+0x[0-9a-f]+\s+0x[0-9a-f]+\s+0x([0-9a-f]+))");
    for (auto at = std::sregex_iterator(segments.begin(), segments.end(), row); at != std::sregex_iterator(); ++at) {
        const std::uint64_t size = std::stoull((*at)[2], nullptr, 16);
        if (size > 0) read.segments_end = std::max<std::uint64_t>(read.segments_end, std::stoull((*at)[1], nullptr, 16) + size);
    }
    return read;
}

// Libraries of the system, as their linkers wrote them.
std::vector<std::string> system_libraries() {
    std::vector<std::string> found;
    for (const char* name : {"libz.so.1", "libstdc++.so.6", "libc.so.6"})
        for (const char* folder : {"/lib/x86_64-linux-gnu/", "/usr/lib/x86_64-linux-gnu/", "/lib/aarch64-linux-gnu/", "/lib64/", "/usr/lib64/"})
            if (std::filesystem::exists(std::string(folder) + name)) {
                found.push_back(std::filesystem::canonical(std::string(folder) + name).string());
                break;
            }
    return found;
}

bytes file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bytes read(chars.size());
    std::memcpy(read.data(), chars.data(), chars.size());
    return read;
}

// Every length a copy may have been cut at: a real library is refused at each one short of its
// segments' end and read whole from there on, with the build id binutils reads.
TEST(library_image, a_system_library_cut_anywhere_is_refused_until_its_last_segment_is_whole) {
    const std::vector<std::string> libraries = system_libraries();
    ASSERT_FALSE(libraries.empty());
    for (const std::string& path : libraries) {
        const binutils_reading expected = read_with_binutils(path);
        ASSERT_EQ(expected.build_id.size(), 40u) << path;
        const bytes image = file_bytes(path);
        ASSERT_GT(expected.segments_end, 0u) << path;
        ASSERT_LE(expected.segments_end, image.size()) << path;
        EXPECT_EQ(read_library_image(image).build_id, expected.build_id) << path;
        // Every length in the headers, then lengths around and in every stretch of the rest.
        std::vector<std::size_t> lengths;
        for (std::size_t length = 0; length < 8192 && length <= image.size(); ++length) lengths.push_back(length);
        for (std::size_t length = 8192; length <= image.size(); length += 4093) lengths.push_back(length);
        for (std::size_t length = expected.segments_end - 64; length <= expected.segments_end + 64 && length <= image.size(); ++length)
            lengths.push_back(length);
        for (const std::size_t length : lengths) {
            const library_image_reading read = read_library_image(std::span(image).first(length));
            if (length < expected.segments_end) {
                EXPECT_NE(read.refusal, "") << path << " cut to " << length;
                EXPECT_EQ(read.build_id, "") << path << " cut to " << length;
            } else {
                EXPECT_EQ(read.refusal, "") << path << " cut to " << length;
                EXPECT_EQ(read.build_id, expected.build_id) << path << " cut to " << length;
            }
        }
    }
}

// Random damage to a real library's header and segment table, and a random cut: the reading
// never reads outside the bytes (the sanitizers' build sees it), and it only grows with the file:
// a damaged image refused as cut short may be accepted once longer, never one accepted refused,
// nor read with another build id.
TEST(library_image, random_damage_is_read_alike_whatever_follows_it) {
    const std::vector<std::string> libraries = system_libraries();
    ASSERT_FALSE(libraries.empty());
    const bytes whole = file_bytes(libraries.front());
    const auto header = read_at<ElfW(Ehdr)>(whole, 0);
    const std::size_t headers_end = header.e_phoff + std::size_t{header.e_phnum} * header.e_phentsize;
    std::mt19937_64 random(20261216);
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        bytes image = whole;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int flip = 0; flip < flips; ++flip)
            image[random() % headers_end] ^= std::byte(1u << (random() % 8));
        image.resize(random() % (image.size() + 1));
        const library_image_reading read = read_library_image(image);
        bytes longer = image;
        longer.resize(image.size() + 1 + random() % 65536, std::byte{0x5a});
        const library_image_reading read_longer = read_library_image(longer);
        if (read.refusal.empty()) {
            ++accepted;
            EXPECT_EQ(read_longer.refusal, "") << "round " << round;
            EXPECT_EQ(read_longer.build_id, read.build_id) << "round " << round;
        }
    }
    // Flips in padding and fields the loader never reads leave the library whole.
    EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace dravik
