#pragma once

namespace zestivo {

/// How much the HUD makes of a change of money, beyond counting it.
enum class FeedbackType { None, SmallFeedback, LargeFeedback, SmallAndLargeFeedback };

}  // namespace zestivo
