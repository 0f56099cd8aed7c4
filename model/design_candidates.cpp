// The candidates of a design search (section 2 of the search): the fits of the basis and grade
// range of the panel in search order, each calculated and scored against the wanted amounts.

#include "model/design_candidates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/fit.h"
#include "core/limit_deviations.h"
#include "design/class_catalogues.h"
#include "design/class_names.h"
#include "design/standard_fits.h"

namespace kelvo {

namespace {

// The basis classes of a hole-basis or shaft-basis search, "H" or "h" followed by the grade
// number: IT0 to IT18 (IT01 is read as grade 1 by the grade range).
constexpr int kMaxGradeNumber = 18;
constexpr std::array<std::string_view, kMaxGradeNumber + 1> kBasisHoles = {
    "H0",  "H1",  "H2",  "H3",  "H4",  "H5",  "H6",  "H7",  "H8", "H9",
    "H10", "H11", "H12", "H13", "H14", "H15", "H16", "H17", "H18"};
constexpr std::array<std::string_view, kMaxGradeNumber + 1> kBasisShafts = {
    "h0",  "h1",  "h2",  "h3",  "h4",  "h5",  "h6",  "h7",  "h8", "h9",
    "h10", "h11", "h12", "h13", "h14", "h15", "h16", "h17", "h18"};

// A tolerance class with the letter and grade indexes its name selects.
struct ResolvedClass {
    std::string_view Name;
    int Letter;
    int Grade;
};

ResolvedClass Resolve(std::string_view name, Side side) {
    const ClassNameParts parts = SplitClassName(name, side);
    return {name, LetterIndex(parts.Letter, side), GradeIndex(parts.Grade)};
}

std::vector<ResolvedClass> ClassesInRange(Side side, SizeBand band, GradeRange range) {
    std::vector<ResolvedClass> classes;
    for (const ClassEntry& entry : ClassCatalogue(side, band)) {
        if (range.Contains(ClassGrade(entry.Name))) {
            classes.push_back(Resolve(entry.Name, side));
        }
    }
    return classes;
}

DesignCandidate MakeCandidate(const ResolvedClass& hole, const ResolvedClass& shaft) {
    return {hole.Name, shaft.Name, hole.Letter, hole.Grade, shaft.Letter, shaft.Grade};
}

ResolvedClass BasisClass(Side side, int gradeNumber) {
    const bool hole = side == Side::Hole;
    return {hole ? kBasisHoles[gradeNumber] : kBasisShafts[gradeNumber], letter::kH,
            GradeIndexOfNumber(gradeNumber)};
}

template <typename Visit>
void ForEachBasisCandidate(Side basisSide, SizeBand band, GradeRange range, Visit& visit) {
    const Side otherSide = basisSide == Side::Hole ? Side::Shaft : Side::Hole;
    const std::vector<ResolvedClass> others = ClassesInRange(otherSide, band, range);
    for (int grade = std::max(range.From, 0); grade <= std::min(range.To, kMaxGradeNumber);
         ++grade) {
        const ResolvedClass basis = BasisClass(basisSide, grade);
        for (const ResolvedClass& other : others) {
            visit(basisSide == Side::Hole ? MakeCandidate(basis, other)
                                          : MakeCandidate(other, basis));
        }
    }
}

template <typename Visit>
void ForEachGivenClassCandidate(const DesignPanelState& panel, Side givenSide, SizeBand band,
                                GradeRange range, Visit& visit) {
    if (panel.GivenClass < 0 || panel.GivenClass >= static_cast<int>(panel.GivenClassList.size())) {
        return;
    }
    const ResolvedClass given = Resolve(panel.GivenClassList[panel.GivenClass].Name, givenSide);
    const Side otherSide = givenSide == Side::Hole ? Side::Shaft : Side::Hole;
    for (const ResolvedClass& other : ClassesInRange(otherSide, band, range)) {
        visit(givenSide == Side::Hole ? MakeCandidate(given, other) : MakeCandidate(other, given));
    }
}

// Every fit of the standard list once: the hole-basis entries that the shaft-basis half repeats
// are met there.
template <typename Visit>
void ForEachStandardCandidate(SizeBand band, GradeRange range, Visit& visit) {
    for (const StandardFitEntry& entry : StandardFitList(band)) {
        const bool holeBasisHalf = entry.Section == FitSection::HoleBasisClearance ||
                                   entry.Section == FitSection::HoleBasisTransition ||
                                   entry.Section == FitSection::HoleBasisInterference;
        if (entry.Section == FitSection::Separator ||
            (holeBasisHalf && IsRepeatedFit(entry.Name))) {
            continue;
        }
        const std::size_t slash = entry.Name.find('/');
        const std::string_view hole = entry.Name.substr(0, slash);
        const std::string_view shaft = entry.Name.substr(slash + 1);
        if (range.Contains(ClassGrade(hole)) && range.Contains(ClassGrade(shaft))) {
            visit(MakeCandidate(Resolve(hole, Side::Hole), Resolve(shaft, Side::Shaft)));
        }
    }
}

template <typename Visit>
void ForEachCandidate(const DesignPanelState& panel, SizeBand band, Visit&& visit) {
    const GradeRange range = GradeRangeOf(panel);
    switch (panel.DesignBasis) {
        case DesignBasisKind::HoleBasis:
            ForEachBasisCandidate(Side::Hole, band, range, visit);
            return;
        case DesignBasisKind::ShaftBasis:
            ForEachBasisCandidate(Side::Shaft, band, range, visit);
            return;
        case DesignBasisKind::GivenHole:
            ForEachGivenClassCandidate(panel, Side::Hole, band, range, visit);
            return;
        case DesignBasisKind::GivenShaft:
            ForEachGivenClassCandidate(panel, Side::Shaft, band, range, visit);
            return;
        case DesignBasisKind::AllCombinations:
            break;
    }
    if (panel.StandardOnly) {
        ForEachStandardCandidate(band, range, visit);
        return;
    }
    const std::vector<ResolvedClass> holes = ClassesInRange(Side::Hole, band, range);
    const std::vector<ResolvedClass> shafts = ClassesInRange(Side::Shaft, band, range);
    for (const ResolvedClass& hole : holes) {
        for (const ResolvedClass& shaft : shafts) {
            visit(MakeCandidate(hole, shaft));
        }
    }
}

// The fits of one part of the standard fit list, as letter and grade indexes, so that a
// candidate is looked up without building and comparing names. The part is chosen by the
// library's own membership test.
class FitIndexSet {
  public:
    template <typename Member>
    FitIndexSet(SizeBand band, Member isMember) {
        for (const StandardFitEntry& entry : StandardFitList(band)) {
            const auto fit = ParseFitName(entry.Name);
            if (fit && isMember(entry.Name)) {
                keys_.push_back(
                    KeyOf(fit->HoleLetter, fit->HoleGrade, fit->ShaftLetter, fit->ShaftGrade));
            }
        }
        std::sort(keys_.begin(), keys_.end());
    }

