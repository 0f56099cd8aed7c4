#include "app/print_list_lite.h"

#include "output/print_list_keep.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <utility>

#include "app/data_location.h"
#include "app/document_not_opened_box.h"
#include "app/help_window.h"
#include "app/print_services.h"
#include "app/qt_text.h"
#include "app/template_dialog.h"
#include "i18n/language_keys.h"
#include "i18n/message_texts.h"
#include "output/window_print_record.h"
#include "settings/settings.h"

namespace kelvo {

PrintListLite::PrintListLite(QWidget* owner, QMenu* menu, QToolButton* printButton,
                             SettingsStore& store, const MainWindowModel& model,
                             std::function<QStringList()> dialogTexts)
    : QObject(owner),
      owner_(owner),
      menu_(menu),
      printButton_(printButton),
      store_(store),
      model_(model),
      dialogTexts_(std::move(dialogTexts)),
      programFolder_(ProgramDataFolder()),
      codes_(MainWindowCodeTable()),
      host_(std::make_unique<MainWindowPrintHost>(model)),
      desktopOpener_(std::make_unique<DesktopDocumentOpener>()),
      dialogChooser_(std::make_unique<DialogTemplateFileChooser>()),
      opener_(desktopOpener_.get()),
      chooser_(dialogChooser_.get()) {
    connect(printButton_, &QToolButton::clicked, this, &PrintListLite::printDefault);
    desktopOpener_->setLateFailureHandler([this](const std::filesystem::path& document,
                                                 const std::string& reason) {
        if (document == lastOutput_) {
            showNotOpened(document, reason);
            return;
        }
        // A template opened for editing from the template dialog.
        QMessageBox::critical(
            owner_, ToQString(PrintErrorCaption()),
            ToQString(MessageText(lang::kDocumentNotOpened, {document.string()}) + " " + reason));
    });
}

PrintListLite::~PrintListLite() = default;

void PrintListLite::setProgramFolder(const std::filesystem::path& folder) {
    programFolder_ = folder;
}

void PrintListLite::setServicePage(const ServicePage* page) {
    host_->SetServicePage(page);
}

void PrintListLite::setDocumentOpener(DocumentOpener* opener) {
    opener_ = opener != nullptr ? opener : desktopOpener_.get();
}

void PrintListLite::setFileChooser(TemplateFileChooser* chooser) {
    chooser_ = chooser != nullptr ? chooser : dialogChooser_.get();
}

void PrintListLite::rebuildMenu() {
    showEntries(LoadPrintList(PrintListLocationFor(programFolder_)));
}

void PrintListLite::showEntries(std::vector<PrintListEntry> list) {
    for (QAction* action : entryActions_) {
        menu_->removeAction(action);
        action->deleteLater();
    }
    entryActions_.clear();
    const int storedDefault = Settings(store_).DefaultTemplateIndex();
    listEntries_ = std::move(list);
    menuEntries_ = EntriesWithTemplates(listEntries_, programFolder_);
    defaultIndex_ = ResolveDefaultIndex(storedDefault, menuEntries_.size());
    QAction* before = menu_->actions().value(0);
    for (std::size_t index = 0; index < menuEntries_.size(); ++index) {
        const PrintListEntry entry = menuEntries_[index];
        auto* action = new QAction(ToQString(entry.Name), menu_);
        action->setToolTip(ToQString(entry.TemplatePath));
        action->setStatusTip(action->toolTip());
        if (static_cast<int>(index) == defaultIndex_) {
            QFont font = action->font();
            font.setBold(true);
            action->setFont(font);
        }
        connect(action, &QAction::triggered, this, [this, entry] { print(entry); });
        menu_->insertAction(before, action);
        entryActions_.push_back(action);
    }
    menu_->setToolTipsVisible(true);
}

void PrintListLite::printDefault() {
    if (defaultIndex_ >= 0 && defaultIndex_ < static_cast<int>(menuEntries_.size())) {
        print(menuEntries_[defaultIndex_]);
    }
}

PrintOutcome PrintListLite::print(const PrintListEntry& entry) {
    const PrintSetup setup{codes_, programFolder_, tempFolder_};
    PrintOutcome outcome = PrintEntry(entry.TemplatePath, setup, host_.get(), *opener_);
    lastOutput_ = outcome.OutputPath;
    showMessages(outcome);
    return outcome;
}

void PrintListLite::showMessages(const PrintOutcome& outcome) {
    for (const PrintMessage& message : outcome.Messages) {
        if (message.Kind == PrintMessageKind::NotOpened) {
            showNotOpened(outcome.OutputPath, opener_->LastError());
            continue;
        }
        const QString caption = message.Kind == PrintMessageKind::Exception
                                    ? ToQString(PrintErrorCaption())
                                    : QApplication::applicationDisplayName();
        QMessageBox::critical(owner_, caption, ToQString(message.Text));
    }
}

void PrintListLite::showNotOpened(const std::filesystem::path& document,
                                  const std::string& reason) {
    DocumentNotOpenedBox box(document, reason, *opener_, owner_);
    box.run();
}

void PrintListLite::showTemplateDialog() {
    const QStringList texts = dialogTexts_ ? dialogTexts_() : QStringList();
    // Every entry of the list, those whose template is missing marked in the dialog.
    TemplateDialog dialog(
        listEntries_, ListIndexOfMenuEntry(listEntries_, defaultIndex_, programFolder_),
        programFolder_, texts,
        {*chooser_, *opener_, [this] { ShowHelpTopic(owner_, HelpTopicKind::Print); }}, owner_);
    emit templateDialogOpened(&dialog);
    if (dialog.exec() == QDialog::Accepted) {
        saveFromDialog(dialog);
    }
}

void PrintListLite::saveFromDialog(const TemplateDialog& dialog) {
    // The dialog holds every entry of the list: those the user kept are written as they stand,
    // missing templates included.
    const PrintListSaveResult saved =
        SavePrintList(PrintListLocationFor(programFolder_), dialog.entries());
    if (!saved.Ok()) {
        QMessageBox::critical(owner_, ToQString(PrintErrorCaption()), ToQString(saved.Error));
    }
    const int menuDefault =
        MenuIndexOfListEntry(dialog.entries(), dialog.defaultIndex(), programFolder_);
    if (menuDefault >= 0) {
        Settings(store_).WriteDefaultTemplateIndex(menuDefault);
    }
    // The menu shows what the user just confirmed, even when the list file could not take it.
    showEntries(dialog.entries());
}

}  // namespace kelvo
