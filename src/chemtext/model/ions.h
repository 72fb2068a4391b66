// The ions that the formula lessons and quizzes draw as jigsaw pieces: the
// shared piece record and the table of 23 ions it is completed from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "forms/basic.h"

namespace chemtext {

// The eight half-edge slots a V can sit in, clockwise from the top-right
// corner: 1 upper right side, 2 lower right side, 3 right of bottom, 4 left of
// bottom, 5 lower left side, 6 upper left side, 7 left of top, 8 right of top.
inline constexpr int NotchSlots = 8;

struct IonPiece {
    std::string Code;        // set by the caller: one of the table's codes
    int Connector = 0;       // set by the caller: where the Vs go; 0 = none
    bool IsCation = false;
    std::string Charge;      // "+", "2+", "3+", "-", "2-", "3-" or empty
    std::string Symbol;      // printed on the piece; "Fe" for both iron codes
    std::string IonName;     // lower case, as shown to students
    forms::Colour Colour = 0;
    bool IsPolyatomic = false;
    int PieceLeft = 0;       // pixels
    int PieceTop = 0;
    int PieceSize = 0;       // side of the square
    std::array<bool, NotchSlots> Notch{}; // Notch[slot - 1]
    // False for an atom of a covalent molecule (H and Cl in HCl): its Vs
    // still fit its partner's, but it carries no charge, so none is printed.
    bool ChargePrinted = true;

    // Slot 1 to 8; any other slot has no V.
    bool hasNotch(int slot) const
    {
        return slot >= 1 && slot <= NotchSlots && Notch[static_cast<std::size_t>(slot - 1)];
    }
};

// One row of the ion table.
struct IonFacts {
    const char* code;
    const char* charge;
    forms::Colour colour;
    const char* name;
    const char* symbol;
    bool isCation;
    bool isPolyatomic;
};

// All 23 ions: the 11 cations first, then the 12 anions.
const std::vector<IonFacts>& ionTable();
// The row of a code (exact, case-sensitive), or nullptr.
const IonFacts* FindIon(const std::string& code);

// Completes the piece from its Code and Connector: clears the notches, sets
// Symbol, the table fields and the notch slots. An unknown code keeps the
// table fields it had. Connector 0 gives no charge and no notches.
void lookUpIon(IonPiece& piece);

// The charge printed after the symbol: empty for an atom of a molecule.
inline std::string printedCharge(const IonPiece& piece) { return piece.ChargePrinted ? piece.Charge : std::string(); }

// Number of units of charge in a charge text ("2-" gives 2, "" gives 0).
int chargeSize(const std::string& charge);

} // namespace chemtext
