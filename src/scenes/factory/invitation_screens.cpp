/*
 * Builds five small question panels on the dialogs layer from one template and hands the root of
 * each to its keeper. Four belong to the Invitations component, which is added to the controller's
 * object here; the one about the shop belongs to the controller itself. A press on the answer
 * first closes the panel and then runs the panel's own action, if it has one.
 */
#include "scenes/factory/invitation_screens.h"

#include "factory/factory_scene_ui.h"
#include "factory/invitations.h"
#include "factory/settings_popup.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

// All six are plain strings filled in by position, so two that trade places still compile and only
// show up on the screen. The pointers own nothing; the panels here pass literals.
struct Request {
    const char* name;
    const char* title;
    const char* speaker;
    const char* icon;
    const char* message;
    const char* answer;
};

/// Both of its buttons call `close`; the confirming one then calls `accept`.
Object& AddPanel(Object& parent, const Request& request, const Event<>::Action& close,
                 const Event<>::Action& accept = {}) {
    const PopupParts frame = PopupFrame(parent, request.name, request.title, {800, 620});
    Object& panel = frame.panel;
    Sunburst(panel, {{0, 126}, {250, 250}});
    Bob(Picture(panel, "Icon", IconPath(request.icon), {{0, 120}, {300, 160}}).Owner(), {0, 10}, 1);
    Paragraph(panel, "Message", request.message, {{0, -62}, {660, 130}}, {34});
    // Stands outside the panel, whose left edge is at -400, half of 800: -590 is 190 further out.
    Character(panel, request.speaker, "talk", {{-590, -10}, {}, kBottom});

    Button& confirm =
        TextButton(panel, "confirmButton", request.answer, Tint::Green, {{0, 104}, {360, 104}, kBottom});
    frame.close.onClick.Bind(close);
    confirm.onClick.Bind(close);
    // The login confirmation passes no `accept`, so its button does nothing but close.
    if (accept) confirm.onClick.Bind(accept);
    return frame.root;
}

}  // namespace

void AddInvitations(const FactoryStage& stage) {
    // The lambdas below run after this function has returned, so they copy these handles rather
    // than refer to `stage`.
    const Handle controller(stage.controller);
    const Handle invitations(controller->Owner().Add<Invitations>());
    controller->invitations = invitations;

    invitations->inviteRatePanel = AddPanel(
        stage.dialogs,
        {"inviteRatePanel", "Enjoying Brevanta?", "lily", "rate",
         "A kind word helps other builders find us. Would you rate the game?", "Rate us"},
        [=] { invitations->CloseInviteRatePanel(); }, [=] { invitations->Rate(); });
    invitations->inviteFanpagePanel = AddPanel(
        stage.dialogs,
        {"inviteFanpagePanel", "Come and say hello", "lily", "heart",
         "News, tips and the loveliest rooms are waiting on our fan page.", "Visit"},
        [=] { invitations->CloseInviteFanpagePanel(); }, [=] { invitations->Fanpage(); });
    // `settings` is looked up at the press and not here, so the settings popup may be built after
    // this one.
    invitations->inviteLoginFBPanel = AddPanel(
        stage.dialogs,
        {"inviteLoginFBPanel", "Play with friends", "max", "friends",
         "Log in to keep your factory safe and see how your friends are doing.", "Log in"},
        [=] { invitations->CloseInviteLoginFBPanel(); }, [=] { controller->settings->LoginFB(); });
    invitations->confirmFacebookPanel = AddPanel(stage.dialogs,
                                                 {"confirmFacebookPanel", "Welcome aboard!", "max", "friends",
                                                  "You are logged in. Good to have you with us!", "OK"},
                                                 [=] { invitations->CloseConfirmFacebookPanel(); });
    // The answer only raises an event, so this builder needs no link to the shop.
    controller->confirmShopPanel = AddPanel(
        stage.dialogs,
        {"confirmShopPanel", "Not enough gems", "max", "gems",
         "We are a few gems short for that. Shall we have a look in the shop?", "To the shop"},
        [=] { controller->CloseConfirmShopPanel(); }, [=] { controller->onGemShopWanted.Raise(); });
}

}  // namespace brevanta
