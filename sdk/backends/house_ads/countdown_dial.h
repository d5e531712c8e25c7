#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace zestivo::sdk {

/// A ring that runs down around the number of seconds left.
class CountdownDial final : public Component {
 public:
  CountdownDial(Image& ring, Label& number) : _ring(ring), _number(number) {}

  void Show(float secondsLeft, float secondsInAll);

 private:
  Ref<Image> _ring;
  Ref<Label> _number;
};

CountdownDial& AddCountdownDial(Node& parent, const Placement& placement);

}  // namespace zestivo::sdk
