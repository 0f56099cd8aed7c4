#include "model/missing_reason.h"

#include "core/number_format.h"
#include "gauges/gauge_tables.h"
#include "i18n/language_keys.h"
#include "i18n/language_state.h"
#include "i18n/placeholders.h"

namespace kelvo {

namespace {

// Grade indexes of IT5, IT6 and IT8 (index = grade number + 1).
constexpr int kIt5 = GradeIndexOfNumber(5);
constexpr int kIt6 = GradeIndexOfNumber(6);
constexpr int kIt8 = GradeIndexOfNumber(8);

bool JGradeOutsideRange(Side side, int letter, int grade) {
    if (letter != letter::kJ) {
        return false;
    }
    const int first = side == Side::Hole ? kIt6 : kIt5;
    return grade < first || grade > kIt8;
}

}  // namespace

bool SizeShowsValues(double nominalMm) {
    return InSizeRange(nominalMm, SizeBounds::Excluded);
}

MissingReason SideMissingReason(const MainWindowModel& m, Side side) {
    const bool hole = side == Side::Hole;
    const int letter = hole ? m.HoleLetter : m.ShaftLetter;
    const int grade = hole ? m.HoleGrade : m.ShaftGrade;
    const double upper = hole ? m.HoleES : m.ShaftEs;
    const double it = hole ? m.HoleIT : m.ShaftIT;
    if (!SizeShowsValues(m.NominalSize)) {
        return MissingReason::SizeOutOfRange;
    }
    if (m.NonStdPending) {
        return MissingReason::Pending;
    }
    if (letter < 0 || grade < 0) {
        return MissingReason::NoClass;
    }
    if (IsNotAvailable(upper)) {
        if (m.InputMethod > 0) {
            return MissingReason::EnteredOrder;
        }
        return JGradeOutsideRange(side, letter, grade) ? MissingReason::JGradeRange
                                                       : MissingReason::NoValueAtSize;
    }
    return it > 0 ? MissingReason::None : MissingReason::GradeNotAtSize;
}

MissingReason FitMissingReason(const MainWindowModel& m) {
    const MissingReason hole = SideMissingReason(m, Side::Hole);
    return hole != MissingReason::None ? hole : SideMissingReason(m, Side::Shaft);
}

MissingReason GaugeMissingReason(const MainWindowModel& m, Side side) {
    const MissingReason reason = SideMissingReason(m, side);
    if (reason != MissingReason::None && reason != MissingReason::GradeNotAtSize) {
        return reason;
    }
    return m.NominalSize > kGaugeTableLimitMm ? MissingReason::GaugesUpTo500 : reason;
}

std::string NominalLimitText(double limitMm, bool inchMode, char decimalSeparator) {
    if (inchMode) {
        return FormatGeneral(RoundField(limitMm / kMmPerInch, 5), decimalSeparator) + " in";
    }
    return FormatGeneral(limitMm, decimalSeparator) + " mm";
}

std::string MissingReasonText(const MainWindowModel& m, MissingReason reason) {
    switch (reason) {
        case MissingReason::None:
            return {};
        case MissingReason::SizeOutOfRange:
            return FillPlaceholders(
                LangText(lang::kNominalRange),
                {NominalLimitText(kMinNominalMm, m.InchMode, m.DecimalSeparator),
                 NominalLimitText(kMaxNominalMm, m.InchMode, m.DecimalSeparator)});
        case MissingReason::Pending:
            return LangText(lang::kApplyPending);
        case MissingReason::NoClass:
            return LangText(lang::kNoClass);
        case MissingReason::EnteredOrder:
            return LangText(lang::kEnteredOrder);
        case MissingReason::JGradeRange:
            return LangText(lang::kJGradeRange);
        case MissingReason::NoValueAtSize:
            return LangText(lang::kNoValueAtSize);
        case MissingReason::GradeNotAtSize:
            return LangText(lang::kGradeNotAtSize);
        case MissingReason::GaugesUpTo500:
            break;
    }
    return LangText(lang::kGaugesUpTo500);
}

}  // namespace kelvo
