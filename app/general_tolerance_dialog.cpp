#include "app/general_tolerance_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/input_area.h"
#include "app/qt_text.h"
#include "i18n/language_keys.h"

namespace kelvo {

GeneralToleranceDialog::GeneralToleranceDialog(char decimalSeparator, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlgGeneralTolerances"));
    page_.DecimalSeparator = decimalSeparator;
    size_ = new QLineEdit(ToQString(page_.SizeText));
    size_->setObjectName(QStringLiteral("edGeneralSize"));
    InputArea::makeNumeric(size_);
    class_ = new QComboBox;
    class_->setObjectName(QStringLiteral("cbGeneralClass"));
    kind_ = new QComboBox;
    kind_->setObjectName(QStringLiteral("cbGeneralKind"));
    for (int i = 0; i < 4; ++i) {
        class_->addItem(QString());
    }
    for (int i = 0; i < 3; ++i) {
        kind_->addItem(QString());
    }
    class_->setCurrentIndex(static_cast<int>(page_.Class));
    result_ = new QLabel;
    result_->setObjectName(QStringLiteral("lblGeneralResult"));
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = result_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    result_->setFont(bold);
    table_ = new QTableWidget;
    table_->setObjectName(QStringLiteral("tblGeneral"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* form = new QFormLayout;
    sizeLabel_ = new QLabel;
    classLabel_ = new QLabel;
    deviationLabel_ = new QLabel;
    form->addRow(kind_);
    form->addRow(sizeLabel_, size_);
    form->addRow(classLabel_, class_);
    form->addRow(deviationLabel_, result_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    close_ = buttons->button(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);

    connect(size_, &QLineEdit::textEdited, this, [this] { update(); });
    connect(class_, &QComboBox::currentIndexChanged, this, [this] { update(); });
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { update(); });
    applyWindowTexts();
    const int em = fontMetrics().height();
    resize(em * 34, em * 26);
}

void GeneralToleranceDialog::applyWindowTexts() {
    setWindowTitle(LangQ(lang::kGeneralTolerances));
    for (const GeneralClass generalClass : kGeneralClasses) {
        class_->setItemText(static_cast<int>(generalClass),
                            LangQ(GeneralClassTextKey(generalClass)));
    }
    for (const GeneralKind kind : kGeneralKinds) {
        kind_->setItemText(static_cast<int>(kind), LangQ(GeneralKindTextKey(kind)));
    }
    classLabel_->setText(LangQ(lang::kToleranceClass));
    deviationLabel_->setText(LangQ(lang::kPermissibleDeviation));
    close_->setText(LangQ(lang::kClose));
    update();
}

void GeneralToleranceDialog::update() {
    page_.SizeText = ToUtf8(size_->text());
    page_.Class = static_cast<GeneralClass>(std::max(0, class_->currentIndex()));
    page_.Kind = static_cast<GeneralKind>(std::max(0, kind_->currentIndex()));
    page_.Update();
    sizeLabel_->setText(
        LangQ(page_.Kind == GeneralKind::Angle ? lang::kShorterSideMm : lang::kSizeMm));
    result_->setText(ToQString(page_.ResultText()));
    fillTable();
}

void GeneralToleranceDialog::fillTable() {
    const std::vector<std::string> ranges = page_.RangeTexts();
    table_->setRowCount(static_cast<int>(ranges.size()));
    table_->setColumnCount(4);
    QStringList classNames;
    for (const GeneralClass generalClass : kGeneralClasses) {
        classNames << QString(QChar(GeneralClassLetter(generalClass)));
    }
    table_->setHorizontalHeaderLabels(classNames);
    const int sizeRow = page_.RowOfSize();
    const QPalette colours = palette();
    for (int row = 0; row < static_cast<int>(ranges.size()); ++row) {
        auto* header = new QTableWidgetItem(ToQString(ranges[static_cast<std::size_t>(row)]));
        table_->setVerticalHeaderItem(row, header);
        for (const GeneralClass generalClass : kGeneralClasses) {
            const int column = static_cast<int>(generalClass);
            auto* item = new QTableWidgetItem(ToQString(page_.CellText(generalClass, row)));
            item->setTextAlignment(Qt::AlignCenter);
            if (row == sizeRow) {
                const bool chosen = generalClass == page_.Class;
                QColor rowColour = colours.color(QPalette::Highlight);
                rowColour.setAlpha(60);
                item->setBackground(chosen ? colours.color(QPalette::Highlight) : rowColour);
                if (chosen) {
                    item->setForeground(colours.color(QPalette::HighlightedText));
                }
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            table_->setItem(row, column, item);
        }
    }
    table_->setToolTip(LangQ(lang::kSizeRangeMm));
}

}  // namespace kelvo
