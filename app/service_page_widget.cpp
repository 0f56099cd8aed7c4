#include "app/service_page_widget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/cell_grid_widget.h"
#include "app/column_scroll_area.h"
#include "app/qt_text.h"
#include "app/service_chart_view.h"
#include "app/whole_tokens.h"
#include "i18n/language_keys.h"
#include "model/service_grid.h"

namespace kelvo {
namespace {

using F = ServiceInputField;

constexpr std::array<ServicePart, 3> kParts = {ServicePart::Hole, ServicePart::Shaft,
                                               ServicePart::Gauge};
constexpr std::array<int, 3> kPickerKeys = {lang::kHoleMaterial, lang::kShaftMaterial,
                                            lang::kGaugeMaterial};
constexpr std::array<std::array<std::optional<F>, 4>, 3> kValueFields = {{
    {F::HoleAlpha, F::HoleE, F::HoleNu, F::HoleYield},
    {F::ShaftAlpha, F::ShaftE, F::ShaftNu, F::ShaftYield},
    {F::GaugeAlpha, std::nullopt, std::nullopt, std::nullopt},
}};
constexpr std::array<F, 3> kTemperatureFields = {F::HoleTemp, F::ShaftTemp, F::MeasuringTemp};
constexpr std::array<F, 9> kPressFitFields = {F::Length,   F::HubOuter,      F::ShaftBore,
                                              F::Friction, F::PressFriction, F::RzHole,
                                              F::RzShaft,  F::RoomTemp,      F::JoiningClearance};

// "Hole material: " before the label of a material value, which the table shows only as a
// column header.
QString PartPrefix(F field) {
    for (std::size_t row = 0; row < kValueFields.size(); ++row) {
        for (const std::optional<F>& valueField : kValueFields[row]) {
            if (valueField == field) {
                return LangQ(kPickerKeys[row]) + QStringLiteral(", ");
            }
        }
    }
    return {};
}

const QString kBadFieldStyle = QStringLiteral("QLineEdit { background: #ffd6d6; }");

}  // namespace

ServicePageWidget::ServicePageWidget(const MainWindowModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("TabSheetService"));
    auto* scroll = new ColumnScrollArea(this);
    scroll->setObjectName(QStringLiteral("serviceScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(buildInputs());
    errors_ = new QLabel;
    errors_->setObjectName(QStringLiteral("serviceErrors"));
    errors_->setStyleSheet(QStringLiteral("color: #b00000;"));
    errors_->setWordWrap(true);
    column->addWidget(errors_);
    warning_ = new QLabel;
    warning_->setObjectName(QStringLiteral("serviceWarning"));
    warning_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    warning_->setWordWrap(true);
    column->addWidget(warning_);
    grid_ = new CellGridWidget(ServiceGridGeometry(),
                               [this](int row, int col) { return ServiceCell(page_, row, col); });
    grid_->setObjectName(QStringLiteral("dbgrService"));
    column->addWidget(grid_);
    chart_ = new ServiceChartView;
    chart_->setMinimumHeight(chart_->sizeHint().height());
    column->addWidget(chart_);
    column->addStretch();
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    fillPickers();
    showPage();
}

QWidget* ServicePageWidget::buildInputs() {
    auto* inputs = new QWidget;
    auto* layout = new QVBoxLayout(inputs);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildMaterials());
    layout->addWidget(buildTemperatures());
    layout->addWidget(buildPressFit());
    return inputs;
}

QLineEdit* ServicePageWidget::makeField(ServiceInputField field) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("edService") + ToQString(ServiceFieldName(field)));
    // Room for "200000" or "-273.15" and a little more; the pickers take the rest of the width.
    edit->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    fields_[static_cast<std::size_t>(field)] = edit;
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { onEdited(field, text); });
    return edit;
}

