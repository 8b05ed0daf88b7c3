// A temporary folder that is removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kviz::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Keeps a folder from being written to while it lives, even by root (by the immutable flag,
// where the file system has it and the test may set it), until setWritable(true).
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path folder);
    ~UnwritableFolder() { setWritable(true); }
    void setWritable(bool writable);
    // Nothing can be made in the folder: false where the test runs with rights that pass
    // over the folder's mode and may not set the immutable flag.
    bool holds() const;

private:
    std::filesystem::path folder_;
};

// Whole-file helpers that compare bytes.
std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

} // namespace kviz::testing