    bool Contains(const DesignCandidate& c) const {
        return std::binary_search(keys_.begin(), keys_.end(),
                                  KeyOf(c.HoleLetter, c.HoleGrade, c.ShaftLetter, c.ShaftGrade));
    }

  private:
    static std::int32_t KeyOf(int holeLetter, int holeGrade, int shaftLetter, int shaftGrade) {
        return ((holeLetter * kGradeCount + holeGrade) * kLetterCount + shaftLetter) * kGradeCount +
               shaftGrade;
    }

    std::vector<std::int32_t> keys_;
};

// The limit deviations of each class that the search meets, calculated once at the model's size:
// a candidate then costs two look-ups and the fit classification, not a calculation of the model.
class SideDeviations {
  public:
    SideDeviations(Side side, double nominalMm) : side_(side), nominalMm_(nominalMm) {}

    // The upper and lower deviation as the model's standard calculation holds them; empty when
    // the class is not selected or has no value at the size (the model then classifies no fit).
    const LimitDeviations* Of(int letter, int grade) {
        if (letter < 0 || letter >= kLetterCount || grade < 0 || grade >= kGradeCount) {
            return nullptr;
        }
        Slot& slot =
            slots_[static_cast<std::size_t>(letter) * static_cast<std::size_t>(kGradeCount) +
                   static_cast<std::size_t>(grade)];
        if (!slot.Known) {
            slot.Deviations = side_ == Side::Hole ? HoleLimitDeviations(nominalMm_, letter, grade)
                                                  : ShaftLimitDeviations(nominalMm_, letter, grade);
            slot.Usable = slot.Deviations.Available && !IsNotAvailable(slot.Deviations.UpperMm);
            slot.Known = true;
        }
        return slot.Usable ? &slot.Deviations : nullptr;
    }

