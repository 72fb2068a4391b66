/*
 * Draws an equation, its atom counts and the quiz's judgement on a page, and handles highlighting
 * and typing on the coefficient buttons. An EquationView holds the page's controls; the engine
 * supplies layout, counts and verdicts, which the routines here turn into captions, colours and
 * visibility. An equation is put up with DrawEquation and SetUpAtomTable, and a typed digit goes
 * through TypeCoefficient, CountAtoms and CheckQuizBalance. That order matters, because the check
 * judges the table as last counted and does not recount it.
 */
#include "equations/eqn_display.h"

#include <algorithm>

#include "chemtext/lineup.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"

using namespace forms;
using equations::AtomTable;
using equations::CoefficientSide;
using equations::Equation;
using equations::EquationView;

namespace equations {

// The view keeps references to the page and its controls, so it must not outlive the page. The
// praise label and Continue are held as pointers that may be null, so that a page without them can
// still have a view.
EquationView::EquationView(Form& p)
    : page(p), reactantButtons(p.buttons(QStringLiteral("cmdRNum"))),
      productButtons(p.buttons(QStringLiteral("cmdPNum"))), equationLine(p.label(QStringLiteral("lblEquation"))),
      arrow(p.lines(QStringLiteral("Line1"))), leftCounts(p.labels(QStringLiteral("lblRNum"))),
      leftSymbols(p.labels(QStringLiteral("lblRSymbol"))), rightCounts(p.labels(QStringLiteral("lblPNum"))),
      rightSymbols(p.labels(QStringLiteral("lblPSymbol"))), lights(p.shapes(QStringLiteral("Shape1"))),
      praise_(dynamic_cast<Label*>(p.findControl(QStringLiteral("lblPraise")))),
      continue_(dynamic_cast<CommandButton*>(p.findControl(QStringLiteral("cmdContinue"))))
{
}

CommandButton& EquationView::button(CoefficientSide side, int i) const
{
    return (side == CoefficientSide::Reactant ? reactantButtons : productButtons)[i];
}

// Counts up from row 1 and stops at the table's end or at the first missing label: a table of 6
// rows on a page with lblRNum(1..5) gives 5. Only lblRNum is asked, so the other count, symbol and
// light arrays must have the same rows.
int EquationView::shownRows(const AtomTable& table) const
{
    int rows = 0;
    while (rows < table.NumRows && leftCounts.contains(rows + 1))
        ++rows;
    return rows;
}

// A page without them fails loudly by name here, the first time it praises.
Label& EquationView::praise() const { return praise_ ? *praise_ : page.label(QStringLiteral("lblPraise")); }
CommandButton& EquationView::continueButton() const
{
    return continue_ ? *continue_ : page.button(QStringLiteral("cmdContinue"));
}

namespace {

// Visits all the buttons of both sides, however few chemicals the equation has, so the page must
// carry the full set even for a short equation.
template <class Fn>
void forEachButton(const EquationView& view, Fn fn)
{
    for (ControlArray<CommandButton>* arr : {&view.reactantButtons, &view.productButtons})
        for (int i = 1; i <= kMaxChemicals; ++i)
            fn((*arr)[i]);
}

void showCounts(const EquationView& view, const AtomTable& table)
{
    for (int row = 1; row <= view.shownRows(table); ++row) {
        view.leftCounts[row].setCaption(QString::number(table.Rows(row).LeftCount));
        view.rightCounts[row].setCaption(QString::number(table.Rows(row).RightCount));
        view.leftCounts[row].setVisible(true);
        view.rightCounts[row].setVisible(true);
    }
}

void showLights(const EquationView& view, const AtomTable& table)
{
    for (int row = 1; row <= view.shownRows(table); ++row) {
        view.lights[row].setFillColor(lightColour(table.Rows(row)));
        view.lights[row].setVisible(true);
    }
}

// Only a caption of exactly "1" goes blank; a typed 3 stays on the button. The model's Coefficient
// is not touched, so a blank button still counts as 1.
void idle(CommandButton& b)
{
    b.setBackColor(kCoefficientIdle);
    if (b.Caption() == QLatin1String("1"))
        b.setCaption(QString());
}

// The lights, and the help box or the praise.
void showJudgement(const EquationView& view, const AtomTable& table, const QuizVerdict& verdict)
{
    showLights(view, table);
    // A divisor of 0 means there is nothing to divide by, and no help box opens.
    if (verdict.divisor)
        ShowHelpBox(lowestTermsHelpLines(verdict.divisor));
    if (!verdict.balanced)
        return;
    Label& praise = view.praise();
    praise.setCaption(RandomPraise());
    praise.setVisible(true);
    CommandButton& cont = view.continueButton();
    cont.setVisible(true);
    if (cont.Enabled())
        cont.SetFocus();
    // Comes after the focus has moved to an enabled Continue, so that the coefficient button just
    // typed on is not disabled while it still holds the focus.
    DisableQuizCoefficients(view);
}

} // namespace

void renderQuizVerdict(const EquationView& view, const AtomTable& table, const QuizVerdict& verdict)
{
    showCounts(view, table);
    showJudgement(view, table, verdict);
}

void RenderAtomTable(const EquationView& view, const AtomTable& table)
{
    showCounts(view, table);
    showLights(view, table);
}

void renderTypedCoefficient(const EquationView& view, const Equation& equation, CoefficientSide side, int i,
                            const AtomTable& table, const QuizVerdict& verdict)
{
    view.button(side, i).setCaption(QString::number(chemicalAt(equation, side, i).Coefficient));
    renderQuizVerdict(view, table, verdict);
}

} // namespace equations

