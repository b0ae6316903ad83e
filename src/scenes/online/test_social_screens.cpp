/*
 * Shows the sheets of the test social network: login, sharing and inviting. TestSocialSheets
 * listens to sheetChanged and rebuilds the view from the network's open sheet, so the network
 * holds the state and the screens hold none. A tap goes back to the network as Accept or Cancel.
 */
#include "scenes/online/test_social_screens.h"

#include <limits>

#include "core/single_instance.h"
#include "engine/gfx/canvas.h"
#include "platform/stand_ins/test_accounts.h"
#include "platform/stand_ins/test_social_network.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;
using Sheet = TestSocialNetwork::Sheet;

/// Over all of the game, and under the notification banner.
constexpr int kSortOrder = std::numeric_limits<int>::max() - 1;
// The place of the cards or the post on the three sheets, between the heading and the notice.
constexpr Place kContent{{0, 34}, {860, 270}};

// Null when the current network is of another kind. The button handlers and sheets use the result
// without a test, relying on the check in AddTestSocialScreens and on the network staying the same
// afterwards.
TestSocialNetwork* Network() {
    return dynamic_cast<TestSocialNetwork*>(&Current<SocialNetwork>());
}

PopupParts AddFrame(Object& overlay, std::string heading) {
    const PopupParts frame = PopupFrame(overlay, "TestSocial", "Test social network", {980, 720});
    frame.close.onClick.Bind([] { Network()->Cancel(); });
    Label(frame.panel, "Heading", std::move(heading), {{0, 226}, {860, 60}}, {42});
    Label(frame.panel, "Notice", "This is a test service: nothing leaves this device.",
          {{0, -150}, {860, 44}}, {.size = 30, .color = kSoftInk});
    return frame;
}

Button& AddAnswer(Object& panel, std::string name, std::string text, Tint tint, float x) {
    return TextButton(panel, std::move(name), std::move(text), tint, {{x, -250}, {320, 104}});
}

void AddCancel(Object& panel, float x) {
    AddAnswer(panel, "cancelButton", "Cancel", Tint::Red, x).onClick.Bind([] { Network()->Cancel(); });
}

Image& AddPerson(Object& row, const TestAccount& person, float width) {
    Image& card = Plate(row, "account" + person.id, "card", {.size = {width, 260}});
    Avatar(card.Owner(), "Picture", person.picture, {{0, 32}, {140, 140}});
    Label(card.Owner(), "Name", person.name, {{0, -82}, {width - 20, 44}}, {32});
    return card;
}

Object& AddLoginSheet(Object& overlay) {
    const PopupParts frame = AddFrame(overlay, "Who would you like to be?");
    // Three cards of 260 with two gaps of 24 take 828 of the 860.
    Object& row = Row(frame.panel, "Accounts", kContent, 24);
    for (const TestAccount& account : Current<TestAccounts>().all) {
        // Accounts without friends are not offered, as their invitation sheet would have no one to
        // pick.
        if (account.friends.empty()) continue;
        // The id is copied into the handler, which runs long after this loop has ended.
        Pressable(AddPerson(row, account, 260)).onClick.Bind([id = account.id] { Network()->Accept({id}); });
    }
    AddCancel(frame.panel, 0);
    return frame.root;
}

Object& AddShareSheet(Object& overlay, const std::string& link) {
    const PopupParts frame = AddFrame(overlay, "Share this with your friends?");
    Object& card = Plate(frame.panel, "Post", "card", kContent).Owner();
    Picture(card, "Icon", IconPath("house"), {{120, 2}, {150, 150}, kLeft});
    Label(card, "Subject", "My room in Brevanta", {{100, 50}, {600, 56}}, {42, kLeft});
    // With markup off, characters of the link that could pass for tags are shown as they are.
    Paragraph(card, "Link", link, {{100, -40}, {600, 100}}, {28, kTopLeft, kSoftInk}).style.markup = false;
    AddCancel(frame.panel, -190);
    AddAnswer(frame.panel, "postButton", "Post", Tint::Green, 190).onClick.Bind([] { Network()->Accept(); });
    return frame.root;
}

/// A tap on a friend sends the invitation.
Object& AddInvitationSheet(Object& overlay, const std::string& message) {
    const TestAccounts& accounts = Current<TestAccounts>();
    const TestAccount* user = accounts.Find(Network()->UserId());
    const PopupParts frame = AddFrame(overlay, "Tell a friend: \"" + message + '"');
    // Four friends fill the row exactly: 4 * 206 + 3 * 12 = 860.
    Object& row = Row(frame.panel, "Friends", kContent, 12);
    // A user id that has no account falls back to the first account, so the list must not be
    // empty: at(0) throws if it is. Both branches refer to stored accounts, so the loop walks the
    // original friends and not a copy.
    for (const std::string& id : (user ? *user : accounts.all.at(0)).friends) {
        const TestAccount* person = accounts.Find(id);
        // A friend's id that matches no account is passed over.
        if (person) Pressable(AddPerson(row, *person, 206)).onClick.Bind([id] { Network()->Accept({id}); });
    }
    AddCancel(frame.panel, 0);
    return frame.root;
}

/// Shows the sheet that the network has open.
class TestSocialSheets : public SingleInstance<TestSocialSheets, Lifespan::Run> {
private:
    void OnInstanceCreate() override {
        Network()->sheetChanged.Add(*this, [this] { Refresh(); });
    }

    // Removes the old sheet first, so two are not left open together. After a close there is
    // nothing to build and it returns with shown_ not reset; the test at the next call therefore
    // depends on the handle turning false once its object is destroyed.
    void Refresh() {
        if (shown_) shown_->Destroy();
        const std::optional<Sheet>& sheet = Network()->OpenSheet();
        if (!sheet) return;
        shown_ = sheet->kind == Sheet::Kind::Login   ? AddLoginSheet(Owner())
                 : sheet->kind == Sheet::Kind::Share ? AddShareSheet(Owner(), sheet->text)
                                                     : AddInvitationSheet(Owner(), sheet->text);
        shown_->SetActive(true);
    }

    Handle<Object> shown_;
};

}  // namespace

void AddTestSocialScreens() {
    // Without the test network nothing is created, so nothing subscribes to it either.
    if (!Network()) return;
    Object& overlay = Object::Create("TestSocialNetwork");
    overlay.Add<Canvas>(Canvas::Mode::Overlay, kSortOrder);
    overlay.Add<TestSocialSheets>();
}

}  // namespace brevanta
