#pragma once

#include <QString>

namespace velkaro {

// A key text from the remote or the host: modifiers and a key joined by "," ("CMD,SHIFT,a"), the key last.
struct RemoteKey {
    QString input;
    unsigned flags = 0;  // ui::KeyModifier bits

    static RemoteKey parse(const QString& text);
};

}  // namespace velkaro
