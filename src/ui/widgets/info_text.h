#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/text/text.h"
#include "engine/widgets/pointer.h"

namespace brevanta {

/// A text in which each run of words between square brackets is an underlined link. The brackets are not
/// drawn, and one without a partner makes no link. The underlines are the object's children: give it no
/// others.
class InfoText : public Text, public ClickHandler {
public:
    /// A box that grows around the points that it is given.
    struct Bounds2D {
        static constexpr float kInfinity = std::numeric_limits<float>::infinity();

        void AddPoint(Vec2 point);
        /// The edge is outside.
        [[nodiscard]] bool Inside(Vec2 point) const;
        [[nodiscard]] Vec2 Center() const { return (min + max) / 2.f; }
        [[nodiscard]] float Width() const { return max.x - min.x; }
        [[nodiscard]] float Height() const { return max.y - min.y; }

        Vec2 min{kInfinity, kInfinity};
        Vec2 max{-kInfinity, -kInfinity};
    };

    explicit InfoText(std::string text = "", TextStyle textStyle = {});

    /// Opens the link of every run that is within 50 pixels.
    void OnClick(const PointerEvent& event) override;

    /// The address of each run; one without an address opens nothing. At first these are the publisher's
    /// renewal terms, privacy policy and terms of use.
    std::vector<std::string> links;
    float underlineHeightScale = 1;
    float underlineHeightOffset = 0;

private:
    [[nodiscard]] std::string TextToLayOut() const override;
    void OnLaidOut(const TextLayout& layout) override;
    void OnEnable() override { StartRoutine(LateUnderline()); }
    void OnLateUpdate() override;

    Routine LateUnderline();

    /// Of each run, in the object's coordinates.
    std::vector<Bounds2D> bounds;
    Color underlineColor_ = kClear;
};

/// Underlines a fixed range of the characters of the text on its object, in the colour that the text has at
/// the start.
class Underline : public Component {
public:
    int underlineStart = 0;
    /// The character after the range.
    int underlineEnd = 0;
    float heightScale = 1;
    float heightOffset = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Text> text;
    Handle<Object> lineRectTransform;
};

}  // namespace brevanta
