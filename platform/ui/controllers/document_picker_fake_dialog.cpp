/*
 * Logs each request and answers it with the next entry of the matching script, files and folders
 * apart.
 */
#include "platform/ui/controllers/document_picker_fake_dialog.h"

namespace ui {

namespace {

template <class T>
T nextAnswer(std::deque<T>& answers) {
    // Calling front on an empty deque is undefined, so a used-up script yields an empty value
    // instead.
    if (answers.empty()) return {};
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

QStringList FakeFileDialog::getOpenFileNames(const QString& caption, const QString& directory, const QString& filter) {
    requests.push_back({Kind::OpenFiles, caption, directory, filter});
    return nextAnswer(fileAnswers);
}

QString FakeFileDialog::getExistingDirectory(const QString& caption, const QString& directory) {
    requests.push_back({Kind::ExistingFolder, caption, directory, {}});
    return nextAnswer(folderAnswers);
}

}  // namespace ui
