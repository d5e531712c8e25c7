#pragma once

#include "engine/scene/node.h"

// The art kit, laid out like a catalogue.
namespace zestivo::gallery {

/// Every mood, on a different member of the family.
void BuildEaters(Node& stage);
/// Every kind in every detail, and the cut faces.
void BuildPeppers(Node& stage);
void BuildProps(Node& stage);

}  // namespace zestivo::gallery
