#pragma once

#include <limits>

#include "engine/gfx/image.h"
#include "engine/scene/object.h"

namespace brevanta {

class AuthoredTween;
class FactoryMachine;
class Text;

/// The bubble over a machine: it shows the machine's store and, when tapped, moves it into the stock.
class MachineCollector : public Component {
public:
    explicit MachineCollector(FactoryMachine& machine);

    /// Collects, unless there is nothing or a collect is under way.
    void OnResultTapped();
    void CollectResultMyself() { StartRoutine(CollectResult()); }
    Routine CollectResult();

    void UpdateMaterial();
    /// A cycle has added `amount` to the store.
    void ShowNewResult(double amount);

    /// The bubble. Its child "Image" is the material's icon.
    Handle<Image> resultImage;
    Handle<Text> resultNumberText;
    // The templates of the icon that flies to the storage and of the "+N" label.
    Handle<Object> fxCollect;
    Handle<Text> fxNewResult;
    Handle<AuthoredTween> collectResultTween;
    Handle<AuthoredTween> newResultTween;
    bool bCollecting = false;

private:
    void OnStart() override;

    void FlyIcons(double amount);

    Handle<FactoryMachine> machine_;
    double lastNewResultTime = std::numeric_limits<double>::lowest();
    /// What `resultNumberText` stands for.
    double shownStore_ = -1;
};

}  // namespace brevanta
