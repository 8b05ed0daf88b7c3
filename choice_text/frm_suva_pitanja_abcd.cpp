/*
 * Builds the layout of the two text-only choice tests, theory and first aid, and passes it with
 * each test's catalogue row to TestWindow. The two layouts differ only in the positions and widths
 * picked by the firstAid flag.
 */
#include "choice_text/frm_suva_pitanja_abcd.h"

namespace kviz {

// Every value set here overrides a WindowLayout default meant for the picture windows; the rest
// stay as they are.
WindowLayout ChoiceTextWindow::textLayout(bool firstAid) {
    WindowLayout layout;
    layout.hasPicture = false;
    layout.hiddenTestItems = true;
    layout.helpLineStart = firstAid ? 3200 : 3100;
    layout.helpLineRightBound = firstAid ? 5400 : 5300;
    const int narrow = firstAid ? 120 : 118;
    layout.fillerLabels = {{1, 6289, 0, narrow},
                           {2, 6760, 0, narrow},
                           {3, 7246, 0, narrow},
                           {4, 5772, 0, 157},
                           {5, 4878, 0, 150},
                           {6, 4368, 0, 150},
                           {7, firstAid ? 3105 : 3106, 0, 150},
                           {8, 3937, 0, 110},
                           {9, 5355, 0, 71}};
    layout.questionNumberLabel = {8, 1374, 570, 315};
    layout.scrollBar = {firstAid ? 9238 : 9254, 1063, 267, 4497};
    layout.elapsedStripTop = 5789;
    QuestionGeometry& g = layout.question;
    g.textX = 790;
    g.verdictX = 230;
    const double right = firstAid ? 11740 : 11780;
    g.textFrame = QRectF(QPointF(0, 1320), QPointF(right, 6800));
    // The hover frame ends 20 units inside the text frame's right edge and the green frame 40: for
    // theory, 11780 gives 11760 and 11740.
    g.hoverLeft = 790;
    g.hoverRight = right - 20;
    g.greenLeft = 810;
    g.greenRight = right - 40;
    // The shown question is marked before a stop is checked, and letter keys record into an empty
    // row.
    layout.demonstration.stopAfterMark = true;
    layout.demonstration.markWithoutMarkedAnswer = true;
    layout.demonstration.lettersRecord = true;
    return layout;
}

ChoiceTextWindow::ChoiceTextWindow(Services services, const TestDescriptor& test,
                                   WindowLayout layout)
    : TestWindow(services, test, std::move(layout)) {}

frmSuvapitsaponudjABCDodgovorima::frmSuvapitsaponudjABCDodgovorima(Services services)
    : ChoiceTextWindow(services, catalogueRow(TestId::TheoryChoice), textLayout(false)) {}

frmSuvapitizPrvepomocisaponudjABCDodg::frmSuvapitizPrvepomocisaponudjABCDodg(Services services)
    : ChoiceTextWindow(services, catalogueRow(TestId::FirstAidChoice), textLayout(true)) {}

} // namespace kviz
