/*
 * Turns a typed number or a pressed answer button into praise and an effect, or into a clue. A
 * page first registers each step's answer, clue and effect; the question book judges the answer,
 * while the effects sit in a map under the same step number. Both answer paths do nothing when the
 * step asks nothing, and share the effect lookup and the clue display. The clue builders only fill
 * in eight fixed lines of text.
 */
#include "tutorials/ions/ion_questions.h"

#include "shell/answer_boxes.h"
#include "shell/help_box.h"

using namespace forms;

namespace makeions {

// All eight entries must be given: a shorter list leaves null pointers at the end, which a
// std::string cannot be assigned from.
Clue clue(const std::array<const char*, 8>& lines, int overSize)
{
    Clue c;
    for (std::size_t i = 0; i < 8; ++i)
        c.lines[i] = lines[i];
    c.overSize = overSize;
    return c;
}

Clue magicNumbersClue(int overSize)
{
    return clue({"", "Remember the magic", "electron numbers :", "", "2 (in the first shell)",
                 "8 (in the second shell)", "8 (in the third shell)", ""},
                overSize);
}

Clue protonsClue(const std::string& atom, int protons, const std::string& close, int overSize)
{
    const std::string n = std::to_string(protons);
    return {{"ALL " + atom + " atoms", "have " + n + " protons", "in the nucleus.", "", "(otherwise they",
             "wouldn't be", atom + " atoms" + close, ""},
            overSize};
}

Clue electronsClue(const std::string& atom, int had, const std::string& change, int overSize)
{
    return {{"", "The " + atom + " atom", "HAD " + std::to_string(had) + " electrons", "but has now", change, "", "", ""},
            overSize};
}

Clue chargesClue(const std::string& atom, int protons, const std::string& electrons, int overSize)
{
    return {{"", "The " + atom + " atom", "has " + std::to_string(protons) + " positive", "charges", "", electrons,
             "negative charges.", ""},
            overSize};
}

void showClue(const Clue& clue, const Shape* marker)
{
    const auto& l = clue.lines;
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    // A size alone is not enough: without a marker to lie over, a sized clue falls back to the
    // standard box.
    if (clue.overSize > 0 && marker)
        ShowHelpBoxOver(q(l[0]), q(l[1]), q(l[2]), q(l[3]), q(l[4]), q(l[5]), q(l[6]), q(l[7]), *marker,
                        clue.overSize);
    else
        ShowHelpBox(l);
}

void PageQuestions::number(int step, long long answer, Clue clue, std::function<void()> effect)
{
    book_.number(step, answer, std::move(clue));
    // Number and button questions share this map, so registering a step again replaces its effect,
    // even with an empty one.
    effects_[step] = std::move(effect);
}

void PageQuestions::buttons(int step, int right, Clue clue, std::function<void()> effect)
{
    book_.buttons(step, right, std::move(clue));
    effects_[step] = std::move(effect);
}

void PageQuestions::effect(int step)
{
    // A step may have no entry or an empty function, and calling an empty std::function would
    // throw.
    auto it = effects_.find(step);
    if (it != effects_.end() && it->second)
        it->second();
}

void PageQuestions::submit(Form& page, int step, TextBox& box, const Shape* clueMarker)
{
    const Verdict v = book_.judgeNumber(step, box.Text().toStdString());
    if (v == Verdict::NotAsked)
        return;
    if (v == Verdict::Right) {
        effect(step);
        PraiseNumberAnswer(page);
        return;
    }
    AnswerAgain(box);
    showClue(*book_.clue(step), clueMarker);
}

void PageQuestions::choose(Form& page, int step, int index, const Shape* clueMarker)
{
    const Verdict v = book_.judgeButton(step, index);
    if (v == Verdict::NotAsked)
        return;
    if (v == Verdict::Right) {
        // Found by name, so a page with answer buttons needs a label called lblPraise.
        Label& praise = page.label(QStringLiteral("lblPraise"));
        praise.setCaption(RandomPraise());
        praise.setVisible(true);
        // Runs after the praise is shown, so the effect can still change that label; in submit the
        // effect comes first.
        effect(step);
        MarkAnswerButtons(page, index);
        return;
    }
    showClue(*book_.clue(step), clueMarker);
}

} // namespace makeions
