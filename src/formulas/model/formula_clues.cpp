/*
 * Turns a clue letter into the eight lines of text for the help box. The switch builds a fresh
 * array at each call and keeps no state, so boxes can be asked for in any order. Boxes g, p, r and
 * t work the caller's text into their wording; the others ignore it.
 */
#include "formulas/model/formula_clues.h"

namespace formulas {

ClueLines clueBox(char box, const std::string& shown)
{
    // Lines 2 to 7 of each box; the blanks inside the texts are meant.
    switch (box) {
    case 'a': return {"", "Don't be", "LAZY!!!", "", "At least attempt", "to write the ", "formula.", ""};
    case 'b': return {"", "", "The first letter", "of the formula", "must be a", "CAPITAL letter.", "", ""};
    case 'c': return {"", "You need to use", "brackets in this", "formula.", "", "", "", ""};
    case 'd': return {"", "You do not need", "to use brackets", "in this formula.", "", "", "", ""};
    case 'e': return {"", "Your formula", "does not contain", "the correct symbol", "for the", "POSITIVE ion.", "", ""};
    case 'f': return {"", "Your formula", "does not contain", "the correct symbol", "for the", "NEGATIVE ion.", "", ""};
    // The caller's text fills a line of its own: with shown "Na" the box reads "Na", "is at the",
    // "START", "of the formula." Left at its default, that line is blank and the sentence has no
    // subject.
    case 'g': return {"", shown, "is at the", "START", "of the formula.", "", "", ""};
    case 'h': return {"", "You never need", "to use the number", "1", "when you are ", "writing", "chemical formulae.", ""};
    case 'i': return {"", "The symbol of", "the POSITIVE ion", "is always before", "the symbol of the", "NEGATIVE ion.", "", ""};
    case 'j': return {"", "The symbol of", "the positive ion", "should only", "be written", "ONCE.", "", ""};
    case 'k': return {"", "The symbol of", "the negative ion", "should only", "be written", "ONCE.", "", ""};
    case 'l': return {"", "You have the", "wrong number of", "POSITIVE", "ions.", "", "****", ""};
    case 'm': return {"", "You have the", "wrong number of", "POSITIVE", "ions.", "", "**3**", ""};
    case 'n': return {"", "You must put", "a number", "after the", "symbol of the", "POSITIVE ion.", "", ""};
    case 'o': return {"", "You must put", "a number", "after the", "symbol of the", "NEGATIVE ion.", "", ""};
    case 'p': return {"", "You must put", "a number", "after", "", shown, "", ""};
    case 'q': return {"", "You have the", "wrong number of", "NEGATIVE", "ions.", "", "****", ""};
    // Here shown ends the sentence begun on the lines above, so it has to bring its own full stop,
    // as "POSITIVE ion." does.
    case 'r': return {"", "Put brackets", "around the", "symbol of the", shown, "", "(   )", ""};
    case 's': return {"", "There is", "something", "in your formula", "which should not", "be there !!", "", ""};
    case 't': return {"", "", "Answer is :", "", "", shown, "", ""};
    // The empty initialiser still yields eight strings, so the lines can be indexed whatever the
    // letter was.
    default: return {};
    }
}

} // namespace formulas
