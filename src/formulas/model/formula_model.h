// The jigsaw model of a formula on the quiz page: which pieces are drawn, with
// which connectors, at which square placeholders, and where those lie.
#pragma once

#include <string>
#include <vector>

namespace formulas {

struct ModelPiece {
    bool isCation = false;
    int connector = 0;       // notch slot for a charge of 1, notch set for 2 or 3
    std::string placeholder; // "shpA" to "shpE"
    int index = 0;           // the placeholder's index in its control array
};

// In drawing order; empty for a type outside 1 to 14.
std::vector<ModelPiece> formulaModelPieces(int formulaType);

struct SquarePlace {
    int left = 0; // design twips
    int top = 0;
    int side = 0;
};

// The model placeholders shpA(0..1) to shpE(0..4) and the single-ion clue
// places "shpCatClue" and "shpAnClue" (index 0). A name or index that is not
// one of them gives side 0.
SquarePlace placeholderPlace(const std::string& name, int index = 0);

} // namespace formulas
