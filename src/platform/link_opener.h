#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brevanta {

/// Opens web pages. Addresses come from settings and from servers, so anything but http and https is refused.
class LinkOpener {
public:
    using Browser = std::function<void(const std::string& address)>;

    /// Without a browser the address is only recorded.
    explicit LinkOpener(Browser browser) : browser_(std::move(browser)) {}

    /// Returns at once.
    void Open(std::string_view address);

    [[nodiscard]] const std::string& LastOpened() const { return lastOpened_; }

private:
    Browser browser_;
    std::string lastOpened_;
};

}  // namespace brevanta
