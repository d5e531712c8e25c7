#pragma once

namespace zestivo::slice_the_pepper {

/// A vegetable, or the half of one that rides on.
inline constexpr const char* kSliceableTag = "Sliceable";
/// What the eat point has dealt with.
inline constexpr const char* kHandledTag = "Respawn";

}  // namespace zestivo::slice_the_pepper
