#pragma once
// What the whole-process tools print: the time of one call in a fresh process
// and the memory the process holds, as "name value unit" lines a script can
// read.
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace zp::bench {

// Resident and peak resident memory of this process, kB (Linux /proc).
inline long procStatusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return -1;
}
inline long residentKb() { return procStatusKb("VmRSS:"); }
inline long peakResidentKb() { return procStatusKb("VmHWM:"); }

inline void report(const char* name, double value, const char* unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

inline double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

} // namespace zp::bench
