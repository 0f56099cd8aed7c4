#include "model/general_tolerance_page.h"

#include <cmath>

#include "core/number_format.h"
#include "core/tolerance_types.h"
#include "i18n/language_keys.h"
#include "i18n/language_state.h"

namespace kelvo {
namespace {

std::string Millimetres(double value, char separator) {
    return FormatGeneral(value, separator);
}

std::string DeviationText(GeneralKind kind, GeneralClass generalClass, int rangeIndex,
                          char separator) {
    if (kind == GeneralKind::Angle) {
        const std::optional<int> minutes = GeneralAngleMinutes(generalClass, rangeIndex);
        return minutes ? "\u00B1" + FormatArcMinutes(*minutes) : std::string{};
    }
    const std::optional<double> value = GeneralTableValue(kind, generalClass, rangeIndex);
    return value ? "\u00B1" + Millimetres(*value, separator) : std::string{};
}

}  // namespace

void GeneralTolerancePage::Update() {
    SizeMm = ParseFieldNumber(SizeText);
    SizeValid = InSizeRange(SizeMm, SizeBounds::Included);
    Result = SizeValid ? LookUpGeneralTolerance(Kind, Class, SizeMm) : GeneralTolerance{};
}

std::string GeneralTolerancePage::ResultText() const {
    if (!SizeValid) {
        return LangText(lang::kEnterASizeFrom0001To10000Mm);
    }
    if (Result.Deviation) {
        const std::string deviation =
            DeviationText(Kind, Class, Result.RangeIndex, DecimalSeparator);
        return Kind == GeneralKind::Angle ? deviation : deviation + " mm";
    }
    if (Kind != GeneralKind::Angle && SizeMm < 0.5) {
        return LangText(lang::kNoGeneralToleranceBelowHalfMillimetre);
    }
    if (Kind == GeneralKind::Linear && Result.RangeIndex < 0) {
        return LangText(lang::kNoLinearGeneralToleranceAbove4000Mm);
    }
    return LangText(lang::kNoValue);
}

std::vector<std::string> GeneralTolerancePage::RangeTexts() const {
    std::vector<std::string> texts;
    for (int index = 0; index < GeneralRangeCount(Kind); ++index) {
        const GeneralRange range = GeneralRangeAt(Kind, index);
        const std::string from = Millimetres(range.FromMm, DecimalSeparator);
        if (std::isinf(range.UpToMm)) {
            texts.push_back(">" + from);
        } else if (range.FromMm == 0) {
            texts.push_back("\u2264" + Millimetres(range.UpToMm, DecimalSeparator));
        } else {
            texts.push_back((index == 0 ? "" : ">") + from + "\u2013" +
                            Millimetres(range.UpToMm, DecimalSeparator));
        }
    }
    return texts;
}

std::string GeneralTolerancePage::CellText(GeneralClass generalClass, int rangeIndex) const {
    const std::string text = DeviationText(Kind, generalClass, rangeIndex, DecimalSeparator);
    return text.empty() ? "\u2014" : text;
}

int GeneralClassTextKey(GeneralClass generalClass) {
    return lang::kFine + static_cast<int>(generalClass);
}

int GeneralKindTextKey(GeneralKind kind) {
    switch (kind) {
        case GeneralKind::Linear:
            return lang::kLinearSizes;
        case GeneralKind::Edge:
            return lang::kExternalRadiiAndChamferHeights;
        case GeneralKind::Angle:
            return lang::kAngles;
    }
    return lang::kLinearSizes;
}

}  // namespace kelvo
