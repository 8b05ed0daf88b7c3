// The one-second tick on a clock driven by hand: working minutes, limits, the help line.
#include "tests/choice_picture/picture_window.h"
#include "tests/support/menus.h"

namespace kviz {
namespace {

using WorkingTime = testing::PictureWindowTest;

// Drives the timer by hand: tickAt sets the fake clock a chosen number of seconds past the start
// of work and runs the timer handler once, so a test can jump straight to any elapsed time.
class Ticking : public WorkingTime {
protected:
    void tickAt(TestWindow& w, double elapsed) {
        fakes.clock.now = w.workStartTime + elapsed;
        w.tmrTimer1_Timer();
    }
};

TEST_F(Ticking, ShortItemsAreDisabledAsTimePasses) {
    auto w = start();
    // Pairs of elapsed seconds and the expected count of disabled short-limit items. The
    // thresholds fit seconds over 60 rounded to the nearest minute, halves to even: 270 s is 4.5
    // and gives 4, 271 s gives 5, 570 s is 9.5 and gives 10.
    const std::pair<double, int> steps[] = {{270, 0}, {271, 1}, {569, 1},  {570, 2},
                                            {870, 2}, {871, 3}, {1770, 4}, {2671, 5}};
    for (auto [seconds, disabled] : steps) {
        tickAt(*w, seconds);
        int count = 0;
        for (MenuItem* item : w->shortWorkTimeItems)
            count += item->enabled() ? 0 : 1;
        EXPECT_EQ(count, disabled) << seconds;
    }
    // The 360-minute item is not among the short ones, so it stays enabled at 45 minutes.
    EXPECT_TRUE(w->vremerada->enabled());
    EXPECT_EQ(w->elapsedMinutes, 45);
    EXPECT_EQ(w->ProgressBar1->value(), 45);
    EXPECT_EQ(w->lblProteklovreme->caption(), "Proteklo vreme: 45. minuta od 360. minuta");
}

// With a 5-minute limit the end comes at 300 elapsed seconds, not at the rounded minute: 271 s
// already shows 5 of 5 and disables the item, but 299 s still runs.
TEST_F(Ticking, FiveMinuteLimitEndsTheWork) {
    auto w = start();
    key(*w, 'b');
    w->ShowNextQuestion();
    testing::chooseFromMenuBar(w->mnuPodesavanjaVremerada5minuta);
    EXPECT_EQ(w->lblProteklovreme->caption(), "Proteklo vreme: 0. minuta od 5. minuta");
    EXPECT_EQ(w->ProgressBar1->max(), 5);
    EXPECT_TRUE(w->mnuPodesavanjaVremerada5minuta->checked());
    EXPECT_FALSE(w->vremerada->checked());
    tickAt(*w, 271);
    EXPECT_EQ(w->lblProteklovreme->caption(), "Proteklo vreme: 5. minuta od 5. minuta");
    EXPECT_FALSE(w->mnuPodesavanjaVremerada5minuta->enabled());
    // This answer goes to the input dialog the end raises; with it the end shows the results table
    // once and writes the progress file under position 1 before the window unloads.
    fakes.dialogs.answers = {"pera"};
    tickAt(*w, 299);
    EXPECT_EQ(fakes.programEnd.count, 0);
    tickAt(*w, 300);
    EXPECT_EQ(fakes.programEnd.count, 1);
    EXPECT_EQ(fakes.dialogs.count(DialogCall::Kind::Modal), 1); // the results table
    EXPECT_TRUE(std::filesystem::exists(stateRoot() / "SSITABCD" / "BrZadPit.1"));
    EXPECT_TRUE(w->unloaded());
}

// With an empty answer, the end at 2700 s (45 × 60) shows no results table and beeps once instead.
TEST_F(Ticking, FortyFiveMinuteLimitWithNothingAnsweredBeeps) {
    auto w = start();
    testing::chooseFromMenuBar(w->mnuPodesavanjaVremerada45minuta);
    EXPECT_EQ(w->ProgressBar1->max(), 45);
    fakes.dialogs.answers = {""};
    tickAt(*w, 2699);
    EXPECT_EQ(fakes.programEnd.count, 0);
    tickAt(*w, 2700);
    EXPECT_EQ(fakes.programEnd.count, 1);
    EXPECT_EQ(fakes.dialogs.count(DialogCall::Kind::Modal), 0);
    EXPECT_EQ(beeps(), 1);
}

// The working-time items act as one radio group: after each choice only the chosen item is
// checked, and both the limit and the bar's maximum follow it.
TEST_F(Ticking, WorkingTimeItemsFormAGroup) {
    auto w = start();
    const std::array<MenuItem*, 6> group = {
        w->mnuPodesavanjaVremerada5minuta,  w->mnuPodesavanjaVremerada10minuta,
        w->mnuPodesavanjaVremerada15minuta, w->mnuPodesavanjaVremerada30minuta,
        w->mnuPodesavanjaVremerada45minuta, w->vremerada};
    const int limits[6] = {5, 10, 15, 30, 45, 360};
    // Chosen in this order, an item chosen twice in a row included.
    for (int chosen : {1, 5, 5, 0, 1, 4, 4, 2, 5, 3}) {
        // A repeated pick must not toggle the item off: after index 5 is chosen the second time,
        // it is still the only one checked.
        testing::chooseFromMenuBar(group[static_cast<std::size_t>(chosen)]);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(group[static_cast<std::size_t>(i)]->checked(), i == chosen)
                << "chosen " << limits[chosen] << ", item " << limits[i];
        EXPECT_EQ(w->workLimitMinutes, limits[chosen]);
        EXPECT_EQ(w->ProgressBar1->max(), limits[chosen]);
    }
}

// The help line moves 150 per tick from 3000 down to 150, then back up to 5250: tick 19 gives 3000
// − 19 × 150 = 150, tick 20 turns to 300, and tick 53, 34 steps later, reaches 150 + 34 × 150 =
// 5250 before turning down.
TEST_F(Ticking, HelpLineSwingsBetweenItsBounds) {
    auto w = start();
    std::vector<int> positions;
    for (int tick = 1; tick <= 120; ++tick) {
        tickAt(*w, tick);
        positions.push_back(w->helpLineX);
    }
    EXPECT_EQ(positions[0], 2850);
    EXPECT_EQ(positions[18], 150);
    EXPECT_EQ(positions[19], 300);
    EXPECT_EQ(positions[52], 5250);
    EXPECT_EQ(positions[53], 5100);
    EXPECT_EQ(*std::min_element(positions.begin(), positions.end()), 150);
    EXPECT_EQ(*std::max_element(positions.begin(), positions.end()), 5250);
    EXPECT_EQ(w->lblPomocuprvomredu->left(), positions.back());
}

TEST_F(Ticking, HiddenHelpLineKeepsItsPlaceWhileThePositionMoves) {
    auto w = start();
    testing::chooseFromMenuBar(w->mnuPodesavanjaPomocuprvomredu); // off
    EXPECT_FALSE(w->lblPomocuprvomredu->visible());
    // While the line is hidden, helpLineX keeps stepping (2850, then 2700) but the label stays
    // put; turning it on restarts the marquee at 3000.
    const int left = w->lblPomocuprvomredu->left();
    tickAt(*w, 1);
    tickAt(*w, 2);
    EXPECT_EQ(w->helpLineX, 2700);
    EXPECT_EQ(w->lblPomocuprvomredu->left(), left);
    testing::chooseFromMenuBar(w->mnuPodesavanjaPomocuprvomredu); // on: the marquee starts anew
    EXPECT_EQ(w->helpLineX, 3000);
    EXPECT_EQ(w->lblPomocuprvomredu->left(), 3000);
    tickAt(*w, 3);
    EXPECT_EQ(w->lblPomocuprvomredu->left(), 2850);
}

// Hiding the clock and the bar only stops their display: at 95 s the clock takes the fake time
// text, and the elapsed label shows 95/60 rounded to 2 minutes.
TEST_F(Ticking, HiddenClockAndBarKeepChanging) {
    auto w = start();
    testing::chooseFromMenuBar(w->mnuPodesavanjaTekucevreme);
    testing::chooseFromMenuBar(w->mnuPodesavanjaGrafprprotvremena);
    EXPECT_FALSE(w->lblTekucevreme->visible());
    EXPECT_FALSE(w->ProgressBar1->visible());
    fakes.clock.timeText = "12:34:56";
    tickAt(*w, 95);
    EXPECT_EQ(w->lblTekucevreme->caption(), "12:34:56");
    EXPECT_EQ(w->lblProteklovreme->caption(), "Proteklo vreme: 2. minuta od 360. minuta");
    EXPECT_TRUE(w->lblProteklovreme->visible());
    testing::click(w->imgtoolbar[15]); // the clock back on
    EXPECT_TRUE(w->lblTekucevreme->visible());
    testing::click(w->lblTekucevreme); // a click on the clock hides it
    EXPECT_FALSE(w->lblTekucevreme->visible());
}

// Elapsed time comes from the fake clock's seconds, not the time-of-day text, so a text wrapping
// past midnight still leaves 240 s as 4 minutes, and the end comes at 300 s.
TEST_F(Ticking, MidnightDoesNotStopTheClock) {
    auto w = start();
    testing::chooseFromMenuBar(w->mnuPodesavanjaVremerada5minuta);
    fakes.clock.timeText = "23:59:00";
    tickAt(*w, 120);
    fakes.clock.timeText = "00:01:00";
    tickAt(*w, 240);
    EXPECT_EQ(w->elapsedMinutes, 4);
    EXPECT_EQ(w->lblTekucevreme->caption(), "00:01:00");
    fakes.dialogs.answers = {""};
    tickAt(*w, 300);
    EXPECT_EQ(fakes.programEnd.count, 1);
}

// One late tick at 1000 s, about 16.7 minutes, jumps past the 10-minute limit; the bar is clamped
// to 10 and the end still runs.
TEST_F(Ticking, BarNeverPassesItsMaximum) {
    auto w = start();
    testing::chooseFromMenuBar(w->mnuPodesavanjaVremerada10minuta);
    fakes.dialogs.answers = {""};
    tickAt(*w, 1000); // a late tick, long past the limit
    EXPECT_EQ(w->ProgressBar1->value(), 10);
    EXPECT_EQ(fakes.programEnd.count, 1);
}

// The hooks tick the timer while the end's dialogs are open. These ticks at 400 and 500 s must not
// start a second end: one input dialog, one modal and one program end are counted, and the timer
// is left disabled.
TEST_F(Ticking, TheEndRunsOnceWhileItsDialogsAreOpen) {
    auto w = start();
    key(*w, 'b');
    w->ShowNextQuestion();
    testing::chooseFromMenuBar(w->mnuPodesavanjaVremerada5minuta);
    fakes.dialogs.answers = {"pera"};
    int ticksDuringDialogs = 0;
    fakes.dialogs.whileOpen = [&](const DialogCall&) {
        ++ticksDuringDialogs;
        tickAt(*w, 400);
    };
    fakes.dialogs.onModal = [&](Form&) { tickAt(*w, 500); };
    tickAt(*w, 300);
    EXPECT_EQ(ticksDuringDialogs, 1);
    EXPECT_EQ(fakes.dialogs.count(DialogCall::Kind::Input), 1);
    EXPECT_EQ(fakes.dialogs.count(DialogCall::Kind::Modal), 1);
    EXPECT_EQ(fakes.programEnd.count, 1);
    EXPECT_FALSE(w->tmrTimer1->enabled());
}

// Past the limit the work is closed. Kept on screen after a save that failed, it takes nothing
// that would change it: no answer, question, Reset, mode, switch, candidate or working-time item.
// Each way of ending asks for the end again, and once the save succeeds, the end is the limit's,
// with its table.
TEST_F(Ticking, PastTheLimitWorkThatCouldNotBeSavedStaysAsItWas) {
    // Each way of ending gets its own fresh start below, so one case's state cannot carry into the
    // next.
    const std::pair<const char*, std::function<void(TestWindow&)>> ends[] = {
        {"Kraj rada", [](TestWindow& w) { testing::click(w.cmdKrajrada); }},
        {"the menu item", [](TestWindow& w) { testing::chooseFromMenuBar(w.mnuTestKrajrada); }},
        {"image 18", [](TestWindow& w) { testing::click(w.imgtoolbar[17]); }},
        {"the close box", [](TestWindow& w) { w.window()->close(); }},
        {"Esc in the review", [](TestWindow& w) { key(w, '\x1b'); }},
    };
    const auto anasFile = stateRoot() / "SSITABCD" / "BrZadPit.1";
    for (const auto& [end, doEnd] : ends) {
        SCOPED_TRACE(end);
        startProgramAgain();
        fakes.dialogs = {};
        fakes.programEnd.count = 0;
        // A folder is made at the progress file's own path, so the save at the limit fails until
        // that folder is removed.
        std::filesystem::remove_all(stateRoot());
        std::filesystem::create_directories(anasFile); // it cannot be written
        auto w = startAsAna(3);
        key(*w, 'b');
        w->ShowNextQuestion();
        key(*w, 'a');
        testing::chooseFromMenuBar(w->mnuPodesavanjaVremerada5minuta);
        // Only the Esc case ends from the review, so review mode is entered first.
        if (std::string(end) == "Esc in the review")
            testing::click(w->cmdPregled);
        tickAt(*w, 240);
        fakes.dialogs.calls.clear();
        // Declining the prompt after the failed save keeps the closed work on screen instead of
        // ending the program.
        fakes.dialogs.answers = {"Ne"};
        tickAt(*w, 300);
        ASSERT_EQ(fakes.dialogs.count(DialogCall::Kind::Input), 1); // Greska, then Ne
        // The count of drawn texts is the baseline that the inputs below must leave unchanged.
        const auto drawn = texts(*w).size();
        fakes.dialogs.calls.clear();
        for (char letter : {'a', 'b'})
            key(*w, letter);
        press(*w, Qt::Key_PageDown);
        clickAt(*w, 9000, 6600);           // beside the answers: next in a review
        w->dispatchDblClick();             // next
        testing::click(w->imgtoolbar[6]);  // a switch
        testing::click(w->imgtoolbar[16]); // Kandidat
        testing::click(w->imgtoolbar[14]); // Demo
        for (MenuItem* item : {w->mnuReset, w->mnuKandidat, w->mnuPodesavanjaVremerada10minuta,
                               w->mnuPreglrespitanjaProd1pitdokraja})
            testing::chooseFromMenuBar(item);
        // A later tick neither asks for the end again nor moves the elapsed caption, which stays
        // at 4 minutes though 400 s would round to 7.
        tickAt(*w, 400);
        EXPECT_TRUE(fakes.dialogs.calls.empty());
        EXPECT_EQ(texts(*w).size(), drawn);
        EXPECT_EQ(w->cmbPitanje->text(), w->reviewMode ? "1" : "2");
        EXPECT_EQ(w->lblUkupnoodgovora->caption(),
                  w->reviewMode ? "Ukupno odgovora: 2" : "Ukupno odgovora: 1");
        EXPECT_EQ(w->lblProteklovreme->caption(), "Proteklo vreme: 4. minuta od 5. minuta");
        EXPECT_EQ(candidateRoster.owner(), 1);
        EXPECT_EQ(fakes.programEnd.count, 0);

        fakes.dialogs.answers = {"Ne"};
        // The first end still cannot write, so it shows one message and does not end the program.
        doEnd(*w); // the file still cannot be written
        EXPECT_EQ(fakes.dialogs.count(DialogCall::Kind::Message), 1);
        EXPECT_EQ(fakes.programEnd.count, 0);
        std::filesystem::remove(anasFile);
        doEnd(*w);
        EXPECT_EQ(fakes.dialogs.count(DialogCall::Kind::Modal), 1); // the results table
        EXPECT_EQ(fakes.programEnd.count, 1);
        // The explicit length of 74 keeps the embedded NULs, where a plain const char* constructor
        // would stop: three header lines of 24, 19 and 19 bytes, then three rows of 4.
        EXPECT_EQ(testing::readBytes(anasFile),
                  std::string("2 Broj zadnjeg pitanja\r\n2 Ukupno odgovora\r\n2 Tacnih odgovora\r\n"
                              "bT\r\naT\r\n\0\0\r\n",
                              74));
    }
}

// After the modal results table returns, the timer keeps counting: 401 s reads as 7 minutes, and
// the 5-minute item, disabled at 400 s, stays disabled.
TEST_F(Ticking, ReturnFromTheResultsTableKeepsTheClock) {
    auto w = start();
    key(*w, 'b');
    w->ShowNextQuestion();
    tickAt(*w, 400);
    ASSERT_FALSE(w->mnuPodesavanjaVremerada5minuta->enabled());
    testing::click(w->cmdTabela);
    EXPECT_EQ(fakes.dialogs.count(DialogCall::Kind::Modal), 1);
    tickAt(*w, 401);
    EXPECT_EQ(w->elapsedMinutes, 7);
    EXPECT_FALSE(w->mnuPodesavanjaVremerada5minuta->enabled());
}

} // namespace
} // namespace kviz
