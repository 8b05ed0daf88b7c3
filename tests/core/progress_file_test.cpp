/*
 * Tests the progress file: a header of last question, answers and correct answers, then one row of
 * letter and result per question, written with CR LF endings and read back. Reading is checked on
 * broken input: values are clamped to the question count passed in, rows beyond that count are
 * dropped, and odd rows become NULs. The last test checks how an existing file is moved aside to a
 * free ".bak" name.
 */
#include "core/progress_file.h"
#include "platform/files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace kviz {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Builds a whole file as it would be written: the three header lines, then the rows choiceRows
// makes from the two arrays.
std::vector<std::string> fileLines(int last, int answered, int correct,
                                   const std::vector<char>& letters,
                                   const std::vector<char>& results) {
    auto lines = progressHeader(last, answered, correct);
    for (auto& row : choiceRows(letters, results))
        lines.push_back(row);
    return lines;
}

// A worked example to the byte, read back to the same answers: right, wrong, never answered and
// cleared by Reset; and the template.
TEST(ProgressFile, WorkedExampleByteForByteAndBack) {
    TempFolder dir;
    // Slot 0 of each array stands for no question and is not written; slots 1 to 4 are right,
    // wrong, never answered (NULs) and cleared (blanks).
    const std::vector<char> letters = {0, 'b', 'd', 0, ' '}, results = {0, 'T', 'N', 0, ' '};
    ASSERT_TRUE(files::writeLines(dir / progressFileName(2), fileLines(2, 2, 1, letters, results)));
    // The length is given because the text holds NULs; header lines of 24, 19 and 19 bytes plus
    // four rows of 4 bytes make 78.
    EXPECT_EQ(readBytes(dir / "BrZadPit.2"),
              std::string("2 Broj zadnjeg pitanja\r\n2 Ukupno odgovora\r\n1 Tacnih odgovora\r\n"
                          "bT\r\ndN\r\n\0\0\r\n  \r\n",
                          78));
    const auto lines = files::readLines(dir / "BrZadPit.2").value_or(std::vector<std::string>{});
    // 4 is the question count that the header and the rows are read against.
    const auto header = parseProgressHeader(lines, 4);
    EXPECT_EQ(std::tuple(header.lastQuestion, header.answered, header.correct),
              std::tuple(2, 2, 1));
    // Starts with one 0 so that slot 0 lines up with the arrays that were written.
    std::vector<char> readLetters = {0}, readResults = {0};
    for (const auto& row : progressRows(lines, 4)) {
        const auto [letter, result] = readChoiceRow(row);
        readLetters.push_back(letter), readResults.push_back(result);
    }
    EXPECT_EQ(readLetters, letters);
    EXPECT_EQ(readResults, results);
    // The template for three questions starts at question 1 with no answers and three empty rows.
    ASSERT_TRUE(files::writeLines(dir / progressFileName(0), templateLines(3)));
    EXPECT_EQ(readBytes(dir / "BrZadPit.0"),
              "1 Broj zadnjeg pitanja\r\n0 Ukupno odgovora\r\n0 Tacnih odgovora\r\n\r\n\r\n\r\n");
    EXPECT_EQ(progressFileName(10), "BrZadPit.10");
}

TEST(ProgressFile, RowsReadDefensively) {
    struct Case {
        const char* name;
        std::string row;
        char letter, result;
    };
    // Only a lowercase letter a to d followed by T or N is a choice; empty or blank rows read as
    // blanks, NUL rows as NULs, and anything else as NULs.
    const Case cases[] = {
        {"right", "bT", 'b', 'T'},
        {"wrong", "dN", 'd', 'N'},
        {"empty", "", ' ', ' '},
        {"blanks", "  ", ' ', ' '},
        {"one blank", " ", ' ', ' '},
        {"NULs", std::string(2, '\0'), '\0', '\0'},
        {"one NUL", std::string(1, '\0'), '\0', '\0'},
        {"capital letter", "BT", '\0', '\0'},
        {"unknown result", "bX", '\0', '\0'},
        {"letter beyond d", "eT", '\0', '\0'},
        {"garbage", "xyz", '\0', '\0'},
        {"a letter alone", "b", '\0', '\0'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readChoiceRow(c.row), std::make_pair(c.letter, c.result)) << c.name;
}

TEST(ProgressFile, HeaderReadDefensively) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int last, answered, correct;
    };
    // With N = 10, the question is kept in 1..10 or becomes 1, counts are clamped to 0..10,
    // correct never exceeds answered, and a number that overflows reads as 0.
    const Case cases[] = {
        {"as written",
         {"3 Broj zadnjeg pitanja", "4 Ukupno odgovora", "2 Tacnih odgovora"},
         3,
         4,
         2},
        {"question beyond N", {"99 B", "1 U", "1 T"}, 1, 1, 1},
        {"question 0", {"0 B", "1 U", "1 T"}, 1, 1, 1},
        {"no number", {"Broj", "x", "y"}, 1, 0, 0},
        {"counts beyond N", {"2", "50", "40"}, 2, 10, 10},
        {"negative counts", {"2", "-4", "-1"}, 2, 0, 0},
        {"more correct than answered", {"2", "3", "7"}, 2, 3, 3},
        {"beyond 32 bits", {"2", "99999999999", "1"}, 2, 0, 0},
    };
    for (const auto& c : cases) {
        auto header = parseProgressHeader(c.lines, 10);
        EXPECT_EQ(header.lastQuestion, c.last) << c.name;
        EXPECT_EQ(header.answered, c.answered) << c.name;
        EXPECT_EQ(header.correct, c.correct) << c.name;
    }
}

TEST(ProgressFile, ShortAndLongFiles) {
    std::vector<std::string> shortFile = {"2 B", "1 U"};
    auto header = parseProgressHeader(shortFile, 5);
    EXPECT_EQ(header.lastQuestion, 2);
    EXPECT_EQ(header.answered, 1);
    // A missing third line leaves the count empty rather than 0, and a file cut short of its
    // header yields no rows.
    EXPECT_FALSE(header.correct.has_value());
    EXPECT_TRUE(progressRows(shortFile, 5).empty());
    EXPECT_TRUE(parseProgressHeader({}, 5).lastQuestion == std::nullopt);

    std::vector<std::string> longFile = {"1", "0", "0", "aT", "bN", "cT", "dN"};
    // Rows past the question count are ignored.
    EXPECT_EQ(progressRows(longFile, 2), (std::vector<std::string>{"aT", "bN"}));
}

// A file that nobody on the list owns goes to the first free ".bak" name, however many are
// taken; an empty file, or none, stays.
TEST(ProgressFile, AFileSetAsideTakesTheFirstFreeName) {
    TempFolder dir;
    const auto file = dir / "BrZadPit.1";
    // Takes ".bak" and ".bak2" through ".bak999", so the first free name is ".bak1000".
    for (int n = 1; n < 1000; ++n)
        writeBytes(dir / ("BrZadPit.1.bak" + (n == 1 ? "" : std::to_string(n))), "x");
    // An empty file is left where it is, and the call still reports success.
    writeBytes(file, "");
    EXPECT_TRUE(setAsideProgressFile(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    writeBytes(file, "1 Broj zadnjeg pitanja\r\n");
    EXPECT_TRUE(setAsideProgressFile(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(readBytes(dir / "BrZadPit.1.bak1000"), "1 Broj zadnjeg pitanja\r\n");
}

} // namespace
} // namespace kviz