// Works in two passes: the engine first lays out the whole line from measured widths, then
// buttons, formulas and arrow are put where it says. Nothing printed earlier is erased here, so
// the page must clear an old equation itself.
equations::EquationLayout DrawEquation(const EquationView& view, const Equation& equation)
{
    Form& page = view.page;
    ControlArray<CommandButton>& r = view.reactantButtons;
    ControlArray<CommandButton>& p = view.productButtons;
    // Hides the buttons of both sides first, since the new equation may have fewer chemicals than
    // the last; printSide shows again just those it uses.
    equations::forEachButton(view, [](CommandButton& b) { b.setVisible(false); });

    equations::EquationLayoutInput in;
    in.scaleWidth = page.ScaleWidth();
    in.fontSize = page.FontSize();
    for (int i = 1; i <= equations::kMaxChemicals; ++i) {
        in.reactantButtonWidths(i) = r[i].Width();
        in.productButtonWidths(i) = p[i].Width();
    }
    // Measuring changes the page's font size and leaves it at the last size tried. The size chosen
    // for printing is therefore set explicitly afterwards, and the page's own size is put back at
    // the end.
    auto measure = [&page](const std::string& text, double size) {
        page.setFontSize(size);
        return page.TextWidth(QString::fromStdString(text));
    };
    const equations::EquationLayout at = equations::layOutEquation(equation, in, measure);

    // The line stays on the page until the page clears it.
    page.setAutoRedraw(true);
    page.setFontSize(at.fontSize);
    page.CurrentY = view.equationLine.Top();
    equations::forEachButton(view, [](CommandButton& b) { b.setBackColor(equations::kCoefficientIdle); });

    const double lineY = page.CurrentY;
    auto printSide = [&](ControlArray<CommandButton>& buttons, const auto& chemicals, int count,
                         const auto& placed) {
        for (int i = 1; i <= count; ++i) {
            CommandButton& b = buttons[i];
            b.setLeft(placed(i).buttonLeft);
            b.setCaption(QString());
            b.setVisible(true);
            page.CurrentX = placed(i).formulaX;
            // Set again before each piece, so that the line stays level wherever the previous
            // printing left CurrentY.
            page.CurrentY = lineY;
            PrintWithSubscripts(QString::fromStdString(chemicals(i).Formula), page);
            if (placed(i).plusX) {
                page.CurrentX = *placed(i).plusX;
                page.CurrentY = lineY;
                page.Print(QStringLiteral(" + "), false);
            }
        }
    };
    // The count is held to the buttons that exist: 6 reactants would draw the first 4, and a
    // negative count draws none.
    printSide(r, equation.Reactants, std::clamp(equation.NumReactants, 0, equations::kMaxChemicals),
              at.reactants);

    ControlArray<forms::Line>& arrow = view.arrow;
    arrow[0].setX1(at.arrowX1);
    arrow[0].setX2(at.arrowX2);
    for (int k : {1, 2}) {
        arrow[k].setX2(at.arrowX2);
        arrow[k].setX1(at.headX1);
    }
    for (int k : {0, 1, 2})
        arrow[k].setVisible(true);

    printSide(p, equation.Products, std::clamp(equation.NumProducts, 0, equations::kMaxChemicals), at.products);

    // The buttons were hidden and blanked above. If the first one kept the
    // focus through that, the page is told of the focus again, so that it
    // highlights the button as when the focus arrives on it.
    if (r[1].hasFocus())
        r[1].fireGotFocus();
    else
        r[1].SetFocus();
    page.setFontSize(at.restoreFontSize);
    return at;
}

