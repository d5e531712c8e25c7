#pragma once

#include "engine/animation/particle_settings.h"

// What the effects are made of, for emitters of a game's own. All but the coin and the seed are white, to be tinted.
namespace zestivo::art {

/// A glossy teardrop that flies fat end first.
ParticleLook DropLook();
ParticleLook SeedLook();
/// A soft lumpy ball.
ParticleLook PuffLook();
ParticleLook CoinLook();
ParticleLook HeartLook();

/// A slip of paper that tumbles.
ParticleLook ConfettiLook();
/// A four-pointed star with a white heart.
ParticleLook SparkleLook();
ParticleLook RingLook();
/// A pointed tongue, without its colours.
ParticleLook FlameLook();
/// A flat cloud, shaded from below.
ParticleLook CloudLook();

Gradient ConfettiColors();
Gradient SparkleColors();
/// A size over life: springs up by the share `grown`, holds, and shrinks to nothing from `fading` on.
Curve PopAndShrink(float grown, float fading);

}  // namespace zestivo::art
