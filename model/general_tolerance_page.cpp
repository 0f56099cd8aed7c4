#include "model/general_tolerance_page.h"

#include <cmath>

#include "core/number_format.h"
#include "core/tolerance_types.h"
#include "i18n/language_state.h"
#include "model/designer_keys.h"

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
        return LangText(designer_key::kSizeOutsideRange);
    }
    if (Result.Deviation) {
        const std::string deviation =
            DeviationText(Kind, Class, Result.RangeIndex, DecimalSeparator);
        return Kind == GeneralKind::Angle ? deviation : deviation + " mm";
    }
    if (Kind != GeneralKind::Angle && SizeMm < 0.5) {
        return LangText(designer_key::kBelowHalfMillimetre);
    }
    if (Kind == GeneralKind::Linear && Result.RangeIndex < 0) {
        return LangText(designer_key::kAbove4000);
    }
    return LangText(designer_key::kNoValue);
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
    return designer_key::kFine + static_cast<int>(generalClass);
}

int GeneralKindTextKey(GeneralKind kind) {
    switch (kind) {
        case GeneralKind::Linear:
            return designer_key::kLinearSizes;
        case GeneralKind::Edge:
            return designer_key::kRadiiAndChamfers;
        case GeneralKind::Angle:
            return designer_key::kAngles;
    }
    return designer_key::kLinearSizes;
}

}  // namespace kelvo
