// The search button (section 3 of the search): the wanted amounts read and checked, the
// candidates scored, the results ranked, and the best fit loaded into the window model.

#include "model/design_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number_format.h"
#include "i18n/language_keys.h"
#include "i18n/language_state.h"
#include "model/design_candidates.h"

namespace kelvo {

namespace {

struct RankedRecord {
    double Key;  // the score in units of kScoreResolutionMm, rounded
    std::size_t Index;
};

// Hoare's quicksort with the middle record as pivot. Records of equal key are not kept in their
// first order, but come out in the order this exact procedure gives.
void QuickSort(std::vector<RankedRecord>& records, std::ptrdiff_t left, std::ptrdiff_t right) {
    std::ptrdiff_t i = left;
    do {
        i = left;
        std::ptrdiff_t j = right;
        const double pivot = records[(left + right) / 2].Key;
        do {
            while (records[i].Key < pivot) {
                ++i;
            }
            while (records[j].Key > pivot) {
                --j;
            }
            if (i <= j) {
                std::swap(records[i], records[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j) {
            QuickSort(records, left, j);
        }
        left = i;
    } while (i < right);
}

}  // namespace

void SortDesignResults(std::vector<DesignResult>& results) {
    if (results.empty()) {
        return;
    }
    std::vector<RankedRecord> ranked;
    ranked.reserve(results.size());
    for (std::size_t index = 0; index < results.size(); ++index) {
        ranked.push_back({std::round(results[index].Score / kScoreResolutionMm), index});
    }
    QuickSort(ranked, 0, static_cast<std::ptrdiff_t>(ranked.size()) - 1);
    std::vector<DesignResult> sorted;
    sorted.reserve(results.size());
    for (const RankedRecord& record : ranked) {
        sorted.push_back(std::move(results[record.Index]));
    }
    results = std::move(sorted);
}

namespace {

// Interference amounts are entered as negative numbers, clearances as positive ones: a field of
// the wrong sign is rewritten with its negation.
void NormaliseLimitSigns(MainWindowModel& model, FitType type) {
    const auto normalise = [&model](bool maxField, bool wantNonNegative) {
        const std::string& text = maxField ? model.DesignMaxText : model.DesignMinText;
        const double value = ParseFieldNumber(text);
        if (wantNonNegative ? value < 0 : value > 0) {
            model.OnDesignLimitEdited(maxField, FormatGeneral(-value, model.DecimalSeparator));
        }
    };
    normalise(true, type != FitType::Interference);
    normalise(false, type == FitType::Clearance);
}

bool LimitsInOrder(FitType type, double maxEntry, double minEntry) {
    return type == FitType::Interference ? minEntry >= maxEntry : maxEntry >= minEntry;
}

}  // namespace

DesignSearchStatus RunDesignSearch(MainWindowModel& model, DesignPanelState& panel,
                                   ModelView* view) {
    NormaliseLimitSigns(model, panel.DesignType);
    const double maxEntry = ParseFieldNumber(model.DesignMaxText);
    const double minEntry = ParseFieldNumber(model.DesignMinText);
    if (!LimitsInOrder(panel.DesignType, maxEntry, minEntry)) {
        if (view != nullptr) {
            view->ShowMessage(DesignOrderMessage(panel.DesignType));
        }
        return DesignSearchStatus::LimitsOutOfOrder;
    }

    const SizeBand band = SizeBandOf(model.NominalSize);
    model.DesignResults.clear();
    // The standard calculation does nothing off the standard page or without a positive size;
    // a candidate would then be judged by the results of the one before it.
    const bool calculates = model.InputMethod == 0 && model.NominalSize > 0;
    if (calculates) {
        const bool refreshWasSuppressed = model.RefreshSuppressed;
        model.RefreshSuppressed = true;
        EvaluateDesignCandidates(model, panel, band, maxEntry, minEntry);
        model.RefreshSuppressed = refreshWasSuppressed;
    }
    SortDesignResults(model.DesignResults);

    panel.ShownResults = ShownResultCount(model.DesignResults.size(), panel.ResultLimit);
    panel.SearchedSizeMm = model.NominalSize;
    panel.SelectedRow = 1;
    if (!model.DesignResults.empty()) {
        model.SetClassesFromFit(model.DesignResults.front().Name);
        const bool refreshWasSuppressed = model.RefreshSuppressed;
        model.RefreshSuppressed = false;
        model.CalculateStandard();
        model.RefreshSuppressed = refreshWasSuppressed;
    }
    return DesignSearchStatus::Completed;
}

}  // namespace kelvo
