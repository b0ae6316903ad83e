#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace brevanta {

class Disk;

/// A file that is only ever replaced whole, and never while it holds something that could not be read.
/// Make it on the main thread; after that any one thread at a time may use it.
class SafeFile {
public:
    enum class Found { Readable, Missing, Unreadable };

    explicit SafeFile(std::filesystem::path path);

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

    /// Hands the file's text to `parse`, which throws when it can make no sense of it. An unreadable file is
    /// logged and set aside as "<name>.unreadable-1", or under the next free number.
    Found Load(const std::function<void(std::string_view)>& parse);

    /// Whenever the program or the machine stops, the file holds either its old text or `text`. Makes the
    /// folder when it is missing. Throws `std::system_error`.
    void Replace(std::string_view text);

private:
    void SetAside();

    Disk* disk_;
    std::filesystem::path path_;
    bool isUnreadable_ = false;
};

}  // namespace brevanta
