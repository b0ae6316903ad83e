/*
 * Sets up the map's wind, then stands one picture on the grounds for each plant in the current
 * map's table and gives it a component that sways it.
 */
#include "scenes/factory/foliage.h"

#include "engine/gfx/material.h"
#include "factory/map_table.h"
#include "factory/wind/foliage_waver.h"
#include "factory/wind/weather_data.h"
#include "ui/kit/kit.h"

namespace brevanta {

void AddFoliage(const FactoryStage& stage) {
    WeatherData& weather = Object::Create("Weather").Add<WeatherData>();
    weather.activateWind = true;
    weather.minMaxFrequency = {4, 8};
    weather.minVelocity = {0.35f, 0};
    weather.maxVelocity = {0.55f, 0};

    for (const FactoryMap::Plant& plant : CurrentMap().foliage) {
        Image& picture = kit::Standing(stage.grounds, "Plant", plant.sprite, plant.at);
        // Made inside the loop, so no two plants share one Material object.
        picture.material = std::make_shared<Material>("foliage");
        picture.Owner().SetScale(plant.scale);
        picture.Owner().Add<FoliageWaverUI>();
    }
}

}  // namespace brevanta
