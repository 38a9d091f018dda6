// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG icon into square PNGs for the hicolor icon theme:
//   calcorella-render-icon SVG OUT_DIR NAME SIZE...  ->  OUT_DIR/SIZExSIZE/apps/NAME.png

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Loads one SVG and paints it onto a transparent square image for each requested size, saving each
// as a PNG in its own size folder. The first failure ends the run with 1, and icons already
// written stay on disk.
int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fputs("usage: calcorella-render-icon SVG OUT_DIR NAME SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (const QString& sizeText : args.mid(4)) {
        // Text that is not a number gives 0, which the size check below rejects.
        const int size = sizeText.toInt();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        // Painting must be finished before the image is saved.
        painter.end();
        // The size is tested first, so a bad one creates no folder.
        if (size <= 0 || !QDir().mkpath(folder) ||
            !image.save(folder + QLatin1Char('/') + args.at(3) + QStringLiteral(".png"))) {
            std::fprintf(stderr, "cannot write the %s pixel icon\n", qPrintable(sizeText));
            return 1;
        }
    }
    return 0;
}
