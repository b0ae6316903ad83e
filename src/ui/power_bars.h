#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/image.h"
#include "engine/text/text.h"

namespace brevanta {

/// A filled image that shows how far a value has come, with an optional text "value/maximum". The kinds below
/// differ in how the fraction reaches the image.
class FillBar : public Component {
public:
    void SetBarValue(double value, double maxValue) { SetBarValue(value, 0, maxValue); }
    /// The bar is empty when there is no span from the minimum up to the maximum.
    void SetBarValue(double value, double minValue, double maxValue);

    Handle<Image> bar;
    Handle<Text> barText;
    /// The last fill that was asked for.
    float targetFill = 0;

private:
    /// The fraction is finite, and may lie outside 0 to 1.
    virtual void Show(float fraction) = 0;
    [[nodiscard]] virtual std::string NumberText(double number) const;
};

/// The plain bar, which glides to each new fill unless `smooth` is off.
class PowerBar : public FillBar {
public:
    bool smooth = true;

private:
    void Show(float fraction) override;
};

/// A bar that grows by changing its width, so that its rounded end stays. Its text has whole numbers.
class PowerBar2 : public FillBar {
public:
    using FillBar::SetBarValue;
    void SetBarValue(float fillAmount, std::string_view text);

    /// The size of the full bar: what `bar` had at the start.
    Vec2 vSize{0, 0};
    bool bStarted = false;

private:
    void OnStart() override;
    void Show(float fraction) override;
    [[nodiscard]] std::string NumberText(double number) const override;
    void Resize(float fill);
};

/// A bar that shows `bar2` in place of `bar` while the fraction is within a band.
class PowerBarColor : public FillBar {
public:
    Handle<Image> bar2;
    float minFill = 0;
    float maxFill = 0;
    bool smoothFill = true;

private:
    void OnCreate() override;
    void Show(float fraction) override;
};

/// A bar that uses only a range of its image's fill, as an arc of a ring does.
class PowerBarCurve : public FillBar {
public:
    float minValue = 0;
    float maxValue = 1;

private:
    void Show(float fraction) override;
};

}  // namespace brevanta
