// The window program: no arguments are read; the main window creates the number-format dialog
// and reads the stored settings, and closing it saves them and ends the program.

#include "console/MainUnit.h"

#include <QApplication>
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
    MainForm.show();
    return QApplication::exec();
}
