/*
 * Reads the accounts when a `TestAccounts` is built and finds them by id with a linear search. The
 * pointer from `Find` leads into `all` and holds only while that vector is unchanged.
 */
#include "platform/stand_ins/test_accounts.h"

#include <algorithm>

#include "engine/base/table.h"

namespace brevanta {
namespace {

TestAccount ReadAccount(const Table& entry) {
    TestAccount account{entry["id"].String(), entry["name"].String(), entry["picture"].String()};
    // Without friends the list stays empty; a missing score stays distinct from 0.
    if (const auto friends = entry.Find("friends")) account.friends = friends->ListOf(&Table::String);
    if (const auto score = entry.Find("score")) account.score = score->Number();
    return account;
}

}  // namespace

TestAccounts::TestAccounts() : all(Table::Load("data/test_accounts.json").ListOf(ReadAccount)) {}

const TestAccount* TestAccounts::Find(std::string_view id) const {
    const auto found = std::ranges::find(all, id, &TestAccount::id);
    return found == all.end() ? nullptr : &*found;
}

}  // namespace brevanta
