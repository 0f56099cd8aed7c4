#pragma once
// The fit design panel and its search. Every candidate fit is judged as the main window model's
// standard calculation judges it (the same limit deviations, the same fit classification, taken
// once per class at the model's size), the fits of the wanted type are kept, ranked by how far
// their two extremes lie from the requested ones, and the best is loaded into the model.
// The code in three files: design_panel.cpp (the panel's inputs and defaults),
// design_candidates.cpp (the candidates and their scores), design_search.cpp (the ranking and the
// search button, which loads the best fit).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tolerance_types.h"
#include "design/size_band.h"
#include "design/standard_fits.h"
#include "i18n/language_keys.h"
#include "model/main_model.h"

namespace kelvo {

// The basis selector cbDSystem; its item index is the enumerator's value.
enum class DesignBasisKind {
    HoleBasis = 0,
    ShaftBasis = 1,
    GivenHole = 2,
    GivenShaft = 3,
    AllCombinations = 4,
};
inline constexpr int kDesignBasisCount = 5;

// The half of the standard fit list that the membership tests of a basis look at.
FitHalf HalfOf(DesignBasisKind basis);

// An application area and the tolerance grades it stands for.
struct ApplicationAreaRow {
    int TextKey;
    std::string_view GradeFrom;  // a text of the grade list
    std::string_view GradeTo;
    bool GradeSelectorsEnabled;  // only the last area lets the user set the grades
};
inline constexpr int kApplicationAreaCount = 6;
inline constexpr std::array<ApplicationAreaRow, kApplicationAreaCount> kApplicationAreas = {{
    {lang::kPrecisionAndGeneralEngineering, "5", "12", false},
    {lang::kGaugesAndMeasuringInstruments, "01", "6", false},
    {lang::kSemiProducts, "11", "16", false},
    {lang::kStructures, "16", "18", false},
    {lang::kNonToleratedDimensions, "11", "18", false},
    {lang::kSelect, "01", "18", true},
}};

// The result count selector cbPart: 10, 20, 50, 100 records or all of them.
inline constexpr int kResultLimitCount = 5;
inline constexpr int kAllResultsLimit = 4;
inline constexpr std::array<std::size_t, kAllResultsLimit> kResultLimitSizes = {10, 20, 50, 100};

// Number of records the result grid shows for `recordCount` records under a result limit index.
std::size_t ShownResultCount(std::size_t recordCount, int resultLimit);

// A grade text of the grade list read as a decimal integer: "01" and "1" give 1, "0" gives 0.
// Empty for a text that is not a number.
std::optional<int> GradeValue(std::string_view gradeText);

struct GivenClassEntry {
    std::string_view Name;  // a catalogue entry; static storage
    bool Bold = false;      // a preferred class of the catalogue
};

// The two limit fields of the panel (edMaxV, edMinV).
enum class DesignLimitField { Max, Min };

// The inputs of the design panel and the state of its result grid. The Max and Min fields are the
// model's DesignMaxText and DesignMinText.
struct DesignPanelState {
    int ApplicationArea = 0;
    std::string GradeFrom = "5";
    std::string GradeTo = "12";
    bool GradeSelectorsEnabled = false;
    DesignBasisKind DesignBasis = DesignBasisKind::HoleBasis;
    std::vector<GivenClassEntry> GivenClassList;
    bool GivenClassListShown = false;
    int GivenClass = kNoSelection;  // index into GivenClassList
    FitType DesignType = FitType::Clearance;
    bool StandardOnly = false;
    int ResultLimit = 0;  // [0, 4]: 10, 20, 50, 100, all
    // The limit field the user edited last: the one to correct when the two are out of order.
    DesignLimitField LastEditedLimit = DesignLimitField::Max;