AtomTable SetUpAtomTable(const EquationView& view, const Equation& equation)
{
    AtomTable table = equations::setUpAtomTable(equation);
    // Rows are shown but never hidden here: labels past the table's last row keep the state they
    // had, which matters when a smaller equation follows a larger one.
    for (int row = 1; row <= view.shownRows(table); ++row) {
        const QString symbol = QString::fromStdString(table.Rows(row).Symbol);
        view.leftSymbols[row].setCaption(symbol);
        view.rightSymbols[row].setCaption(symbol);
        view.leftSymbols[row].setVisible(true);
        view.rightSymbols[row].setVisible(true);
    }
    return table;
}

// Updates the caller's table in place; it should be the one SetUpAtomTable made for this same
// equation.
void CountAtoms(const EquationView& view, const Equation& equation, AtomTable& table)
{
    equations::countAtoms(equation, table);
    equations::showCounts(view, table);
}

bool ShowBalanceLights(const EquationView& view, const AtomTable& table, const Equation&)
{
    equations::showLights(view, table);
    // The answer comes from the table, not from the lights, which cover just the rows the page has
    // room for. Lowest terms are not tested here.
    return equations::tableBalanced(table);
}

void CheckLowestTerms(const Equation& equation, bool& ok)
{
    const equations::LowestTerms lt = equations::checkLowestTerms(equation);
    ok = lt.ok;
    if (!ok)
        ShowHelpBox(equations::lowestTermsHelpLines(lt.divisor));
}

// Neither recounts the atoms nor redraws the totals, so CountAtoms must have run since the last
// change of a coefficient.
bool CheckQuizBalance(const EquationView& view, const AtomTable& table, const Equation& equation)
{
    const equations::QuizVerdict verdict = equations::checkQuizBalance(table, equation);
    equations::showJudgement(view, table, verdict);
    return verdict.balanced;
}

void SetQuizCoefficientsEnabled(const EquationView& view, bool enabled)
{
    equations::forEachButton(view, [enabled](CommandButton& b) { b.setEnabled(enabled); });
}

void EnableQuizCoefficients(const EquationView& view) { SetQuizCoefficientsEnabled(view, true); }
void DisableQuizCoefficients(const EquationView& view) { SetQuizCoefficientsEnabled(view, false); }

CommandButton& CoefficientButton(const EquationView& view, CoefficientSide side, int i)
{
    return view.button(side, i);
}

void HighlightOnly(const EquationView& view, CoefficientSide side, int i)
{
    CommandButton& b = view.button(side, i);
    b.setBackColor(equations::kCoefficientHighlight);
    // The "1" is for display only; the model is not written to.
    if (b.Caption().isEmpty())
        b.setCaption(QStringLiteral("1"));
}

void HighlightCoefficient(const EquationView& view, CoefficientSide side, int i)
{
    // The sweep must come first: run after the highlight, it would turn this button back to the
    // idle colour and blank the "1" it had just been given.
    equations::forEachButton(view, equations::idle);
    HighlightOnly(view, side, i);
}

void ResetCoefficientButton(const EquationView& view, CoefficientSide side, int i)
{
    equations::idle(view.button(side, i));
}

std::optional<int> TypeCoefficient(const EquationView& view, Equation& equation, CoefficientSide side, int i,
                                   int keyAscii)
{
    // The key is checked before anything is written, so a rejected one leaves caption and model in
    // agreement. Typing 1 over a 3 shows "1" and stores 1; once the button goes idle the caption
    // is blank but the model keeps its 1.
    const std::optional<int> digit = equations::coefficientFromKey(keyAscii);
    if (!digit) {
        Beep();
        return std::nullopt;
    }
    view.button(side, i).setCaption(QString::number(*digit));
    equations::chemicalAt(equation, side, i).Coefficient = *digit;
    return digit;
}
