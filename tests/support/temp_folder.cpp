/*
 * Creates a scratch folder with a random name under the system temp directory and deletes it with
 * its contents on destruction. It can also make a folder unwritable by lowering its mode to owner
 * read and search and setting the file system's immutable flag, and undo both in the reverse
 * order. It reads or writes whole files as raw bytes. UnwritableFolder calls setWritable(false)
 * when built and setWritable(true) when destroyed, so the folder stays locked exactly while the
 * object lives.
 */
#include "tests/support/temp_folder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kviz::testing {

TempFolder::TempFolder() {
    std::random_device device;
    auto base = std::filesystem::temp_directory_path();
    // Up to 100 random names are tried. An existing name makes create_directory return false and
    // another number is drawn. Other errors throw from create_directory itself, and 100 clashes
    // end in the runtime_error below.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("kviz-test-" + std::to_string(device()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of a destructor; the folder
    // is then just left behind.
    std::filesystem::remove_all(path_, ec);
}

UnwritableFolder::UnwritableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    setWritable(false);
}

void UnwritableFolder::setWritable(bool writable) {
    // The immutable flag goes last on and first off: it keeps even the mode from changing.
    const auto mode = [&] {
        std::error_code ec;
        std::filesystem::permissions(folder_,
                                     writable ? std::filesystem::perms::owner_all
                                              : std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec,
                                     ec);
    };
    if (!writable)
        mode();
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    // If the folder cannot be opened or the flags cannot be read, only the mode step takes effect.
    // The flags are read, changed and written back so the other bits stay, and a refused SETFLAGS
    // is ignored.
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = writable ? flags & ~FS_IMMUTABLE_FL : flags | FS_IMMUTABLE_FL;
        (void)::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0)
        ::close(fd);
    if (writable)
        mode();
}

// Exclusive creation of a new file is the test. Any failure counts as the folder holding, and a
// probe that was made is removed before reporting false.
bool UnwritableFolder::holds() const {
    const auto probe = folder_ / ".probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return true;
    ::close(fd);
    std::filesystem::remove(probe);
    return false;
}

// Binary mode, so the bytes come back untranslated; a file that cannot be opened yields an empty
// string.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates or truncates the file and writes exactly the given bytes.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace kviz::testing
