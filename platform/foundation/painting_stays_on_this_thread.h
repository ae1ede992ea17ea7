#pragma once

namespace foundation {

// While one lives on a thread, Qt's raster engine and picture code do their work on that thread alone
// instead of handing pieces of a long fill, conversion or scale to the global pool. A frame's painting is
// already spread over threads of its own: a split inside it only adds switching and contention on the
// pool's lock, and blends a level apart where it cuts a run, so a picture would depend on the thread that
// painted it. Nests; the engine's own threads stay as they were elsewhere.
class PaintingStaysOnThisThread {
public:
    PaintingStaysOnThisThread();
    ~PaintingStaysOnThisThread();
    PaintingStaysOnThisThread(const PaintingStaysOnThisThread&) = delete;
    PaintingStaysOnThisThread& operator=(const PaintingStaysOnThisThread&) = delete;

    // Whether one lives on the calling thread.
    static bool holds();
};

}  // namespace foundation
