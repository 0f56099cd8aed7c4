#include "app/screenshot_tour.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

#include "app/class_overview_window.h"
#include "app/design_panel.h"
#include "app/designer_tools.h"
#include "app/general_tolerance_dialog.h"
#include "app/input_area.h"
#include "app/main_window.h"
#include "app/print_services.h"
#include "app/qt_text.h"
#include "app/result_pages.h"
#include "app/service_page_widget.h"
#include "i18n/language_state.h"

namespace kelvo {

namespace {

const char* LanguageTag(int languageNumber) {
    switch (languageNumber) {
        case 1:
            return "bg";
        case 2:
            return "de";
        default:
            break;
    }
    return "en";
}

class Tour {
  public:
    Tour(TfrmZuzivOdi& window, const QString& folder) : window_(window), folder_(folder) {}

    void save(const QString& name) { save(&window_, name); }

    void save(QWidget* widget, const QString& name) {
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
        }
        if (widget->grab().save(folder_.filePath(name + QStringLiteral(".png")))) {
            ++saved_;
        }
    }

    // The class overview (every hole class at 40 mm, then the shafts of grades 5 to 11) and the
    // ISO 2768-1 dialog at 50 mm.
    void designerTools(const QString& tag) {
        MainWindowModel& model = window_.model();
        model.NominalEditLive = false;
        model.NominalSize = 40;
        model.WriteNominalField("40");
        model.NominalEditLive = true;
        window_.syncInputs();
        ClassOverviewWindow* overview = window_.designerTools()->showOverview();
        overview->resize(overview->fontMetrics().height() * 70,
                         overview->fontMetrics().height() * 32);
        overview->setSide(Side::Hole);
        save(overview, tag + QStringLiteral("_overview_holes"));
        overview->setSide(Side::Shaft);
        overview->findChild<QSpinBox*>(QStringLiteral("sbFinestGrade"))->setValue(5);
        overview->findChild<QSpinBox*>(QStringLiteral("sbCoarsestGrade"))->setValue(11);
        save(overview, tag + QStringLiteral("_overview_shafts"));
        overview->findChild<QSpinBox*>(QStringLiteral("sbFinestGrade"))->setValue(1);
        overview->findChild<QSpinBox*>(QStringLiteral("sbCoarsestGrade"))->setValue(18);
        overview->close();
        GeneralToleranceDialog* general = window_.designerTools()->showGeneralTolerances();
        general->sizeField()->setText(QStringLiteral("50"));
        emit general->sizeField()->textEdited(general->sizeField()->text());
        save(general, tag + QStringLiteral("_iso2768"));
        general->close();
        DesignerTools* tools = window_.designerTools();
        tools->recordNow();
        model.NominalEditLive = false;
        model.NominalSize = 10;
        model.WriteNominalField("10");
        model.NominalEditLive = true;
        window_.syncInputs();
        tools->recordNow();
        // The history drop-down and the "Copy as" menu, open.
        for (QMenu* menu : {tools->historyButton()->menu(), tools->copyAsMenu()}) {
            menu->popup(window_.mapToGlobal(QPoint(0, 0)));
            save(menu, tag + (menu == tools->copyAsMenu() ? QStringLiteral("_copy_as")
                                                          : QStringLiteral("_history")));
            menu->hide();
        }
    }

