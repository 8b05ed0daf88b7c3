// Counting the questions left, the grade in the header, and Reset.
#include "core/kvizomat_module.h"
#include "core/pass_mark.h"
#include "design/test_window.h"
#include "platform/basic.h"
#include "platform/qt_text.h"

namespace kviz {

// Adds the visit being left to the session totals. Nothing is counted in either review mode, or
// when countOnLeave is off. An answered visit adds one to answeredCount, plus one to correctCount
// if it was right. The header is redrawn only once the guards are passed.
void TestWindow::TallyAnswer() {
    if (reviewMode || quickReviewMode)
        return;
    if (!countOnLeave)
        return;
    if (answerGiven) {
        countOnLeave = false; // a visit counts once
        ++basKvizomat.answeredCount;
        if (answerCorrect)
            ++basKvizomat.correctCount;
    }
    ShowCounts();
}

void TestWindow::ShowCounts() {
    ShowAnsweredCount();
    lblTacnihodgovora->setCaption(QString("Tacnih odgovora: %1").arg(basKvizomat.correctCount));
    lblOcenaPolozioNijepolozio->setCaption(
        QString::fromStdString(gradeLabel(basKvizomat.answeredCount, basKvizomat.correctCount)));
}

void TestWindow::ShowAnsweredCount() {
    lblUkupnoodgovora->setCaption(QString("Ukupno odgovora: %1").arg(basKvizomat.answeredCount));
}

// Clears the session totals and the per-mode tallies, then redraws the header so it shows zero at
// once.
void TestWindow::ZeroCounts() {
    basKvizomat.answeredCount = 0;
    basKvizomat.correctCount = 0;
    modeAnswered = 0;
    modeCorrect = 0;
    // The question on screen starts a new visit: answered again, it counts again.
    visitQuestion = 0;
    // Together with visitQuestion = 0, the next ShowQuestion sees a new visit. TallyAnswer then
    // returns early, so nothing answered before the reset is counted after it.
    countOnLeave = false;
    ShowCounts();
}

void TestWindow::ClearAnswers() {
    // Questions are numbered from 1, so slot 0 of both arrays is never touched. Both arrays need
    // at least questionCount + 1 entries.
    for (int q = 1; q <= questionCount; ++q) {
        answerLetters[static_cast<std::size_t>(q)] = ' ';
        resultLetters[static_cast<std::size_t>(q)] = ' ';
    }
}

void TestWindow::cmdReset_Click() {
    // With both totals already zero there is nothing to reset; a beep replaces the dialog.
    if (basKvizomat.answeredCount == 0 && basKvizomat.correctCount == 0) {
        services().beeper->beep();
        return;
    }
    HideHelpLine();
    QString answer = services().dialogs->inputBox(
        "Da li zelite da postavite\nUkupno odgovora i\nTacnih odgovora na nulu.\n\nUpisite: Da "
        "ili Ne.",
        "Reset", "Ne", kInputBoxAt);
    // Only "da", in any letter case, resets. The default "Ne", an empty box or any other text
    // leaves the counts alone. The question is redrawn either way, because the help line was
    // hidden for the dialog.
    if (basic::upper(toCp1250(answer)) == "DA") {
        ClearAnswers();
        ZeroCounts();
    }
    ShowQuestion();
    ShowHelpLine();
}

} // namespace kviz
