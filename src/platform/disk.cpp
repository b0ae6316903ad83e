/*
 * Reads, writes and syncs files through POSIX calls, and leaves the rest to std::filesystem, whose
 * exceptions derive from `std::system_error` too. Each read, write or sync opens a descriptor of
 * its own in a temporary `OpenFile`, which closes it when the statement ends, so calls share no
 * state.
 */
#include "platform/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace brevanta {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : path_(path) {
        constexpr mode_t kReadAndWrite = 0666;
        // `path_` is declared first and so is already set when a failed open names it in the
        // exception. The destructor does not run after such a throw, so it never closes a
        // descriptor that was not opened.
        descriptor_ = Checked([&] { return ::open(path.c_str(), flags | O_CLOEXEC, kReadAndWrite); });
    }
    ~OpenFile() { ::close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() {
        std::string bytes;
        std::array<char, 16'384> block;
        // A count of 0 is the end of the file. 40,000 bytes may come as 16,384, 16,384 and 7,232,
        // then 0.
        while (const auto count = Checked([&] { return ::read(descriptor_, block.data(), block.size()); })) {
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            // The system may take fewer bytes than it is offered; the rest is offered again.
            bytes.remove_prefix(Checked([&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
        }
    }

    void Sync() {
        Checked([&] { return ::fsync(descriptor_); });
    }

private:
    /// Makes a system call, again if a signal interrupts it.
    template <class Call>
    std::invoke_result_t<Call> Checked(Call call) const {
        for (;;) {
            const auto result = call();
            if (result >= 0) return result;
            if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path_.string());
        }
    }

    fs::path path_;
    int descriptor_;
};

}  // namespace

bool Disk::Exists(const Path& path) {
    return fs::exists(path);
}

std::string Disk::Read(const Path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::vector<Disk::Path> Disk::List(const Path& folder) {
    std::vector<Path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration promises no order.
    std::ranges::sort(files);
    return files;
}

void Disk::MakeFolder(const Path& folder) {
    fs::create_directories(folder);
}

void Disk::Write(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void Disk::Sync(const Path& path) {
    // A folder can be opened only for reading, so this mode serves both kinds of path.
    OpenFile(path, O_RDONLY).Sync();
}

void Disk::Rename(const Path& from, const Path& to) {
    fs::rename(from, to);
}

}  // namespace brevanta
