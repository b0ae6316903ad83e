/*
 * Gets PNG pictures from the web or a local file, decodes them and hands them on as sprites. On
 * failure `arrived` is simply not called, so a caller must already show something sensible without
 * the picture. The routines take their arguments by value, because these must outlive the call
 * that started them.
 */
#include "online/pictures.h"

#include <system_error>

#include "core/service_center.h"
#include "engine/base/log.h"
#include "platform/disk.h"
#include "platform/http_client.h"
#include "platform/web_address.h"

namespace brevanta {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kLongestSide = 2048;
constexpr std::uintmax_t kMaxFileBytes = 8 << 20;

void Deliver(std::string_view bytes, const std::function<void(SpriteRef)>& arrived) {
    if (std::optional<Bitmap> picture = DecodePicture(bytes)) arrived(MakeSprite(std::move(*picture)));
}

Routine LoadPicture(std::string address, std::function<void(SpriteRef)> arrived) {
    Deliver(ReadFileAddress(address), arrived);
    co_return;
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
    // A failed read also ends up here as empty bytes, and gets no warning.
    if (bytes.empty()) return std::nullopt;
    std::optional<Bitmap> picture = Bitmap::FromPng(bytes, kLongestSide);
    if (!picture) Log::Warning("Refusing a picture that is broken or too large");
    return picture;
}

std::string FileAddress(const std::filesystem::path& file) {
    return std::string(kFileScheme) + std::filesystem::absolute(file).string();
}

std::string ReadFileAddress(std::string_view address) try {
    if (!address.starts_with(kFileScheme)) return "";
    const std::filesystem::path file = address.substr(kFileScheme.size());
    // The size, at most 8388608 bytes, is checked before reading. A missing file makes `file_size`
    // throw, which the handler turns into empty bytes.
    return std::filesystem::file_size(file) <= kMaxFileBytes ? Current<Disk>().Read(file) : "";
} catch (const std::system_error&) {
    return "";
}

Routine DownloadPicture(std::string address, std::function<void(SpriteRef)> arrived) {
    if (!IsWebAddress(address)) co_return;
    const auto reply = Current<HttpClient>().Send({address});
    while (!reply->isDone) co_yield NextFrame{};
    if (reply->error.empty()) Deliver(reply->body, arrived);
}

Routine DownloadAvatar(std::function<void(SpriteRef)> arrived) {
    const std::string& address = Player().avatarUrl;
    // The address picks the function. Text that is neither kind of address goes to LoadPicture and
    // yields no picture.
    return (IsWebAddress(address) ? DownloadPicture : LoadPicture)(address, std::move(arrived));
}

}  // namespace brevanta
