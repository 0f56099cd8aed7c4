#include "model/zone_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tolerance_types.h"
#include "model/model_fixture.h"

namespace kelvo {
namespace {

using Texts = std::vector<std::string>;

class ZoneChartTest : public testing::ModelTest {
  protected:
    static Texts LabelTexts(const ZoneChart& chart) {
        return {chart.Hole.Labels[0].Text, chart.Hole.Labels[1].Text, chart.Shaft.Labels[0].Text,
                chart.Shaft.Labels[1].Text};
    }
};

constexpr double kTol = 1e-9;

void ExpectZone(const ToleranceZone& zone, double x0, double x1, double y0, double y1) {
    EXPECT_EQ(zone.X0, x0);
    EXPECT_EQ(zone.X1, x1);
    EXPECT_NEAR(zone.Y0, y0, kTol);
    EXPECT_NEAR(zone.Y1, y1, kTol);
}

void ExpectAxisHolds(const ZoneChart& chart) {
    for (double y : {0.0, chart.Hole.Y0, chart.Hole.Y1, chart.Shaft.Y0, chart.Shaft.Y1}) {
        EXPECT_LT(chart.AxisMin, y);
        EXPECT_GT(chart.AxisMax, y);
    }
}

TEST_F(ZoneChartTest, H7g6At10InMicrometres) {
    Select("H7/g6", "10");
    const ZoneChart chart = ZoneChartOf(model);
    EXPECT_EQ(chart.ZeroLine[0].X, 0);
    EXPECT_EQ(chart.ZeroLine[1].X, 10);
    EXPECT_EQ(chart.ZeroLine[1].Y, 0);
    ExpectZone(chart.Hole, 1, 4, 15, 0);
    ExpectZone(chart.Shaft, 6, 9, -5, -14);
    EXPECT_EQ(LabelTexts(chart), (Texts{"15", "0", "-5", "-14"}));
    EXPECT_EQ(chart.Hole.Pattern, Hatch::ForwardDiagonal);
    EXPECT_EQ(chart.Shaft.Pattern, Hatch::BackwardDiagonal);
    // Labels sit at the corners: the upper value at (x0, y0), the lower at (x1, y1).
    EXPECT_EQ(chart.Shaft.Labels[0].At.X, 6);
    EXPECT_NEAR(chart.Shaft.Labels[0].At.Y, -5, kTol);
    EXPECT_EQ(chart.Shaft.Labels[1].At.X, 9);
    EXPECT_NEAR(chart.Shaft.Labels[1].At.Y, -14, kTol);
    ExpectAxisHolds(chart);
}

TEST_F(ZoneChartTest, H7g6At10InThousandthsOfAnInchRoundedToHundredths) {
    Select("H7/g6", "10");
    model.SwitchUnits();
    const ZoneChart chart = ZoneChartOf(model);
    ExpectZone(chart.Hole, 1, 4, 0.59, 0);
    ExpectZone(chart.Shaft, 6, 9, -0.2, -0.55);
    EXPECT_EQ(LabelTexts(chart), (Texts{"0.59", "0", "-0.2", "-0.55"}));
    ExpectAxisHolds(chart);
}

TEST_F(ZoneChartTest, InchValuesRoundHalvesToEven) {
    Select("H7/g6", "10");
    model.SwitchUnits();
    // 0.000127 mm is 0.005 thousandths of an inch, 0.000381 mm is 0.015.
    model.HoleES = 0.000381;
    model.HoleEI = 0.000127;
    const ZoneChart chart = ZoneChartOf(model);
    EXPECT_NEAR(chart.Hole.Y0, 0.02, kTol);
    EXPECT_NEAR(chart.Hole.Y1, 0.0, kTol);
}

TEST_F(ZoneChartTest, MicrometreLabelsCarryNoBinaryNoise) {
    Select("H7/g6", "25");  // g6 at 25 mm: es -0.007, ei -0.020
    model.DecimalSeparator = ',';
    const ZoneChart chart = ZoneChartOf(model);
    EXPECT_EQ(chart.Shaft.Labels[0].Text, "-7");
    EXPECT_EQ(chart.Shaft.Labels[1].Text, "-20");
    model.SwitchUnits();
    EXPECT_EQ(ZoneChartOf(model).Shaft.Labels[0].Text, "-0,28");
}

TEST_F(ZoneChartTest, HoleWithoutValueCollapsesOntoTheZeroLine) {
    Select("T7/g6", "10");
    ASSERT_EQ(model.HoleES, kNotAvailable);
    const ZoneChart chart = ZoneChartOf(model);
    ExpectZone(chart.Hole, 1, 4, 0, 0);
    ExpectZone(chart.Shaft, 6, 9, -5, -14);
    // No "0" labels for a zone without values: they would read as deviations of zero.
    EXPECT_EQ(LabelTexts(chart), (Texts{"", "", "-5", "-14"}));
    ExpectAxisHolds(chart);
}

TEST_F(ZoneChartTest, SizeRangeDecidesWhetherZonesAreDrawn) {
    // The calculation's own bounds are included: at exactly 10000 mm the zones are drawn.
    Select("H7/h7", "10000");
    ZoneChart chart = ZoneChartOf(model);
    EXPECT_GT(chart.Hole.Y0, 0);
    EXPECT_LT(chart.Shaft.Y1, 0);

    // Beyond the bounds the old deviations stay in the model but both zones collapse.
    for (const char* size : {"10000.5", "0.0009"}) {
        SCOPED_TRACE(size);
        model.OnNominalTextChanged(size);
        ASSERT_FALSE(IsNotAvailable(model.HoleES));
        chart = ZoneChartOf(model);
        ExpectZone(chart.Hole, 1, 4, 0, 0);
        ExpectZone(chart.Shaft, 6, 9, 0, 0);
        // Everything on zero still leaves a visible axis range.
        EXPECT_LT(chart.AxisMin, 0);
        EXPECT_GT(chart.AxisMax, 0);
    }
}

std::vector<std::string> TickTexts(const std::vector<ChartTick>& ticks) {
    std::vector<std::string> texts;
    texts.reserve(ticks.size());
    for (const ChartTick& tick : ticks) {
        texts.push_back(tick.Text);
    }
    return texts;
}

struct TickCase {
    const char* fit;
    const char* size;
    bool inches;
    Texts ticks;
};

TEST_F(ZoneChartTest, TicksAreRoundValuesWrittenWithTheDecimalsTheStepNeeds) {
    const TickCase cases[] = {
        {"H7/g6", "25", false, {"-20", "-10", "0", "10", "20"}},    // 21 / 0 / -7 / -20 µm
        {"H7/g6", "12.5", false, {"-20", "-10", "0", "10", "20"}},  // 18 / 0 / -6 / -17 µm
        {"H7/t6", "40", false, {"0", "20", "40", "60"}},
        {"K7/p6", "10", false, {"-10", "0", "10", "20"}},
        {"H7/g6", "10", true, {"-0.5", "0", "0.5"}},  // 0.59 / 0 / -0.2 / -0.55
        {"H7/h6", "0.5", true, {"-0.2", "0", "0.2", "0.4"}},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(std::string(c.fit) + " at " + c.size);
        Select(c.fit, c.size);
        if (c.inches) {
            model.SwitchUnits();
        }
        const ZoneChart chart = ZoneChartOf(model);
        EXPECT_EQ(TickTexts(chart.Ticks), c.ticks);
        EXPECT_GE(chart.Ticks.front().Value, chart.AxisMin);
        EXPECT_LE(chart.Ticks.back().Value, chart.AxisMax);
        if (c.inches) {
            model.SwitchUnits();
        }
    }
}

TEST_F(ZoneChartTest, MoreRoomGivesFinerTicksAndTheSeparatorIsTheUsers) {
    EXPECT_EQ(TickTexts(ChooseTicks(-0.6, 0.7, 3, ',')), (Texts{"-0,5", "0", "0,5"}));
    EXPECT_EQ(TickTexts(ChooseTicks(-0.6, 0.7, 14, ',')),
              (Texts{"-0,6", "-0,5", "-0,4", "-0,3", "-0,2", "-0,1", "0", "0,1", "0,2", "0,3",
                     "0,4", "0,5", "0,6", "0,7"}));
    EXPECT_EQ(TickTexts(ChooseTicks(-1200, 3400, 5, '.')),
              (Texts{"-1000", "0", "1000", "2000", "3000"}));
    EXPECT_TRUE(ChooseTicks(1, 1, 5, '.').empty());
}

// Four labels of 30 x 12 px: the corners of 15/0 and 0/-5 put the lower hole label and the upper
// shaft label on the zero line, a missing zone puts all of a zone's labels there.
TEST(ZoneChartLabels, LabelsNeverCoverTheZeroLineOrEachOther) {
    const double zeroY = 100;
    const std::vector<std::vector<LabelRequest>> layouts = {
        {{20, 40, true, true, 30, 12},
         {80, 100, false, false, 30, 12},
         {120, 104, true, true, 30, 12},
         {180, 130, false, false, 30, 12}},
        // Labels on top of each other at the same corner.
        {{20, 100, true, true, 30, 12},
         {20, 100, true, true, 30, 12},
         {20, 100, false, true, 30, 12},
         {20, 100, false, true, 30, 12}},
        // A neighbouring zone's labels that reach across: the lower hole label ends where the
        // upper shaft label begins.
        {{60, 60, false, false, 40, 12}, {40, 62, true, true, 40, 12}},
    };
    for (const std::vector<LabelRequest>& requests : layouts) {
        const std::vector<LabelBox> boxes = PlaceValueLabels(requests, zeroY, 1, 2);
        ASSERT_EQ(boxes.size(), requests.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const LabelBox& box = boxes[i];
            EXPECT_TRUE(box.Top + box.Height <= zeroY - 1 || box.Top >= zeroY + 1) << i;
            // Each stays on its side of its corner.
            if (requests[i].Above) {
                EXPECT_LE(box.Top + box.Height, requests[i].AnchorY) << i;
            } else {
                EXPECT_GE(box.Top, requests[i].AnchorY) << i;
            }
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(box.Intersects(boxes[j])) << i << " and " << j;
            }
        }
    }
}

}  // namespace
}  // namespace kelvo
