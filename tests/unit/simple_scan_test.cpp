// The reader's fast path against sscanf itself: whenever the fast path takes a line, sscanf with
// the reader's format must convert every field and store the very same bits.
#include "../../model/text/simple_scan.h"
#include "exporter_files.h"
#include "scan_check.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <vector>

namespace {

// Every line of a file, whole and without its line end, as the reader's line reads give them.
std::vector<std::string> fileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Lines of numbers in every form the scan formats treat specially, and some they do not take.
std::string randomLine(std::mt19937& random) {
    static const char* const tokens[] = {"0",
                                         "-0",
                                         "+0",
                                         "7",
                                         "+7",
                                         "-7",
                                         "007",
                                         "08",
                                         "0x1f",
                                         "0X7fffffff",
                                         "2147483647",
                                         "-2147483648",
                                         "99999999999",
                                         "123456789",
                                         "1234567890",
                                         "0.5",
                                         ".5",
                                         "5.",
                                         "-.5",
                                         "+.5",
                                         "-",
                                         "+",
                                         ".",
                                         "+-1",
                                         "-+1",
                                         "--1",
                                         "inf",
                                         "-nan",
                                         "1e5",
                                         "1.5e-3",
                                         "5e",
                                         "0x1p3",
                                         "1.2.3",
                                         "x",
                                         "0.000000",
                                         "-0.000000",
                                         "123456789012345678901234567890.5",
                                         "1234567890123456789012345678901.5",
                                         "0.00000000000000000000000000000000000000000001",
                                         "3.4028235e38",
                                         "340282350000000000000000000000000000000.0",
                                         "0.1234567890123456789"};
    static const char* const blanks[] = {" ", " ", "  ", "\t", "\v", "\r", ""};
    auto integer = [&] { return std::to_string(int(random() % 2000000) - 1000000); };
    auto real = [&] {
        if (random() % 2) {
            // Digits up to 2^26 with up to twelve after the point: either side of the limits of
            // the fast path's exact division.
            std::string digits = std::to_string(random() % (1 << 26));
            size_t point = random() % (std::min<size_t>(digits.size(), 12) + 1);
            return (random() % 3 ? "" : "-") + digits.substr(0, digits.size() - point) + "." +
                   digits.substr(digits.size() - point);
        }
        char number[64];
        std::uniform_real_distribution<double> exponent(-45, 39);
        double value = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
        snprintf(number, sizeof number, random() % 2 ? "%.6f" : "%.12f", value);
        return std::string(number);
    };
    // Half the lines have the fields of a count, vertex or triangle line, so that the fast path
    // takes many; the others any number of fields of either kind.
    static const char* const shapes[] = {"i", "ifffffi", "iiiiiiii"};
    std::string kinds = shapes[random() % 3];
    if (random() % 2) {
        kinds.clear();
        for (int fields = 1 + int(random() % 9); fields > 0; --fields)
            kinds += random() % 2 ? 'i' : 'f';
    }
    std::string line = blanks[random() % 3];
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (i) line += blanks[random() % 7];
        if (random() % 5 == 0)
            line += tokens[random() % (sizeof tokens / sizeof *tokens)];
        else
            line += kinds[i] == 'i' ? integer() : real();
    }
    line += random() % 5 ? "" : (random() % 2 ? " " : " tail");
    return line;
}

} // namespace

TEST(SimpleScan, AgreesWithSscanfOnRandomAndAdversarialLines) {
    std::mt19937 random(7);
    int taken = 0;
    for (int i = 0; i < 300000; ++i) {
        std::string line = randomLine(random);
        ASSERT_TRUE(scanAgrees(line.c_str())) << "line: " << line;
        taken += scanTakes(line.c_str());
    }
    EXPECT_GT(taken, 30000) << "the fast path took too few lines to be tested";
}

// Every line the exporter's layout holds, from the sample and from the real exporter files: the
// same records both ways, and the number lines all on the fast path.
TEST(SimpleScan, AgreesWithSscanfOnEveryLineOfRealModels) {
    for (const std::string& file : exporterFiles()) {
        SCOPED_TRACE(file);
        int numberLines = 0, taken = 0;
        for (const std::string& line : fileLines(file)) {
            ASSERT_TRUE(scanAgrees(line.c_str())) << "line: " << line;
            // Count, vertex and triangle lines: one integer; an integer, five reals and an
            // integer; eight integers.
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string word; words >> word;)
                w.push_back(word);
            auto integer = [](const std::string& word) {
                return word.find('.') == std::string::npos;
            };
            bool numbers = line.find_first_not_of("0123456789-. \r\n") == std::string::npos &&
                           ((w.size() == 1 && integer(w[0])) ||
                            (w.size() == 7 && integer(w[0]) && integer(w[6])) ||
                            (w.size() == 8 && line.find('.') == std::string::npos));
            numberLines += numbers;
            taken += numbers && scanTakes(line.c_str());
        }
        EXPECT_EQ(taken, numberLines);
    }
}
