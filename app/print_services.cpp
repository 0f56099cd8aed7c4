#include "app/print_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "i18n/language_keys.h"
#include "i18n/message_texts.h"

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

QStringList DialogTemplateFileChooser::chooseFiles(QWidget* parent, const QString& startFolder,
                                                   bool multiple) {
    QFileDialog dialog(parent, QString(), startFolder,
                       QStringLiteral("RTF Files (*.rtf);;Text Files (*.*)"));
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles();
}

}  // namespace kelvo
