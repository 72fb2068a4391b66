// The clue to "how many particles in a helium nucleus", which the isotopes
// and radioactivity tutorials both ask.
#pragma once

#include "forms/form.h"

namespace common {

// Shown over the shape that marks where the clue stands.
void showHeliumParticlesClue(const forms::Shape& over);

} // namespace common
