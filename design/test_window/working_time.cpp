// The one-second tick: the clock, the working minutes and their limit, the moving help line
// and the working-time items whose time has passed. The working clock is monotonic, so the
// time of day (midnight included) has no part in it.
//
// The limit closes the work. Every box and window of the program that a test window opens is
// watched: when the limit passes while one is open, what it asked is not done once it closes.
// The handler that opened it ends there, whatever opened it, and the end follows with its save
// and its table. The end's own boxes are no part of this: an end under way finishes as it
// began. The results table open at the limit is the end's table, and a name prompt for work
// without a file of its own is the end's prompt: its answer names the work, or declines to.
#include "core/work_time.h"
#include "design/test_window.h"

#include <algorithm>
#include <utility>

namespace kviz {

class TestWindow::LimitBoxes : public Dialogs {
public:
    LimitBoxes(TestWindow& window, Dialogs& shown) : window_(window), shown_(shown) {}

    void messageBox(const QString& text, const QString& title, MessageIcon icon) override {
        {
            const Open open(*this);
            shown_.messageBox(text, title, icon);
        }
        window_.BoxClosed(nullptr);
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultAnswer,
                     QPoint topLeftTwips) override {
        QString answer;
        {
            const Open open(*this);
            answer = shown_.inputBox(prompt, title, defaultAnswer, topLeftTwips);
        }
        window_.BoxClosed(&answer);
        return answer;
    }
    void showModal(Form& form) override {
        {
            const Open open(*this);
            shown_.showModal(form);
        }
        window_.BoxClosed(nullptr);
    }

private:
    TestWindow& window_;
    Dialogs& shown_;
};

void TestWindow::tmrTimer1_Timer() {
    if (ending || unloaded())
        return;
    clockText = services().clock->timeOfDayText();
    const double elapsed = services().clock->seconds() - workStartTime;
    elapsedMinutes = elapsedWorkMinutes(elapsed);
    ProgressBar1->setValue(std::min(elapsedMinutes, ProgressBar1->max()));
    if (WorkClosed()) {
        // A box open at the limit ends what opened it once it closes, and the end follows; kept
        // open after a save that failed, the window only keeps its clock going.
        if (endDeclinedAtLimit)
            lblTekucevreme->setCaption(clockText);
        else if (!services().dialogs->anyOpen())
            EndAtLimit();
        return;
    }
    lblTekucevreme->setCaption(clockText);
    ShowElapsedTime();

    helpLineX += helpLineMovingRight ? 150 : -150;
    if (helpLineX <= 150)
        helpLineMovingRight = true;
    if (helpLineX > layout_.helpLineRightBound)
        helpLineMovingRight = false;
    if (mnuPodesavanjaPomocuprvomredu->checked() && lblPomocuprvomredu->visible())
        lblPomocuprvomredu->setLeft(helpLineX);

    for (std::size_t i = 0; i < shortWorkTimeItems.size(); ++i)
        if (elapsedMinutes >= kShortWorkLimits[i])
            shortWorkTimeItems[i]->setEnabled(false);

    if (quickReviewMode && !modeStartBoxOpen)
        DemonstrationStep();
}

bool TestWindow::WorkClosed() {
    return workClockStarted &&
           workLimitReached(services().clock->seconds() - workStartTime, workLimitMinutes);
}

void TestWindow::BoxClosed(const QString* answer) {
    if (ending || endDeclinedAtLimit || !WorkClosed())
        return;
    limitMetTheTable = std::exchange(resultsTableOpen, false);
    if (answer != nullptr && std::exchange(namePromptForTheEnd, false))
        nameForTheEnd = *answer;
    throw HandlerEnded{};
}

void TestWindow::HandlersDone() {
    if (!ending && !endDeclinedAtLimit && !unloaded() && !services().dialogs->anyOpen() &&
        WorkClosed())
        EndAtLimit();
}

bool TestWindow::EndAtLimit() { return EndWork(!std::exchange(limitMetTheTable, false), true); }

void TestWindow::CloseWork() {
    // Left are the end (the button, Izlaz in a mode, the menu item, image 18, the close box),
    // the results table, the clock, help and the About windows.
    for (auto [control, menu] : LockedSet()) {
        if (control != nullptr)
            control->setEnabled(control == cmdTabela);
        else
            menu->setEnabled(menu == mnuTest || menu == mnuTabela);
    }
    for (MenuItem* item : testMenuItems)
        item->setEnabled(false);
    for (std::size_t i = 0; i < imgtoolbar.size(); ++i) // images 13, 16, 18 and 19 stay
        imgtoolbar[i]->setEnabled(i == 12 || i == 15 || i == 17 || i == 18);
    if (picSlika != nullptr)
        picSlika->setEnabled(false);
    LockModeControls(true);
    CloseAnswerInput();
    cmdKrajrada->setFocus();
}

void TestWindow::WatchBoxesForTheLimit() {
    boxes_ = std::make_unique<LimitBoxes>(*this, *services().dialogs);
    services().dialogs = boxes_.get();
}

void TestWindow::ShowElapsedTime() {
    lblProteklovreme->setCaption(QString("Proteklo vreme: %1. minuta od %2. minuta")
                                     .arg(elapsedMinutes)
                                     .arg(workLimitMinutes));
}

void TestWindow::ChooseWorkLimit(MenuItem* item, int minutes) {
    if (!item->checked())
        item->setChecked(true);
    workLimitMinutes = minutes;
    ProgressBar1->setMax(minutes);
    ShowElapsedTime();
    // The six items are one group: the chosen one alone stays checked.
    for (MenuItem* other : shortWorkTimeItems)
        if (other != item && other->checked())
            other->setChecked(false);
    if (item != vremerada && vremerada->checked())
        vremerada->setChecked(false);
}

void TestWindow::vremerada_Click() { ChooseWorkLimit(vremerada, 360); }

void TestWindow::UncheckWorkTimeMenus() {
    for (MenuItem* item : shortWorkTimeItems)
        item->setChecked(false);
}

} // namespace kviz
