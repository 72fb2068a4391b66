#include "equations/eqn_display.h"

#include <algorithm>

#include "chemtext/lineup.h"
#include "equations/balance_check.h"
#include "shell/answer_boxes.h"
#include "shell/help_box.h"

using namespace forms;
using equations::AtomTable;
using equations::CoefficientSide;
using equations::Equation;

namespace {

const QString kReactantButtons = QStringLiteral("cmdRNum");
const QString kProductButtons = QStringLiteral("cmdPNum");

ControlArray<CommandButton>& buttonsOf(Form& page, CoefficientSide side)
{
    return page.buttons(side == CoefficientSide::Reactant ? kReactantButtons : kProductButtons);
}

equations::Chemical& chemicalOf(Equation& e, CoefficientSide side, int i)
{
    return side == CoefficientSide::Reactant ? e.Reactants(i) : e.Products(i);
}

template <class Fn>
void forEachButton(Form& page, Fn fn)
{
    for (CoefficientSide side : {CoefficientSide::Reactant, CoefficientSide::Product}) {
        ControlArray<CommandButton>& arr = buttonsOf(page, side);
        for (int i = 1; i <= equations::kMaxChemicals; ++i)
            fn(arr[i]);
    }
}

void idle(CommandButton& b)
{
    b.setBackColor(equations::kCoefficientIdle);
    if (b.Caption() == QLatin1String("1"))
        b.setCaption(QString());
}

// The rows the page has labels and lights for.
int shownRows(Form& page, const AtomTable& table)
{
    int rows = 0;
    ControlArray<Label>& labels = page.labels(QStringLiteral("lblRNum"));
    while (rows < table.NumRows && labels.contains(rows + 1))
        ++rows;
    return rows;
}

QString number(int n) { return QString::number(n); }

} // namespace

