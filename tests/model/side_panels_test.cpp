#include "model/side_panels.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// Only the panel's own button stays on beside the input method, which waits for the panel to
// close; with no panel open every control takes input.
TEST(SidePanels, EachOpenPanelTurnsOffTheMethodAndTheOtherPanelsButton) {
    struct Case {
        SidePanel open;
        bool method, standardFits, design;
    };
    const Case cases[] = {
        {SidePanel::None, true, true, true},
        {SidePanel::StandardFits, false, true, false},
        {SidePanel::Design, false, false, true},
    };
    for (const Case& c : cases) {
        const SidePanelControls enabled = EnabledWithPanel(c.open);
        EXPECT_EQ(enabled.MethodSelector, c.method) << static_cast<int>(c.open);
        EXPECT_EQ(enabled.StandardFitsButton, c.standardFits) << static_cast<int>(c.open);
        EXPECT_EQ(enabled.DesignButton, c.design) << static_cast<int>(c.open);
    }
}

TEST(SidePanels, TheStandardSelectorTakesInputOnlyForNonStandardInput) {
    EXPECT_FALSE(StandardSelectorEnabled(0));  // tolerance classes
    EXPECT_TRUE(StandardSelectorEnabled(1));   // by limit sizes
    EXPECT_TRUE(StandardSelectorEnabled(2));   // by limit deviations
}

}  // namespace
}  // namespace kelvo
