// The order a folder's models come in: numbers in names compared as numbers.
#include "../../listing/listing.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(NaturalOrder, NumbersInNamesCompareAsNumbers) {
    // Each pair is listed in its expected order. In "a99b" and "a100a" 99 against 100 settles it
    // before the letters after them are reached, and the pair of 23-digit numbers is too large for
    // a 64-bit integer.
    struct Case {
        const char* first;
        const char* second;
    } cases[] = {
        {"car2", "car10"},   {"car9.txt", "car10.txt"},
        {"car", "car1"},     {"car1", "cart"},
        {"a99b", "a100a"},   {"model2-part9", "model2-part10"},
        {"car01", "car1"}, // the same number: told apart byte by byte
        {"car01", "car1a"},  {"99999999999999999999998", "99999999999999999999999"},
        {"B.txt", "a.txt"},  {"", "a"},
        {"x.ms3d", "x.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " before " + c.second);
        EXPECT_TRUE(naturalLess(c.first, c.second));
        // The swapped call must fail too, so a comparison that calls both names less is caught.
        EXPECT_FALSE(naturalLess(c.second, c.first));
    }
    // No name may come before itself, which std::sort requires of its comparison.
    for (const char* name : {"", "car10", "007"})
        EXPECT_FALSE(naturalLess(name, name)) << name;
}

TEST(NaturalOrder, SortsAFoldersNames) {
    std::vector<std::string> names = {"car10", "car2", "car1", "boat", "car02", "car100"};
    std::sort(names.begin(), names.end(), naturalLess);
    // car02 and car2 hold the same number, so the byte '0' before '2' puts car02 first.
    EXPECT_EQ(names,
              (std::vector<std::string>{"boat", "car1", "car02", "car2", "car10", "car100"}));
}
