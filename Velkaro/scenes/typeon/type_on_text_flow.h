#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace velkaro {

class TypingMachine;

// The type-on scene's walk through its texts: each text is loaded into the typing keyboard, what the
// keyboard reveals is shown below the finished texts kept on the page, and after the last text the
// step ends.
class TypeOnTextFlow {
public:
    explicit TypeOnTextFlow(std::shared_ptr<TypingMachine> typing);

    QStringList textList;
    int currentTextIndex = 0;
    QString savedText;
    bool didEnterText = false;
    bool saveTextForLineBreak = false;
    bool useAutoAdvance = false;
    bool useSpaceKeyForPeriod = false;
    bool isSettingUp = false;
    // The letters of the shown language, for the shift at the start of a text.
    QSet<QChar> upperLetters, lowerLetters;

    // What the flow asks of its screen.
    std::function<void(const QString&)> showText;
    std::function<void()> endStep;
    std::function<void(bool enabled)> setShiftEnabled;
    std::function<void()> updateCaret;

    // Starts over for a cue on an empty text view: no texts loaded yet and nothing of the last cue's typed.
    void reset();
    // What the flow last showed: the page's text as it is.
    const QString& shownText() const { return shown_; }
    void loadNextText();
    // The keyboard's callbacks.
    void showTypedText(const QString& text);
    void eraseLastShownCharacter();
    void skipToNextText();
    bool hasTextAfterCurrent() const { return !isLastText(); }

private:
    bool isLastText() const { return currentTextIndex + 1 >= textList.size(); }
    void show(const QString& text);

    std::shared_ptr<TypingMachine> typing_;
    QString shown_;
};

}  // namespace velkaro
