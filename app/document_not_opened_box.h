#pragma once
// The message of a print whose filled document was saved but could not be opened (no desktop
// opener, or the opener refused it): the document's full path, and buttons that open its folder
// or copy the path, so that the user can still reach the document.

#include <QMessageBox>
#include <filesystem>
#include <string>

class QAbstractButton;

namespace kelvo {

class DocumentOpener;

class DocumentNotOpenedBox : public QMessageBox {
    Q_OBJECT

  public:
    // `reason`: why the opener failed, in the system's words; may be empty.
    DocumentNotOpenedBox(std::filesystem::path document, const std::string& reason,
                         DocumentOpener& opener, QWidget* parent = nullptr);

    QAbstractButton* openFolderButton() const { return openFolder_; }
    QAbstractButton* copyPathButton() const { return copyPath_; }
    // The document's full path with the system's separators, as shown and copied.
    QString pathText() const;

    // Shows the box until the user is done with it. A folder that cannot be opened either brings
    // the box back without that button, so that the path can still be copied.
    void run();

  private:
    std::filesystem::path document_;
    DocumentOpener& opener_;
    QAbstractButton* openFolder_ = nullptr;
    QAbstractButton* copyPath_ = nullptr;
};

}  // namespace kelvo
