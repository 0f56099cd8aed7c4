// Record set B: the "In service" page's values for print templates, in millimetres, "N" where the
// page has no value and empty while the page was not used; the engine resolves B-codes in set B.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/service_page.h"
#include "output/rtf_template.h"
#include "output/service_print_fields.h"
#include "output/service_print_record.h"
#include "output/window_print_record.h"
#include "report_fixture.h"

namespace kelvo::testing {
namespace {

using ::testing::HasSubstr;

// 50 H7/s6, steel on steel, the hole at 120 °C, a press fit 40 mm long in a hub of 100 mm: the
// same case as the clipboard report's in-service section.
class ServicePrintRecordTest : public ReportModelTest {
  protected:
    void SetUp() override {
        ReportModelTest::SetUp();
        Select(kEnglish, "50", "H7/s6");
        page.SetFit(ServiceFitOf(model));
        page.SetText(ServiceInputField::HoleTemp, "120");
        page.SetText(ServiceInputField::Length, "40");
        page.SetText(ServiceInputField::HubOuter, "100");
        page.Update();
    }

    static std::string Field(const PrintRecord& record, std::string_view code) {
        for (std::size_t i = 0; i < kServicePrintFields.size(); ++i) {
            if (kServicePrintFields[i].Code == code) {
                return record.Fields[i];
            }
        }
        ADD_FAILURE() << "no field " << code;
        return {};
    }

    // A template filled through the engine with the window's host and code table.
    FillResult Fill(std::string_view rtf, const ServicePage* servicePage) {
        MainWindowPrintHost host(model, servicePage);
        PrintJob job;
        host.Print(job);
        return FillRtfTemplate(CleanTokens(rtf), job, MainWindowCodeTable(), &host);
    }

    ServicePage page;
};

TEST_F(ServicePrintRecordTest, CodesRunB01ToB42InOrderWithNamesUnlikeSetA) {
    for (std::size_t i = 0; i < kServicePrintFields.size(); ++i) {
        const std::string expected = (i < 9 ? "B0" : "B") + std::to_string(i + 1);
        EXPECT_EQ(kServicePrintFields[i].Code, expected);
        EXPECT_FALSE(PrintFieldIndexOfName(kServicePrintFields[i].Name)) << expected;
        EXPECT_EQ(MainWindowCodeTable().FieldNameOf(expected), kServicePrintFields[i].Name);
    }
}

TEST_F(ServicePrintRecordTest, UnusedPageOrNoPageLeavesEveryFieldEmpty) {
    for (const ServicePage* unused : std::array<const ServicePage*, 2>{nullptr, &page}) {
        const PrintRecord record = BuildServicePrintRecord(unused);
        for (std::size_t i = 0; i < kServicePrintFields.size(); ++i) {
            EXPECT_EQ(record.Fields[i], "") << kServicePrintFields[i].Code;
        }
    }
}

TEST_F(ServicePrintRecordTest, UsedPageFillsTheKnownCaseInMillimetres) {
    page.Used = true;
    const PrintRecord record = BuildServicePrintRecord(&page);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"B01", "Structural steel"},
        {"B02", "120.0 °C"},
        {"B04", "20.0 °C"},
        {"B05", "N"},  // no measuring temperature: no inspection
        {"B06", "50.0250"},
        {"B07", "50.0850"},
        {"B08", "50.0000"},
        {"B24", "N"},
        {"B27", "N"},
        {"B40", "201.7 °C"},
        {"B41", "-161.7 °C"},
        {"B42", "[mm]"},
    };
    for (const auto& [code, value] : expected) {
        EXPECT_EQ(Field(record, code), value) << code;
    }
    // Interference at 20 °C: the fit type and the extremes' labels are the window's texts.
    EXPECT_EQ(Field(record, "B14"), "Interference fit");
    for (const char* code : {"B16", "B17", "B19", "B21", "B28", "B32", "B36", "B38"}) {
        EXPECT_NE(Field(record, code), "") << code;
        EXPECT_NE(Field(record, code), "N") << code;
    }
    // The same record while the page shows inches.
    page.SetInchMode(true);
    page.Update();
    EXPECT_EQ(BuildServicePrintRecord(&page).Fields, record.Fields);
}

TEST_F(ServicePrintRecordTest, EngineFillsBCodesFromSetBBesideSetA) {
    page.Used = true;
    const FillResult filled = Fill("{\\rtf1 $FA15#: $FB06# / $FB07# $CB01# $FB40#}", &page);
    ASSERT_FALSE(filled.Error) << *filled.Error;
    // The label of a B-code is the name of set B's field, found in that set's own list.
    EXPECT_THAT(filled.Output, HasSubstr("50 H7/s6: 50.0250 / 50.0850 SvHMat 201.7 \\u176?C"));
}

TEST_F(ServicePrintRecordTest, UnusedPageFillsBCodesEmptyAndUnknownBCodesFail) {
    const FillResult empty = Fill("{\\rtf1 [$FB06#][$FB42#]}", &page);
    ASSERT_FALSE(empty.Error);
    EXPECT_THAT(empty.Output, HasSubstr("[][]"));
    const FillResult unknown = Fill("{\\rtf1 $CB43#}", &page);
    ASSERT_TRUE(unknown.Error);
    EXPECT_THAT(*unknown.Error, HasSubstr("B43"));
}

}  // namespace
}  // namespace kelvo::testing
