#pragma once
// Which controls of the input area take input while a side panel is open, and when the standard
// selector does: the rules of the main window, kept here so that they are tested without a window.

namespace kelvo {

// The side panel beside the input area; its number is what the settings keep (0, 1, 2).
enum class SidePanel { None = 0, StandardFits = 1, Design = 2 };

struct SidePanelControls {
    bool MethodSelector = true;      // cbMetodi: the input method is fixed while a panel is open
    bool StandardFitsButton = true;  // bbnSglobka: off while the design panel is open
    bool DesignButton = true;        // bbnDesign: off while the standard fits panel is open
};

// The input controls enabled while `open` is the open panel.
constexpr SidePanelControls EnabledWithPanel(SidePanel open) {
    return {open == SidePanel::None, open != SidePanel::Design, open != SidePanel::StandardFits};
}

// The standard selector (cbStTGR) takes input only for non-standard input (input method 1 or 2:
// by limit sizes or by limit deviations); the tolerance classes are always ISO 286-1.
constexpr bool StandardSelectorEnabled(int inputMethod) {
    return inputMethod > 0;
}

}  // namespace kelvo
