/*
 * Answers cloud requests from an SQLite file. Each public method packs its SQL into a function for
 * `Request`, which opens the database in a background task, runs the function, commits, and later
 * passes the result or the error to the caller. The background work uses copies and leaves the
 * members alone; the account's id is stored when the login's answer is delivered. The changes need
 * that id, so they must follow a successful login.
 */
#include "platform/stand_ins/test_cloud.h"

#include <future>
#include <stdexcept>

#include "engine/base/run.h"
#include "engine/base/tasks.h"
#include "platform/stand_ins/database.h"
#include "platform/stand_ins/later.h"

namespace brevanta {
namespace {

// The two keys over a pair of columns carry the logic: one lets a repeated login insert nothing,
// the other makes `REPLACE` overwrite an entry instead of adding a second.
constexpr const char* kCloudSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts(
        id INTEGER PRIMARY KEY, title TEXT, customId TEXT, displayName TEXT, avatarUrl TEXT,
        UNIQUE(title, customId));
    CREATE TABLE IF NOT EXISTS entries(account TEXT, key TEXT, value TEXT, PRIMARY KEY(account, key));)";

constexpr const char* kAccountId = "accountId";

}  // namespace

void TestCloud::LoginWithCustomId(std::string customId, std::function<void(const std::string&)> done,
                                  OnFailure failed) {
    const auto find = [title = titleId, customId](Database& database) {
        if (title.empty() || customId.empty()) throw std::runtime_error("An id is missing");
        // The first login with an id creates its account. Later ones are ignored here, and the
        // query below finds the same row.
        database.Run("INSERT OR IGNORE INTO accounts(title, customId) VALUES(?1, ?2)", {title, customId});
        const auto rows =
            database.Run("SELECT id FROM accounts WHERE title = ?1 AND customId = ?2", {title, customId});
        return Entries{{kAccountId, rows.at(0).at(0)}};
    };
    const auto enter = [this, done](const Entries& found) {
        // Stored before `done` runs, so the callback can already make changes to the account.
        accountId_ = found.at(kAccountId);
        done(accountId_);
    };
    Request("LoginWithCustomId", find, enter, std::move(failed));
}

void TestCloud::GetUserData(std::string accountId, std::function<void(const Entries&)> done,
                            OnFailure failed) {
    const auto read = [accountId](Database& database) {
        Entries entries;
        for (auto& row : database.Run("SELECT key, value FROM entries WHERE account = ?1", {accountId})) {
            entries[row[0]] = std::move(row[1]);
        }
        return entries;
    };
    Request("GetUserData", read, std::move(done), std::move(failed));
}

void TestCloud::UpdateUserData(std::string key, std::string value, OnDone done, OnFailure failed) {
    // The columns are account, key and value, but `Change` binds the value second and the key
    // third, hence ?3 before ?2. For account 12, key "level" and value "5", the row is (12, level,
    // 5).
    Change("UpdateUserData", "REPLACE INTO entries VALUES(?1, ?3, ?2)", std::move(value), std::move(done),
           std::move(failed), std::move(key));
}

void TestCloud::UpdateDisplayName(std::string name, OnDone done, OnFailure failed) {
    Change("UpdateDisplayName", "UPDATE accounts SET displayName = ?2 WHERE id = ?1", std::move(name),
           std::move(done), std::move(failed));
}

void TestCloud::UpdateAvatarUrl(std::string address, OnDone done, OnFailure failed) {
    Change("UpdateAvatarUrl", "UPDATE accounts SET avatarUrl = ?2 WHERE id = ?1", std::move(address),
           std::move(done), std::move(failed));
}

void TestCloud::Change(std::string operation, const char* sql, std::string value, OnDone done,
                       OnFailure failed, std::string key) {
    // The id is taken when the call is made, so a later login does not redirect a change that is
    // under way.
    auto write = [sql, id = accountId_, value = std::move(value), key = std::move(key)](Database& database) {
        if (id.empty()) throw std::runtime_error("Not logged in");
        key.empty() ? database.Run(sql, {id, value}) : database.Run(sql, {id, value, key});
        return Entries{};
    };
    Request(
        std::move(operation), std::move(write), [done](const Entries&) { done(); }, std::move(failed));
}

void TestCloud::Request(std::string operation, std::function<Entries(Database&)> work,
                        std::function<void(const Entries&)> done, OnFailure failed) {
    if (mode == ServiceMode::Unavailable) {
        return CallLater(std::chrono::duration<double>(requestTimeout).count(), [=] {
            failed({operation, "Timeout: the test cloud did not answer"});
        });
    }
    if (mode == ServiceMode::Failing) {
        return CallLater(kTestLatency, [=] { failed({operation, "The test cloud is set to fail"}); });
    }

    const auto task = std::make_shared<std::packaged_task<Entries()>>([file = file_, work = std::move(work)] {
        Database database(file, kCloudSchema, kQuitGrace);
        // If the work throws, the commit is skipped and the error waits in the future.
        Entries result = work(database);
        database.Commit();
        return result;
    });
    // Shared, because both the answer and the check for readiness hold it, and the answer reads it
    // twice.
    const std::shared_future result = task->get_future().share();
    Current<Tasks>().Start("cloud", [task] { (*task)(); });

    const auto answer = [=] {
        try {
            result.get();
        } catch (const std::runtime_error& error) {
            return failed({operation, error.what()});
        }
        // Outside the `try`, so that an error thrown by the callback is not reported as a failed
        // request.
        done(result.get());
    };
    // A wait of zero only asks whether the result is there, so the check does not block.
    CallLater(kTestLatency, answer,
              [result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

}  // namespace brevanta
