// The entries of the selectors of the side panels in item order, as the window shows them, in
// every language: cbSystem, cbType and cbDType, cbIT, cbDSystem, cbPart and the captions of the
// design panel's limit fields.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/design_search.h"
#include "model/fit_selection.h"
#include "model/model_fixture.h"
#include "settings/settings.h"

namespace kelvo {
namespace {

using Items = std::vector<std::string>;
using SelectorTexts = testing::ModelTest;

TEST_F(SelectorTexts, EntriesInEnglish) {
    EXPECT_EQ(FitSystemItemTexts(), (Items{"Hole basis system", "Shaft basis system"}));
    EXPECT_EQ(FitTypeItemTexts(), (Items{"Clearance fit", "Transition fit", "Interference fit"}));
    EXPECT_EQ(ApplicationAreaItemTexts(),
              (Items{"Precision and general engineering", "Gauges and measuring instruments",
                     "Semi-products", "Structures", "Untoleranced dimensions", "Select"}));
    EXPECT_EQ(DesignBasisItemTexts(),
              (Items{"Hole basis system", "Shaft basis system", "Hole tolerance", "Shaft tolerance",
                     "All combinations"}));
    EXPECT_EQ(ResultLimitItemTexts(), (Items{"10", "20", "50", "100", "all"}));
}

TEST_F(SelectorTexts, EntriesFollowTheLanguageAndKeepTheirCounts) {
    SetLanguage(kGerman, store);
    EXPECT_EQ(ResultLimitItemTexts().back(), "alle");  // "(alle)" without its brackets
    EXPECT_EQ(FitTypeItemTexts().front(), " Spielpassung");
    SetLanguage(kBulgarian, store);
    EXPECT_EQ(ResultLimitItemTexts().back(), "всички");
    for (const int language : {kBulgarian, kGerman, kEnglish}) {
        SetLanguage(language, store);
        EXPECT_EQ(FitSystemItemTexts().size(), 2u);
        EXPECT_EQ(FitTypeItemTexts().size(), 3u);
        EXPECT_EQ(ApplicationAreaItemTexts().size(), 6u);
        EXPECT_EQ(DesignBasisItemTexts().size(), 5u);
        EXPECT_EQ(ResultLimitItemTexts().size(), 5u);
        for (const Items& items :
             {FitSystemItemTexts(), FitTypeItemTexts(), ApplicationAreaItemTexts(),
              DesignBasisItemTexts(), ResultLimitItemTexts()}) {
            for (const std::string& item : items) {
                EXPECT_FALSE(item.empty()) << "language " << language;
            }
        }
    }
}

}  // namespace
}  // namespace kelvo
