#include <gtest/gtest.h>

#include "core/tolerance_types.h"

namespace kelvo {
namespace {

TEST(ToleranceTypes, LetterAndGradeIndexesFollowTheSelectorOrder) {
    EXPECT_EQ(LetterIndex("H", Side::Hole), letter::kH);
    EXPECT_EQ(LetterIndex("js", Side::Shaft), letter::kJS);
    EXPECT_EQ(LetterIndex("ZC", Side::Hole), 27);
    EXPECT_EQ(LetterIndex("zc", Side::Hole), kNoSelection);  // the case says the side
    EXPECT_EQ(LetterIndex("I", Side::Hole), kNoSelection);
    EXPECT_EQ(GradeIndex("01"), 0);
    EXPECT_EQ(GradeIndex("0"), 1);
    EXPECT_EQ(GradeIndex("7"), 8);
    EXPECT_EQ(GradeIndex("18"), 19);
    EXPECT_EQ(GradeIndex("07"), kNoSelection);
    EXPECT_EQ(GradeIndex("19"), kNoSelection);
    EXPECT_EQ(GradeNumber(GradeIndex("7")), 7);
}

// Each rule of the program about the ends of the size range 0.001 mm to 10000 mm.
TEST(InSizeRange, EachRuleAtTheEndsOfTheRange) {
    struct Case {
        double sizeMm;
        bool included, excluded, aboveMinimum;
    };
    const Case cases[] = {
        {0.0009, false, false, false}, {0.001, true, false, false}, {0.0011, true, true, true},
        {10, true, true, true},        {10000, true, false, true},  {10000.5, false, false, true},
        {-1, false, false, false},     {0, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InSizeRange(c.sizeMm, SizeBounds::Included), c.included) << c.sizeMm;
        EXPECT_EQ(InSizeRange(c.sizeMm, SizeBounds::Excluded), c.excluded) << c.sizeMm;
        EXPECT_EQ(InSizeRange(c.sizeMm, SizeBounds::AboveMinimum), c.aboveMinimum) << c.sizeMm;
    }
}

}  // namespace
}  // namespace kelvo
