// The questions of a making-ions page by the step that asks them, with what
// a right answer does: a typed number is checked, praised and answered by
// its effect, or answered by its clue; a choice of answer buttons likewise.
// The page keeps the controls; this keeps the book.
#pragma once

#include <functional>
#include <map>

#include "forms/form.h"
#include "tutorials/ions/model/ion_atom_logic.h"

namespace makeions {

// Opens a clue: the standard help box, or the box laid over the marker
// shape at the clue's size.
void showClue(const Clue& clue, const forms::Shape* marker);

// A clue of eight lines ("" for an empty one); overSize > 0 lays the box
// over the page's marker at that size.
Clue clue(const std::array<const char*, 8>& lines, int overSize = 0);
// Remember the magic electron numbers: 2, 8, 8.
Clue magicNumbersClue(int overSize = 0);
// The clues of the count every atom page ends with, in one atom's words:
// "ALL sodium atoms / have 11 protons / in the nucleus. / (otherwise they /
// wouldn't be / sodium atoms)", the last line ending in `close`;
Clue protonsClue(const std::string& atom, int protons, const std::string& close = ")", int overSize = 0);
// "The chlorine atom / HAD 17 electrons / but has now / gained an extra one.";
Clue electronsClue(const std::string& atom, int had, const std::string& change, int overSize = 0);
// "The sodium atom / has 11 positive / charges / but only 10 / negative
// charges.", `electrons` being the line before the last.
Clue chargesClue(const std::string& atom, int protons, const std::string& electrons, int overSize = 0);

class PageQuestions {
public:
    void number(int step, long long answer, Clue clue, std::function<void()> effect = {});
    void buttons(int step, int right, Clue clue, std::function<void()> effect = {});

    // cmdSubmit: the box's text against the step's number. Right: the
    // effect, then the praise; wrong: the focus back in the box and the
    // clue. A step that asks nothing ignores it.
    void submit(forms::Form& page, int step, forms::TextBox& box, const forms::Shape* clueMarker = nullptr);
    // CmdAnswer(index): right: praise, the effect, the buttons marked;
    // wrong: the clue, the buttons stay live.
    void choose(forms::Form& page, int step, int index, const forms::Shape* clueMarker = nullptr);

    const QuestionBook& book() const { return book_; }

private:
    void effect(int step);
    QuestionBook book_;
    std::map<int, std::function<void()>> effects_;
};

} // namespace makeions
