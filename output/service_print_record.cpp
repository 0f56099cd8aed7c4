#include "output/service_print_record.h"

#include <string>

#include "core/number_format.h"
#include "i18n/text_encoding.h"
#include "model/service_grid.h"
#include "output/service_print_fields.h"
#include "output/window_print_record.h"

namespace kelvo {
namespace {

// Where a field's value stands in the page's grid (rows as model/service_grid.cpp lays them out).
enum class CellPart { Value, Caption };
struct GridField {
    int Row, Column;
    CellPart Part;
};

// B06 to B41, in code order.
constexpr std::array<GridField, 36> kGridFields = {{
    {3, 0, CellPart::Value},    {3, 1, CellPart::Value},    // hole upper limit
    {4, 0, CellPart::Value},    {4, 1, CellPart::Value},    // hole lower limit
    {6, 0, CellPart::Value},    {6, 1, CellPart::Value},    // shaft upper limit
    {7, 0, CellPart::Value},    {7, 1, CellPart::Value},    // shaft lower limit
    {9, 0, CellPart::Caption},  {9, 1, CellPart::Caption},  // type of fit
    {10, 0, CellPart::Caption}, {10, 0, CellPart::Value},   // largest clearance, at 20 °C
    {10, 1, CellPart::Caption}, {10, 1, CellPart::Value},   // and in service
    {11, 0, CellPart::Caption}, {11, 0, CellPart::Value},   // smallest clearance, at 20 °C
    {11, 1, CellPart::Caption}, {11, 1, CellPart::Value},   // and in service
    {13, 0, CellPart::Value},   {13, 1, CellPart::Value},   // hole readings
    {14, 0, CellPart::Value},   {14, 1, CellPart::Value},   // shaft readings
    {16, 0, CellPart::Value},   {16, 1, CellPart::Value},   // smallest joint pressure
    {17, 0, CellPart::Value},   {17, 1, CellPart::Value},   // largest joint pressure
    {18, 0, CellPart::Value},   {18, 1, CellPart::Value},   // torque, axial force
    {19, 0, CellPart::Value},   {19, 1, CellPart::Value},   // press-in force, smoothing
    {20, 0, CellPart::Value},   {20, 1, CellPart::Value},   // stresses
    {21, 0, CellPart::Value},   {21, 1, CellPart::Value},   // safeties
    {22, 0, CellPart::Value},   {22, 1, CellPart::Value},   // joining temperatures
}};
constexpr int kFirstGridField = 5;  // B06
static_assert(kFirstGridField + static_cast<int>(kGridFields.size()) ==
              kServicePrintFieldCount - 1);

void SetField(PrintRecord& record, int index, std::string_view value) {
    const auto maxChars = static_cast<std::size_t>(kServicePrintFields[index].MaxChars);
    record.Fields[static_cast<std::size_t>(index)] = std::string(TruncateUtf8(value, maxChars));
}

std::string Temperature(double celsius, char separator) {
    return FormatFixed(celsius, 1, separator) + " °C";
}

}  // namespace

PrintRecord BuildServicePrintRecord(const ServicePage* page) {
    PrintRecord record;
    if (page == nullptr || !page->Used) {
        return record;
    }
    // The grid the window shows, recomputed in millimetres.
    ServicePage inMillimetres = *page;
    inMillimetres.SetInchMode(false);
    inMillimetres.Update();
    const char separator = inMillimetres.DecimalSeparator;
    const service::ServiceInput& input = inMillimetres.Input();
    SetField(record, 0, inMillimetres.MaterialText(ServicePart::Hole));
    SetField(record, 1, Temperature(input.HoleTempC, separator));
    SetField(record, 2, inMillimetres.MaterialText(ServicePart::Shaft));
    SetField(record, 3, Temperature(input.ShaftTempC, separator));
    SetField(record, 4,
             input.Inspection && inMillimetres.Result()
                 ? Temperature(input.Inspection->MeasuringTempC, separator)
                 : std::string(kNotAvailableText));
    for (std::size_t i = 0; i < kGridFields.size(); ++i) {
        const GridField& field = kGridFields[i];
        const GridCell cell = ServiceCell(inMillimetres, field.Row, field.Column);
        SetField(record, kFirstGridField + static_cast<int>(i),
                 field.Part == CellPart::Value ? cell.Value : cell.Caption);
    }
    SetField(record, kServicePrintFieldCount - 1, kPrintRecordUnit);
    return record;
}

PrintRecordSet MakeServicePrintRecordSet() {
    return PrintRecordSet(kServicePrintFields);
}

}  // namespace kelvo
