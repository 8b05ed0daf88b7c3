// Answering a multiple-choice picture question: bands, keys, judging, frames and hot zones.
#include "tests/choice_picture/picture_window.h"

namespace kviz {
namespace {

using Answering = testing::PictureWindowTest;

// Question 1's band for b starts exactly at topB and at x 6650. A click on that corner is judged
// as b, which is the right answer, so the result letter is 'T' and the question counts as answered
// and correct.
TEST_F(Answering, ClickJudgesTheBandItLandsIn) {
    auto w = start();
    // Question 1 offers a, b (two lines) and ... b is correct.
    ASSERT_GT(w->topB, w->topA);
    clickAt(*w, 6650, w->topB); // the band includes its top and the left edge
    EXPECT_EQ(w->answerLetters[1], 'b');
    EXPECT_EQ(w->resultLetters[1], 'T');
    EXPECT_TRUE(w->answerGiven);
    EXPECT_TRUE(w->answerCorrect); // the verdict drawn: the snapshots
}

// Each point lies just outside every answer band. It judges nothing, opens no dialog and never
// beeps.
TEST_F(Answering, ClicksOutsideTheAnswerBandsJudgeNothing) {
    auto w = start();
    struct Case {
        const char* name;
        double x, y;
    };
    // The bounds these points probe: bands end before answersBottom and start at x 6650. The 360
    // units above topA judge nothing, y 1500 is question text, and (0,0) is where a click lands
    // with no earlier move.
    const Case cases[] = {
        {"at the bottom of the answers", 7000, static_cast<double>(w->answersBottom)},
        {"left of the answer area", 6649.9, static_cast<double>(w->topA)},
        {"left edge on the question text", 6650, 1500},
        {"just above answer a", 7000, w->topA - 1.0},
        {"inside the gap above the answers", 7000, w->topA - 360.0},
        {"before any mouse movement", 0, 0},
    };
    for (const auto& c : cases) {
        clickAt(*w, c.x, c.y);
        EXPECT_EQ(w->answerLetters[1], '\0') << c.name;
        EXPECT_EQ(fakes.dialogs.calls.size(), 0u) << c.name;
    }
    EXPECT_EQ(beeps(), 0);
}

// 1321 is asserted to lie above the 360-unit gap before answer a. A click there falls on the
// question text and opens the go-to input box instead of judging.
TEST_F(Answering, QuestionTextAboveTheAnswersOpensTheGoToPrompt) {
    auto w = start();
    ASSERT_GT(w->topA - 360, 1321);
    clickAt(*w, 6651, 1321);
    ASSERT_EQ(fakes.dialogs.count(DialogCall::Kind::Input), 1);
    EXPECT_EQ(fakes.dialogs.last(DialogCall::Kind::Input)->title, "Odredjeno Pitanje");
}

// Each zone toggles its Settings item only for a point inside its edges. Clock: y 20 and 380 and x
// 9946 miss, while (9947, 21) hits. Help line: 6841 misses, 6842 hits. Bar: x 50 and y 7480 miss,
// while (51, 7100) hits.
TEST_F(Answering, HotZonesHaveStrictBounds) {
    auto w = start();
    struct Case {
        const char* name;
        double x, y;
        bool clock, helpLine, bar;
    };
    const Case cases[] = {
        {"clock", 9947, 21, true, false, false},
        {"clock top edge", 9947, 20, false, false, false},
        {"clock bottom edge", 9947, 380, false, false, false},
        {"clock left edge", 9946, 200, false, false, false},
        {"help line", 100, 6842, false, true, false},
        {"help line top edge", 100, 6841, false, false, false},
        {"between help line and bar", 100, 7099, false, false, false},
        {"time bar", 51, 7100, false, false, true},
        {"time bar left edge", 50, 7100, false, false, false},
        {"time bar bottom edge", 51, 7480, false, false, false},
    };
    // Only a change in each item's checked state, before against after the click, counts as a hit
    // on that zone.
    for (const auto& c : cases) {
        bool clock = w->mnuPodesavanjaTekucevreme->checked();
        bool help = w->mnuPodesavanjaPomocuprvomredu->checked();
        bool bar = w->mnuPodesavanjaGrafprprotvremena->checked();
        clickAt(*w, c.x, c.y);
        EXPECT_EQ(w->mnuPodesavanjaTekucevreme->checked() != clock, c.clock) << c.name;
        EXPECT_EQ(w->mnuPodesavanjaPomocuprvomredu->checked() != help, c.helpLine) << c.name;
        EXPECT_EQ(w->mnuPodesavanjaGrafprprotvremena->checked() != bar, c.bar) << c.name;
    }
    // The clock zone and the bar zone each toggled once over all cases, and both end hidden.
    EXPECT_FALSE(w->ProgressBar1->visible()); // the bar zone hid it
    EXPECT_FALSE(w->lblTekucevreme->visible());
}

// The upper case 'B' is judged as b. On question 2, whose right answer is a, the key 'c' records
// result 'N' and draws "NE" last.
TEST_F(Answering, LetterKeysJudgeInBothCases) {
    auto w = start();
    key(*w, 'B');
    EXPECT_EQ(w->answerLetters[1], 'b');
    w->ShowNextQuestion();
    key(*w, 'c'); // question 2: a is correct
    EXPECT_EQ(w->answerLetters[2], 'c');
    EXPECT_EQ(w->resultLetters[2], 'N');
    EXPECT_EQ(texts(*w).back().text, "NE");
}

// Question 1 offers only a and b, so 'c' and 'D' beep and record nothing. An unoffered letter
// beeps even with the coloured verdict turned off.
TEST_F(Answering, KeyForAnAnswerNotOfferedOnlyBeeps) {
    auto w = start();
    key(*w, 'c'); // question 1 has two answers
    key(*w, 'D');
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(w->answerLetters[1], '\0');
    EXPECT_FALSE(w->answerGiven);
    w->mnuPodesavanjaIspDaNeubojinakonodg->setChecked(false);
    key(*w, 'd'); // whatever the settings
    EXPECT_EQ(beeps(), 3);
}

// The bank's one question offers only a, so topB stays 0. The key b beeps, while a's band, lacking
// b, stretches down to answersBottom.
TEST_F(Answering, MissingAnswerBIsNotJudged) {
    // A damaged question that offers only answer a.
    writeBank("ssitabcd", "ssitabcd.pit", testing::choiceBank("1", {{"Pitanje", "*a) jedini"}}));
    auto w = startWindow();
    ASSERT_GT(w->topA, 0);
    ASSERT_EQ(w->topB, 0);
    key(*w, 'b');
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(w->answerLetters[1], '\0');
    clickAt(*w, 7000, w->topA); // the band of a runs to the bottom of the answers
    EXPECT_EQ(w->answerLetters[1], 'a');
}

// The green frame sits inside the band: x 6670 to 11700, and 10 units in from topA and from
// answersBottom.
TEST_F(Answering, OnlyAnswerAOfferedFramesAndWipesItsOwnBand) {
    writeBank("ssitabcd", "ssitabcd.pit", testing::choiceBank("1", {{"Pitanje", "*a) jedini"}}));
    auto w = startWindow();
    ASSERT_EQ(w->topB, 0);
    key(*w, 'a'); // right: the green frame round the band of a, which runs to the answers' end
    const QRectF band(QPointF(6670, w->topA + 10), QPointF(11700, w->answersBottom - 10));
    ASSERT_FALSE(boxes(*w).empty());
    EXPECT_EQ(boxes(*w).back().rect, band);
    EXPECT_EQ(boxes(*w).back().color, QColor(10, 170, 10));
    const auto before = w->canvas().log().size();
    w->dispatchMouseMove(0, 0, {7000, w->topA + 5.0}); // wipes the frames, then draws them again
    const auto& log = w->canvas().log();
    ASSERT_GT(log.size(), before);
    // Every operation drawn after the move stays at or below topA, so no wipe or frame reaches the
    // question text.
    for (auto op = log.begin() + static_cast<std::ptrdiff_t>(before); op != log.end(); ++op)
        EXPECT_GE(op->rect.top(), w->topA) << "a frame or wipe above the answers";
}

// With no questions, keys, clicks and paging record nothing. answerLetters keeps only its single
// slot, and the answered count stays 0.
TEST_F(Answering, NoQuestionNothingToJudge) {
    auto w = startWindow(); // no question file at all
    ASSERT_EQ(w->questionCount, 0);
    key(*w, 'a');
    key(*w, 'b');
    clickAt(*w, 7000, 10);
    clickAt(*w, 7000, 2000);
    EXPECT_FALSE(w->answerGiven);
    EXPECT_EQ(w->answerLetters.size(), 1u);
    w->ShowNextQuestion();
    w->ShowPreviousQuestion();
    EXPECT_EQ(basKvizomat.answeredCount, 0);
}

// With the coloured verdict off, neither a key nor a click records an answer. Moving on leaves
// answeredCount at 0.
TEST_F(Answering, ColouredVerdictOffLeavesTheQuestionUnanswered) {
    auto w = start();
    w->mnuPodesavanjaIspDaNeubojinakonodg->setChecked(false);
    key(*w, 'b');
    clickAt(*w, 7000, w->topA);
    EXPECT_FALSE(w->answerGiven);
    EXPECT_EQ(w->answerLetters[1], '\0');
    EXPECT_TRUE(texts(*w).back().text != "DA");
    w->ShowNextQuestion();
    EXPECT_EQ(basKvizomat.answeredCount, 0);
}

// The wrong 'a' draws "NE" and the later 'b' draws "DA". The recorded letter and result stay those
// of the first attempt, so after moving on there is 1 answer and 0 correct. Only the text frame is
// drawn, not a green frame.
TEST_F(Answering, WrongThenRightKeepsTheFirstAttempt) {
    auto w = start();
    key(*w, 'a');
    key(*w, 'b');
    auto marks = texts(*w);
    EXPECT_EQ(marks[marks.size() - 2].text, "NE");
    EXPECT_EQ(marks.back().text, "DA");
    EXPECT_EQ(w->answerLetters[1], 'a');
    EXPECT_EQ(w->resultLetters[1], 'N');
    EXPECT_TRUE(w->answerGiven);
    EXPECT_FALSE(w->answerCorrect);
    EXPECT_TRUE(boxes(*w).size() == 1u); // the text frame only: no green frame
    EXPECT_EQ(w->lblPomocuprvomredu->caption(),
              "Dvostrukim klikom misa prelazite na sledece pitanje.");
    w->ShowNextQuestion();
    EXPECT_EQ(basKvizomat.answeredCount, 1);
    EXPECT_EQ(basKvizomat.correctCount, 0);
}

// A second right key draws "DA" again at the same spot. The result stays 'T'.
TEST_F(Answering, RightAnswerAgainPrintsAgainAndRecordsNothingNew) {
    auto w = start();
    key(*w, 'b');
    key(*w, 'b');
    auto marks = texts(*w);
    EXPECT_EQ(marks.back().text, "DA");
    EXPECT_EQ(marks[marks.size() - 2].text, "DA");
    EXPECT_EQ(marks.back().at, marks[marks.size() - 2].at);
    EXPECT_EQ(w->resultLetters[1], 'T');
}

// A wrong key beeps only once the sound option is checked. With the coloured verdict off the key
// is not judged, so there is no beep either.
TEST_F(Answering, WrongAnswerBeepsOnlyWithTheSoundOption) {
    auto w = start();
    key(*w, 'a');
    EXPECT_EQ(beeps(), 0);
    w->mnuPodesavanjaZvuknakonnetacnogodg->setChecked(true);
    key(*w, 'a');
    EXPECT_EQ(beeps(), 1);
    w->mnuPodesavanjaIspDaNeubojinakonodg->setChecked(false);
    key(*w, 'a');
    EXPECT_EQ(beeps(), 1);
}

// The grey hover frame spans x 6650 to 11720 and topA to topB. It is drawn after the wipe and
// after the green frame is redrawn, so the green one is second to last.
TEST_F(Answering, GreenFrameAndHoverFrame) {
    auto w = start();
    key(*w, 'b'); // right: the green frame of the snapshots

    w->Form_MouseMove(0, 0, 11720, w->topA); // the hover's right bound is inclusive
    auto after = boxes(*w);
    EXPECT_EQ(after.back().color, QColor(128, 128, 128));
    EXPECT_EQ(after.back().rect, QRectF(QPointF(6650, w->topA), QPointF(11720, w->topB)));
    EXPECT_EQ(after[after.size() - 2].color, QColor(10, 170, 10)); // redrawn after the wipe

    auto count = w->canvas().log().size();
    // x 11721 is past the inclusive right bound, so the move wipes and redraws green without any
    // grey frame.
    w->Form_MouseMove(0, 0, 11721, w->topA); // outside: wipe and green frame only
    EXPECT_EQ(w->canvas().log().back().color, QColor(10, 170, 10));
    EXPECT_GT(w->canvas().log().size(), count);

    // While a header box has the focus the window leaves the mouse alone; then without the
    // option, the green frame only.
    for (ComboBox* box : {w->cmbPitanje, w->cmbKandidat}) {
        // With focus on either header box, a real mouse move over answer a adds nothing to the
        // canvas log.
        box->setFocus();
        count = w->canvas().log().size();
        QTest::mouseMove(w->surface(),
                         w->canvas().pixelsFromUnits({7000.0, double(w->topA)}).toPoint());
        EXPECT_EQ(w->canvas().log().size(), count) << box->name().toStdString();
    }
    // With the hover option off, a move over an answer redraws only the green frame.
    w->mnuPodesavanjaPojavokviraokoodg->setChecked(false);
    w->Form_MouseMove(0, 0, 7000, w->topA);
    EXPECT_EQ(w->canvas().log().back().color, QColor(10, 170, 10));
}

TEST_F(Answering, GreenFrameRoundEachRightAnswer) {
    // Four questions each offer a to d, with the right one being a, b, c and d in turn. Question q
    // is answered with its own right letter.
    std::vector<std::vector<std::string>> bank;
    for (char right : {'a', 'b', 'c', 'd'}) {
        std::vector<std::string> lines = {"Pitanje"};
        for (char letter : {'a', 'b', 'c', 'd'})
            lines.push_back(std::string(letter == right ? "*" : " ") + letter + ") odgovor");
        bank.push_back(lines);
    }
    writeBank("ssitabcd", "ssitabcd.pit", testing::choiceBank("4", bank));
    auto w = startWindow();
    for (int q = 1; q <= 4; ++q) {
        // The tops are read again for each question. The green frame for answer q spans
        // tops[q-1]+10 to tops[q]-10; for q 4 that is topD+10 to textBottom-10.
        const int tops[5] = {w->topA, w->topB, w->topC, w->topD, w->textBottom};
        key(*w, 'a' + q - 1);
        ASSERT_FALSE(boxes(*w).empty()) << q;
        EXPECT_EQ(boxes(*w).back().color, QColor(10, 170, 10)) << q;
        EXPECT_EQ(boxes(*w).back().rect,
                  QRectF(QPointF(6670, tops[q - 1] + 10), QPointF(11700, tops[q] - 10)))
            << q;
        w->ShowNextQuestion();
    }
}

TEST_F(Answering, MovingOffAnAnswerWipesItsHoverFrame) {
    auto w = start();
    w->Form_MouseMove(0, 0, 7000, w->topA);
    const QRectF hover(QPointF(6650, w->topA), QPointF(11720, w->topB));
    ASSERT_EQ(boxes(*w).back().rect, hover);
    // Moving from a's band onto topB enters b's band. Among the new operations there must be a
    // white box on exactly a's hover rectangle.
    const auto before = static_cast<std::ptrdiff_t>(w->canvas().log().size());
    w->Form_MouseMove(0, 0, 7000, w->topB);
    const auto& log = w->canvas().log();
    bool wiped = false;
    for (auto op = log.begin() + before; op != log.end(); ++op)
        wiped = wiped || (op->kind == DrawOp::Kind::Box && op->rect == hover &&
                          op->color == QColor(255, 255, 255));
    EXPECT_TRUE(wiped);
}

TEST_F(Answering, HoverFrameOfAnswerDRunsToTheTextBottom) {
    auto w = start();
    // Index 3 is shown so that the question on screen has a d line. d's hover frame closes at
    // textBottom, not at another top.
    w->questionIndex = 3;
    w->ShowQuestion();
    ASSERT_GT(w->topD, 0);
    w->Form_MouseMove(0, 0, 7000, w->topD + 1);
    EXPECT_EQ(boxes(*w).back().rect, QRectF(QPointF(6650, w->topD), QPointF(11720, w->textBottom)));
}

TEST_F(Answering, DoubleClickOnABandJudgesThenMovesOn) {
    auto w = start();
    const double y = w->topA + 1;
    // The full sequence a real double click gives. The single click judges a, and the double click
    // then moves on to question 2.
    w->dispatchMouseMove(0, 0, {7000, y});
    w->dispatchMouseUp(1, 0, {7000, y});
    w->dispatchClick();
    w->dispatchDblClick();
    EXPECT_EQ(w->answerLetters[1], 'a');
    EXPECT_EQ(w->questionIndex, 2);
}

// A click on an answer in the demonstration asks it to stop and answers nothing.
TEST_F(Answering, NoClickAnswersInTheDemonstration) {
    // cmdBrziPregled starts the demonstration.
    auto w = start();
    testing::click(w->cmdBrziPregled);
    clickAt(*w, 7000, w->topA);
    EXPECT_TRUE(w->stopRequested);
    EXPECT_EQ(w->answerLetters[1], '\0');
    // During the demonstration mouse moves do not update mouseX.
    w->Form_MouseMove(0, 0, 1234, 4321);
    EXPECT_NE(w->mouseX, 1234); // no position is kept during a mode
}

// A click that finds the keys with a header box only gives them back to the window; the keys
// themselves reach the window only while it sees them.
TEST_F(Answering, KeyPreviewOffOnlyTurnsItBackOn) {
    // With keyPreview off, the click only turns it back on and records no answer.
    auto w = start();
    w->keyPreview = false;
    clickAt(*w, 7000, w->topB);
    EXPECT_TRUE(w->keyPreview);
    EXPECT_EQ(w->answerLetters[1], '\0');
}

// These are real Qt events on the surface, with unit positions converted to pixels by the canvas.
// topA+30 is in a's band, and a is wrong on question 1, hence "NE".
TEST_F(Answering, RealMouseAndKeyEvents) {
    auto w = start();
    QWidget* surface = w->surface();
    QPointF pixels = w->canvas().pixelsFromUnits({8000, w->topA + 30.0});
    QTest::mouseMove(surface, pixels.toPoint());
    QTest::mouseClick(surface, Qt::LeftButton, {}, pixels.toPoint());
    EXPECT_EQ(w->answerLetters[1], 'a');
    EXPECT_EQ(texts(*w).back().text, "NE");

    w->ShowNextQuestion();
    QWidget* focus = w->window()->focusWidget();
    ASSERT_EQ(focus, w->CmdSledecepitanje->widget());
    // The letter reaches the window through key preview even though the button has the focus.
    QTest::keyClick(focus, Qt::Key_A);
    EXPECT_EQ(w->answerLetters[2], 'a');
    EXPECT_EQ(w->questionIndex, 2);         // the letter did not press the focused button
    QTest::keyClick(focus, Qt::Key_Return); // Enter presses "Sledece pitanje"
    EXPECT_EQ(w->questionIndex, 3);
    // PageUp goes back one question, from 3 to 2.
    QTest::keyClick(w->window()->focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(w->questionIndex, 2);
}

} // namespace
} // namespace kviz
