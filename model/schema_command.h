#pragma once
// The gauge schema command (the toolbar button, View > Gauge schema, Ctrl+G): it draws the gauges
// of the current result page, so it is offered on the gauge and master pages only. Elsewhere it
// is disabled, and its tooltip names the pages it serves.

#include <string>

namespace kelvo {

struct SchemaCommandState {
    bool Enabled = false;
    std::string ToolTip;  // enabled: the page whose schema it draws; disabled: the pages it serves
};

// `resultPage`: the index of the current result page (0 workpiece, 1 hole gauges, 2 shaft
// gauges, 3 setting masters, 4 in service), in the current language.
SchemaCommandState GaugeSchemaCommand(int resultPage);

}  // namespace kelvo
