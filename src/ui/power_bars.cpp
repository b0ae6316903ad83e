/*
 * Turns a value into a fraction of its span and leaves the drawing to each kind of bar.
 * SetBarValue writes the text and then calls the virtual Show, which records targetFill and sets
 * the image at once or by a tween. The fraction arrives unclamped, so a Show that needs 0 to 1
 * clamps it itself.
 */
#include "ui/power_bars.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/scene/object.h"
#include "ui/number_text.h"

namespace brevanta {
namespace {

constexpr float kGlideSeconds = 1;
constexpr float kColorGlideSeconds = 0.3f;

float Fraction(double part, double span) {
    // A value of 30 between 10 and 50 gives 20 / 40 = 0.5. An empty or reversed span gives 0
    // without dividing.
    return span > 0 ? SaturateToFloat(part / span) : 0;
}

}  // namespace

void FillBar::SetBarValue(double value, double minValue, double maxValue) {
    if (barText) barText->SetText(NumberText(value) + '/' + NumberText(maxValue));
    Show(Fraction(value - minValue, maxValue - minValue));
}

std::string FillBar::NumberText(double number) const {
    return FormatDecimal(number);
}

void PowerBar::Show(float fraction) {
    targetFill = fraction;
    Current<Tweens>().Stop(*bar);
    if (smooth) {
        Tween::Fill(*bar, fraction, kGlideSeconds);
    } else {
        bar->SetFillAmount(fraction);
    }
}

void PowerBar2::SetBarValue(float fillAmount, std::string_view text) {
    if (barText) barText->SetText(text);
    Show(Fraction(fillAmount, 1));
}

void PowerBar2::OnStart() {
    // A second pass would take the shrunken size for the full one. Show calls this too, because a
    // value may be set before the component starts.
    if (bStarted) return;
    bStarted = true;
    vSize = bar->Owner().Size();
    Resize(0);
}

void PowerBar2::Show(float fraction) {
    OnStart();
    targetFill = fraction;
    Resize(Clamp01(fraction));
}

std::string PowerBar2::NumberText(double number) const {
    return FormatWhole(number);
}

void PowerBar2::Resize(float fill) {
    bar->SetFillAmount(fill);
    // With a full size of 200 by 20, a fill of 0.25 gives 50 by 20.
    bar->Owner().SetSize({fill * vSize.x, vSize.y});
}

void PowerBarColor::OnCreate() {
    bar->SetFillAmount(1);
    bar2->SetFillAmount(1);
}

void PowerBarColor::Show(float fraction) {
    targetFill = fraction;
    // Both images follow the fraction, although one is hidden, so that swapping them shows no
    // outdated fill.
    for (Image* image : {&*bar, &*bar2}) {
        if (smoothFill) {
            Current<Tweens>().Stop(*image);
            Tween::Fill(*image, fraction, kColorGlideSeconds);
        } else {
            image->SetFillAmount(fraction);
        }
    }
    const bool isInBand = minFill <= fraction && fraction <= maxFill;
    bar->Owner().SetActive(!isInBand);
    bar2->Owner().SetActive(isInBand);
}

void PowerBarCurve::Show(float fraction) {
    // These bounds are fills of the image, not values: from 0.1 to 0.6, a fraction of 0.5 becomes
    // 0.35, and targetFill keeps that result.
    targetFill = std::lerp(minValue, maxValue, Clamp01(fraction));
    bar->SetFillAmount(targetFill);
}

}  // namespace brevanta
