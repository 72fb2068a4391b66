/*
 * Checks the ion table for consistency and then what lookUpIon makes of a code and a connector
 * number. The lookup fills a piece's symbol, name, colour and charge, and sets notch flags that
 * the slots helper gathers into a set for comparison. Because the lookup works on an existing
 * piece, the last test runs it repeatedly on one piece to see what is replaced and what is kept.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "chemtext/model/ions.h"

using namespace chemtext;

namespace {

IonPiece lookedUp(const std::string& code, int connector)
{
    IonPiece p;
    p.Code = code;
    p.Connector = connector;
    lookUpIon(p);
    return p;
}

// Slots are numbered from 1 up to and including NotchSlots.
std::set<int> slots(const IonPiece& p)
{
    std::set<int> s;
    for (int slot = 1; slot <= NotchSlots; ++slot)
        if (p.hasNotch(slot))
            s.insert(slot);
    return s;
}

} // namespace

TEST(ionTable, ElevenCationsThenTwelveAnionsWithConsistentFacts)
{
    const auto& table = ionTable();
    ASSERT_EQ(table.size(), 23u);
    std::set<std::string> codes;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const IonFacts& ion = table[i];
        SCOPED_TRACE(ion.code);
        codes.insert(ion.code);
        const std::string charge = ion.charge, name = ion.name, symbol = ion.symbol;
        // The order of the table matters: positions 0 to 10 are cations and the rest anions.
        EXPECT_EQ(ion.isCation, i < 11);
        EXPECT_EQ(charge.back(), ion.isCation ? '+' : '-');
        // A symbol of more than one element has more than one capital or a digit.
        int capitals = 0;
        bool digit = false;
        for (char ch : symbol) {
            // The cast is needed because isupper and isdigit are undefined for negative values,
            // which a plain char may hold.
            capitals += std::isupper(static_cast<unsigned char>(ch)) ? 1 : 0;
            digit = digit || std::isdigit(static_cast<unsigned char>(ch));
        }
        EXPECT_EQ(ion.isPolyatomic, capitals > 1 || digit);
        if (!ion.isCation) {
            EXPECT_TRUE(name.ends_with("ide") || name.ends_with("ate"));
        }
        for (char ch : name)
            EXPECT_FALSE(std::isupper(static_cast<unsigned char>(ch)) && ch != 'I') << name;
    }
    // Codes are the lookup key, so a duplicate would hide one of the two ions; the set would then
    // hold fewer than 23.
    EXPECT_EQ(codes.size(), 23u);
}

TEST(ionTable, IronKeepsItsCodesButShowsRomanNumerals)
{
    // Both irons show the same symbol, so the code is what tells them apart and must survive the
    // lookup unchanged.
    IonPiece two = lookedUp("Fe11", 1), three = lookedUp("Fe111", 1);
    EXPECT_EQ(two.Symbol, "Fe");
    EXPECT_EQ(three.Symbol, "Fe");
    EXPECT_EQ(two.IonName, "iron(II)");
    EXPECT_EQ(three.IonName, "iron(III)");
    EXPECT_EQ(two.Charge, "2+");
    EXPECT_EQ(three.Charge, "3+");
    EXPECT_EQ(two.Code, "Fe11");
    EXPECT_EQ(lookedUp("SO4", 1).Symbol, "SO4");
}

TEST(lookUpIon, NotchesFollowChargeAndConnector)
{
    // With a single charge the connector is itself the slot number. With two charges, connectors
    // 1, 2 and 3 choose the pairs 1 and 2, 5 and 6, 7 and 8; with three they choose the triples 3,
    // 5, 6, then 1, 2, 4, then 5, 6, 8. Other connectors give these ions no notch but leave the
    // charge, while connector 0 empties the charge as well.
    struct { const char* code; int connector; std::set<int> slots; const char* charge; } cases[] = {
        {"Na", 1, {1}, "+"},          {"Cl", 7, {7}, "-"},         {"Na", 8, {8}, "+"},
        {"Mg", 1, {1, 2}, "2+"},      {"O", 2, {5, 6}, "2-"},      {"SO4", 3, {7, 8}, "2-"},
        {"Al", 1, {3, 5, 6}, "3+"},   {"N", 2, {1, 2, 4}, "3-"},   {"PO4", 3, {5, 6, 8}, "3-"},
        {"Ca", 4, {}, "2+"},          {"Al", 5, {}, "3+"},
        {"Na", 0, {}, ""},            {"O", 0, {}, ""},
        // Out of the slots' range: no notch instead of writing past them.
        {"Na", 9, {}, "+"},           {"Cl", -1, {}, "-"},
    };
    for (auto& c : cases) {
        IonPiece p = lookedUp(c.code, c.connector);
        EXPECT_EQ(slots(p), c.slots) << c.code << " " << c.connector;
        EXPECT_EQ(p.Charge, c.charge) << c.code << " " << c.connector;
    }
}

TEST(lookUpIon, ClearsOldNotchesAndKeepsFieldsOfAnUnknownCode)
{
    IonPiece p = lookedUp("Na", 1);
    EXPECT_EQ(p.Colour, 0x00FFFFu);
    EXPECT_TRUE(p.IsCation);
    // An unknown code becomes the symbol itself, while name, colour and charge stay those of
    // sodium. The notches are still worked out afresh, from the old charge and the new connector.
    p.Code = "Xx";
    p.Connector = 2;
    lookUpIon(p);
    EXPECT_EQ(p.Symbol, "Xx");
    EXPECT_EQ(p.IonName, "sodium");
    EXPECT_EQ(p.Colour, 0x00FFFFu);
    EXPECT_EQ(slots(p), std::set<int>{2}); // still a charge of +, slot 2
    p.Code = "O";
    lookUpIon(p);
    EXPECT_EQ(slots(p), (std::set<int>{5, 6}));
    EXPECT_FALSE(p.IsCation);
    EXPECT_EQ(FindIon("na"), nullptr); // codes are case-sensitive
}
