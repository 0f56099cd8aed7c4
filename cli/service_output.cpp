// The result of "zuzivodi-cli service" as JSON (full precision, millimetres) or as a text report.

#include <cstdio>

#include "cli/command_service.h"
#include "cli/json_output.h"

namespace kelvo::cli {
namespace {

using service::PressFitResult;
using service::PressureRange;
using service::ServiceResult;
using service::SignedFit;

Json PartJson(const std::string& material, const service::MaterialValues& values, double tempC,
              const service::PartLimits& limits) {
    Json part;
    part["material"] = material;
    part["alpha_per_k"] = values.AlphaPerK;
    part["e_mpa"] = values.EMpa;
    part["nu"] = values.Nu;
    part["yield_mpa"] = values.YieldMpa;
    part["temp_c"] = tempC;
    part["upper_limit_mm"] = limits.UpperMm;
    part["lower_limit_mm"] = limits.LowerMm;
    return part;
}

Json FitJson(const SignedFit& fit) {
    Json json;
    json["fit_type"] = FitTypeName(fit.Type);
    json["clearance_max_mm"] = fit.ClearanceMaxMm;
    json["clearance_min_mm"] = fit.ClearanceMinMm;
    return json;
}

Json PressureJson(const PressureRange& range) {
    Json json;
    json["interference_min_mm"] = range.InterferenceMinMm;
    json["interference_max_mm"] = range.InterferenceMaxMm;
    json["pressure_min_mpa"] = range.PressureMinMpa;
    json["pressure_max_mpa"] = range.PressureMaxMpa;
    return json;
}

Json OptionalNumber(const std::optional<double>& value) {
    return value ? Json(*value) : Json();
}

Json PressFitJson(const PressFitResult& press) {
    Json json;
    json["smoothing_mm"] = press.SmoothingMm;
    json["assembly"] = PressureJson(press.Assembly);
    json["service"] = PressureJson(press.Service);
    json["torque_min_nm"] = press.TorqueMinNm;
    json["axial_force_min_n"] = press.AxialForceMinN;
    json["press_in_force_max_n"] = press.PressInForceMaxN;
    json["hub_stress_max_mpa"] = press.HubStressMaxMpa;
    json["shaft_stress_max_mpa"] = press.ShaftStressMaxMpa;
    json["hub_safety"] = OptionalNumber(press.HubSafety);
    json["shaft_safety"] = OptionalNumber(press.ShaftSafety);
    json["hub_joining_temp_c"] = press.HubJoiningTempC;
    json["shaft_joining_temp_c"] = press.ShaftJoiningTempC;
    return json;
}

std::string Formatted(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string FitLine(std::string_view label, const SignedFit& fit) {
    return std::string(label) + std::string(FitTypeName(fit.Type)) + ", clearance max " +
           Formatted("%.6f", fit.ClearanceMaxMm) + " mm, min " +
           Formatted("%.6f", fit.ClearanceMinMm) + " mm\n";
}

std::string PartLine(std::string_view label, const std::string& material,
                     const service::MaterialValues& values, double tempC,
                     const service::PartLimits& limits) {
    return std::string(label) + material + " (α " + Formatted("%g", values.AlphaPerK) + " 1/K, E " +
           Formatted("%g", values.EMpa) + " MPa, ν " + Formatted("%g", values.Nu) + ", yield " +
           Formatted("%g", values.YieldMpa) + " MPa) at " + Formatted("%g", tempC) +
           " °C: " + Formatted("%.6f", limits.UpperMm) + " / " + Formatted("%.6f", limits.LowerMm) +
           " mm\n";
}

std::string SafetyText(const std::optional<double>& safety) {
    if (!safety) {
        return "N";
    }
    return Formatted("%.2f", *safety) + (*safety < 1 ? " (below 1: the part yields)" : "");
}

std::string PressFitReport(const PressFitResult& press) {
    std::string text = "Press fit: smoothing " + Formatted("%.4f", press.SmoothingMm) + " mm\n";
    const auto pressures = [](std::string_view label, const PressureRange& range) {
        return std::string(label) + "effective interference " +
               Formatted("%.6f", range.InterferenceMinMm) + " to " +
               Formatted("%.6f", range.InterferenceMaxMm) + " mm, pressure " +
               Formatted("%.2f", range.PressureMinMpa) + " to " +
               Formatted("%.2f", range.PressureMaxMpa) + " MPa\n";
    };
    text += pressures("  assembly: ", press.Assembly);
    text += pressures("  service:  ", press.Service);
    text += "  min. torque " + Formatted("%.2f", press.TorqueMinNm) + " N·m, min. axial force " +
            Formatted("%.0f", press.AxialForceMinN) + " N, max. press-in force " +
            Formatted("%.0f", press.PressInForceMaxN) + " N\n";
    text += "  hub: stress " + Formatted("%.2f", press.HubStressMaxMpa) + " MPa, safety " +
            SafetyText(press.HubSafety) + "\n";
    text += "  shaft: stress " + Formatted("%.2f", press.ShaftStressMaxMpa) + " MPa, safety " +
            SafetyText(press.ShaftSafety) + "\n";
    text += "  joining: heat the hub to " + Formatted("%.1f", press.HubJoiningTempC) +
            " °C or cool the shaft to " + Formatted("%.1f", press.ShaftJoiningTempC) + " °C\n";
    return text;
}

}  // namespace

std::string ServiceJson(const ServiceQuery& query, const ServiceResult& result) {
    const service::ServiceInput& input = query.Input;
    Json json;
    json["fit"] = query.FitName;
    json["size_mm"] = input.NominalMm;
    json["hole"] =
        PartJson(query.HoleMaterialName, input.HoleMaterial, input.HoleTempC, result.HoleInService);
    json["shaft"] = PartJson(query.ShaftMaterialName, input.ShaftMaterial, input.ShaftTempC,
                             result.ShaftInService);
    json["at_20c"] = FitJson(result.At20);
    json["in_service"] = FitJson(result.InService);
    json["inspection"] = nullptr;
    if (result.Inspection && input.Inspection) {
        Json inspection;
        inspection["temp_c"] = input.Inspection->MeasuringTempC;
        inspection["gauge_alpha_per_k"] = input.Inspection->GaugeAlphaPerK;
        inspection["hole_upper_reading_mm"] = result.Inspection->HoleUpperMm;
        inspection["hole_lower_reading_mm"] = result.Inspection->HoleLowerMm;
        inspection["shaft_upper_reading_mm"] = result.Inspection->ShaftUpperMm;
        inspection["shaft_lower_reading_mm"] = result.Inspection->ShaftLowerMm;
        json["inspection"] = inspection;
    }
    json["press_fit"] = result.PressFit ? PressFitJson(*result.PressFit) : Json();
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::string ServiceTextReport(const ServiceQuery& query, const ServiceResult& result) {
    const service::ServiceInput& input = query.Input;
    std::string text = "Fit " + query.FitName + " at " + Formatted("%g", input.NominalMm) + " mm\n";
    text += PartLine("Hole:  ", query.HoleMaterialName, input.HoleMaterial, input.HoleTempC,
                     result.HoleInService);
    text += PartLine("Shaft: ", query.ShaftMaterialName, input.ShaftMaterial, input.ShaftTempC,
                     result.ShaftInService);
    text += FitLine("At 20 °C:   ", result.At20);
    text += FitLine("In service: ", result.InService);
    if (result.Inspection && input.Inspection) {
        const service::InspectionReadings& readings = *result.Inspection;
        text += "Readings at " + Formatted("%g", input.Inspection->MeasuringTempC) + " °C: hole " +
                Formatted("%.6f", readings.HoleUpperMm) + " / " +
                Formatted("%.6f", readings.HoleLowerMm) + " mm, shaft " +
                Formatted("%.6f", readings.ShaftUpperMm) + " / " +
                Formatted("%.6f", readings.ShaftLowerMm) + " mm\n";
    }
    if (result.PressFit) {
        text += PressFitReport(*result.PressFit);
    }
    return text;
}

}  // namespace kelvo::cli
