#pragma once

#include <string>
#include <vector>

namespace brevanta {

/// One suffix of the table, as a record of its own.
struct NumberTemplate {
    std::string shortHand;
};

/// Turns an amount into a text that fits a label: at most one decimal, cut and never rounded, and a suffix
/// for its power of 1000, as in "12.3K".
class TemplateList {
public:
    /// The game's own table.
    TemplateList();
    explicit TemplateList(std::vector<std::string> suffixes) : templates(std::move(suffixes)) {}

    [[nodiscard]] std::string ParseToString(double number) const;

    /// One entry to a power of 1000, from the units up. A range such as "aa-az" stands for a run of them.
    std::vector<std::string> templates;

private:
    [[nodiscard]] std::string Shorten(double number) const;
    [[nodiscard]] std::string SuffixOf(int group) const;
};

/// `ParseToString` on the run's table, which every screen shares.
std::string FormatAmount(double amount);

}  // namespace brevanta
