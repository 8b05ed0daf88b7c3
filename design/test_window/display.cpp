// Drawing the question on screen, and the frames round its answer bands.
#include "core/kvizomat_module.h"
#include "design/test_window.h"
#include "platform/basic.h"
#include "platform/qt_text.h"

namespace kviz {

// Returns false when a nested drawing has already shown the question. Otherwise it reports whether
// this is a new visit, and what countOnLeave was after the old visit was tallied.
bool TestWindow::BeginQuestionDrawing(bool& newVisit, bool& countedOnLeave) {
    // Once the work is closed, any request for another question is turned back to the one already
    // on screen (shownQuestion >= 1).
    if (WorkClosed() && shownQuestion >= 1)
        questionIndex = shownQuestion; // past the limit the question on screen stays
    canvas().clear();
    firstAttemptOpen = true;
    shownQuestion = questionIndex;

    QString number = QString::number(questionIndex);
    cmbPitanje->setText(number);
    ShowQuestionNumber(number + ".");
    // A new number moves the scroll bar, whose change handler draws the new question at once;
    // that drawing counts the question left, and this one is then complete.
    const int drawingsBefore = drawings;
    VScrollzapitanje->setValue(questionIndex);
    // Every complete drawing ends with ++drawings. If setValue fired VScrollzapitanje's change
    // handler, that nested ShowQuestion has already drawn and counted the question, so this outer
    // call stops here.
    if (drawings != drawingsBefore)
        return false;

    // Leaving a question counts it; a redraw of the same question keeps its visit.
    newVisit = questionIndex != visitQuestion;
    if (newVisit) {
        TallyAnswer();
        visitQuestion = questionIndex;
    }
    // Captured after TallyAnswer, which may have cleared countOnLeave. A redraw of the same
    // question restores this value at the end of ShowQuestion.
    countedOnLeave = countOnLeave;
    return true;
}

void TestWindow::ShowQuestion() {
    bool newVisit = false, countedOnLeave = false;
    if (!BeginQuestionDrawing(newVisit, countedOnLeave))
        return;
    Canvas& c = canvas();

    // Numbers outside 1..questionCount, such as 0, draw an empty page with no picture, bands or
    // verdict.
    const bool inRange = questionIndex >= 1 && questionIndex <= questionCount;
    if (inRange && picSlika != nullptr) {
        picSlika->loadPicture(QString::fromStdString(basKvizomat.pictureFolder +
                                                     pictureFileName(test_, questionIndex)));
        // The next question's picture (after the last comes the first) is read while the user
        // looks at this one.
        picSlika->preloadPicture(QString::fromStdString(
            basKvizomat.pictureFolder + pictureFileName(test_, questionIndex % questionCount + 1)));
    }

    c.setFont(kSansSerif, 12, true);
    c.setForeColor(quickReviewMode || reviewMode ? kGrey : kBlack);
    c.currentY = layout_.question.textTop;
    answerGiven = false;
    answerCorrect = false;
    correctLetter.clear();
    // A band top of 0 means that letter was not found. AnsweringHelpLine and AnswerBand rely on
    // this, so the tops must be reset before each drawing.
    topA = topB = topC = topD = 0;
    textBottom = 0;

    if (!inRange) {
        // No question to show: nothing can be answered or counted.
        firstAttemptOpen = false;
        countOnLeave = false;
        answersBottom = 0;
        ShowAnsweringHelpLine();
        ++drawings;
        return;
    }

    int* tops[4] = {&topA, &topB, &topC, &topD};
    // Reads each record of the question in turn. A mark for letter k records that band's top at
    // the current pen height, rounded half to even. The first mark (a) switches the rest of the
    // text out of bold.
    for (int i = 1; i <= test_.recordsPerQuestion; ++i) {
        lineBuffer = questionFile_.line(questionIndex, i);
        ChoiceLine line = analyseChoiceLine(lineBuffer);
        for (int k = 0; k < 4; ++k) {
            if (!line.marks[k])
                continue;
            *tops[k] = static_cast<int>(basic::roundHalfEven(c.currentY));
            if (k == 0)
                c.setFont(kSansSerif, 12, false);
        }
        if (line.correctLetter != 0)
            correctLetter = std::string(1, line.correctLetter);
        lineBuffer = line.shown;
        // Once band a has started, a blank line ends the text. Trailing empty records therefore do
        // not stretch textBottom or answersBottom.
        if (topA > 0 && c.currentY > topA && isBlankLine(lineBuffer))
            break;
        c.currentX = layout_.question.textX;
        // The pen moves down before printing, so each line sits lineGap below the previous one,
        // and the first sits lineGap below textTop.
        c.currentY += layout_.question.lineGap;
        c.print(fromCp1250(lineBuffer));
    }
    textBottom = static_cast<int>(basic::roundHalfEven(c.currentY));
    answersBottom = textBottom;

    if (mnuPodesavanjaokokotxtpitiodg->checked())
        c.box(layout_.question.textFrame.left(), layout_.question.textFrame.top(),
              layout_.question.textFrame.right(), layout_.question.textFrame.bottom(), kBlack);

    if (!quickReviewMode) {
        const char stored = answerLetters[static_cast<std::size_t>(questionIndex)];
        for (int k = 0; k < 4; ++k) {
            // The stored letter picks the band. For example, 'c' gives k = 2, and the verdict
            // prints at topC + 4. A blank ' ' matches no band, so the question stays open.
            if (stored != 'a' + k)
                continue;
            firstAttemptOpen = false;
            c.setFont(kSerif, 14, true);
            c.currentX = layout_.question.verdictX;
            c.currentY = *tops[k] + 4;
            answerGiven = true;
            char& result = resultLetters[static_cast<std::size_t>(questionIndex)];
            if (result == 'T') {
                answerCorrect = true;
                c.setForeColor(correctColor());
                c.print("DA");
            } else {
                // Any stored result other than 'T' is written back as 'N'. A stored answer
                // therefore always ends with a definite verdict.
                result = 'N';
                answerCorrect = false;
                c.setForeColor(kLightRed);
                c.print("NE");
            }
        }
    }
    // On a new visit, only an unanswered question is counted on leaving, since an answered one was
    // counted when answered. A redraw keeps the flag that was in force before it.
    countOnLeave = newVisit ? !answerGiven : countedOnLeave;

    ShowAnsweringHelpLine();
    ++drawings;
    FocusAnswerInput();
}

void TestWindow::FrameCorrectAnswer() {
    // The green frame is drawn only after a correct answer, and only while its menu option is
    // checked.
    if (!answerCorrect || !mnuPodesavanjazelokvokotacnogodg->checked())
        return;
    int top = 0, bottom = 0;
    // correctLetter holds one letter, 'a' to 'd', which becomes band 0 to 3. No letter, or a band
    // AnswerBand cannot find, draws nothing.
    if (correctLetter.size() != 1 || !AnswerBand(correctLetter[0] - 'a', top, bottom))
        return;
    const QuestionGeometry& g = layout_.question;
    canvas().box(g.greenLeft, top + 10, g.greenRight, bottom - 10, correctColor());
}

void TestWindow::EraseAnswerFrames() {
    Canvas& c = canvas();
    const QuestionGeometry& g = layout_.question;
    for (int answer = 0; answer < 4; ++answer) {
        int top = 0, bottom = 0;
        if (!AnswerBand(answer, top, bottom))
            continue;
        // Paints white over both frames a band can carry: the green one, inset 10 twips top and
        // bottom, and the hover frame on the band's full height.
        c.box(g.greenLeft, top + 10, g.greenRight, bottom - 10, kWhite);
        c.box(g.hoverLeft, top, g.hoverRight, bottom, kWhite);
    }
}

QString TestWindow::AnsweringHelpLine() const {
    // The highest band found sets the text: d means four choices, c means three, and anything else
    // is treated as two.
    if (topD > 0)
        return "Kliknite misom na ponudjeni a), b), c) ili d) odgovor.";
    if (topC > 0)
        return "Kliknite misom na ponudjeni a), b) ili c) odgovor.";
    return "Kliknite misom na ponudjeni a) ili b) odgovor.";
}

void TestWindow::ShowAnsweringHelpLine() {
    // Outside the reviews the help line tells how to answer.
    if (!quickReviewMode && !reviewMode)
        SetHelpLine(AnsweringHelpLine());
}

} // namespace kviz
