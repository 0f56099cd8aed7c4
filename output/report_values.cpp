#include "output/report_values.h"

#include <string_view>

#include "core/number_format.h"
#include "core/tolerance_types.h"
#include "i18n/language_state.h"
#include "model/grid_cell.h"
#include "model/workpiece_grid.h"
#include "settings/settings.h"

namespace kelvo {
namespace {

bool SideDefined(int letter, int grade, double upperDeviationMm) {
    return letter != kNoSelection && grade != kNoSelection && !IsNotAvailable(upperDeviationMm);
}

std::string OrN(bool available, std::string text) {
    return available ? std::move(text) : std::string(kNotAvailableText);
}

std::string D4OrN(bool available, double valueMm, char separator) {
    return available ? FormatFixed(valueMm, 4, separator) : std::string(kNotAvailableText);
}

std::string D5OrN(bool available, double valueMm, char separator) {
    return available ? FormatFixed(valueMm, 5, separator) : std::string(kNotAvailableText);
}

// The model's designations carry the window's separator; the sheets may ask for another.
std::string SizeTextWith(std::string text, const MainWindowModel& m, char separator) {
    return separator == m.DecimalSeparator ? text
                                           : WithDecimalSeparator(std::move(text), separator);
}

std::string FitDesignationText(const MainWindowModel& m, bool fitDefined, char separator) {
    if (m.InputMethod != static_cast<int>(InputMethodKind::Standard)) {
        return m.NonStdDesignation;
    }
    return OrN(fitDefined,
               SizeTextWith(FitDesignation(m, DesignationSize::Millimetres), m, separator));
}

}  // namespace

DefinedParts DefinedPartsOf(const MainWindowModel& m) {
    DefinedParts parts;
    parts.Hole = SideDefined(m.HoleLetter, m.HoleGrade, m.HoleES);
    parts.Shaft = SideDefined(m.ShaftLetter, m.ShaftGrade, m.ShaftEs);
    parts.Fit = parts.Hole && parts.Shaft;
    return parts;
}

WorkpieceTexts WorkpieceValueTexts(const MainWindowModel& m, char decimalSeparator) {
    const DefinedParts defined = DefinedPartsOf(m);
    const char sep = decimalSeparator;
    const double n = m.NominalSize;
    WorkpieceTexts t;
    t.HoleDesignation = OrN(defined.Hole, SizeTextWith(HoleDesignation(m), m, sep));
    t.ShaftDesignation = OrN(defined.Shaft, SizeTextWith(ShaftDesignation(m), m, sep));
    t.HoleIT = D4OrN(defined.Hole, m.HoleIT, sep);
    t.ShaftIT = D4OrN(defined.Shaft, m.ShaftIT, sep);
    t.HoleES = D4OrN(defined.Hole, m.HoleES, sep);
    t.ShaftEs = D4OrN(defined.Shaft, m.ShaftEs, sep);
    t.HoleEI = D4OrN(defined.Hole, m.HoleEI, sep);
    t.ShaftEi = D4OrN(defined.Shaft, m.ShaftEi, sep);
    t.HoleUpperLimit = D4OrN(defined.Hole, n + m.HoleES, sep);
    t.ShaftUpperLimit = D4OrN(defined.Shaft, n + m.ShaftEs, sep);
    t.HoleLowerLimit = D4OrN(defined.Hole, n + m.HoleEI, sep);
    t.ShaftLowerLimit = D4OrN(defined.Shaft, n + m.ShaftEi, sep);
    t.FitDesignation = FitDesignationText(m, defined.Fit, sep);
    t.FitType = OrN(defined.Fit, m.FitTypeText);
    t.FitMaxLabel = m.FitMaxLabel;
    t.FitMinLabel = m.FitMinLabel;
    t.FitMaxValue = D4OrN(defined.Fit, m.FitMaxValue, sep);
    t.FitMinValue = D4OrN(defined.Fit, m.FitMinValue, sep);
    t.FitTolerance = D4OrN(defined.Fit, m.FitTolerance, sep);
    return t;
}

GaugeTexts GaugeValueTexts(const GaugeDims& gauge, bool available, char decimalSeparator) {
    GaugeTexts t;
    t.Available = available;
    t.Nominal = D5OrN(available, gauge.Nominal, decimalSeparator);
    t.HalfTolerance = D5OrN(available, gauge.HalfTolerance, decimalSeparator);
    t.Upper = D5OrN(available, gauge.Upper, decimalSeparator);
    t.Lower = D5OrN(available, gauge.Lower, decimalSeparator);
    t.WearLimit = D5OrN(available, gauge.WearLimit, decimalSeparator);
    t.FormTolerance = D5OrN(available, gauge.FormTolerance, decimalSeparator);
    return t;
}

GaugeSetTexts GaugeSetValueTexts(const MainWindowModel& m, char decimalSeparator) {
    const GaugeInputs inputs = m.GaugeInputsOf();
    const HoleGauges hole = ComputeHoleGauges(inputs);
    const ShaftGauges shaft = ComputeShaftGauges(inputs);
    const SettingMasters masters = ComputeSettingMasters(inputs);
    const char sep = decimalSeparator;
    GaugeSetTexts t;
    t.GoPlug = GaugeValueTexts(hole.GoPlug, hole.Available, sep);
    t.NoGoPlug = GaugeValueTexts(hole.NoGoPlug, hole.Available, sep);
    t.GoSpherical = GaugeValueTexts(hole.GoSpherical, hole.Available, sep);
    t.NoGoSpherical = GaugeValueTexts(hole.NoGoSpherical, hole.Available, sep);
    t.GoRing = GaugeValueTexts(shaft.GoRing, shaft.Available, sep);
    t.NoGoRing = GaugeValueTexts(shaft.NoGoRing, shaft.Available, sep);
    t.GoCheckPlug = GaugeValueTexts(shaft.GoCheckPlug, shaft.Available, sep);
    t.WearCheckPlug = GaugeValueTexts(shaft.WearCheckPlug, shaft.Available, sep);
    t.NoGoCheckPlug = GaugeValueTexts(shaft.NoGoCheckPlug, shaft.Available, sep);
    t.SettingRing = GaugeValueTexts(masters.SettingRing, masters.RingAvailable, sep);
    t.SettingPlug = GaugeValueTexts(masters.SettingPlug, masters.PlugAvailable, sep);
    return t;
}

char SheetDecimalSeparator(const MainWindowModel& m) {
    const int language = CurrentLanguage();
    return language == kGerman || language == kBulgarian ? ',' : m.DecimalSeparator;
}

std::string WithDecimalSeparator(std::string text, char separator) {
    for (char& c : text) {
        if (c == '.' || c == ',') {
            c = separator;
        }
    }
    return text;
}

}  // namespace kelvo
