// The gauge tolerance table and the setting-ring table checked against published copies of the
// standards' tables, typed here line by line as they are printed: for each workpiece grade one
// line per quantity over the 13 size ranges up to 500 mm, values in µm. Nothing here is taken
// from gauges/gauge_vectors.h or from the code that assembles the table.
//
// Sources:
//  [G] GOST 24853-81 "Plain limit gauges for sizes up to 500 mm. Tolerances", Table 2, which
//      carries the gauge tolerances and positions of ISO/R 1938 (Z, Y, alpha for plug gauges;
//      Z1, Y1, alpha1 for ring gauges; H, Hs, H1, Hp; the form tolerance of each gauge named by
//      its IT grade), as reprinted for grades 6 and 7 in Korotkov, "Metrology, standardization
//      and certification" (teaching manual, 2012), Table 3.4 "Tolerances and deviations of
//      gauges after GOST 24853-81 (selection)", p. 56.
//  [T] ISO 286-1:1988 Table 1, standard tolerances IT1 to IT7 up to 500 mm (the same values in
//      GOST 25346-89 Table 1): the gauge maker's tolerances H, Hs, H1, Hp printed in [G] are
//      these values (the two sources agree for every value typed below), and the form
//      tolerances of [G] are named by these grades; the setting ring of DIN 2250-1
//      has the tolerance class JS3 on its bore (named as the 1989 edition's class in the
//      foreword of DIN 2250-1:2008-10), a tolerance of IT3.
//  [E] GOST 21401-75 "Plain limit gauges for dimensions up to 500 mm. Required dimensions", a
//      table of executive sizes of gauges for shafts (smallest size of new GO and NOT GO gauges,
//      its upper deviation, the GO wear limit; 13 size ranges) whose values are those of the
//      shaft class m6 of ISO 286-2: they give back the Z1, Y1, alpha1 and H1 of grade 6 typed
//      below from [G] in every range, its sizes rounded to 0.5 µm towards the workpiece
//      tolerance. A second copy of those lines, compared by hand, not by this test.
//
// Not found in a published copy (searched: standards' excerpts, handbooks, teaching manuals,
// gauge makers' catalogues, open-source code, in Russian, German, English, Chinese and Polish):
// the lines of grades 5 and 8 to 16 of [G] and of DIN 7150-2, and the form tolerances of the
// setting rings of DIN 2250. Those rows are not tested here. Copies that would close the gap:
// [G] itself; IS 3455:1971 Table 3 (z1, y1), IS 7859:1975 and IS 7876:1975 (gauge allowances
// for plug, and for snap and ring gauges, with the symbols z1, y1, alpha1, H1, Hp of ISO/R 1938);
// GOST 21401-75 (executive sizes of the gauges for grades 6 to 17, computed after [G]).
// GB/T 1957 tabulates other quantities (T1, Z1) and cannot stand in for [G].
//
// Where [G] prints no value (Hs of grade 7 up to 6 mm: spherical plug gauges are not used
// there) the table's value is not checked.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gauges/gauge_tables.h"

