// The "In service" section of the clipboard report: present once the page was used, before the
// unit note, in millimetres whatever unit the page shows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/service_page.h"
#include "output/clipboard_report.h"
#include "report_fixture.h"

namespace kelvo::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

class ServiceReportTest : public ReportModelTest {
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

    ServicePage page;
};

TEST_F(ServiceReportTest, UnusedPageLeavesTheReportAsItWas) {
    EXPECT_EQ(CopyReportText(model, &page), CopyReportText(model));
}

TEST_F(ServiceReportTest, UsedPageAddsItsSectionBeforeTheNote) {
    page.Used = true;
    const std::string report = CopyReportText(model, &page);
    const std::string plain = CopyReportText(model);
    EXPECT_THAT(report, HasSubstr("\r\nIn service\r\nAt 20 °C\t\tIn service\r\n"));
    EXPECT_THAT(report, HasSubstr("Hole: Structural steel, 120.0 °C\r\n"));
    EXPECT_THAT(report,
                HasSubstr("Upper limit of size\t50.0250\tUpper limit of size\t50.0850\r\n"));
    EXPECT_THAT(report, HasSubstr("Heat hub to\t201.7 °C\tCool shaft to\t-161.7 °C\r\n"));
    // The note stays the last line.
    const std::string note = plain.substr(plain.rfind("\r\n", plain.size() - 3) + 2);
    EXPECT_THAT(report, EndsWith(note));
    EXPECT_EQ(report.size() > plain.size(), true);
}

TEST_F(ServiceReportTest, SectionIsInMillimetresWhileThePageShowsInches) {
    page.Used = true;
    const std::string millimetres = CopyReportText(model, &page);
    page.SetInchMode(true);
    page.Update();
    EXPECT_EQ(CopyReportText(model, &page), millimetres);
    EXPECT_THAT(millimetres, Not(HasSubstr("1.96949")));
}

}  // namespace
}  // namespace kelvo::testing