// Per part: the picker on a row of its own, then its values two to a row (label, field).
QGroupBox* ServicePageWidget::buildMaterials() {
    materials_ = new QGroupBox;
    auto* grid = new QGridLayout(materials_);
    static const char* const kNames[] = {"cbServiceHole", "cbServiceShaft", "cbServiceGauge"};
    int row = 0;
    for (std::size_t index = 0; index < kParts.size(); ++index) {
        const ServicePart part = kParts[index];
        pickerLabels_[index] = new QLabel;
        auto* picker = new QComboBox;
        picker->setObjectName(QLatin1String(kNames[index]));
        pickers_[index] = picker;
        connect(picker, &QComboBox::activated, this,
                [this, part](int item) { onPicked(part, item); });
        grid->addWidget(pickerLabels_[index], row, 0);
        grid->addWidget(picker, row, 1, 1, 3);
        ++row;
        int column = 0;
        for (const std::optional<F>& field : kValueFields[index]) {
            if (!field) {
                continue;
            }
            auto* label = new QLabel;
            label->setWordWrap(true);
            labels_[static_cast<std::size_t>(*field)] = label;
            grid->addWidget(label, row, column);
            grid->addWidget(makeField(*field), row, column + 1);
            column += 2;
            if (column == 4) {
                column = 0;
                ++row;
            }
        }
        if (column != 0) {
            ++row;
        }
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    return materials_;
}

QGroupBox* ServicePageWidget::buildTemperatures() {
    temperatures_ = new QGroupBox;
    auto* grid = new QGridLayout(temperatures_);
    for (std::size_t index = 0; index < kTemperatureFields.size(); ++index) {
        const F field = kTemperatureFields[index];
        labels_[static_cast<std::size_t>(field)] = new QLabel;
        grid->addWidget(labels_[static_cast<std::size_t>(field)], static_cast<int>(index), 0);
        grid->addWidget(makeField(field), static_cast<int>(index), 1);
    }
    grid->setColumnStretch(2, 1);
    return temperatures_;
}

QGroupBox* ServicePageWidget::buildPressFit() {
    pressFit_ = new QGroupBox;
    auto* grid = new QGridLayout(pressFit_);
    // Two label-field pairs to a row.
    for (std::size_t index = 0; index < kPressFitFields.size(); ++index) {
        const F field = kPressFitFields[index];
        const int row = static_cast<int>(index / 2);
        const int column = static_cast<int>(index % 2) * 2;
        labels_[static_cast<std::size_t>(field)] = new QLabel;
        labels_[static_cast<std::size_t>(field)]->setWordWrap(true);
        grid->addWidget(labels_[static_cast<std::size_t>(field)], row, column);
        grid->addWidget(makeField(field), row, column + 1);
    }
    return pressFit_;
}

void ServicePageWidget::fillPickers() {
    const int language = CurrentLanguage();
    for (std::size_t index = 0; index < pickers_.size(); ++index) {
        QComboBox* picker = pickers_[index];
        const QSignalBlocker blocker(picker);
        picker->clear();
        for (const service::Material& material : service::Materials()) {
            picker->addItem(ToQString(service::MaterialName(material, language)));
        }
        picker->addItem(LangQ(lang::kCustom));
    }
}

void ServicePageWidget::applyWindowTexts() {
    materials_->setTitle(LangQ(lang::kMaterials));
    temperatures_->setTitle(LangQ(lang::kOperatingTemperatures));
    pressFit_->setTitle(LangQ(lang::kPressFit));
    for (std::size_t index = 0; index < pickerLabels_.size(); ++index) {
        pickerLabels_[index]->setText(LangQ(kPickerKeys[index]));
    }
    field(F::MeasuringTemp)->setPlaceholderText(LangQ(lang::kLeaveEmptyNoInspection));
    field(F::Length)->setPlaceholderText(LangQ(lang::kLeaveTheLengthEmptyNoPressFit));
    fillPickers();
    recompute();
}

void ServicePageWidget::refresh() {
    page_.DecimalSeparator = model_.DecimalSeparator;
    page_.SetFit(ServiceFitOf(model_));
    page_.SetInchMode(model_.InchMode);
    recompute();
}

void ServicePageWidget::onPicked(ServicePart part, int index) {
    const int materials = static_cast<int>(service::Materials().size());
    page_.SetPick(part, index < materials ? index : kCustomMaterial);
    page_.Used = true;
    recompute();
}

void ServicePageWidget::onEdited(ServiceInputField field, const QString& text) {
    page_.SetText(field, ToUtf8(text));
    page_.Used = true;
    recompute();
}

void ServicePageWidget::recompute() {
    page_.Update();
    showPage();
}

// Writes what the model holds into the controls; a field the user is typing in keeps its text
// when it already says the same.
void ServicePageWidget::showPage() {
    const int materials = static_cast<int>(service::Materials().size());
    for (std::size_t index = 0; index < kParts.size(); ++index) {
        const int pick = page_.Pick(kParts[index]);
        const QSignalBlocker blocker(pickers_[index]);
        pickers_[index]->setCurrentIndex(pick == kCustomMaterial ? materials : pick);
    }
    const QString unit = QStringLiteral(" [") + ToQString(page_.UnitName()) + QStringLiteral("]");
    QStringList errorLines;
    for (int index = 0; index < kServiceInputFieldCount; ++index) {
        const auto field = static_cast<F>(index);
        QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
        const QString text = ToQString(page_.Text(field));
        if (edit->text() != text) {
            edit->setText(text);
        }
        QString label = LangQ(ServiceFieldLabelKey(field));
        if (IsLengthField(field)) {
            label += unit;
        }
        if (QLabel* caption = labels_[static_cast<std::size_t>(index)]) {
            caption->setText(WithWholeTokens(label));
        }
        const QString error = ToQString(page_.FieldError(field));
        edit->setToolTip(error.isEmpty() ? label : error);
        edit->setStyleSheet(error.isEmpty() ? QString() : kBadFieldStyle);
        if (!error.isEmpty()) {
            errorLines << PartPrefix(field) + label + QStringLiteral(": ") + error;
        }
    }
    errors_->setText(errorLines.join(QLatin1Char('\n')));
    errors_->setVisible(!errorLines.isEmpty());
    const QString warning = ToQString(ServiceYieldWarning(page_));
    warning_->setText(warning);
    warning_->setVisible(!warning.isEmpty());
    grid_->refresh();
    chart_->showChart(BuildServiceChart(page_));
}

void ServicePageWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    page_.Used = true;
}

void ServicePageWidget::load(SettingsStore& store) {
    page_.Load(store);
    refresh();
}

bool ServicePageWidget::save(SettingsStore& store) const {
    return page_.Save(store);
}

}  // namespace kelvo