namespace kelvo {
namespace {

constexpr int kRanges = 13;  // up to 3, 6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500 mm
using Line = std::array<double, kRanges>;
constexpr double kNotPrinted = std::numeric_limits<double>::quiet_NaN();

constexpr std::array<double, kRanges> kBoundsMm = {3,   6,   10,  18,  30,  50, 80,
                                                   120, 180, 250, 315, 400, 500};

// [T] ISO 286-1:1988 Table 1, µm.
// clang-format off
const std::array<Line, 8> kStandardToleranceUm = {{
    {},                                                                      // (no IT0 here)
    {0.8, 1,   1,   1.2, 1.5, 1.5, 2,  2.5, 3.5, 4.5, 6,  7,  8},             // IT1
    {1.2, 1.5, 1.5, 2,   2.5, 2.5, 3,  4,   5,   7,   8,  9,  10},            // IT2
    {2,   2.5, 2.5, 3,   4,   4,   5,  6,   8,   10,  12, 13, 15},            // IT3
    {3,   4,   4,   5,   6,   7,   8,  10,  12,  14,  16, 18, 20},            // IT4
    {4,   5,   6,   8,   9,   11,  13, 15,  18,  20,  23, 25, 27},            // IT5
    {6,   8,   9,   11,  13,  16,  19, 22,  25,  29,  32, 36, 40},            // IT6
    {10,  12,  15,  18,  21,  25,  30, 35,  40,  46,  52, 57, 63},            // IT7
}};
// clang-format on

// The columns of a row of the program's table that one printed line fills.
enum class Column {
    Z,
    Y,
    Alpha,
    Z1,
    Y1,
    H,
    FormPlug,
    Hs,
    FormSpherical,
    H1,
    FormRing,
    Hp,
    FormCheckPlug
};

double ColumnOf(const GaugeToleranceRow& row, Column column) {
    switch (column) {
        case Column::Z:
            return row.Z;
        case Column::Y:
            return row.Y;
        case Column::Alpha:
            return row.Alpha;
        case Column::Z1:
            return row.Z1;
        case Column::Y1:
            return row.Y1;
        case Column::H:
            return row.H;
        case Column::FormPlug:
            return row.FormPlug;
        case Column::Hs:
            return row.Hs;
        case Column::FormSpherical:
            return row.FormSpherical;
        case Column::H1:
            return row.H1;
        case Column::FormRing:
            return row.FormRing;
        case Column::Hp:
            return row.Hp;
        case Column::FormCheckPlug:
            return row.FormCheckPlug;
    }
    return kNotPrinted;
}

// One printed line: its symbol, the columns it stands for ("Z, Z1" fills both), its values, and
// the IT grade that the last column names as the form tolerance of that gauge (0: none).
struct PrintedLine {
    std::string symbol;
    std::vector<Column> columns;
    Line valuesUm;
    int formGrade;
    Column formColumn;
};

struct PrintedGrade {
    int grade;
    std::vector<PrintedLine> lines;
};

// [G] Table 2 as printed for grades 6 and 7.
// clang-format off
const std::vector<PrintedGrade> kPrintedGrades = {
    {6, {
        {"Z",      {Column::Z},           {1,   1.5, 1.5, 2,   2,   2.5, 2.5, 3,   4,   5,   6,  7,  8},  0, {}},
        {"Y",      {Column::Y},           {1,   1,   1,   1.5, 1.5, 2,   2,   3,   3,   4,   5,  6,  7},  0, {}},
        {"a, a1",  {Column::Alpha},       {0,   0,   0,   0,   0,   0,   0,   0,   0,   2,   3,  4,  5},  0, {}},
        {"Z1",     {Column::Z1},          {1.5, 2,   2,   2.5, 3,   3.5, 4,   5,   6,   7,   8,  10, 11}, 0, {}},
        {"Y1",     {Column::Y1},          {1.5, 1.5, 1.5, 2,   3,   3,   3,   4,   4,   5,   6,  6,  7},  0, {}},
        {"H, Hs",  {Column::H, Column::Hs},
                                          {1.2, 1.5, 1.5, 2,   2.5, 2.5, 3,   4,   5,   7,   8,  9,  10}, 1, Column::FormPlug},
        {"H1",     {Column::H1},          {2,   2.5, 2.5, 3,   4,   4,   5,   6,   8,   10,  12, 13, 15}, 2, Column::FormRing},
        {"Hp",     {Column::Hp},          {0.8, 1,   1,   1.2, 1.5, 1.5, 2,   2.5, 3.5, 4.5, 6,  7,  8},  1, Column::FormCheckPlug},
    }},
    {7, {
        {"Z, Z1",  {Column::Z, Column::Z1},
                                          {1.5, 2,   2,   2.5, 3,   3.5, 4,   5,   6,   7,   8,  10, 11}, 0, {}},
        {"Y, Y1",  {Column::Y, Column::Y1},
                                          {1.5, 1.5, 1.5, 2,   3,   3,   3,   4,   4,   6,   7,  8,  9},  0, {}},
        {"a, a1",  {Column::Alpha},       {0,   0,   0,   0,   0,   0,   0,   0,   0,   3,   4,  6,  7},  0, {}},
        {"H, H1",  {Column::H, Column::H1},
                                          {2,   2.5, 2.5, 3,   4,   4,   5,   6,   8,   10,  12, 13, 15}, 2, Column::FormPlug},
        {"Hs",     {Column::Hs},          {kNotPrinted, kNotPrinted, 1.5, 2,   2.5, 2.5, 3,   4,   5,   7,   8,  9,  10}, 1, Column::FormSpherical},
        {"Hp",     {Column::Hp},          {0.8, 1,   1,   1.2, 1.5, 1.5, 2,   2.5, 3.5, 4.5, 6,  7,  8},  1, Column::FormCheckPlug},
    }},
};
// clang-format on

// The spherical plug gauge's form tolerance is printed with its line "H, Hs" in grade 6, and the
// ring gauge's with "H, H1" in grade 7: both gauges of a merged line take the printed grade.
Column SecondFormColumn(Column column) {
    return column == Column::Hs   ? Column::FormSpherical
           : column == Column::H1 ? Column::FormRing
                                  : column;
}

const GaugeToleranceRow& RowOf(int grade, int range) {
    return GaugeToleranceTable()[(grade - 5) * kRanges + range];
}

TEST(GaugeTablePublished, GradesSixAndSevenLineByLineAsPrinted) {
    for (const PrintedGrade& printed : kPrintedGrades) {
        for (const PrintedLine& line : printed.lines) {
            for (int range = 0; range < kRanges; ++range) {
                const GaugeToleranceRow& row = RowOf(printed.grade, range);
                SCOPED_TRACE("grade " + std::to_string(printed.grade) + ", " + line.symbol +
                             ", up to " + std::to_string(kBoundsMm[range]) + " mm");
                ASSERT_EQ(row.Grade, printed.grade);
                ASSERT_EQ(row.SizeBound, kBoundsMm[range]);
                if (std::isnan(line.valuesUm[range])) {
                    continue;
                }
                for (const Column column : line.columns) {
                    EXPECT_EQ(ColumnOf(row, column), line.valuesUm[range]);
                }
                if (line.formGrade > 0) {
                    const double form = kStandardToleranceUm[line.formGrade][range];
                    EXPECT_EQ(ColumnOf(row, line.formColumn), form) << "form IT" << line.formGrade;
                    for (const Column column : line.columns) {
                        const Column formColumn = SecondFormColumn(column);
                        if (formColumn != column) {
                            EXPECT_EQ(ColumnOf(row, formColumn), form)
                                << "form IT" << line.formGrade;
                        }
                    }
                }
            }
        }
    }
}

// DIN 2250-1 setting rings: one row per size range, the bore's tolerance IT3 of [T] (class JS3).
TEST(GaugeTablePublished, SettingRingRowsHaveTheRangesAndToleranceOfClassJs3) {
    const auto& table = SettingMasterTable();
    for (int range = 0; range < kRanges; ++range) {
        EXPECT_EQ(table[range].SizeBound, kBoundsMm[range]) << range;
        EXPECT_EQ(table[range].RingTolerance, kStandardToleranceUm[3][range]) << range;
    }
}

}  // namespace
}  // namespace kelvo
