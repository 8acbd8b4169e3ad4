#include "platform/ui/browser_library.h"

#include <QCoreApplication>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/library_image.h"

namespace dravik {

namespace {

// Why the library may not be loaded beside the program (load_browser_library_from), "" when it may.
std::string unsafe_library(const struct stat& library, const struct stat& program) {
    if (!S_ISREG(library.st_mode)) return "it is not a regular file";
    if (library.st_uid != program.st_uid && library.st_uid != 0) return "it belongs to another user";
    const mode_t others_write = S_IWGRP | S_IWOTH;
    if ((library.st_mode & others_write & ~program.st_mode) != 0) return "other users may change it";
    return "";
}

bool same_time(const timespec& one, const timespec& other) { return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec; }

// Whether nothing wrote to the file between the two readings of its status.
bool unchanged(const struct stat& before, const struct stat& after) {
    return before.st_dev == after.st_dev && before.st_ino == after.st_ino && before.st_size == after.st_size &&
           same_time(before.st_mtim, after.st_mtim) && same_time(before.st_ctim, after.st_ctim);
}

// Far more than any build of the library takes, debugging information and all: a larger file (a
// sparse file of gigabytes at its name) is refused before it is copied into memory.
constexpr off_t most_library_bytes = off_t{1} << 30;

// A file of the process's own holding what `file` (whose status is `read`) holds, sealed: no one,
// the program included, can change it any more. The loader maps the library's pages from its file
// as they are first touched, long after it was checked; a copy written over it in place meanwhile
// (or a build or an unpacking) would end the program at that touch, or run code that was never
// checked. The copy is checked and loaded instead, and holds still.
struct sealed_copy {
    int fd = -1;  // the caller's to close
    std::string failure;
};

sealed_copy sealed_copy_of(int file, const struct stat& read) {
    if (read.st_size > most_library_bytes) return {-1, "it is larger than the program's browser can be"};
    // Kernels from 6.3 on ask that a file of memory to run code from say so; older ones refuse
    // the flag (MFD_EXEC), and let any such file run code.
    constexpr unsigned runs_code = 0x0010U;
    const unsigned flags = MFD_CLOEXEC | MFD_ALLOW_SEALING;
    int copy = ::memfd_create(browser_library_file, flags | runs_code);
    if (copy < 0 && errno == EINVAL) copy = ::memfd_create(browser_library_file, flags);
    if (copy < 0) return {-1, std::string("no copy of it could be made: ") + std::strerror(errno)};
    const auto failed = [copy](std::string why) {
        ::close(copy);
        return sealed_copy{-1, std::move(why)};
    };
    std::vector<char> buffer(1 << 20);
    // One byte past the size read tells a file that grew meanwhile.
    off_t copied = 0;
    while (copied <= read.st_size) {
        const auto wanted = static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(buffer.size()), read.st_size + 1 - copied));
        const ssize_t got = ::pread(file, buffer.data(), wanted, copied);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(std::strerror(errno));
        if (got == 0) break;
        for (ssize_t put = 0; put < got;) {
            const ssize_t wrote = ::write(copy, buffer.data() + put, static_cast<std::size_t>(got - put));
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote < 0) return failed(std::string("no copy of it could be made: ") + std::strerror(errno));
            put += wrote;
        }
        copied += got;
    }
    struct stat after {};
    if (::fstat(file, &after) != 0) return failed(std::strerror(errno));
    if (copied != read.st_size || !unchanged(read, after)) return failed("it changed while it was read");
    if (::fcntl(copy, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
        return failed(std::string("its copy could not be sealed: ") + std::strerror(errno));
    return {copy, ""};
}

// Why the sealed copy `copy` of `size` bytes may not be loaded by a program linked beside the
// library of build `expected`, "" when it may.
std::string refused_image(int copy, off_t size, const std::string& expected) {
    library_image_reading read;
    if (size == 0) {
        read = read_library_image({});
    } else {
        void* mapped = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, copy, 0);
        if (mapped == MAP_FAILED) return std::strerror(errno);
        read = read_library_image(std::span(static_cast<const std::byte*>(mapped), static_cast<std::size_t>(size)));
        ::munmap(mapped, static_cast<std::size_t>(size));
    }
    if (!read.refusal.empty()) return read.refusal;
    if (expected.empty()) return "the program does not know which build of it it was made with";
    if (read.build_id != expected) return "it is of another build than the program";
    return "";
}

// Set up, the library makes browsers.
browser_library set_up_library(make_browser_function make, browser_set_up_function set_up, const browser_setup& setup) {
    set_up(setup);
    browser_library loaded;
    loaded.make = make;
    return loaded;
}

// The program's record of its library's build (expect_browser_build).
std::string& expected_build() {
    static std::string build;
    return build;
}

}  // namespace

void expect_browser_build(std::string build_id) { expected_build() = std::move(build_id); }

browser_library load_browser_library_from(const std::string& folder, const std::string& program, const std::string& build_id,
                                          const browser_setup& setup) {
    const std::string path = (std::filesystem::path(folder) / browser_library_file).string();
    const auto fail = [&](const std::string& why) {
        browser_library failed;
        failed.failure = "The preview is not available: its browser (" + path + ") could not be loaded: " + why + ".";
        return failed;
    };
    const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return fail(std::strerror(errno));
    struct stat library {};
    struct stat executable {};
    std::string unsafe;
    if (::fstat(file, &library) != 0 || ::stat(program.c_str(), &executable) != 0)
        unsafe = std::strerror(errno);
    else
        unsafe = unsafe_library(library, executable);
    if (!unsafe.empty()) {
        ::close(file);
        return fail(unsafe);
    }
    const sealed_copy copy = sealed_copy_of(file, library);
    ::close(file);
    if (copy.fd < 0) return fail(copy.failure);
    if (const std::string refused = refused_image(copy.fd, library.st_size, build_id); !refused.empty()) {
        ::close(copy.fd);
        return fail(refused);
    }
    // Loaded through the copy's descriptor, the bytes just checked.
    const std::string by_descriptor = "/proc/self/fd/" + std::to_string(copy.fd);
    void* handle = ::dlopen(by_descriptor.c_str(), RTLD_NOW | RTLD_LOCAL);
    ::close(copy.fd);
    if (!handle) return fail(::dlerror());
    auto make = reinterpret_cast<make_browser_function>(::dlsym(handle, make_browser_name));
    auto set_up = reinterpret_cast<browser_set_up_function>(::dlsym(handle, browser_set_up_name));
    if (!make || !set_up) {
        // Nothing of a foreign library stays: its name, the descriptor's, would stand for it to
        // the next library loaded so.
        ::dlclose(handle);
        return fail("it is not the program's browser");
    }
    return set_up_library(make, set_up, setup);
}

const browser_library& load_browser_library(const browser_setup& setup) {
    static const browser_library library = [&] {
        auto make = reinterpret_cast<make_browser_function>(::dlsym(RTLD_DEFAULT, make_browser_name));
        auto set_up = reinterpret_cast<browser_set_up_function>(::dlsym(RTLD_DEFAULT, browser_set_up_name));
        if (make && set_up) return set_up_library(make, set_up, setup);
        return load_browser_library_from(QCoreApplication::applicationDirPath().toStdString(),
                                         QCoreApplication::applicationFilePath().toStdString(), expected_build(), setup);
    }();
    return library;
}

}  // namespace dravik
