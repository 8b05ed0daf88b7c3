// Switching between the test windows.
#include "app/window_switch.h"
#include "small_windows/frm_skracenatabela.h"
#include "tests/support/menus.h"
#include "tests/support/user_input.h"
#include "tests/support/window_fixture.h"

#include <QCoreApplication>

#include <stdexcept>

namespace kviz {
namespace {

using testing::choiceBank;
using testing::chooseFromMenuBar;
using testing::click;
using testing::readBytes;

std::vector<std::string> question(char correct) {
    std::vector<std::string> lines = {"Pitanje", std::string(correct == 'a' ? "*" : " ") + "a) da",
                                      std::string(correct == 'b' ? "*" : " ") + "b) ne"};
    return lines;
}

class Switching : public testing::WindowFixture {
protected:
    Switching() {
        writeBank("ssitabcd", "ssitabcd.pit",
                  choiceBank("3", {question('a'), question('b'), question('a')}));
        writeBank("znovlica", "znovlica.pit", choiceBank("2", {question('b'), question('a')}));
        writeCandidateList("NOVI KANDIDAT\r\nANA\r\nPERA\r\n");
        fakes.dialogs.answers = {"pera"};
        windows.start();
    }
    TestWindow& current() { return *windows.current(); }

    static std::pair<MousePointer, Qt::CursorShape> pointer(Form& w) {
        return {w.mousePointer(), w.window()->cursor().shape()};
    }
    // Keeps the pointer of the window a switch replaces, as it is while the target loads.
    struct Host : WindowHost {
        using WindowHost::WindowHost;
        void open(const TestDescriptor& target) override {
            pointerWhileLoading = pointer(*current());
            WindowHost::open(target);
        }
        std::pair<MousePointer, Qt::CursorShape> pointerWhileLoading;
    } windows{fakes.services()};
};

TEST_F(Switching, TheTargetGoesOnWithTheCandidateAtWork) {
    TestWindow* first = &current();
    ASSERT_EQ(candidateRoster.owner(), 2);
    activate(*first);
    press(*first, Qt::Key_A);
    first->ShowNextQuestion();
    chooseFromMenuBar(first->findMenu("mnuTestZnacikojedajuovlsaobrlica"));

    // The first window saved its work and closed.
    EXPECT_EQ(readBytes(stateRoot() / "SSITABCD" / "BrZadPit.2").substr(0, 43),
              "2 Broj zadnjeg pitanja\r\n1 Ukupno odgovora\r\n");
    EXPECT_EQ(readBytes(stateRoot() / "Kandidat.ime"), "NOVI KANDIDAT\r\nANA\r\nPERA\r\n");
    EXPECT_TRUE(first->unloaded());
    EXPECT_FALSE(first->tmrTimer1->enabled());

    TestWindow& target = current();
    EXPECT_NE(&target, first);
    EXPECT_EQ(target.caption(), "Znaci koje daju ovlascena saobracajna lica");
    EXPECT_EQ(target.tmrTimer1->name(), "tmrTimer2");
    EXPECT_EQ(target.questionIndex, 1);
    EXPECT_EQ(target.questionCount, 2);
    EXPECT_EQ(target.cmbKandidat->listIndex(), 2);
    EXPECT_EQ(candidateRoster.owner(), 2);
    EXPECT_EQ(target.lblUkupnoodgovora->caption(), "Ukupno odgovora: 0");
    EXPECT_EQ(basKvizomat.candidateName, "PERA");
    EXPECT_EQ(fakes.dialogs.count(DialogCall::Kind::Input), 1); // no name asked again
    EXPECT_EQ(basKvizomat.pictureFolder,
              (fakes.locations.program / "znovlica" / "JPGSLIKE").string() + "/");

    // The work done here is PERA's, in this test's own file.
    activate(target);
    press(target, Qt::Key_B);
    target.ShowNextQuestion();
    target.SaveSession();
    EXPECT_EQ(readBytes(stateRoot() / "ZNOVLICA" / "BrZadPit.2").substr(0, 66),
              "2 Broj zadnjeg pitanja\r\n1 Ukupno odgovora\r\n1 Tacnih odgovora\r\nbT\r\n");

    // Back in the first test, PERA's answers there come back.
    chooseFromMenuBar(target.testMenuItems[0]);
    EXPECT_EQ(candidateRoster.owner(), 2);
    EXPECT_EQ(current().questionIndex, 2);
    EXPECT_EQ(current().answerLetters[1], 'a');
    QCoreApplication::processEvents(); // the replaced windows are dropped
}

// The candidate at work goes on in the next test with the work saved there, whatever the name
// reads: a cancelled prompt keeps PERA, in the box and for the results table.
TEST_F(Switching, TheOwnerGoesOnIntoTheNextTestWithItsSavedWork) {
    std::filesystem::create_directories(stateRoot() / "ZNOVLICA");
    testing::writeBytes(
        stateRoot() / "ZNOVLICA" / "BrZadPit.2",
        "2 Broj zadnjeg pitanja\r\n1 Ukupno odgovora\r\n1 Tacnih odgovora\r\nbT\r\n");
    activate(current());
    press(current(), Qt::Key_A);
    fakes.dialogs.answers = {};
    chooseFromMenuBar(current().mnuKandidat);
    EXPECT_EQ(current().cmbKandidat->text(), "PERA");
    const auto officers = static_cast<std::size_t>(testCatalogue()[1].toolbarImage - 1);
    click(current().imgtoolbar[officers]);
    TestWindow& target = current();
    EXPECT_EQ(target.caption(), "Znaci koje daju ovlascena saobracajna lica");
    EXPECT_EQ(target.cmbKandidat->text(), "PERA");
    EXPECT_EQ(target.cmbKandidat->listIndex(), 2);
    EXPECT_EQ(target.cmbPitanje->text(), "2");
    EXPECT_EQ(target.lblUkupnoodgovora->caption(), "Ukupno odgovora: 1");
    EXPECT_EQ(basKvizomat.candidateName, "PERA");
    EXPECT_EQ(readBytes(stateRoot() / "SSITABCD" / "BrZadPit.2").substr(0, 43),
              "1 Broj zadnjeg pitanja\r\n1 Ukupno odgovora\r\n");
    QCoreApplication::processEvents();
}

TEST_F(Switching, WorkThatCannotBeSavedKeepsTheWindow) {
    TestWindow* first = &current();
    activate(*first);
    press(*first, Qt::Key_A);
    first->ShowNextQuestion();
    const auto perasFile = stateRoot() / "SSITABCD" / "BrZadPit.2";
    std::filesystem::remove(perasFile);
    std::filesystem::create_directories(perasFile);          // it cannot be written
    chooseFromMenuBar(first->mnuPodesavanjaPomocuprvomredu); // the help line off,
    click(first->cmdPregled);                                // but for the review's
    click(first->imgtoolbar[1]);
    EXPECT_EQ(&current(), first);
    EXPECT_FALSE(first->unloaded());
    EXPECT_TRUE(first->tmrTimer1->enabled());
    EXPECT_TRUE(first->lblPomocuprvomredu->visible());
    EXPECT_EQ(first->lblPomocuprvomredu->caption(), "Pregled resenih pitanja.");
    EXPECT_EQ(basKvizomat.answeredCount, 1);
    EXPECT_EQ(fakes.dialogs.last(DialogCall::Kind::Message)->text,
              "\nNije moguce sacuvati:\n" + QString::fromStdString(perasFile.string()) +
                  " - nije obican fajl\n\nTest nije promenjen.");
    std::filesystem::remove(perasFile); // space freed: the switch goes through
    click(first->imgtoolbar[1]);
    EXPECT_TRUE(first->unloaded());
    EXPECT_EQ(readBytes(perasFile).substr(0, 43),
              "2 Broj zadnjeg pitanja\r\n1 Ukupno odgovora\r\n");
    // Work on the new-candidate entry whose name prompt is cancelled keeps the window too.
    chooseFromMenuBar(current().findMenu("mnuTestZnacikojedajuovlsaobrlica"));
    TestWindow* second = &current();
    activate(*second);
    enterIn(*second, second->cmbKandidat, "novi kandidat");
    press(*second, Qt::Key_B);
    fakes.dialogs.calls.clear();
    fakes.dialogs.answers = {""};
    chooseFromMenuBar(second->testMenuItems[0]);
    EXPECT_EQ(&current(), second);
    EXPECT_EQ(fakes.dialogs.calls.size(), 1u); // the prompt alone
    EXPECT_EQ(second->answerLetters[1], 'b');
    fakes.dialogs.answers = {"mika"};
    chooseFromMenuBar(second->testMenuItems[0]);
    EXPECT_EQ(readBytes(stateRoot() / "ZNOVLICA" / "BrZadPit.3").substr(0, 43),
              "1 Broj zadnjeg pitanja\r\n1 Ukupno odgovora\r\n");
    QCoreApplication::processEvents();
}

// Each toolbar image or Test menu item opens its test's window, with its own item checked; the own
// image only beeps. The replaced window shows the hourglass while the target loads, but from the
// text questions to the first aid ones; then both show the arrow.
TEST_F(Switching, EveryTestHasItsWindow) {
    const auto& catalogue = testCatalogue();
    const struct {
        std::size_t to; // a row of the catalogue, from the window of the row before
        bool byMenu, hourglass;
    } rows[] = {{1, false, true}, {2, true, true},  {3, false, true}, {4, true, true},
                {5, false, true}, {6, true, true},  {7, false, true}, {8, true, false},
                {0, false, true}, {8, true, true},  {7, true, true},  {8, false, false},
                {3, true, true},  {8, false, true}, {4, false, true}, {8, true, true},
                {6, true, true},  {8, false, true}, {0, true, true}};
    const auto hourglass = std::pair(MousePointer::Hourglass, Qt::WaitCursor);
    const auto arrow = std::pair(MousePointer::Default, Qt::ArrowCursor);
    click(current().imgtoolbar[0]); // its own: nothing saved, and the rows go on from it
    EXPECT_EQ(std::filesystem::file_size(stateRoot() / "SSITABCD" / "BrZadPit.2"), 0u);
    for (const auto& row : rows) {
        const TestDescriptor& to = catalogue[row.to];
        TestWindow& from = current();
        SCOPED_TRACE(std::string(from.test().window) + " -> " + std::string(to.window));
        activate(from);
        if (row.byMenu)
            chooseFromMenuBar(from.testMenuItems[row.to]);
        else
            click(from.imgtoolbar[static_cast<std::size_t>(to.toolbarImage - 1)]);
        EXPECT_EQ(&current().test(), &to);
        EXPECT_EQ(windows.pointerWhileLoading, row.hourglass ? hourglass : arrow);
        EXPECT_EQ(pointer(from), arrow);
        EXPECT_EQ(pointer(current()), arrow);
    }
    EXPECT_EQ(fakes.beeper.count, 1);
    // A test that is not in the catalogue has no window: the switch says so and keeps the window.
    const TestDescriptor stranger = catalogue[1];
    EXPECT_THROW(windows.open(stranger), std::logic_error);
    EXPECT_EQ(&current().test(), &catalogue[0]);
    QCoreApplication::processEvents();
}

// The working-time limit passes while a box or window of the program is open: once it closes,
// what it asked is not done, whatever opened it, and the end follows with its save and its table.
// A name given for work without a file of its own names it for the end, and a cancel there is
// the end's; the results table open at the limit is the end's own; an end under way finishes as
// it began. The work: question 1 answered and left, question 2 answered on screen.
TEST_F(Switching, PastTheLimitTheBoxOpenAtItEndsWhatOpenedItAndTheEndFollows) {
    using Open = std::function<void(TestWindow&)>;
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [this, k, m](TestWindow& w) { press(w, k, m); };
    };
    const auto menu = [](const char* name) {
        return [name](TestWindow& w) { chooseFromMenuBar(w.findMenu(name)); };
    };
    struct Row {
        const char* name;
        bool unnamed; // the work has no file of its own
        Open open;
        std::deque<QString> answers;
        QStringList titles; // the boxes and windows shown before the table, the first at the limit
        const char* owner;  // whose file holds the work, and whose results the table shows
    };
    const auto image = [](std::size_t i) { return [i](TestWindow& w) { click(w.imgtoolbar[i]); }; };
    // clang-format off
    const Row rows[] = {
        {"go-to box, 3", false, key(Qt::Key_F5), {"3"}, {"Odredjeno Pitanje"}, "PERA"},
        {"go-to box, cancelled", false, key(Qt::Key_F5), {""}, {"Odredjeno Pitanje"}, "PERA"},
        {"Reset, Da", false, menu("mnuReset"), {"Da"}, {"Reset"}, "PERA"},
        {"review from a question, 3", false, key(Qt::Key_F9, Qt::ControlModifier), {"3"}, {"Brzi pregled resenih pitanja"}, "PERA"},
        {"demonstration from a question, 3", false, menu("mnuPregrespitBrzpregodzadpitdokr"), {"3"}, {"Brzi pregled resenih pitanja"}, "PERA"},
        {"Kandidat, ana", false, menu("mnuKandidat"), {"ana"}, {"Kandidat"}, "PERA"},
        {"Kandidat, cancelled", false, menu("mnuKandidat"), {""}, {"Kandidat"}, "PERA"},
        {"the label Kandidat:, ana", false, [](TestWindow& w) { click(w.lblKandidat); }, {"ana"}, {"Kandidat"}, "PERA"},
        {"image 17, ana", false, image(16), {"ana"}, {"Kandidat"}, "PERA"},
        {"Kandidat for unnamed work, ana", true, menu("mnuKandidat"), {"ana"}, {"Kandidat"}, "ANA"},
        {"Kandidat for unnamed work, cancelled, then Da", true, menu("mnuKandidat"), {"", "da"}, {"Kandidat", "Kraj rada"}, ""},
        {"a switch's name prompt, ana", true, image(6), {"ana"}, {"Kandidat"}, "ANA"},
        {"a switch's name prompt, cancelled, then Ne and ana", true, image(6), {"", "Ne", "ana"}, {"Kandidat", "Kraj rada", "Kandidat"}, "ANA"},
        {"About", false, key(Qt::Key_F12), {}, {"O Programu"}, "PERA"},
        {"help", false, key(Qt::Key_F1), {}, {"Pomoc"}, "PERA"},
        {"Greska of the question box", false, [](TestWindow& w) { enterIn(w, w.cmbPitanje, "9"); }, {}, {"Greska"}, "PERA"},
        {"the results table", false, image(12), {}, {}, "PERA"},
        {"Kraj rada's name prompt", true, image(17), {"ana"}, {"Kandidat"}, "ANA"},
        {"Kraj rada's table", false, image(17), {}, {}, "PERA"},
    };
    // clang-format on
    const std::string list = "NOVI KANDIDAT\r\nANA\r\nPERA\r\n";
    const std::string work("2 Broj zadnjeg pitanja\r\n2 Ukupno odgovora\r\n2 Tacnih odgovora\r\n"
                           "aT\r\nbT\r\n\0\0\r\n",
                           74);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startProgramAgain();
        std::filesystem::remove_all(stateRoot());
        writeCandidateList(list);
        fakes.dialogs = {};
        fakes.dialogs.answers = {row.unnamed ? "" : "pera"};
        fakes.programEnd.count = 0;
        windows.start();
        TestWindow* w = &current();
        activate(*w);
        chooseFromMenuBar(w->shortWorkTimeItems[0]);
        press(*w, Qt::Key_A);
        press(*w, Qt::Key_PageDown);
        press(*w, Qt::Key_B);
        fakes.dialogs.calls.clear();
        fakes.dialogs.answers = row.answers;
        const double limit = w->workStartTime + 5 * 60;
        const auto atTheLimit = [&] {
            if (std::exchange(fakes.clock.now, std::max(fakes.clock.now, limit)) < limit)
                w->tmrTimer1_Timer();
        };
        QString shownFor = "(no table)";
        fakes.dialogs.whileOpen = [&](const DialogCall&) { atTheLimit(); };
        fakes.dialogs.onModal = [&](Form& form) {
            atTheLimit();
            if (auto* results = dynamic_cast<frmSkracenatabela*>(&form))
                shownFor = results->lblKandidatskrtabela->caption();
        };
        row.open(*w);

