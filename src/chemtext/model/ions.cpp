/*
 * Fills in a jigsaw ion piece from a fixed table of ions. lookUpIon finds the row through FindIon
 * and copies it into the piece, then combines the size of the charge with the Connector to choose
 * which half-edge slots carry a V. The steps depend on their order, since the slots are chosen
 * from the Charge as it stands after the copy and after any clearing.
 */
#include "chemtext/model/ions.h"
#include "shell/model/colours.h"

namespace chemtext {

// Built once, on the first call, and kept until the program ends, so the row pointers that FindIon
// hands out stay valid.
const std::vector<IonFacts>& ionTable()
{
    // The iron codes keep their digit spelling; students see the Roman
    // numerals in the names.
    static const std::vector<IonFacts> table = {
        {"Al", "3+", palette::Azure, "aluminium", "Al", true, false},
        {"NH4", "+", palette::Blue, "ammonium", "NH4", true, true},
        {"Ca", "2+", palette::Teal, "calcium", "Ca", true, false},
        {"Cu", "2+", palette::Blue, "copper", "Cu", true, false},
        {"H", "+", palette::White, "hydrogen", "H", true, false},
        {"Fe11", "2+", palette::PaleGreen, "iron(II)", "Fe", true, false},
        {"Fe111", "3+", 0x0066CC, "iron(III)", "Fe", true, false},
        {"Mg", "2+", palette::Magenta, "magnesium", "Mg", true, false},
        {"Na", "+", palette::Yellow, "sodium", "Na", true, false},
        {"K", "+", palette::Periwinkle, "potassium", "K", true, false},
        {"Zn", "2+", palette::Silver, "zinc", "Zn", true, false},
        {"Br", "-", palette::Ochre, "bromide", "Br", false, false},
        {"CO3", "2-", palette::PaleGreen, "carbonate", "CO3", false, true},
        {"Cl", "-", palette::Green, "chloride", "Cl", false, false},
        {"F", "-", palette::Purple, "fluoride", "F", false, false},
        {"OH", "-", palette::Pink, "hydroxide", "OH", false, true},
        {"I", "-", palette::Bronze, "iodide", "I", false, false},
        {"NO3", "-", palette::Violet, "nitrate", "NO3", false, true},
        {"N", "3-", palette::Salmon, "nitride", "N", false, false},
        {"O", "2-", palette::Red, "oxide", "O", false, false},
        {"PO4", "3-", palette::Crimson, "phosphate", "PO4", false, true},
        {"SO4", "2-", palette::Lime, "sulfate", "SO4", false, true},
        {"S", "2-", palette::Yellow, "sulfide", "S", false, false},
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

int chargeSize(const std::string& charge)
{
    if (charge.empty())
        return 0;
    // A bare sign has no digit and falls through to 1: "3-" gives 3, "+" gives 1.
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
    piece.Notch.fill(false);
    // Stands in as the printed text when the code has no row; a row replaces it, as "Fe111"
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
    // Has to follow the table copy, which would put the charge back; the empty text then counts as
    // 0 and selects no slots below.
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
        // A double charge fills one whole side: "2+" with Connector 2 sets slots 5 and 6, the left
        // side. Other connectors set none but keep the charge.
        if (c == 1) setSlots(piece, {1, 2});
        else if (c == 2) setSlots(piece, {5, 6});
        else if (c == 3) setSlots(piece, {7, 8});
        break;
    case 3:
        // A triple charge takes a whole side and half of another: "3+" with Connector 2 sets 1 and
        // 2 on the right and 4 at the bottom.
        if (c == 1) setSlots(piece, {3, 5, 6});
        else if (c == 2) setSlots(piece, {1, 2, 4});
        else if (c == 3) setSlots(piece, {5, 6, 8});
        break;
    default:
        break;
    }
}

} // namespace chemtext
