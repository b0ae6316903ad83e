/*
 * Runs the fuzz target over each stored input as an ordinary test, where a broken requirement
 * aborts the program.
 */
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace brevanta {
namespace {

TEST(RecordFuzzer, PassesItsCorpus) {
    // With an empty folder the loop would pass without testing anything.
    ASSERT_FALSE(std::filesystem::is_empty(BREVANTA_FUZZ_CORPUS));
    for (const auto& entry : std::filesystem::directory_iterator(BREVANTA_FUZZ_CORPUS)) {
        const std::string text = ReadFile(entry);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
}

}  // namespace
}  // namespace brevanta
