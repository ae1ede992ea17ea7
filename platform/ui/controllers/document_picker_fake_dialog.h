#pragma once

#include "platform/ui/controllers/document_picker.h"

#include <deque>
#include <vector>

namespace ui {

// A file dialog that answers from a script and remembers what it was asked; an empty script cancels.
class FakeFileDialog : public FileDialog {
public:
    enum class Kind { OpenFiles, ExistingFolder };
    struct Request {
        Kind kind;
        QString caption;
        QString directory;
        QString filter;
    };

    std::deque<QStringList> fileAnswers;
    std::deque<QString> folderAnswers;
    std::vector<Request> requests;

    QStringList getOpenFileNames(const QString& caption, const QString& directory, const QString& filter) override;
    QString getExistingDirectory(const QString& caption, const QString& directory) override;
};

}  // namespace ui
