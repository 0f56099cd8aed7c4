#pragma once
// What the print list asks of the desktop: opening a document with its application, and the
// file dialogs of the template list. Both are interfaces so that tests can answer them.

#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "output/template_engine.h"

class QFileDialog;
class QWidget;

namespace kelvo {

// Opens documents through the desktop's associations. On Windows and macOS the system answers at
// once. On the free desktops the request goes to xdg-open, which answers by its exit code, often
// only after it started the application: Open returns true once xdg-open runs, and a failure it
// reports within kLateFailureWindowMs later reaches the late-failure handler (an exit after that
// is the application's own ending, not a refusal).
class DesktopDocumentOpener : public DocumentOpener {
  public:
    static constexpr int kLateFailureWindowMs = 15000;
    using LateFailureHandler =
        std::function<void(const std::filesystem::path& document, const std::string& reason)>;

    // `program`: the desktop's opener; xdg-open from the PATH unless a test names another.
    explicit DesktopDocumentOpener(QString program = DefaultProgram());
    bool Open(const std::filesystem::path& document) override;
    std::string LastError() const override { return lastError_; }
    void setLateFailureHandler(LateFailureHandler handler) { lateFailure_ = std::move(handler); }

    static QString DefaultProgram();

  private:
    QString program_;
    std::string lastError_;
    LateFailureHandler lateFailure_;
    QObject guard_;
};

// The template list's file dialogs: the chosen files, none when cancelled.
class TemplateFileChooser {
  public:
    virtual ~TemplateFileChooser() = default;
    // `multiple`: the Add button's dialog, which takes one or more files; otherwise one file.
    virtual QStringList chooseFiles(QWidget* parent, const QString& startFolder, bool multiple) = 0;
};

// The template list's file dialog, not yet shown: titled as the button that opens it, filters
// "RTF documents" (*.rtf), "Text files" (*.txt) and "All files" (*) in the current language,
// default extension .rtf; `multiple` as in TemplateFileChooser.
std::unique_ptr<QFileDialog> NewTemplateFileDialog(QWidget* parent, const QString& startFolder,
                                                   bool multiple);

// The file dialogs of NewTemplateFileDialog, shown modally.
class DialogTemplateFileChooser : public TemplateFileChooser {
  public:
    QStringList chooseFiles(QWidget* parent, const QString& startFolder, bool multiple) override;
};

}  // namespace kelvo
