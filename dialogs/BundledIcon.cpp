// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/BundledIcon.h"

#include <QDir>
#include <QFile>

namespace calcorella {

// Tests for the SVG first because QIcon accepts a missing path without complaint; a name with
// neither SVG nor PNGs lists no files and yields a null icon.
QIcon bundledIcon(const QString& name) {
    const QString scalable = QStringLiteral(":/icons/%1.svg").arg(name);
    if (QFile::exists(scalable)) return QIcon(scalable);
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons/") + name);
    for (const QString& png : sizes.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(sizes.filePath(png));
    return icon;
}

} // namespace calcorella
