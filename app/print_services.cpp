#include "app/print_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "app/qt_text.h"
#include "i18n/language_keys.h"
#include "i18n/message_texts.h"
#include "i18n/window_texts.h"

namespace kelvo {

DesktopDocumentOpener::DesktopDocumentOpener(QString program) : program_(std::move(program)) {}

QString DesktopDocumentOpener::DefaultProgram() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return {};
#else
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#endif
}

bool DesktopDocumentOpener::Open(const std::filesystem::path& document) {
    const QString path = QString::fromStdU16String(document.u16string());
    lastError_.clear();
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        return true;
    }
#else
    if (!program_.isEmpty()) {
        // Owned by the application: it outlives the print, and xdg-open may wait for the
        // application it started.
        auto* process = new QProcess(QCoreApplication::instance());
        QElapsedTimer started;
        started.start();
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        // Through guard_, so that nothing is reported once this opener is gone.
        QObject::connect(
            process, &QProcess::finished, &guard_,
            [this, started, document](int code, QProcess::ExitStatus status) {
                const bool refused = status != QProcess::NormalExit || code != 0;
                if (refused && started.elapsed() < kLateFailureWindowMs && lateFailure_) {
                    lateFailure_(document, MessageText(lang::kNoDesktopApplication));
                }
            });
        // Nobody reads what the opener and the application it starts write.
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(program_, {path});
        if (process->waitForStarted()) {
            return true;
        }
        delete process;
    }
#endif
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
