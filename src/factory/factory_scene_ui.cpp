#include "factory/factory_scene_ui.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"

namespace brevanta {

void FactorySceneUI::OnStart() {
    SoundManager& sound = *SoundManager::Instance();
    sound.CreateMusicTheme(sound.listMergeAudio, 0);
    Player().currentSelectOrder = 0;
}

}  // namespace brevanta
