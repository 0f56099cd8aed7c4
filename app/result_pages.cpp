#include "app/result_pages.h"

#include <QVBoxLayout>

#include "app/cell_grid_widget.h"
#include "app/qt_text.h"
#include "app/service_page_widget.h"
#include "app/workpiece_page.h"
#include "app/zone_chart_view.h"
#include "i18n/language_keys.h"
#include "model/hole_gauge_grid.h"
#include "model/master_grid.h"
#include "model/shaft_gauge_grid.h"

namespace kelvo {

namespace {

// Captions of the pages: workpiece, hole gauges, shaft gauges, setting ring and plug gauges, in
// service.
constexpr int kPageCaptionKeys[] = {lang::kWorkpiece, lang::kHoleGauges, lang::kShaftGauges,
                                    lang::kSettingRingAndPlugGauges, lang::kInService};

QWidget* PageWith(QWidget* grid, const QString& name) {
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    layout->addStretch();
    return page;
}

}  // namespace

ResultPages::ResultPages(const MainWindowModel& model, QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("PageControl1"));
    workpiece_ = new WorkpiecePage(model, this);
    workpiece_->setObjectName(QStringLiteral("TabSheet1"));
    holeGauges_ = new CellGridWidget(HoleGaugeGridGeometry(), [&model](int row, int column) {
        return HoleGaugeCell(model, row, column);
    });
    holeGauges_->setObjectName(QStringLiteral("dbgrKalOtv"));
    shaftGauges_ = new CellGridWidget(ShaftGaugeGridGeometry(), [&model](int row, int column) {
        return ShaftGaugeCell(model, row, column);
    });
    shaftGauges_->setObjectName(QStringLiteral("dbgrKalVal"));
    masters_ = new CellGridWidget(MasterGridGeometry(), [&model](int row, int column) {
        return MasterCell(model, row, column);
    });
    masters_->setObjectName(QStringLiteral("dbgrEtaloni"));

    // A user can select a value of any result grid and copy it.
    for (CellGridWidget* grid : {workpiece_->grid(), holeGauges_, shaftGauges_, masters_}) {
        grid->setCellsSelectable(true);
    }
    addTab(workpiece_, QString());
    addTab(PageWith(holeGauges_, QStringLiteral("TabSheet2")), QString());
    addTab(PageWith(shaftGauges_, QStringLiteral("TabSheet3")), QString());
    addTab(PageWith(masters_, QStringLiteral("TabSheet4")), QString());
    service_ = new ServicePageWidget(model, this);
    addTab(service_, QString());
    connect(this, &QTabWidget::currentChanged, this, &ResultPages::onPageChanged);
}

CellGridWidget* ResultPages::workpieceGrid() const {
    return workpiece_->grid();
}

void ResultPages::refresh() {
    workpiece_->grid()->refresh();
    holeGauges_->refresh();
    shaftGauges_->refresh();
    masters_->refresh();
    workpiece_->updateZoneChart();
    service_->refresh();
}

void ResultPages::applyWindowTexts() {
    for (int page = 0; page < count(); ++page) {
        setTabText(page, LangQ(kPageCaptionKeys[page]).trimmed());
    }
    service_->applyWindowTexts();
}

void ResultPages::onPageChanged(int index) {
    // The chart belongs to the workpiece page; showing that page redraws it.
    const bool workpiece = index == Workpiece;
    workpiece_->chart()->setVisible(workpiece);
    if (workpiece) {
        workpiece_->updateZoneChart();
    }
}

}  // namespace kelvo
