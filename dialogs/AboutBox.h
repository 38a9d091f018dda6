// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About box: title, maker's link and build date beside two icons. It lays itself out for
// the given screen density, closes as soon as it loses activation and then deletes itself.
// It opens with no control focused; the link takes the focus with Tab and opens with Enter or
// Space as with a click.

#include "dialogs/SystemMove.h"

#include <QIcon>
#include <QString>
#include <QWidget>

class QLabel;

namespace calcorella {

class AboutBox : public QWidget {
    Q_OBJECT

public:
    // dotsPerInch: the density to lay out for, e.g. the screen's logicalDotsPerInch().
    AboutBox(const QString& webAddress, qreal dotsPerInch, QWidget* parent = nullptr,
             SystemMoveCalls moveCalls = {});

    // Left edge of both icons, in the box's own pixels.
    int iconX() const;
    // Edge length of both icons, in the box's own pixels.
    int iconSize() const;

    // Opens the maker's web page, as a click on the link does.
    void openWebPage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void paintIcons();
    void startMoveAt(const QMouseEvent& event);
    void keepTitleEmpty();
    void activationChanged();
    bool linkEvent(QEvent* event);
    int scaled(int basePixels) const;

    SystemMoveCalls m_moveCalls;
    QLabel* m_title;
    QLabel* m_link;
    QLabel* m_date;
    QString m_webAddress;
    qreal m_dotsPerInch;
    QIcon m_appIcon;
    QIcon m_makerIcon;

    // A move the box started itself: handed to the system, or done by the box where the system
    // refused it.
    enum class Move { None, System, Own };
    Move m_move = Move::None;
    QPoint m_grabOffset;
};

} // namespace calcorella
