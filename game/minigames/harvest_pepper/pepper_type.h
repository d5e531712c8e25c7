#pragma once

namespace zestivo::harvest_pepper {

/// A long chili, or its bell-shaped cousin with a belly.
enum class PepperType { Green, GreenBelly, Yellow, YellowBelly, Purple, PurpleBelly, Red, RedBelly };

}  // namespace zestivo::harvest_pepper
