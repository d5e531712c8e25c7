#pragma once

namespace zestivo {

/// How a motion spends its time. `Shake` and `Punch` swing about the start and end there, not at the target.
enum class Ease {
  Linear,
  // clang-format off
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
  Step,   ///< Holds the start, then jumps at the very end.
  Shake,  ///< Out to the target, as far the other way, and back.
  Punch,  ///< A quick kick towards the target that rings out.
};

/// The progress after the share `t` of the time, which is clamped to [0, 1]. Exact at both ends.
float Eased(Ease ease, float t);

}  // namespace zestivo
