#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "core/record/document.h"
#include "core/service_center.h"
#include "engine/base/tasks.h"
#include "platform/analytics.h"
#include "platform/folders.h"
#include "platform/social_network.h"
#include "platform/stand_ins/stand_ins.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace brevanta {

/// An `EngineTest` with folders of its own and a hub that has started up, so `Player()` is a new player's
/// record.
class HubTest : public EngineTest {
protected:
    HubTest() { StartHub(); }
    ~HubTest() override { StopEngine(); }

    static ServiceCenter& Hub() { return *ServiceCenter::Instance(); }

    /// Ends the run, if there is one, without quitting or saving, and starts another on the same folders.
    /// `prepare` is called in the new run, before the hub is made.
    void Restart(const std::function<void()>& prepare = {}) {
        StopEngine();
        StartEngine();
        StartHub(prepare);
    }

    static void FinishSaving() { Current<Tasks>().WaitUntilIdle(); }
    [[nodiscard]] PlayerData SavedRecord() const {
        FinishSaving();
        return FromDocument<PlayerData>(ReadFile(saveFile));
    }

    const TemporaryFolder temporary;
    const Folders folders{temporary.Path() / "data", temporary.Path() / "services"};
    const std::filesystem::path saveFile = folders.data / "DataGame" / "PlayerData.json";

private:
    void StartHub(const std::function<void()>& prepare = {}) {
        brevanta::Run::Provide(std::make_unique<Folders>(folders));
        if (prepare) prepare();
        ProvideStandIns();
        // As the social network's wrapper would, so that analytics events go out at once.
        Current<SocialNetwork>().Init([] {});
        brevanta::Run::Provide(std::make_unique<std::shared_ptr<EventAnalytics::App>>(
            Current<EventAnalytics>().CheckDependencies()));
        Object::Create("ServiceCenter").Add<ServiceCenter>();
    }
};

}  // namespace brevanta
