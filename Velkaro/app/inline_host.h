#pragma once

namespace velkaro {

// The player as the authoring program's hidden preview child: started with VK_INLINE_HOST in its
// environment, it reads scene, mouse and key lines on standard input and shows its screen through
// the shared frame buffer the context line names.
struct InlineHost {
    static bool isInlineHost();
    // Runs inside an application on the offscreen platform until standard input ends; the exit code.
    static int run();
};

}  // namespace velkaro