    void language(int number) {
        window_.chooseLanguage(number);
        const QString tag = QLatin1String(LanguageTag(number));
        for (int page = 0; page < window_.resultPages()->count(); ++page) {
            window_.resultPages()->setCurrentIndex(page);
            save(QStringLiteral("%1_page%2").arg(tag).arg(page + 1));
        }
        inService(tag);
        window_.resultPages()->setCurrentIndex(ResultPages::Workpiece);
        window_.toggleSidePanel(TfrmZuzivOdi::SidePanel::StandardFits);
        save(tag + QStringLiteral("_standard_fits"));
        window_.toggleSidePanel(TfrmZuzivOdi::SidePanel::StandardFits);
        window_.toggleSidePanel(TfrmZuzivOdi::SidePanel::Design);
        window_.designPanel()->findChild<QLineEdit*>(QStringLiteral("edMaxV"))->setText("0.05");
        window_.model().OnDesignLimitEdited(true, "0.05");
        window_.model().OnDesignLimitEdited(false, "0.02");
        window_.designPanel()->refreshFromModel();
        window_.designPanel()->findChild<QPushButton*>(QStringLiteral("btnShow"))->click();
        save(tag + QStringLiteral("_design"));
        window_.toggleSidePanel(TfrmZuzivOdi::SidePanel::Design);
        for (int method = 1; method <= 2; ++method) {
            window_.model().OnMethodChanged(method);
            save(QStringLiteral("%1_method%2").arg(tag).arg(method));
        }
        window_.model().OnMethodChanged(0);
        window_.switchUnits();
        save(tag + QStringLiteral("_inches"));
        window_.switchUnits();
        window_.model().SetClassesFromFit("T7/g6");
        window_.model().CalculateStandard();
        save(tag + QStringLiteral("_not_available"));
        window_.model().SetClassesFromFit("H7/g6");
        window_.model().CalculateStandard();
        designerTools(tag);
        templateFileDialog(tag);
    }

    // The print list's file dialog (Qt's own dialog, as without a desktop's file chooser).
    void templateFileDialog(const QString& tag) {
        const std::unique_ptr<QFileDialog> dialog =
            NewTemplateFileDialog(&window_, QDir::tempPath(), true);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->resize(700, 420);
        dialog->show();
        QApplication::processEvents();
        save(dialog.get(), tag + QStringLiteral("_template_file_dialog"));
    }

    // The in-service example; then a hub outer diameter below the size, marked at its field.
    void inService(const QString& tag) {
        ShowInServiceExample(window_);
        ServicePage& page = window_.resultPages()->servicePage()->page();
        save(tag + QStringLiteral("_in_service"));
        // The results below the inputs.
        if (auto* scroll = window_.resultPages()->servicePage()->findChild<QScrollArea*>(
                QStringLiteral("serviceScroll"))) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            save(tag + QStringLiteral("_in_service_results"));
            scroll->verticalScrollBar()->setValue(0);
        }
        page.SetText(ServiceInputField::HubOuter, "40");
        window_.RefreshViews();
        ServicePageWidget* widget = window_.resultPages()->servicePage();
        if (auto* scroll = widget->findChild<QScrollArea*>(QStringLiteral("serviceScroll"))) {
            scroll->ensureWidgetVisible(widget->errorLabel(), 0, 0);
        }
        save(tag + QStringLiteral("_in_service_bad_input"));
        page.SetText(ServiceInputField::HubOuter, "100");
        window_.model().NominalSize = 10;
        window_.model().NominalText = "10";
        window_.model().SetClassesFromFit("H7/g6");
        window_.model().CalculateStandard();
    }

    int saved() const { return saved_; }

  private:
    TfrmZuzivOdi& window_;
    QDir folder_;
    int saved_ = 0;
};

}  // namespace

void ShowInServiceExample(TfrmZuzivOdi& window) {
    window.model().NominalSize = 50;
    window.model().NominalText = "50";
    window.model().SetClassesFromFit("H7/s6");
    window.model().CalculateStandard();
    ServicePage& page = window.resultPages()->servicePage()->page();
    page.SetPick(ServicePart::Hole, 4);
    const std::pair<ServiceInputField, const char*> texts[] = {
        {ServiceInputField::HoleTemp, "120"},
        {ServiceInputField::ShaftTemp, "120"},
        {ServiceInputField::MeasuringTemp, "28"},
        {ServiceInputField::Length, "40"},
        {ServiceInputField::HubOuter, "100"}};
    for (const auto& [field, text] : texts) {
        page.SetText(field, text);
    }
    window.resultPages()->setCurrentIndex(ResultPages::InService);
    window.RefreshViews();
}

int TakeScreenshots(TfrmZuzivOdi& window, const QString& folder) {
    QDir().mkpath(folder);
    const int startLanguage = CurrentLanguage();
    Tour tour(window, folder);
    for (const int language : {3, 2, 1}) {
        tour.language(language);
    }
    window.chooseLanguage(startLanguage);
    return tour.saved();
}

}  // namespace kelvo
