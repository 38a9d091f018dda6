// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows Qt writes the application's name as the caption of a window whose title is empty.
#include "dialogs/EmptyTitle.h"

#include <QWindow>
#include <windows.h>

namespace calcorella {

void showNoTitle(QWindow& window) {
    SetWindowTextW(reinterpret_cast<HWND>(window.winId()), L"");
}

} // namespace calcorella