equations::EquationLayout DrawEquation(Form& page, const Equation& equation)
{
    ControlArray<CommandButton>& r = buttonsOf(page, CoefficientSide::Reactant);
    ControlArray<CommandButton>& p = buttonsOf(page, CoefficientSide::Product);
    forEachButton(page, [](CommandButton& b) { b.setVisible(false); });

    equations::EquationLayoutInput in;
    in.scaleWidth = page.ScaleWidth();
    in.fontSize = page.FontSize();
    for (int i = 1; i <= equations::kMaxChemicals; ++i) {
        in.reactantButtonWidths(i) = r[i].Width();
        in.productButtonWidths(i) = p[i].Width();
    }
    auto measure = [&page](const std::string& text, double size) {
        page.setFontSize(size);
        return page.TextWidth(QString::fromStdString(text));
    };
    const equations::EquationLayout at = equations::LayOutEquation(equation, in, measure);

    // The line stays on the page until the page clears it.
    page.setAutoRedraw(true);
    page.setFontSize(at.fontSize);
    page.CurrentY = page.label(QStringLiteral("lblEquation")).Top();
    forEachButton(page, [](CommandButton& b) { b.setBackColor(equations::kCoefficientIdle); });

    const double lineY = page.CurrentY;
    auto printSide = [&](ControlArray<CommandButton>& buttons, const auto& chemicals, int count,
                         const auto& placed) {
        for (int i = 1; i <= count; ++i) {
            CommandButton& b = buttons[i];
            b.setLeft(placed(i).buttonLeft);
            b.setCaption(QString());
            b.setVisible(true);
            page.CurrentX = placed(i).formulaX;
            page.CurrentY = lineY;
            PrintWithSubscripts(QString::fromStdString(chemicals(i).Formula), page);
            if (placed(i).plusX) {
                page.CurrentX = *placed(i).plusX;
                page.CurrentY = lineY;
                page.Print(QStringLiteral(" + "), false);
            }
        }
    };
    printSide(r, equation.Reactants, std::clamp(equation.NumReactants, 0, equations::kMaxChemicals),
              at.reactants);

    ControlArray<forms::Line>& arrow = page.lines(QStringLiteral("Line1"));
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

AtomTable SetUpAtomTable(Form& page, const Equation& equation)
{
    AtomTable table = equations::SetUpAtomTable(equation);
    ControlArray<Label>& left = page.labels(QStringLiteral("lblRSymbol"));
    ControlArray<Label>& right = page.labels(QStringLiteral("lblPSymbol"));
    for (int row = 1; row <= shownRows(page, table); ++row) {
        const QString symbol = QString::fromStdString(table.Rows(row).Symbol);
        left[row].setCaption(symbol);
        right[row].setCaption(symbol);
        left[row].setVisible(true);
        right[row].setVisible(true);
    }
    return table;
}

void CountAtoms(Form& page, const Equation& equation, AtomTable& table)
{
    equations::CountAtoms(equation, table);
    ControlArray<Label>& left = page.labels(QStringLiteral("lblRNum"));
    ControlArray<Label>& right = page.labels(QStringLiteral("lblPNum"));
    for (int row = 1; row <= shownRows(page, table); ++row) {
        left[row].setCaption(number(table.Rows(row).LeftCount));
        right[row].setCaption(number(table.Rows(row).RightCount));
        left[row].setVisible(true);
        right[row].setVisible(true);
    }
}

bool ShowBalanceLights(Form& page, const AtomTable& table, const Equation&)
{
    ControlArray<Shape>& lights = page.shapes(QStringLiteral("Shape1"));
    for (int row = 1; row <= shownRows(page, table); ++row) {
        lights[row].setFillColor(equations::LightColour(table.Rows(row)));
        lights[row].setVisible(true);
    }
    return equations::TableBalanced(table);
}

void CheckLowestTerms(const Equation& equation, bool& ok)
{
    const equations::LowestTerms lt = equations::CheckLowestTerms(equation);
    ok = lt.ok;
    if (!ok)
        ShowHelpBox(equations::LowestTermsHelpLines(lt.divisor));
}

bool CheckQuizBalance(Form& page, const AtomTable& table, const Equation& equation)
{
    if (!ShowBalanceLights(page, table, equation))
        return false;
    bool lowest = false;
    CheckLowestTerms(equation, lowest);
    if (!lowest)
        return false;
    Label& praise = page.label(QStringLiteral("lblPraise"));
    praise.setCaption(RandomPraise());
    praise.setVisible(true);
    CommandButton& cont = page.button(QStringLiteral("cmdContinue"));
    cont.setVisible(true);
    if (cont.Enabled())
        cont.SetFocus();
    DisableQuizCoefficients(page);
    return true;
}

void SetQuizCoefficientsEnabled(Form& page, bool enabled)
{
    forEachButton(page, [enabled](CommandButton& b) { b.setEnabled(enabled); });
}

void EnableQuizCoefficients(Form& page) { SetQuizCoefficientsEnabled(page, true); }
void DisableQuizCoefficients(Form& page) { SetQuizCoefficientsEnabled(page, false); }

CommandButton& CoefficientButton(Form& page, CoefficientSide side, int i) { return buttonsOf(page, side)[i]; }

void HighlightOnly(Form& page, CoefficientSide side, int i)
{
    CommandButton& b = CoefficientButton(page, side, i);
    b.setBackColor(equations::kCoefficientHighlight);
    if (b.Caption().isEmpty())
        b.setCaption(QStringLiteral("1"));
}

void HighlightCoefficient(Form& page, CoefficientSide side, int i)
{
    forEachButton(page, idle);
    HighlightOnly(page, side, i);
}

void ResetCoefficientButton(Form& page, CoefficientSide side, int i) { idle(CoefficientButton(page, side, i)); }

std::optional<int> TypeCoefficient(Form& page, Equation& equation, CoefficientSide side, int i, int keyAscii)
{
    const std::optional<int> digit = equations::CoefficientFromKey(keyAscii);
    if (!digit) {
        Beep();
        return std::nullopt;
    }
    CoefficientButton(page, side, i).setCaption(QString::number(*digit));
    chemicalOf(equation, side, i).Coefficient = *digit;
    return digit;
}