        EXPECT_EQ(&current(), w); // no switch
        EXPECT_EQ(fakes.programEnd.count, 1);
        QStringList titles;
        for (const DialogCall& call : fakes.dialogs.calls)
            titles << call.title;
        EXPECT_EQ(titles, row.titles + QStringList{"Skracena tabela sa rezultatima testa"});
        EXPECT_EQ(readBytes(stateRoot() / "Kandidat.ime"), list);
        const std::string owner = row.owner;
        EXPECT_EQ(shownFor, " " + QString::fromStdString(owner.empty() ? "Novi kandidat" : owner));
        EXPECT_EQ(readBytes(stateRoot() / "SSITABCD" / "BrZadPit.1"), owner == "ANA" ? work : "");
        EXPECT_EQ(readBytes(stateRoot() / "SSITABCD" / "BrZadPit.2"), owner == "PERA" ? work : "");
    }
}

TEST_F(Switching, DuringADemonstrationByAToolbarImage) {
    TestWindow* first = &current();
    first->ShowNextQuestion();
    click(first->cmdBrziPregled);
    first->tmrTimer1_Timer();
    click(first->imgtoolbar[6]); // the officers' signals, while the menus are off
    EXPECT_TRUE(first->unloaded());
    EXPECT_EQ(readBytes(stateRoot() / "SSITABCD" / "BrZadPit.2").substr(0, 24),
              "2 Broj zadnjeg pitanja\r\n");
    TestWindow& target = current();
    EXPECT_FALSE(target.quickReviewMode);
    EXPECT_FALSE(target.reviewMode);
    EXPECT_EQ(target.cmdKrajrada->caption(), "&Kraj rada");
    click(target.imgtoolbar[0]); // and back
    EXPECT_EQ(current().caption(), "Slike saobracajnih situacija sa ponudjenim ABCD odgovorima");
    QCoreApplication::processEvents();
}

} // namespace
} // namespace kviz
