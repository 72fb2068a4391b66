/*
 * Holds the fixed table of ions and completes a piece from it. The caller sets the code and the
 * connector; lookUpIon copies the facts of the matching row into the piece, then turns the size of
 * the charge and the connector into notch slots. Cations and anions get the same slots, as the
 * sign of the charge plays no part in choosing them.
 */
#include "chemtext/model/ions.h"

namespace chemtext {

// Built on the first call and kept for the rest of the run, so pointers to its rows stay valid.
// Colours are 0xBBGGRR: sodium's 0x00FFFF is yellow.
const std::vector<IonFacts>& ionTable()
{
    // The iron codes keep their digit spelling; students see the Roman
    // numerals in the names.
    static const std::vector<IonFacts> table = {
        {"Al", "3+", 0xFF9900, "aluminium", "Al", true, false},
        {"NH4", "+", 0xFF0000, "ammonium", "NH4", true, true},
        {"Ca", "2+", 0x999900, "calcium", "Ca", true, false},
        {"Cu", "2+", 0xFF0000, "copper", "Cu", true, false},
        {"H", "+", 0xFFFFFF, "hydrogen", "H", true, false},
        {"Fe11", "2+", 0x99FF99, "iron(II)", "Fe", true, false},
        {"Fe111", "3+", 0x0066CC, "iron(III)", "Fe", true, false},
        {"Mg", "2+", 0xFF00FF, "magnesium", "Mg", true, false},
        {"Na", "+", 0x00FFFF, "sodium", "Na", true, false},
        {"K", "+", 0xFFCC99, "potassium", "K", true, false},
        {"Zn", "2+", 0xB2B2B2, "zinc", "Zn", true, false},
        {"Br", "-", 0x0099CC, "bromide", "Br", false, false},
        {"CO3", "2-", 0x99FF99, "carbonate", "CO3", false, true},
        {"Cl", "-", 0x00FF00, "chloride", "Cl", false, false},
        {"F", "-", 0xCC00CC, "fluoride", "F", false, false},
        {"OH", "-", 0xD098FF, "hydroxide", "OH", false, true},
        {"I", "-", 0x336699, "iodide", "I", false, false},
        {"NO3", "-", 0xFF66CC, "nitrate", "NO3", false, true},
        {"N", "3-", 0x6699FF, "nitride", "N", false, false},
        {"O", "2-", 0x0000FF, "oxide", "O", false, false},
        {"PO4", "3-", 0x6600FF, "phosphate", "PO4", false, true},
        {"SO4", "2-", 0x33FFCC, "sulfate", "SO4", false, true},
        {"S", "2-", 0x00FFFF, "sulfide", "S", false, false},
    };
    return table;
}

const IonFacts* FindIon(const std::string& code)
{
    for (const IonFacts& ion : ionTable())
        if (code == ion.code)
            return &ion;
    return nullptr;
}

// Only the first character counts: "3+" gives 3, while a bare "+" or "-" gives 1.
int chargeSize(const std::string& charge)
{
    if (charge.empty())
        return 0;
    if (charge[0] >= '1' && charge[0] <= '9')
        return charge[0] - '0';
    return 1;
}

namespace {

void setSlots(IonPiece& piece, std::initializer_list<int> slots)
{
    for (int slot : slots)
        piece.Notch[static_cast<std::size_t>(slot - 1)] = true;
}

} // namespace

void lookUpIon(IonPiece& piece)
{
    // The old notches must go first, since the cases below only set flags and would add to them.
    piece.Notch.fill(false);
    // This stays as the symbol when the code is unknown; a matching row replaces it, so "Fe11"
    // becomes "Fe".
    piece.Symbol = piece.Code;
    if (const IonFacts* ion = FindIon(piece.Code)) {
        piece.Charge = ion->charge;
        piece.Colour = ion->colour;
        piece.IsCation = ion->isCation;
        piece.IonName = ion->name;
        piece.IsPolyatomic = ion->isPolyatomic;
        piece.Symbol = ion->symbol;
    }
    // Must come before the switch: an empty charge has size 0, which sets no slot.
    if (piece.Connector == 0)
        piece.Charge.clear();

    const int c = piece.Connector;
    switch (chargeSize(piece.Charge)) {
    case 1:
        // A connector past the eight slots would index beyond the notches.
        if (c >= 1 && c <= NotchSlots)
            setSlots(piece, {c});
        break;
    case 2:
        // Two units fill one whole side: right, left or top for connectors 1, 2 and 3. Another
        // connector leaves the piece without notches.
        if (c == 1) setSlots(piece, {1, 2});
        else if (c == 2) setSlots(piece, {5, 6});
        else if (c == 3) setSlots(piece, {7, 8});
        break;
    case 3:
        // Three units fill one whole side and half of another: connector 1 takes the left side (5
        // and 6) and the right half of the bottom (3).
        if (c == 1) setSlots(piece, {3, 5, 6});
        else if (c == 2) setSlots(piece, {1, 2, 4});
        else if (c == 3) setSlots(piece, {5, 6, 8});
        break;
    default:
        break;
    }
}

} // namespace chemtext
