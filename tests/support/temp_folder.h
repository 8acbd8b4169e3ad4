// Test helpers: a temporary folder removed at the end of the test, and small file helpers.
#pragma once

#include <sys/types.h>

#include <string>

namespace dravik::testing {

class temp_folder {
public:
    temp_folder();
    ~temp_folder();
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;

    // The folder's path, ending with "/".
    const std::string& path() const { return path_; }
    // Path of `name` inside the folder.
    std::string file(const std::string& name) const { return path_ + name; }
    // Writes `bytes` to `name` (creating subfolders) and answers its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

std::string read_file_bytes(const std::string& path);
// Writes `bytes` as the whole file `path`, over whatever it held (through a link, into the file
// every hard link names), as another program changing it would.
void write_file_bytes(const std::string& path, const std::string& bytes);
// The inode the name `path` itself stands for (a link's own), 0 for none: a file replaced by a
// rename has another.
ino_t inode_of(const std::string& path);

// Points the settings store and the program folder at fresh temporary folders for the whole run,
// so no test reads or writes the user's own files.
void isolate_test_environment();

}  // namespace dravik::testing