    // The result grid as the last search left it.
    std::size_t ShownResults = 0;  // data rows holding a record
    double SearchedSizeMm = 0;     // the nominal size the records were found at
    int SelectedRow = 1;           // grid row; row 0 is the header
};

// The item texts of the selectors, in item order.
std::vector<std::string> ApplicationAreaItemTexts();
std::vector<std::string> DesignBasisItemTexts();
std::vector<std::string> ResultLimitItemTexts();

// Captions of the Max and Min fields for a fit type (language keys and texts).
int MaxFieldCaptionKey(FitType type);
int MinFieldCaptionKey(FitType type);
std::string MaxFieldCaption(FitType type);
std::string MinFieldCaption(FitType type);

// Every change of a search input (area, grades, basis, given class, type, limits, standard fits
// only) empties the result list: its records answer the inputs of the last search, and under a
// new fit type its captions would stand over values of another kind (clearances shown as
// interferences). The list is not searched anew, because a search loads its best fit into the
// window and would change the user's fit at every keystroke. The result count is no search input:
// it applies to the next search.
void ClearDesignResults(DesignPanelState& panel);

// The records hold the extremes at the size of their search: at another nominal size the list is
// emptied as for a change of a search input.
void FollowNominalSize(DesignPanelState& panel, double nominalMm);

// Opening the panel: area 0, hole basis, clearance (captions set, both fields 0).
void OpenDesignPanel(DesignPanelState& panel, MainWindowModel& model);

// Sets the grade range of the area, enables the grade selectors for the last area only, and
// rebuilds the given-class list when it is shown.
void ChooseApplicationArea(DesignPanelState& panel, int area, double nominalMm);

// Sets the basis and rebuilds the given-class list.
void ChooseDesignBasis(DesignPanelState& panel, DesignBasisKind basis, double nominalMm);

// Fills the given-class list with the classes in range of the catalogue that the basis names
// (hole or shaft) in the band of `nominalMm`, and selects the first; other bases hide it.
void RebuildGivenClassList(DesignPanelState& panel, double nominalMm);

// Sets the type and writes 0 into both limit fields.
void ChooseDesignType(DesignPanelState& panel, FitType type, MainWindowModel& model);

// The user's choices of the grade range, the given class and the standard-fits-only box.
void ChooseGradeFrom(DesignPanelState& panel, std::string gradeText);
void ChooseGradeTo(DesignPanelState& panel, std::string gradeText);
void ChooseGivenClass(DesignPanelState& panel, int index);
void ChooseStandardOnly(DesignPanelState& panel, bool on);

// The user's edit of a limit field: the model's field text, remembered as the field last edited.
void EditDesignLimit(DesignPanelState& panel, MainWindowModel& model, DesignLimitField field,
                     std::string_view text);

// The order error of the limit fields: "<Max field> must not be less than <Min field>!" with the
// fields' names under the fit type (the limit-size fields have message 61 of their own), and the
// field to correct: the one the user edited last.
std::string DesignOrderMessage(FitType type);
DesignLimitField DesignFieldToCorrect(const DesignPanelState& panel);

// One candidate fit of a search: the two classes with their letter and grade indexes.
struct DesignCandidate {
    std::string_view HoleClass;  // static storage
    std::string_view ShaftClass;
    int HoleLetter, HoleGrade, ShaftLetter, ShaftGrade;

    std::string Name() const;  // "H7/g6"
};

// The candidates of the panel's basis and grade range in the band, in search order, before the
// standard-fit filter of the bases other than AllCombinations.
std::vector<DesignCandidate> DesignCandidates(const DesignPanelState& panel, SizeBand band);

// Sorts by ascending score with the quicksort that fixes the order of equal scores. Scores are
// compared rounded to kScoreResolutionMm, so that mathematically equal scores compare equal.
inline constexpr double kScoreResolutionMm = 1e-9;
void SortDesignResults(std::vector<DesignResult>& results);

enum class DesignSearchStatus {
    Completed,         // DesignResults holds the accepted fits (possibly none)
    LimitsOutOfOrder,  // DesignOrderMessage shown; the list is left as it was
};

// The search button. Normalises the signs of the two limit fields, checks their order, judges
// every candidate, keeps the fits of the wanted type in model.DesignResults, ranks them, sets the
// grid's shown count and selects its first data row, and loads and calculates the best fit (with
// a refresh). Without a result the model is left on the last candidate, calculated without a
// refresh. `view` receives DesignOrderMessage.
DesignSearchStatus RunDesignSearch(MainWindowModel& model, DesignPanelState& panel,
                                   ModelView* view);

}  // namespace kelvo
