/*
 * Pins down how numbers are rounded, cut to whole ones, written and read, at the edges where
 * binary fractions, signs, huge values or stray text would give another result.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

namespace sprintys {
namespace {

TEST(Numbers, StoredKeepsFifteenDigitsSoThatTenthsAddUpExactly) {
    double sum = 0;
    for (int step = 0; step < 10; ++step) {
        // Without the rounding at each step, ten additions of 0.1 end at 0.9999999999999999.
        sum = stored(sum + 0.1);
    }
    EXPECT_EQ(sum, 1.0);
    // Rounded to fifteen digits the value is 3; its plain floor would be 2.
    EXPECT_EQ(whole(stored(2.9999999999999996)), 3);
}

TEST(Numbers, WholeIsTheFloor) {
    struct Case {
        double value;
        int expected;
    };
    // Besides rounding down below zero (-0.5 gives -1), results are held within 2000000000 either
    // way, which fits an int.
    for (const Case& c :
         {Case{3.5, 3}, Case{-0.5, -1}, Case{-3, -3}, Case{1e12, 2000000000}, Case{-1e12, -2000000000}}) {
        EXPECT_EQ(whole(c.value), c.expected) << c.value;
    }
}

TEST(Numbers, TextRoundTripsWithAPointInEveryLocale) {
    EXPECT_EQ(numberText(3.5), "3.5");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(4000), "4000");
    // Spaces around the number and a decimal comma are accepted, but trailing letters, as in
    // "12abc", refuse the whole text.
    EXPECT_EQ(parseNumber(" 3,5 "), 3.5);
    EXPECT_EQ(parseNumber("2.25"), 2.25);
    EXPECT_FALSE(parseNumber("nan"));
    EXPECT_FALSE(parseNumber(""));
    EXPECT_FALSE(parseNumber("12abc"));
}

} // namespace
} // namespace sprintys
