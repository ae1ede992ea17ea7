#include "platform/foundation/painting_stays_on_this_thread.h"

#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>

namespace foundation {
namespace {

thread_local int holders = 0;

}  // namespace

PaintingStaysOnThisThread::PaintingStaysOnThisThread() { ++holders; }

PaintingStaysOnThisThread::~PaintingStaysOnThisThread() { --holders; }

bool PaintingStaysOnThisThread::holds() { return holders > 0; }

}  // namespace foundation

// Qt's engine splits its work only on a thread the global pool says is not its own, so that a split never
// waits on threads it would block. Here a thread that keeps its painting says it is: Qt's library calls
// this function through the dynamic linker, which binds it to the program's own definition first. Any
// other question goes to Qt's own answer; should that not be found, no thread is split, which is safe.
bool QThreadPool::contains(const QThread* thread) const {
    if (foundation::PaintingStaysOnThisThread::holds() && thread == QThread::currentThread()) return true;
    using Contains = bool (*)(const QThreadPool*, const QThread*);
    static const auto qtContains = reinterpret_cast<Contains>(dlvsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread", "Qt_6"));
    return !qtContains || qtContains(this, thread);
}
