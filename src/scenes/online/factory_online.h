#pragma once

namespace brevanta {

class Object;
class ProfilePopup;
struct FactoryStage;

/// The cloud login, and the factory's online screens with their buttons. It comes after the settings and the
/// invitations.
void AddOnline(const FactoryStage& stage);

ProfilePopup& AddProfilePopup(Object& parent);
void AddRestorePrompt(const FactoryStage& stage);
// These two are built when they are opened, and destroyed when they are closed.
void OpenLeaderboard(Object& parent);
void OpenDeveloperPanel(Object& parent);

}  // namespace brevanta
