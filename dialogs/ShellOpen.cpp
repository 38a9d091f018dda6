// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ShellOpen.h"

#include <QDesktopServices>

namespace calcorella {

namespace {

UrlOpener& urlOpener() {
    static UrlOpener opener;
    return opener;
}

void open(const QUrl& url) {
    if (urlOpener()) {
        urlOpener()(url);
    } else {
        QDesktopServices::openUrl(url);
    }
}

} // namespace

void setUrlOpener(UrlOpener opener) {
    urlOpener() = std::move(opener);
}

bool openWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    const bool isWeb = scheme == u"http" || scheme == u"https";
    if (!url.isValid() || !isWeb || url.host().isEmpty()) return false;
    open(url);
    return true;
}

void openLocalFile(const QString& path) {
    open(QUrl::fromLocalFile(path));
}

} // namespace calcorella
