#pragma once

namespace zestivo::collect_seeds {

/// How the knife opens the pepper: around its belly, or along its length.
enum class PepperType { Belly = 0, Normal = 1 };

}  // namespace zestivo::collect_seeds
