// The sixty unbalanced equations of the balancing quiz: three levels, each of
// a few sets of five. Balancing them is the student's task, so every
// coefficient comes back as 1.
#pragma once

#include "equations/model/equation.h"

namespace equations {

inline constexpr int kLevels = 3;         // 1 easy, 2 medium, 3 difficult
inline constexpr int kEquationsPerSet = 5;

// Sets at a level: 3, 5 and 4; 0 for any other level.
constexpr int setsInLevel(int level)
{
    switch (level) {
    case 1: return 3;
    case 2: return 5;
    case 3: return 4;
    default: return 0;
    }
}

// Equation `number` of set `set` at `level`. The keys are compared as
// numbers, so a set drawn as 2.0 selects set 2; any key that is not a whole
// number in range gives an empty Equation (no reactants, no products).
Equation getEquation(double level, double set, double number);

} // namespace equations
