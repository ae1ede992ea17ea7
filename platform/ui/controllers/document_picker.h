#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

namespace ui {

// The desktop's file dialogs, shaped after QFileDialog's static getters so the program can pass
// them straight through; tests use FakeFileDialog.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    // The chosen files; empty when cancelled.
    virtual QStringList getOpenFileNames(const QString& caption, const QString& directory, const QString& filter) = 0;
    // The chosen folder; empty when cancelled.
    virtual QString getExistingDirectory(const QString& caption, const QString& directory) = 0;
};

// Picks documents of given extensions through a file dialog and hands over their file URLs.
class DocumentPicker {
public:
    static inline const QString caption = QStringLiteral("Open");

    // Extensions without the dot, e.g. "vkoscene"; none = any file.
    DocumentPicker(std::shared_ptr<FileDialog> dialog, QStringList extensions, bool allowsMultipleSelection = false);

    // Where the dialog opens; the documents folder unless set.
    QString directory() const { return directory_; }
    void setDirectory(const QString& directory) { directory_ = directory; }
    // The dialog's name filter, e.g. "Documents (*.vkoscene)".
    QString nameFilter() const;

    // Exactly one of these runs per present(): picked with the chosen existing files of a permitted
    // extension (only the first without multiple selection); refused with the first chosen existing file
    // of another kind when none was permitted (cancelled instead when refused is not set); else cancelled.
    std::function<void(const QList<QUrl>& urls)> didPickDocuments;
    std::function<void(const QString& path)> didRefuseDocument;
    std::function<void()> wasCancelled;
    void present();

private:
    bool isPermitted(const QString& path) const;

    std::shared_ptr<FileDialog> dialog_;
    QStringList extensions_;
    bool multiple_;
    QString directory_;
};

}  // namespace ui
