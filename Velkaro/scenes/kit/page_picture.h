#pragma once

#include "platform/ui/values/color.h"

#include <QString>

#include <functional>

namespace velkaro {

// The pictures the generated web pages show: copied into a folder of this process under a name of the
// screen's own, and named in the page so any file name reads back as itself.
struct PagePicture {
    // The folder of this process the pages read their pictures from.
    static QString pageFolder();
    // Copies the picture into the page folder as baseName with the picture's own suffix, replacing an
    // earlier copy but never the picture itself, and gives the copy's file name. A picture that cannot be
    // copied leaves no file there: its page still loads, showing nothing where the picture would be.
    static QString copyIntoPageFolder(const QString& source, const QString& baseName);
    // A file name as a relative address inside a double-quoted attribute.
    static QString escapedSource(const QString& fileName);
    // "rrggbb" of a colour, each component truncated.
    static QString colorText(const ui::Color& color);
    // Runs show on the main thread: at once there, else on the main queue. From another thread the hop is
    // asynchronous: a worker waiting for the main queue could wait for ever once the program is on its way out.
    static void onMainThread(std::function<void()> show);
};

}  // namespace velkaro
