#pragma once

// How far a piece of work raises resident memory, from the kernel's own counters.
#include <QByteArray>
#include <QFile>

#include <malloc.h>

namespace bench {

// Resident memory now and at its peak since the last reset.
struct MemoryUse {
    qint64 resident = 0;
    qint64 peak = 0;
};

inline MemoryUse memoryUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    MemoryUse use;
    if (!status.open(QIODevice::ReadOnly))
        return use;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto kilobytes = [&] { return line.simplified().split(' ').value(1).toLongLong() * 1024; };
        if (line.startsWith("VmRSS:"))
            use.resident = kilobytes();
        else if (line.startsWith("VmHWM:"))
            use.peak = kilobytes();
    }
    return use;
}

// Starts a new peak at the present resident size, with the memory freed before given back first.
inline void resetPeakMemory()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Runs the work and says how many megabytes resident memory rose above where it started.
template <typename Work>
double megabytesAboveBaseline(Work work)
{
    resetPeakMemory();
    const qint64 baseline = memoryUse().resident;
    work();
    return double(memoryUse().peak - baseline) / (1024 * 1024);
}

}  // namespace bench
