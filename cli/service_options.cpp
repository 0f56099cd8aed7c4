#include <cmath>

#include "cli/command_service.h"
#include "cli/evaluation.h"

namespace kelvo::cli {
namespace {

using service::MaterialValues;

constexpr std::string_view kCustomMaterial = "custom";

// A number typed for an option, or the error that names the option.
Checked<double> NumberOption(std::string_view option, const std::string& text) {
    const std::optional<double> value = ParseDecimalNumber(text);
    if (!value) {
        return Checked<double>::Fail("invalid number " + QuoteInput(text) + " for " +
                                     std::string(option));
    }
    return Checked<double>::Ok(*value);
}

// Sets `target` from an optional number option; false (and `error` set) when malformed.
bool ReadNumber(std::string_view option, const std::optional<std::string>& text, double& target,
                std::string& error) {
    if (!text) {
        return true;
    }
    Checked<double> value = NumberOption(option, *text);
    if (!value.Value) {
        error = value.Error;
        return false;
    }
    target = *value.Value;
    return true;
}

Checked<const service::Material*> MaterialOption(std::string_view option,
                                                 const std::optional<std::string>& key) {
    const service::Material* material =
        service::FindMaterial(key ? TrimBlanks(*key) : service::kDefaultMaterialKey);
    if (material == nullptr) {
        return Checked<const service::Material*>::Fail(
            "unknown material " + QuoteInput(*key) + " for " + std::string(option) +
            ": expected one of " + service::MaterialKeyList());
    }
    return Checked<const service::Material*>::Ok(material);
}

// The values of a part: its material's, overridden by every value typed by hand.
bool ReadPart(std::string_view side, const MaterialOptions& options, MaterialValues& values,
              std::string& name, std::string& error) {
    const std::string prefix = "--" + std::string(side) + "-";
    const Checked<const service::Material*> material =
        MaterialOption(prefix + "material", options.Material);
    if (!material.Value) {
        error = material.Error;
        return false;
    }
    values = (*material.Value)->Values;
    name = (*material.Value)->Key;
    const bool byHand = options.Alpha || options.E || options.Nu || options.Yield;
    if (byHand) {
        name = kCustomMaterial;
    }
    return ReadNumber(prefix + "alpha", options.Alpha, values.AlphaPerK, error) &&
           ReadNumber(prefix + "e", options.E, values.EMpa, error) &&
           ReadNumber(prefix + "nu", options.Nu, values.Nu, error) &&
           ReadNumber(prefix + "yield", options.Yield, values.YieldMpa, error);
}

bool ReadInspection(const ServiceOptions& options, service::ServiceInput& input,
                    std::string& error) {
    if (!options.MeasureTemp) {
        if (options.GaugeMaterial || options.GaugeAlpha) {
            error = "--gauge-material and --gauge-alpha need --measure-temp";
            return false;
        }
        return true;
    }
    const Checked<const service::Material*> gauge =
        MaterialOption("--gauge-material", options.GaugeMaterial);
    if (!gauge.Value) {
        error = gauge.Error;
        return false;
    }
    service::InspectionInput inspection{0, (*gauge.Value)->Values.AlphaPerK};
    if (!ReadNumber("--measure-temp", options.MeasureTemp, inspection.MeasuringTempC, error) ||
        !ReadNumber("--gauge-alpha", options.GaugeAlpha, inspection.GaugeAlphaPerK, error)) {
        return false;
    }
    input.Inspection = inspection;
    return true;
}

bool ReadPressFit(const ServiceOptions& options, service::ServiceInput& input, std::string& error) {
    const std::pair<std::string_view, const std::optional<std::string>*> required[] = {
        {"--hub-outer", &options.HubOuter},
        {"--friction", &options.Friction},
        {"--rz-hole", &options.RzHole},
        {"--rz-shaft", &options.RzShaft}};
    const std::pair<std::string_view, const std::optional<std::string>*> optional[] = {
        {"--shaft-bore", &options.ShaftBore},
        {"--press-friction", &options.PressFriction},
        {"--room-temp", &options.RoomTemp},
        {"--joining-clearance", &options.JoiningClearance}};
    if (!options.Length) {
        for (const auto& [option, value] : required) {
            if (*value) {
                error = std::string(option) + " needs --length (the press-fit geometry)";
                return false;
            }
        }
        for (const auto& [option, value] : optional) {
            if (*value) {
                error = std::string(option) + " needs --length (the press-fit geometry)";
                return false;
            }
        }
        return true;
    }
    for (const auto& [option, value] : required) {
        if (!*value) {
            error = "--length needs " + std::string(option);
            return false;
        }
    }
    service::PressFitInput press;
    press.RoomTempC = service::kReferenceTemperatureC;
    double joiningClearance = 0;
    const bool read =
        ReadNumber("--length", options.Length, press.LengthMm, error) &&
        ReadNumber("--hub-outer", options.HubOuter, press.HubOuterMm, error) &&
        ReadNumber("--shaft-bore", options.ShaftBore, press.ShaftBoreMm, error) &&
        ReadNumber("--friction", options.Friction, press.Friction, error) &&
        ReadNumber("--rz-hole", options.RzHole, press.RzHoleUm, error) &&
        ReadNumber("--rz-shaft", options.RzShaft, press.RzShaftUm, error) &&
        ReadNumber("--room-temp", options.RoomTemp, press.RoomTempC, error) &&
        ReadNumber("--joining-clearance", options.JoiningClearance, joiningClearance, error);
    if (!read) {
        return false;
    }
    // μ_e is μ unless given.
    press.PressFriction = press.Friction;
    if (!ReadNumber("--press-friction", options.PressFriction, press.PressFriction, error)) {
        return false;
    }
    if (options.JoiningClearance) {
        press.JoiningClearanceMm = joiningClearance;
    }
    input.PressFit = press;
    return true;
}

// The limit deviations of both classes, or the error when either has no value at the size.
bool ReadFit(const FitSelection& selection, double sizeMm, service::ServiceInput& input,
             std::string& error) {
    const QueryResult query = EvaluateFit(sizeMm, selection);
    for (const std::optional<ClassResult>& part : {query.Hole, query.Shaft}) {
        if (part && !part->Shown) {
            error = "class " + part->Name + " has no value at " + service::ShortestNumber(sizeMm) +
                    " mm";
            return false;
        }
    }
    input.NominalMm = sizeMm;
    input.Hole = {query.Hole->Deviations.UpperMm, query.Hole->Deviations.LowerMm};
    input.Shaft = {query.Shaft->Deviations.UpperMm, query.Shaft->Deviations.LowerMm};
    return true;
}

}  // namespace

Checked<ServiceQuery> ReadServiceOptions(const ServiceOptions& options) {
    const Checked<FitSelection> fit = ParseFitDesignation(options.Fit);
    if (!fit.Value) {
        return Checked<ServiceQuery>::Fail(fit.Error);
    }
    const Checked<double> size = ParseNominalSizeMm(options.SizeText);
    if (!size.Value) {
        return Checked<ServiceQuery>::Fail(size.Error);
    }
    ServiceQuery query;
    query.FitName = std::string(TrimBlanks(options.Fit));
    service::ServiceInput& input = query.Input;
    std::string error;
    const bool read =
        ReadFit(*fit.Value, *size.Value, input, error) &&
        ReadPart("hole", options.Hole, input.HoleMaterial, query.HoleMaterialName, error) &&
        ReadPart("shaft", options.Shaft, input.ShaftMaterial, query.ShaftMaterialName, error) &&
        ReadNumber("--hole-temp", options.HoleTemp, input.HoleTempC, error) &&
        ReadNumber("--shaft-temp", options.ShaftTemp, input.ShaftTempC, error) &&
        ReadInspection(options, input, error) && ReadPressFit(options, input, error);
    if (!read) {
        return Checked<ServiceQuery>::Fail(error);
    }
    return Checked<ServiceQuery>::Ok(std::move(query));
}

std::string_view OptionOfField(service::ServiceField field) {
    using service::ServiceField;
    switch (field) {
        case ServiceField::NominalSize:
            return "--size";
        case ServiceField::HoleAlpha:
            return "--hole-alpha";
        case ServiceField::HoleE:
            return "--hole-e";
        case ServiceField::HoleNu:
            return "--hole-nu";
        case ServiceField::HoleYield:
            return "--hole-yield";
        case ServiceField::ShaftAlpha:
            return "--shaft-alpha";
        case ServiceField::ShaftE:
            return "--shaft-e";
        case ServiceField::ShaftNu:
            return "--shaft-nu";
        case ServiceField::ShaftYield:
            return "--shaft-yield";
        case ServiceField::HoleTemp:
            return "--hole-temp";
        case ServiceField::ShaftTemp:
            return "--shaft-temp";
        case ServiceField::MeasuringTemp:
            return "--measure-temp";
        case ServiceField::GaugeAlpha:
            return "--gauge-alpha";
        case ServiceField::Length:
            return "--length";
        case ServiceField::HubOuter:
            return "--hub-outer";
        case ServiceField::ShaftBore:
            return "--shaft-bore";
        case ServiceField::Friction:
            return "--friction";
        case ServiceField::PressFriction:
            return "--press-friction";
        case ServiceField::RzHole:
            return "--rz-hole";
        case ServiceField::RzShaft:
            return "--rz-shaft";
        case ServiceField::RoomTemp:
            return "--room-temp";
        case ServiceField::JoiningClearance:
            return "--joining-clearance";
    }
    return "";
}

}  // namespace kelvo::cli
