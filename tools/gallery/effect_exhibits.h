#pragma once

#include "engine/scene/node.h"

// The effects, against the backgrounds they must read on. Look at each at several moments.
namespace zestivo::gallery {

void BuildBursts(Node& stage);
void BuildStreams(Node& stage);
void BuildCelebration(Node& stage);

}  // namespace zestivo::gallery
