#pragma once

// Start-up probe shared by the two start-up programs: once the window is on the screen and
// painted, prints the milliseconds since START_NS (the launch time in nanoseconds since the
// epoch, set by the caller), the processor time the process has used so far (steadier than the
// wall clock on a busy machine), and the resident memory after a short rest; then ends.

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace startupprobe {

inline long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

inline double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

inline int report(QWidget& window) {
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    window.repaint();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long startNs = qEnvironmentVariable("START_NS").toLongLong();
    const double startupMs =
        (std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - startNs) / 1e6;
    const double processorMs = processorMilliseconds();
    QTest::qWait(300);
    std::printf("%.1f %.1f %ld\n", startupMs, processorMs, residentKilobytes());
    return 0;
}

} // namespace startupprobe
