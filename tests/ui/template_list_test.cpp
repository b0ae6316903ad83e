/*
 * Pins down how numbers become short texts: amounts with a suffix for each power of a thousand,
 * whole numbers with grouping, and plain decimals. Most tests are tables of a number and its
 * expected text, chosen around the points where a suffix, a digit or a sign changes. One walks the
 * whole range of a double, and one uses a suffix list of its own.
 */
#include "ui/template_list.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <set>

#include "support/engine_test.h"
#include "ui/number_text.h"

namespace brevanta {
namespace {

using Cases = std::vector<std::pair<double, std::string>>;
using TemplateListTest = EngineTest;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST_F(TemplateListTest, CutsAmountsToOneDecimalAndASuffix) {
    // Digits are cut, not rounded, so 999999 stays 999.9K, and a zero decimal is dropped, as in
    // 10K for 10040. The exception is 1999.9999999999998, the double just below 2000: it counts as
    // 2000 instead of being cut to 1.9K.
    const Cases cases{{0, "0"},
                      {0.4, "0"},
                      {999.99, "999"},
                      {1000, "1K"},
                      {1099.9, "1K"},
                      {1100, "1.1K"},
                      {10040, "10K"},
                      {12345, "12.3K"},
                      {100000, "100K"},
                      {999999, "999.9K"},
                      {1e6, "1M"},
                      {1.25e9, "1.2B"},
                      {1e15, "1aa"},
                      {4.56e20, "456ab"},
                      {1999.9999999999998, "2K"},
                      {1e15 - 1, "999.9T"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatAmount(amount), text);
}

TEST_F(TemplateListTest, OddAmountsStillReadAsNumbers) {
    // Infinity reads as the largest double, about 1.797e308, which is 179.7 times 1e306. A
    // negative amount that is cut to zero loses its sign.
    const Cases cases{{-0.4, "0"},         {-1500.7, "-1,500"},    {-3.5e12, "-3.5T"},
                      {std::nan(""), "0"}, {kInfinity, "179.7dt"}, {-kInfinity, "-179.7dt"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatAmount(amount), text);
}

TEST_F(TemplateListTest, EveryPowerOfAThousandHasASuffixOfItsOwn) {
    std::set<std::string> seen;
    // The largest exponent is 308, so the powers run from 3 to 306. A letter must follow the 1
    // directly, which also rules out a power that comes out slightly low and reads as 999.9.
    for (int power = 3; power <= std::numeric_limits<double>::max_exponent10; power += 3) {
        const std::string text = FormatAmount(std::pow(10.0, power));
        EXPECT_TRUE(text[0] == '1' && std::isalpha(text[1])) << text;
        EXPECT_TRUE(seen.insert(text).second) << text;
    }
}

TEST_F(TemplateListTest, AGapIsServedByTheNextEntryAndTheEndByNone) {
    const TemplateList list({"", "K", "", "B"});
    EXPECT_EQ(list.ParseToString(1.5e6), "1.5B");
    // 1e12 is a thousand to the fourth power, one place past the last entry, so the bare 1
    // remains.
    EXPECT_EQ(list.ParseToString(1e12), "1");
}

TEST(NumberText, WholeNumbersAreRoundedAndGrouped) {
    // Halves go away from zero, not to the even neighbour: 2.5 gives 3. Rounding comes before
    // grouping, so 999.5 gains its comma.
    const Cases cases{
        {2.5, "3"}, {-0.2, "0"}, {999.5, "1,000"}, {-123456, "-123,456"}, {5e9, "5,000,000,000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FormatWhole(number), text);
}

TEST(NumberText, DecimalsHaveNoNoise) {
    // The sum 0.1 + 0.2 is a little more than 0.3 as a double, and that excess must not show.
    const Cases cases{{3, "3"}, {2.5, "2.5"}, {0.1 + 0.2, "0.3"}, {-0.0, "0"}, {1234567, "1234567"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FormatDecimal(number), text);
}

}  // namespace
}  // namespace brevanta
