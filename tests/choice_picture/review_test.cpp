// Review of solved questions and the demonstration.
#include "tests/choice_picture/picture_window.h"
#include "tests/support/menus.h"

namespace kviz {
namespace {

using Review = testing::PictureWindowTest;

// Every control and top menu that a mode locks is enabled again, and the button reads
// "Kraj rada".
bool allEnabled(TestWindow& w) {
    // The ampersand marks the access key of the caption. A control or menu that cannot be found
    // counts as not enabled, because of the null checks.
    bool ok = w.cmdKrajrada->caption() == "&Kraj rada";
    for (const char* name : {"lblProteklovreme",    "lblPomocuprvomredu",
                             "lblTekucevreme",      "lblKandidat",
                             "cmbKandidat",         "lblPitanje",
                             "cmbPitanje",          "lblOcenaPolozioNijepolozio",
                             "lblUkupnoodgovora",   "lblTacnihodgovora",
                             "lblPitanje2",         "CmdSledecepitanje",
                             "CmdPrethodnopitanje", "CmdOdredjenoPitanje",
                             "cmdTabela",           "cmdBrziPregled",
                             "cmdPregled",          "cmdReset",
                             "ProgressBar1",        "VScrollzapitanje"}) {
        const Control* c = w.findControl(name);
        ok = ok && c != nullptr && c->enabled();
    }
    for (const char* name : {"mnuTest", "mnuKandidat", "mnuPitanje", "mnuTabela",
                             "mnuPregledresenihpitanja", "mnuReset", "mnuPodesavanja"}) {
        const MenuItem* m = w.findMenu(name);
        ok = ok && m != nullptr && m->enabled();
    }
    return ok;
}

// The demonstration steps on timer ticks, so tick moves the fake clock one second and runs the
// timer handler.
class Demonstration : public Review {
protected:
    void tick(TestWindow& w) {
        fakes.clock.now += 1;
        w.tmrTimer1_Timer();
    }
};

// Question 1 gets a wrong answer and is counted on leaving. The demonstration then starts at
// question 1 and marks one question per tick. After tick q it shows question q+1.
TEST_F(Demonstration, StepsThroughTheCorrectAnswersAndComesBack) {
    auto w = start(3);
    key(*w, 'a'); // a wrong answer to question 1
    w->ShowNextQuestion();
    testing::click(w->cmdBrziPregled);
    EXPECT_TRUE(w->quickReviewMode);
    EXPECT_EQ(w->questionIndex, 1);
    for (int q = 1; q <= 3; ++q) {
        tick(*w);
        ASSERT_TRUE(w->quickReviewMode) << q;
        const DrawOp mark = texts(*w).back();
        EXPECT_EQ(mark.text, "DA") << q;
        // In this bank the right answer is b on odd questions and a on even ones. The "DA" mark is
        // drawn beside that option, 4 below its top.
        const int top = q % 2 == 1 ? w->topB : w->topA;
        EXPECT_EQ(mark.at, QPointF(6090, top + 4)) << q;
        EXPECT_EQ(w->questionIndex, q + 1);
    }
    tick(*w); // tick N + 1 ends it
    EXPECT_FALSE(w->quickReviewMode);
    // The end returns to question 2, the one shown before the demonstration. The answered count
    // stays 1, because the demonstration counts nothing.
    EXPECT_EQ(w->questionIndex, 2);
    EXPECT_TRUE(allEnabled(*w));
    EXPECT_TRUE(w->mnuPodesavanjaPojavokviraokoodg->checked());
    EXPECT_EQ(texts(*w).front().color, QColor(0, 0, 0));
    EXPECT_EQ(basKvizomat.answeredCount, 1);
}

// The start box offers 1 by default and its answer sets the first question. Started at the last of
// 4, the first tick marks question 4 and the second ends the demonstration, returning to question
// 1.
TEST_F(Demonstration, FromTheLastQuestionEndsOnTheSecondTick) {
    auto w = start(4);
    fakes.dialogs.answers = {"4"};
    testing::chooseFromMenuBar(w->mnuPregrespitBrzpregodzadpitdokr);
    const DialogCall* ask = fakes.dialogs.last(DialogCall::Kind::Input);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->text, "Upisite broj pitanja od koga pocinje pregled: (1-4)");
    EXPECT_EQ(ask->title, "Brzi pregled resenih pitanja");
    EXPECT_EQ(ask->defaultAnswer, "1");
    EXPECT_EQ(w->questionIndex, 4);
    // During the demonstration, the question box lists only the question being shown.
    EXPECT_EQ(w->cmbPitanje->items(), QStringList{"4"});
    tick(*w);
    EXPECT_EQ(texts(*w).back().text, "DA");
    tick(*w);
    EXPECT_FALSE(w->quickReviewMode);
    EXPECT_EQ(w->questionIndex, 1);
}

// Both 9 and -1 lie outside 1 to 4, so each beeps and asks again. "0.4" ends the prompts with no
// beep: three prompts, two beeps.
TEST_F(Demonstration, StartBoxRangeAndCancel) {
    auto w = start(4);
    fakes.dialogs.answers = {"9", "-1", "0.4"};
    testing::chooseFromMenuBar(w->mnuPregrespitBrzpregodzadpitdokr);
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(fakes.dialogs.count(DialogCall::Kind::Input), 3);
    EXPECT_FALSE(w->quickReviewMode); // no number: no demonstration
    EXPECT_TRUE(allEnabled(*w));
    EXPECT_EQ(w->questionIndex, 1);
    testing::chooseFromMenuBar(w->mnuPregrespitPreglodzadpitdokr); // Cancel: the review stays on
    EXPECT_TRUE(w->reviewMode);
    EXPECT_EQ(w->questionIndex, 1);
}

// Three ticks fire while the start box is open. The demonstration must neither step nor end before
// the box closes. The box offers question 23, the one on screen.
TEST_F(Demonstration, WaitsForItsStartBoxWhileTheTickGoesOn) {
    auto w = start(24);
    w->JumpToQuestion(23);
    fakes.dialogs.whileOpen = [&](const DialogCall& call) {
        for (int i = 0; call.kind == DialogCall::Kind::Input && i < 3; ++i)
            tick(*w);
    };
    struct Row {
        const char* answer;
        bool runs;
        int shown;
    };
    // With 5, the demonstration shows question 5 untouched by the ticks. With an empty answer,
    // none starts and question 23 stays.
    for (const Row& row : {Row{"5", true, 5}, Row{"", false, 23}}) {
        fakes.dialogs.answers = {row.answer};
        testing::chooseFromMenuBar(w->mnuPregrespitBrzpregodzadpitdokr);
        EXPECT_EQ(fakes.dialogs.last(DialogCall::Kind::Input)->defaultAnswer, "23") << row.answer;
        EXPECT_EQ(w->quickReviewMode, row.runs) << row.answer;
        EXPECT_EQ(w->questionIndex, row.shown) << row.answer;
        EXPECT_EQ(allEnabled(*w), !row.runs) << row.answer;
        // Kraj rada during the demonstration only gives the window back. The next tick ends the
        // mode on question 23, and the work itself does not end.
        if (w->quickReviewMode) {
            testing::click(w->cmdKrajrada);
            tick(*w);
        }
        EXPECT_EQ(w->questionIndex, 23) << row.answer;
    }
    EXPECT_EQ(fakes.programEnd.count, 0);
}

// Escape enables the controls at once and shows question 2 again. The mode flag and its look wait
// for the next tick.
TEST_F(Demonstration, IzlazGivesTheWindowBackAtOnce) {
    auto w = start(5);
    key(*w, 'b');
    w->ShowNextQuestion();
    testing::click(w->cmdBrziPregled);
    tick(*w);
    press(*w, Qt::Key_Escape);
    EXPECT_TRUE(allEnabled(*w));
    EXPECT_EQ(w->questionIndex, 2);
    EXPECT_TRUE(w->quickReviewMode); // still in the demonstration's look until the tick
    tick(*w);
    EXPECT_FALSE(w->quickReviewMode);
    EXPECT_EQ(w->questionIndex, 2);
    EXPECT_EQ(texts(*w).front().color, QColor(0, 0, 0));
    EXPECT_EQ(basKvizomat.answeredCount, 1);
    w->ShowPreviousQuestion(); // question 1, answered before: never counted again
    w->ShowNextQuestion();
    EXPECT_EQ(basKvizomat.answeredCount, 1);
}

// The working time is set to 5 minutes, and the clock is put 300 seconds past the start. That tick
// ends the work with no step drawn: the log size and question stay the same. Ana's file then
// records 3, the question shown before the demonstration.
TEST_F(Demonstration, TimeLimitEndsTheWorkWithoutAStep) {
    auto w = startAsAna(5);
    w->ShowNextQuestion();
    w->ShowNextQuestion();
    testing::chooseFromMenuBar(w->mnuPodesavanjaVremerada5minuta);
    testing::click(w->cmdBrziPregled);
    tick(*w);
    const int shown = w->questionIndex;
    fakes.clock.now = w->workStartTime + 300;
    const auto logSize = w->canvas().log().size();
    w->tmrTimer1_Timer();
    EXPECT_EQ(fakes.programEnd.count, 1);
    EXPECT_EQ(w->questionIndex, shown);
    EXPECT_EQ(w->canvas().log().size(), logSize);
    EXPECT_EQ(testing::readBytes(stateRoot() / "SSITABCD" / "BrZadPit.1").substr(0, 24),
              "3 Broj zadnjeg pitanja\r\n");
}

// The review starts at question 1, and the button, the click and PageDown each move one on.
// Nothing is counted, so the count stays 1, and Izlaz returns to question 3.
TEST_F(Review, StepsOnAndComesBack) {
    auto w = start(5);
    key(*w, 'a');
    w->ShowNextQuestion();
    w->ShowNextQuestion();
    testing::click(w->cmdPregled);
    EXPECT_TRUE(w->reviewMode);
    EXPECT_EQ(w->questionIndex, 1);
    testing::click(w->CmdSledecepitanje);
    QTest::mouseClick(w->surface(), Qt::LeftButton); // a click moves on in a review
    EXPECT_EQ(w->questionIndex, 3);
    press(*w, Qt::Key_PageDown);
    EXPECT_EQ(w->questionIndex, 4);
    EXPECT_EQ(basKvizomat.answeredCount, 1);
    testing::click(w->imgtoolbar[17]); // "Izlaz"
    EXPECT_FALSE(w->reviewMode);
    EXPECT_EQ(w->questionIndex, 3);
    EXPECT_TRUE(allEnabled(*w));
    EXPECT_EQ(fakes.programEnd.count, 0);
    EXPECT_EQ(w->lblPomocuprvomredu->caption(),
              "Kliknite misom na ponudjeni a), b), c) ili d) odgovor.");
}

// Whatever the hover-frame option was, F9 clears it, and Escape puts back the value from before.
TEST_F(Review, TheHoverFrameOptionComesBackAsItWas) {
    auto w = start(3);
    for (bool on : {false, true}) {
        w->mnuPodesavanjaPojavokviraokoodg->setChecked(on);
        QTest::keyClick(w->window()->focusWidget(), Qt::Key_F9);
        EXPECT_FALSE(w->mnuPodesavanjaPojavokviraokoodg->checked());
        QTest::keyClick(w->window()->focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(w->mnuPodesavanjaPojavokviraokoodg->checked(), on);
    }
}

// With the help line turned off, the review shows it and checks its menu item, but helpLineOn
// stays false. Ending the review hides the line and unchecks the item again.
TEST_F(Review, HelpLineShownForTheModeOnly) {
    auto w = start(3);
    testing::chooseFromMenuBar(w->mnuPodesavanjaPomocuprvomredu);
    ASSERT_FALSE(w->helpLineOn);
    testing::click(w->cmdPregled);
    EXPECT_TRUE(w->lblPomocuprvomredu->visible());
    EXPECT_TRUE(w->mnuPodesavanjaPomocuprvomredu->checked());
    EXPECT_FALSE(w->helpLineOn);
    testing::click(w->cmdKrajrada);
    EXPECT_FALSE(w->lblPomocuprvomredu->visible());
    EXPECT_FALSE(w->mnuPodesavanjaPomocuprvomredu->checked());
}

// The demonstration replaces the review instead of nesting in it. Seven ticks are enough to end it
// here.
TEST_F(Review, ADemonstrationStartedDuringAReviewTakesItsPlace) {
    auto w = start(5);
    w->ShowNextQuestion();
    w->ShowNextQuestion();
    ASSERT_TRUE(w->mnuPodesavanjaPojavokviraokoodg->checked());
    testing::click(w->imgtoolbar[13]); // review
    w->ShowNextQuestion();
    testing::click(w->imgtoolbar[14]); // demonstration, during the review
    EXPECT_TRUE(w->quickReviewMode);
    EXPECT_FALSE(w->reviewMode);
    for (int i = 0; i < 7; ++i) {
        fakes.clock.now += 1;
        w->tmrTimer1_Timer();
    }
    EXPECT_FALSE(w->quickReviewMode);
    EXPECT_FALSE(w->reviewMode);
    // What was on before the first start comes back.
    EXPECT_EQ(w->questionIndex, 3);
    // The hover frame comes back checked, as it was before the review began.
    EXPECT_TRUE(w->mnuPodesavanjaPojavokviraokoodg->checked());
    EXPECT_TRUE(allEnabled(*w));
    testing::click(w->cmdKrajrada); // no mode is left over: this ends the work
    EXPECT_EQ(fakes.programEnd.count, 1);
}

// Closing during a review ends the mode, saves and ends the program. The saved last question is 2,
// the one shown when the review began.
TEST_F(Review, ClosingTheWindowLeavesTheModeSavesAndEnds) {
    auto w = startAsAna(5);
    w->ShowNextQuestion();
    testing::click(w->cmdPregled);
    w->ShowNextQuestion();
    w->ShowNextQuestion();
    w->window()->close();
    EXPECT_FALSE(w->reviewMode);
    EXPECT_EQ(fakes.programEnd.count, 1);
    EXPECT_EQ(testing::readBytes(stateRoot() / "SSITABCD" / "BrZadPit.1").substr(0, 24),
              "2 Broj zadnjeg pitanja\r\n");
}

} // namespace
} // namespace kviz
