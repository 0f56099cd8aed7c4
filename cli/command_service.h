#pragma once
// zuzivodi-cli service: a fit in service (docs/in-service.md). The options as typed, their
// evaluation into the library's input record, and the writing of the result.

#include <optional>
#include <string>

#include "cli/input_checks.h"
#include "service/service_calculation.h"

namespace kelvo::cli {

// The material options of one part, as typed; empty when not given.
struct MaterialOptions {
    std::optional<std::string> Material, Alpha, E, Nu, Yield;
};

struct ServiceOptions {
    std::string Fit;
    std::string SizeText;
    MaterialOptions Hole, Shaft;
    std::optional<std::string> HoleTemp, ShaftTemp, MeasureTemp;
    std::optional<std::string> GaugeMaterial, GaugeAlpha;
    std::optional<std::string> Length, HubOuter, ShaftBore, Friction, PressFriction, RzHole,
        RzShaft, RoomTemp, JoiningClearance;
    bool Json = false;
};

// What a run computes, with the names needed to write it.
struct ServiceQuery {
    std::string FitName;           // "H7/s6"
    std::string HoleMaterialName;  // machine name, or "custom" when a value was entered
    std::string ShaftMaterialName;
    service::ServiceInput Input;
};

// The query of the options, or a one-line error that names the option.
Checked<ServiceQuery> ReadServiceOptions(const ServiceOptions& options);

// The result as one JSON object (keys of README.md, "service"), or as a text report.
std::string ServiceJson(const ServiceQuery& query, const service::ServiceResult& result);
std::string ServiceTextReport(const ServiceQuery& query, const service::ServiceResult& result);

// "--hub-outer": the option that sets a field of the calculation.
std::string_view OptionOfField(service::ServiceField field);

}  // namespace kelvo::cli
