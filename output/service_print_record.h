#pragma once
// The print record of the "In service" page (record set B, fields in
// output/service_print_fields.h): the values its grid shows, in millimetres whatever unit the page
// shows.

#include "model/service_page.h"
#include "output/print_fields.h"

namespace kelvo {

// The page's values once it was used; every field empty while it was not (or without a page).
PrintRecord BuildServicePrintRecord(const ServicePage* page);

// A record set of the in-service fields.
PrintRecordSet MakeServicePrintRecordSet();

}  // namespace kelvo