  private:
    struct Slot {
        LimitDeviations Deviations;
        bool Known = false;
        bool Usable = false;
    };
    Side side_;
    double nominalMm_;
    std::array<Slot, static_cast<std::size_t>(kLetterCount* kGradeCount)> slots_{};
};

}  // namespace

GradeRange GradeRangeOf(const DesignPanelState& panel) {
    const auto from = GradeValue(panel.GradeFrom);
    const auto to = GradeValue(panel.GradeTo);
    if (!from || !to) {
        return {};
    }
    return {*from, *to};
}

std::string DesignCandidate::Name() const {
    std::string name;
    name.reserve(HoleClass.size() + 1 + ShaftClass.size());
    name.append(HoleClass).append("/").append(ShaftClass);
    return name;
}

std::vector<DesignCandidate> DesignCandidates(const DesignPanelState& panel, SizeBand band) {
    std::vector<DesignCandidate> candidates;
    ForEachCandidate(panel, band,
                     [&candidates](const DesignCandidate& c) { candidates.push_back(c); });
    return candidates;
}

void EvaluateDesignCandidates(MainWindowModel& model, const DesignPanelState& panel, SizeBand band,
                              double maxEntry, double minEntry) {
    const FitType type = panel.DesignType;
    const FitHalf half = HalfOf(panel.DesignBasis);
    const bool standardFilter =
        panel.StandardOnly && panel.DesignBasis != DesignBasisKind::AllCombinations;
    const FitIndexSet standard(
        band, [&](std::string_view fit) { return IsStandardFit(fit, half, type, band); });
    const FitIndexSet preferred(
        band, [&](std::string_view fit) { return IsPreferredFit(fit, half, type, band); });
    // The score is in mm: the typed amounts are inches in inch mode.
    const double unitMm = model.InchMode ? kMmPerInch : 1.0;
    const double wantedMaxMm = std::abs(maxEntry) * unitMm;
    const double wantedMinMm = std::abs(minEntry) * unitMm;

    // Each candidate is judged as the model's standard calculation judges it (the same
    // deviations, the same ClassifyFit), from deviations calculated once per class.
    SideDeviations holes(Side::Hole, model.NominalSize);
    SideDeviations shafts(Side::Shaft, model.NominalSize);
    std::optional<DesignCandidate> lastCalculated;
    ForEachCandidate(panel, band, [&](const DesignCandidate& candidate) {
        if (standardFilter && !standard.Contains(candidate)) {
            return;
        }
        lastCalculated = candidate;
        const LimitDeviations* hole = holes.Of(candidate.HoleLetter, candidate.HoleGrade);
        const LimitDeviations* shaft = shafts.Of(candidate.ShaftLetter, candidate.ShaftGrade);
        if (hole == nullptr || shaft == nullptr) {
            return;  // the model classifies no fit: no type to match
        }
        const FitCharacteristics fit =
            ClassifyFit(hole->UpperMm, hole->LowerMm, shaft->UpperMm, shaft->LowerMm);
        if (fit.Type != type) {
            return;
        }
        DesignResult& result = model.DesignResults.emplace_back();
        result.Name = candidate.Name();
        result.FitMaxValue = fit.MaxValueMm;
        result.FitMinValue = fit.MinValueMm;
        result.FitTolerance = fit.ToleranceMm;
        result.Preferred = preferred.Contains(candidate);
        result.Score =
            std::abs(fit.MinValueMm - wantedMinMm) + std::abs(fit.MaxValueMm - wantedMaxMm);
    });
    // The model ends on the last candidate, calculated, as a search that loads every candidate
    // into it leaves it (what the window shows when nothing is found).
    if (lastCalculated) {
        model.HoleLetter = lastCalculated->HoleLetter;
        model.HoleGrade = lastCalculated->HoleGrade;
        model.ShaftLetter = lastCalculated->ShaftLetter;
        model.ShaftGrade = lastCalculated->ShaftGrade;
        model.CalculateStandard();
    }
}

}  // namespace kelvo
