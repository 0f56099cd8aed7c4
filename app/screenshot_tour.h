#pragma once
// A tour through the window's pages, panels and languages that saves a picture of each state,
// for checking the layout by eye at any pixel density.

#include <QString>

namespace kelvo {

class TfrmZuzivOdi;

// Saves PNG files into `folder` (created if missing); returns the number of pictures saved.
int TakeScreenshots(TfrmZuzivOdi& window, const QString& folder);

// The tour's in-service case, shared with the window tests: 50 H7/s6, an aluminium hub on a steel
// shaft at 120 °C, measured at 28 °C, pressed 40 mm long into a 100 mm hub; shows the In service
// page with its results.
void ShowInServiceExample(TfrmZuzivOdi& window);

}  // namespace kelvo
