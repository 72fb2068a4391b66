// The clue boxes a wrong formula can earn, each eight lines for the help box.
// Lines 1 and 8 are always empty.
#pragma once

#include <array>
#include <string>

namespace formulas {

using ClueLines = std::array<std::string, 8>;

// Box a to t. The boxes that show something take it as `shown`: g the symbol
// that belongs at the start, p a bracketed symbol, r "POSITIVE ion." or
// "NEGATIVE ion.", t the right formula. An unknown box gives empty lines.
ClueLines clueBox(char box, const std::string& shown = {});

} // namespace formulas
