// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: the plainest Qt window of the same shape, a text edit above a status bar.

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* edit = new QPlainTextEdit(&window);
    edit->setPlainText(QStringLiteral("\n? "));
    window.setCentralWidget(edit);
    window.setStatusBar(new QStatusBar(&window));
    window.resize(624, 502);
    window.show();
    return QApplication::exec();
}
