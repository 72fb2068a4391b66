#include "formulas/quiz_score_page.h"

#include <QGuiApplication>
#include <QScreen>

#include "chemtext/lineup.h"
#include "forms/pages.h"
#include "formulas/element_quiz_logic.h"
#include "shell/layout.h"

using namespace forms;

namespace {

constexpr double kScoreWidth = 8100;
constexpr double kScoreHeight = 5820;
constexpr Colour kScoreBack = 0x004000;
const QString kTimes = QStringLiteral("Times New Roman");

} // namespace

QuizScorePage::QuizScorePage(const QString& name, const QString& quizName, double topOverQuiz)
    : Form(name, kScoreWidth, kScoreHeight), quizName_(quizName)
{
    setCaption(QStringLiteral("What do you want to do now??"));
    setBackColor(kScoreBack);
    // Across the middle of the screen, where the quiz page asks its question.
    QSize screen(1280, 1024);
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen = s->availableGeometry().size();
    const double pageTop = (screen.height() * kTwipsPerPixel - 10515) / 2;
    setPopup(true);
    setPopupGeometry(std::max(0.0, (screen.width() * kTwipsPerPixel - kScoreWidth) / 2),
                     std::max(0.0, pageTop + topOverQuiz), kScoreWidth, kScoreHeight);

    styleLabel(Label2, QString(), 20.25, 0xFFFFFF);
    Label2.Move(1080, 240, 5895, 1920);
    Label2.setVisible(false);
    // The two captions of a perfect score are painted on the page in
    // rainbow letters at their places; the labels themselves are only the
    // templates, since a label would cover what is painted under it.
    styleLabel(lblColor, QStringLiteral("** Congratulations **"), 24, 0x00FFFF);
    lblColor.Move(300, 480, 7500, 615);
    lblColor.setVisible(false);
    styleLabel(lblColor2, QStringLiteral("** A perfect score **"), 24, 0x00FFFF);
    lblColor2.Move(300, 1320, 7500, 615);
    lblColor2.setVisible(false);

    Timer1.setInterval(80);
    Timer1.setEnabled(false);
    Timer1.Tick = [this] { Timer1_Timer(); };

    styleLabel(Label1, QStringLiteral("Do you want to . . ."), 20.25, 0xFFFF00);
    Label1.Move(1080, 2160, 5895, 495);

    for (int i = 0; i < 2; ++i) {
        CommandButton& b = Command1.add(i);
        styleButton(b, QString(), 0x80FF80, 20.25, 6015, 1095);
        b.Move(1043, 2760 + i * 1215);
        b.setTabIndex(i);
    }
    Command1.Click = [this](int i) { Command1_Click(i); };
}

Form* QuizScorePage::quizPage() const { return Pages::find(quizName_); }

void QuizScorePage::Form_Load()
{
    const formulas::ScoreReport r = formulas::scoreReport(quizScore(), ProgramRandom());
    Label2.setCaption(QString::fromStdString(r.text));
    Label2.setVisible(r.showText);
    rainbow_ = r.showRainbow;
    if (rainbow_) {
        paintRainbow();
        Timer1.setEnabled(true);
    }
}

void QuizScorePage::Timer1_Timer() { paintRainbow(); }

void QuizScorePage::paintRainbow()
{
    for (Label* l : {&lblColor, &lblColor2})
        PaintRainbowCaption(*this, *l);
}

void QuizScorePage::Command1_Click(int index)
{
    if (!claimAction())
        return;
    if (index == 0)
        continueQuiz();
    else
        secondChoice();
    Unload();
}

void QuizScorePage::Form_Deactivate()
{
    if (!claimAction())
        return;
    continueQuiz();
    Unload();
}

void QuizScorePage::returnToMenu()
{
    Form* quiz = quizPage();
    Pages::show(QStringLiteral("MainMenu"));
    if (quiz)
        quiz->Unload();
}
