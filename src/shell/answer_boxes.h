// The shared routines that open, close and praise a page's questions: a row
// of answer buttons, a box for a typed number and a box for a typed word.
// They reach the page's controls by name: CmdAnswer (array, from 0),
// lblPraise, txtNumberGuess, cmdSubmit, txtStringGuess, cmdSubmitStringGuess
// and cmdContinue.
#pragma once

#include <QString>
#include <vector>

#include "forms/form.h"

void OfferAnswerButtons(forms::Form& page);
// After the right choice: every button disabled, all but the chosen one
// dimmed, Continue enabled and given the focus.
void MarkAnswerButtons(forms::Form& page, int chosen);
void HideAnswerButtons(forms::Form& page);

void AskNumber(forms::Form& page);
// The common check of a typed number: the box's text must be exactly the
// expected digits. Right: PraiseNumberAnswer. Wrong: the focus back in the
// box with its text kept, and false, so the page shows its clue.
bool CheckNumberAnswer(forms::Form& page, const QString& expected);
void AskNextNumber(forms::Form& page);
void PraiseNumberAnswer(forms::Form& page);
void HideNumberAnswer(forms::Form& page);

// After a wrong typed number or word: the focus goes back into the box
// (before the clue box opens, which would otherwise close at once), with the
// text that stays there selected, so the next key replaces it.
void AnswerAgain(forms::TextBox& box);
void AskText(forms::Form& page);
void PraiseTextAnswer(forms::Form& page);
void HideTextAnswer(forms::Form& page);

// One of the six praise texts, drawn with the program's generator.
QString RandomPraise();

// Key filters for a text box's KeyPress: the key to keep, or 0 to drop it.
int FilterNumberKey(int key, int maxLen, const QString& text);
int FilterLetterKey(int key, int maxLen, const QString& text);

void ClearUsedFlags(std::vector<bool>& used, int n);
// An index 0 to n - 1 not yet used, drawn with the program's generator, and
// marked; -1 when every index is used.
int PickUnusedIndex(int n, std::vector<bool>& used);
