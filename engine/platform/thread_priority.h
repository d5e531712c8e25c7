#pragma once

namespace zestivo {

/// Lets the calling thread have a core mostly when the others leave one free: for work that is made ahead of need,
/// such as pictures for coming frames, which should not slow the drawing of this one.
void LowerThisThreadsPriority();

}  // namespace zestivo
