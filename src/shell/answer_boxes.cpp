/*
 * Switches a page's question controls between three states: open for an answer, praised, and
 * hidden. While a question is open Continue is disabled; a right answer enables it and gives it
 * the focus. Typed numbers and typed words share the same three helpers and differ only in the
 * control names passed in. No state is kept here: it lives in the page's controls and in the
 * caller's flags.
 */
#include "shell/answer_boxes.h"

#include "shell/model/answer_logic.h"
#include "shell/palette.h"

using namespace forms;

namespace {
constexpr Colour kAnswerDimmed = 0x00A0A0;
} // namespace

// Undoes what MarkAnswerButtons and HideAnswerButtons did to the buttons, so one row can serve
// question after question. The praise label is left as it is.
void OfferAnswerButtons(Form& page)
{
    auto& answers = page.buttons(QStringLiteral("CmdAnswer"));
    for (CommandButton& b : answers) {
        b.setVisible(true);
        b.setEnabled(true);
        b.setBackColor(palette::Yellow);
    }
    // The array may lack a button 0; then the focus stays where it was.
    if (answers.contains(0))
        answers[0].SetFocus();
    page.button(QStringLiteral("cmdContinue")).setEnabled(false);
}

void MarkAnswerButtons(Form& page, int chosen)
{
    for (CommandButton& b : page.buttons(QStringLiteral("CmdAnswer"))) {
        b.setEnabled(false);
        // The chosen button keeps the colour it had, yellow after OfferAnswerButtons. An index
        // that matches no button dims them all.
        if (b.Index() != chosen)
            b.setBackColor(kAnswerDimmed);
    }
    CommandButton& cont = page.button(QStringLiteral("cmdContinue"));
    cont.setEnabled(true);
    cont.SetFocus();
}

void HideAnswerButtons(Form& page)
{
    page.label(QStringLiteral("lblPraise")).setVisible(false);
    for (CommandButton& b : page.buttons(QStringLiteral("CmdAnswer")))
        b.setVisible(false);
}

namespace {

// Restores what praise changed: the box is enabled again, Submit is shown, and Enter goes back to
// Submit as the default button. The focus comes last, once the box is enabled and visible.
void ask(Form& page, const QString& boxName, const QString& submitName)
{
    TextBox& box = page.textBox(boxName);
    box.setText(QString());
    box.setEnabled(true);
    box.setVisible(true);
    CommandButton& submit = page.button(submitName);
    submit.setVisible(true);
    submit.setEnabled(true);
    submit.setDefault(true);
    page.button(QStringLiteral("cmdContinue")).setEnabled(false);
    box.SetFocus();
}

void praise(Form& page, const QString& boxName, const QString& submitName)
{
    Label& p = page.label(QStringLiteral("lblPraise"));
    p.setCaption(RandomPraise());
    p.setVisible(true);
    // The box is disabled but not hidden, so the right answer stays in sight beside the praise
    // until hide is called.
    page.textBox(boxName).setEnabled(false);
    page.button(submitName).setVisible(false);
    CommandButton& cont = page.button(QStringLiteral("cmdContinue"));
    cont.setEnabled(true);
    cont.setDefault(true);
    cont.SetFocus();
}

// Leaves Submit alone, since praise has already hidden it.
void hide(Form& page, const QString& boxName)
{
    page.label(QStringLiteral("lblPraise")).setVisible(false);
    page.textBox(boxName).setVisible(false);
}

const QString kNumberBox = QStringLiteral("txtNumberGuess");
const QString kNumberSubmit = QStringLiteral("cmdSubmit");
const QString kTextBox = QStringLiteral("txtStringGuess");
const QString kTextSubmit = QStringLiteral("cmdSubmitStringGuess");

} // namespace

void AskNumber(Form& page) { ask(page, kNumberBox, kNumberSubmit); }

void AskNextNumber(Form& page)
{
    page.label(QStringLiteral("lblPraise")).setVisible(false);
    // ask does not touch the praise label, which is why the last question's praise is cleared
    // first.
    ask(page, kNumberBox, kNumberSubmit);
}

void PraiseNumberAnswer(Form& page) { praise(page, kNumberBox, kNumberSubmit); }

bool CheckNumberAnswer(Form& page, const QString& expected)
{
    TextBox& box = page.textBox(kNumberBox);
    // Compares text, not values: with "7" expected, "07" does not match.
    if (box.Text() == expected) {
        PraiseNumberAnswer(page);
        return true;
    }
    AnswerAgain(box);
    return false;
}

void AnswerAgain(TextBox& box)
{
    box.SetFocus();
    // With "12" in the box the selection starts at 0 and is 2 long; an empty box selects nothing.
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
}
void HideNumberAnswer(Form& page) { hide(page, kNumberBox); }
void AskText(Form& page) { ask(page, kTextBox, kTextSubmit); }
void PraiseTextAnswer(Form& page) { praise(page, kTextBox, kTextSubmit); }
void HideTextAnswer(Form& page) { hide(page, kTextBox); }

QString RandomPraise() { return QString::fromStdString(shell::randomPraise(ProgramRandom())); }

int FilterNumberKey(int key, int maxLen, const QString& text)
{
    return shell::filterNumberKey(key, maxLen, text.toStdString());
}

int FilterLetterKey(int key, int maxLen, const QString& text)
{
    return shell::filterLetterKey(key, maxLen, text.toStdString());
}

// The caller owns the flags. Clear them before the first PickUnusedIndex of a round, and again
// once it has returned -1.
void ClearUsedFlags(std::vector<bool>& used, int n) { shell::clearUsedFlags(used, n); }

int PickUnusedIndex(int n, std::vector<bool>& used) { return shell::pickUnusedIndex(n, used, ProgramRandom()); }
