#include "app/document_not_opened_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>

#include "app/qt_text.h"
#include "i18n/language_keys.h"
#include "output/template_engine.h"

namespace kelvo {

DocumentNotOpenedBox::DocumentNotOpenedBox(std::filesystem::path document,
                                           const std::string& reason, DocumentOpener& opener,
                                           QWidget* parent)
    : QMessageBox(parent), document_(std::move(document)), opener_(opener) {
    setObjectName(QStringLiteral("DocumentNotOpened"));
    setIcon(QMessageBox::Warning);
    setWindowTitle(QApplication::applicationDisplayName());
    setText(LangQ(lang::kFilledDocumentNotOpened) + QStringLiteral("\n\n") + pathText());
    setInformativeText(ToQString(reason));
    // The path is long and the user may want to select a part of it.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    openFolder_ = addButton(LangQ(lang::kOpenFolder), QMessageBox::ActionRole);
    copyPath_ = addButton(LangQ(lang::kCopyPath), QMessageBox::ActionRole);
    setDefaultButton(addButton(QMessageBox::Ok));
}

QString DocumentNotOpenedBox::pathText() const {
    return QDir::toNativeSeparators(QString::fromStdU16String(document_.u16string()));
}

void DocumentNotOpenedBox::run() {
    for (;;) {
        exec();
        if (clickedButton() == copyPath_) {
            QApplication::clipboard()->setText(pathText());
            return;
        }
        if (clickedButton() != openFolder_ || opener_.Open(document_.parent_path())) {
            return;
        }
        openFolder_->hide();
    }
}

}  // namespace kelvo
