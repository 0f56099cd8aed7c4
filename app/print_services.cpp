#include "app/print_services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

#include "app/qt_text.h"
#include "i18n/language_keys.h"
#include "i18n/message_texts.h"
#include "i18n/window_texts.h"

namespace kelvo {

bool DesktopDocumentOpener::Open(const std::filesystem::path& document) {
    const QString path = QString::fromStdU16String(document.u16string());
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        lastError_.clear();
        return true;
    }
    lastError_ = MessageText(lang::kNoDesktopApplication);
    return false;
}

std::unique_ptr<QFileDialog> NewTemplateFileDialog(QWidget* parent, const QString& startFolder,
                                                   bool multiple) {
    // Titled as the button that opened it (print list slot 5 "Add template", 9 the file choice).
    // Any file that is not RTF is filled as text, hence the last filter.
    const int titleSlot = multiple ? 5 : 9;
    const QString title = ToQString(PrintListText(titleSlot, CurrentLanguage()));
    const QString filters = LangQ(lang::kRtfDocumentsFilter) + QStringLiteral(";;") +
                            LangQ(lang::kTextFilesFilter) + QStringLiteral(";;") +
                            LangQ(lang::kAllFilesFilter);
    auto dialog = std::make_unique<QFileDialog>(parent, title, startFolder, filters);
    dialog->setDefaultSuffix(QStringLiteral("rtf"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    return dialog;
}

QStringList DialogTemplateFileChooser::chooseFiles(QWidget* parent, const QString& startFolder,
                                                   bool multiple) {
    const std::unique_ptr<QFileDialog> dialog =
        NewTemplateFileDialog(parent, startFolder, multiple);
    if (dialog->exec() != QDialog::Accepted) {
        return {};
    }
    return dialog->selectedFiles();
}

}  // namespace kelvo
