/*
 * Shortens amounts with suffixes from a table. ParseToString leaves small numbers to FormatWhole
 * and gives large ones to Shorten, which cuts the digits and asks SuffixOf for the entry of that
 * power of 1000.
 */
#include "ui/template_list.h"

#include <cmath>
#include <limits>
#include <string_view>

#include <fmt/core.h>

#include "engine/base/run.h"
#include "engine/base/table.h"
#include "ui/number_text.h"

namespace brevanta {
namespace {

constexpr double kFirstShortened = 1000;
constexpr int kDigitsPerGroup = 3;

bool IsRange(std::string_view entry) {
    // Only the second letter runs, so "aa-az" stands for 26 suffixes.
    return entry.size() == 5 && entry[2] == '-' && entry[1] <= entry[4];
}

std::string ReadTemplate(const Table& table) {
    std::string entry = table.String();
    if (entry.find('-') != entry.npos && !IsRange(entry)) table.Fail("expected a range such as aa-az");
    return entry;
}

}  // namespace

TemplateList::TemplateList()
    : templates(Table::Load("data/number_templates.json")["templates"].ListOf(ReadTemplate)) {}

std::string TemplateList::ParseToString(double number) const {
    number = Printable(number);
    if (number >= kFirstShortened) return Shorten(number);
    // Negative amounts stay in full much longer: -1500 gives "-1,500", and shortening begins below
    // the smallest int.
    if (number < std::numeric_limits<int>::min()) return '-' + Shorten(-number);
    return FormatWhole(std::trunc(number));
}

// Works on the decimal digits, because a logarithm puts amounts just below a power of 1000 in the wrong
// group.
std::string TemplateList::Shorten(double number) const {
    std::string digits = fmt::format("{:.14e}", number);
    const int exponent = std::stoi(digits.substr(digits.find('e') + 1));
    std::erase(digits, '.');

    const int wholeDigits = exponent % kDigitsPerGroup + 1;
    std::string text = digits.substr(0, wholeDigits);
    // For 12345 the exponent is 4, so two whole digits are kept, "12", then ".3", with the suffix
    // of group 1. 1050 gives a bare "1", as its next digit is 0.
    if (const char decimal = digits[wholeDigits]; decimal != '0') text += {'.', decimal};
    return text + SuffixOf(exponent / kDigitsPerGroup);
}

std::string TemplateList::SuffixOf(int group) const {
    int passed = 0;
    for (const std::string& entry : templates) {
        if (IsRange(entry)) {
            const int span = entry[4] - entry[1] + 1;
            // `passed` counts the groups before this entry. With "", "K" and "aa-az", group 3
            // meets the range at 2 and gives "ab".
            if (group < passed + span) return {entry[0], static_cast<char>(entry[1] + group - passed)};
            passed += span;
        } else {
            // An empty entry is skipped but still counted, and the comparison then lets the next
            // filled plain entry stand in.
            if (!entry.empty() && group <= passed) return entry;
            ++passed;
        }
    }
    return "";
}

std::string FormatAmount(double amount) {
    return Current<TemplateList>().ParseToString(amount);
}

}  // namespace brevanta
