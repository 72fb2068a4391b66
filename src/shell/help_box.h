// The one shared pop-up for clues and hints: a light-yellow box with up to
// eight centred lines of dark-blue text and an "OK" button. It closes on "OK"
// or as soon as it loses activation (a click anywhere on the page, which
// still reaches the page). A new call closes a box that still stands and
// opens a fresh one.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string>

#include "forms/form.h"

class frmYellowHelp : public forms::Form {
public:
    frmYellowHelp();
    forms::CommandButton Command1{this, "Command1"};

    void Form_Deactivate() override;
    void Command1_Click();

    // The lines as printed, for tests.
    QStringList printedLines;
};

void ShowHelpBox(const QString& line1 = {}, const QString& line2 = {}, const QString& line3 = {},
                 const QString& line4 = {}, const QString& line5 = {}, const QString& line6 = {},
                 const QString& line7 = {}, const QString& line8 = {});
// Lays the box over a rectangle of the page (a hidden shape), with the given
// font size.
void ShowHelpBoxOver(const QString& line1, const QString& line2, const QString& line3, const QString& line4,
                     const QString& line5, const QString& line6, const QString& line7, const QString& line8,
                     const forms::Shape& shape, int fontSize);
// Like ShowHelpBox, with charges raised and subscript digits lowered.
void ShowHelpBoxChem(const QString& line1 = {}, const QString& line2 = {}, const QString& line3 = {},
                     const QString& line4 = {}, const QString& line5 = {}, const QString& line6 = {},
                     const QString& line7 = {}, const QString& line8 = {});
// The same with the eight lines an engine hands back.
void ShowHelpBox(const std::array<std::string, 8>& lines);
void ShowHelpBoxChem(const std::array<std::string, 8>& lines);

// The box that stands now, or nullptr.
frmYellowHelp* HelpBox();
// Closes the box if one stands; harmless when none does.
void CloseHelpBox();
// Closes the box if it was opened while that page was up.
void CloseHelpBoxOpenedOver(const forms::Form& page);
// The font size ShowHelpBox takes for these lines: 19, 22, 26 or 30 pt.
int HelpBoxFontSize(const std::array<QString, 8>& lines);
