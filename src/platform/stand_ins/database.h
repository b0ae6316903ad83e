#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace brevanta {

/// One transaction on an SQLite file, which several games may share. Without `Commit` nothing is kept. Every
/// operation throws `std::runtime_error` when it fails.
class Database {
public:
    using Value = std::variant<std::string_view, double>;
    using Row = std::vector<std::string>;

    /// Waits up to `patience` for other users of the file, and then runs the statements of `schema`.
    Database(const std::filesystem::path& file, const char* schema, std::chrono::milliseconds patience);

    /// One statement, whose "?1", "?2" and so on stand for `values`. Every column comes back as text.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<Value> values = {});
    void Commit() { Run("COMMIT"); }

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace brevanta
