// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ShellOpen.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace calcorella {

namespace {

// Turns a web address or a local path into a QUrl and passes both through one opening step. That
// step prefers the installed opener, kept in a single static object, and otherwise asks the
// desktop, logging a failure.
Q_LOGGING_CATEGORY(desktopLog, "calcorella.desktop")

UrlOpener& urlOpener() {
    static UrlOpener opener;
    return opener;
}

void open(const QUrl& url) {
    if (urlOpener()) {
        urlOpener()(url);
    } else if (!QDesktopServices::openUrl(url)) {
        qCWarning(desktopLog) << "The desktop could not open" << url.toString();
    }
}

// A POSIX file name is bytes: percent-encoding them keeps a name that is not UTF-8 intact.
QUrl fileUrl(const std::filesystem::path& file) {
#ifdef Q_OS_WIN
    return QUrl::fromLocalFile(QString::fromStdWString(file.native()));
#else
    // The slash is exempt from encoding so that directories stay separate; a literal percent sign
    // becomes %25 and is not read back as an escape.
    const QByteArray bytes = QByteArray::fromStdString(file.native());
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
#endif
}

} // namespace

void setUrlOpener(UrlOpener opener) {
    urlOpener() = std::move(opener);
}

bool openWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    const bool isWeb = scheme == u"http" || scheme == u"https";
    if (!url.isValid() || !isWeb || url.host().isEmpty()) {
        qCWarning(desktopLog) << "Refused to open" << address << "as a web address";
        return false;
    }
    open(url);
    // True means the address was accepted; a failure of the desktop to open it is only logged.
    return true;
}

void openLocalFile(const std::filesystem::path& file) {
    open(fileUrl(file));
}

} // namespace calcorella
