// The window program's start, as app/main.cpp does it, up to the first prompt on the screen.

#include "StartupProbe.h"
#include "console/MainUnit.h"

#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calcorella"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvanthesoft.Calcorella"));
    QIcon icon;
    for (const int size : {16, 32})
        icon.addFile(QStringLiteral(":/icons/calcorella-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    TMainForm MainForm;
    const startupprobe::FirstPaintWatch watch(*MainForm.Memo1->viewport());
    MainForm.show();
    return QApplication::exec();
}
