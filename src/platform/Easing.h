#pragma once

namespace korvex {

/// Easing curves. Each maps linear progress t (0..1) to eased progress: 0 at t = 0 and 1 at t = 1;
/// Back and Elastic go briefly outside 0..1 on purpose.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InCirc,
    OutCirc,
    InOutCirc,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {

/// Eased progress for linear progress `t`; `t` outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

}  // namespace Easing
}  // namespace korvex
