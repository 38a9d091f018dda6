// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe linked into both start-up programs; it hooks into the application as it is
// created, so that each program starts exactly as it would on its own. The end point is the same
// for both: the first paint of the text edit that shows the prompt, once the event loop has
// finished that paint pass. Then the probe prints the milliseconds since START_NS (the launch time
// in nanoseconds since the epoch, set by the caller), the processor time the process has used so
// far (steadier than the wall clock on a busy machine) and the resident memory after a short
// rest, and ends. With STARTUP_PROBE_NO_REST set it ends at the end point without printing, so
// that an instruction count (callgrind) covers the start-up only.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double millisecondsSinceLaunch() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long startNs = qEnvironmentVariable("START_NS").toLongLong();
    return (std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - startNs) / 1e6;
}

bool isTextEditViewport(const QObject* object) {
    const auto* edit = qobject_cast<const QPlainTextEdit*>(object->parent());
    return edit && edit->viewport() == object;
}

// Watches every event of the application for the first paint of a text edit's viewport, and
// takes the figures when the event loop comes back after it.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && isTextEditViewport(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstPaintWatch::reached);
        }
        return false;
    }

private:
    void reached() {
        if (qEnvironmentVariableIsSet("STARTUP_PROBE_NO_REST")) std::_Exit(0);
        const double startupMs = millisecondsSinceLaunch();
        const double processorMs = processorMilliseconds();
        QTimer::singleShot(300, this, [=] {
            std::printf("%.1f %.1f %ld\n", startupMs, processorMs, residentKilobytes());
            std::fflush(stdout);
            std::_Exit(0);
        });
    }
};

void watchFirstPaint() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintWatch(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
