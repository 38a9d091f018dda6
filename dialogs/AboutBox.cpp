// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AboutBox.h"

#include "dialogs/BundledIcon.h"
#include "dialogs/EmptyTitle.h"
#include "dialogs/ScreenFit.h"
#include "dialogs/ShellOpen.h"
#include "dialogs/SystemMove.h"
#include "identity/Identity.h"

#include <QDate>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace calcorella {

namespace {

QDate buildDate() {
    return QDate::fromString(QLatin1String(identity::BuildDate), Qt::ISODate);
}

// Two lines: name and edition (12 + 1 + 8 characters), then the copyright up to the build year.
QString aboutTitleText() {
    return QStringLiteral("Calcorella 2 for Qt 6\n\u00A9 2009\u2013%1, Quorvanthesoft")
        .arg(buildDate().year());
}

const QString AboutLinkText = QStringLiteral("Quorvanthesoft\non the web");

QString buildDateText() {
    return QStringLiteral("Date of build: ") + buildDate().toString(Qt::ISODate);
}

// The box's sizes are given in pixels at 96 dots per inch and scaled to the screen's density.
constexpr int BaseDotsPerInch = 96;
constexpr int BaseFontPixels = 16;
constexpr int DefaultIconSize = 32;

} // namespace

AboutBox::AboutBox(const QString& webAddress, qreal dotsPerInch, QWidget* parent,
                   SystemMoveCalls moveCalls)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      m_moveCalls(std::move(moveCalls)), m_title(new QLabel(this)), m_link(new QLabel(this)),
      m_date(new QLabel(this)), m_webAddress(webAddress), m_dotsPerInch(dotsPerInch),
      m_appIcon(bundledIcon(QStringLiteral("calcorella"))) {
    setObjectName(QStringLiteral("AboutForm"));
    m_title->setObjectName(QStringLiteral("Label1"));
    m_link->setObjectName(QStringLiteral("Label2"));
    m_date->setObjectName(QStringLiteral("Label3"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The title bar stays empty; screen readers still name the box.
    setAccessibleName(QStringLiteral("About Calcorella"));
    m_link->setFocusPolicy(Qt::StrongFocus);
    // The box opens with the focus on itself, not on the link, so that the Enter or Space that
    // would dismiss a box does not open the browser; Tab reaches the link.
    setFocus(Qt::OtherFocusReason);
    // Moves without a button tell that a move handed to the system is over.
    setMouseTracking(true);
    layOut();
    keepTitleEmpty();
    if (const QScreen* shown = screen()) {
        const QRect available = shown->availableGeometry();
        const QRect centred = rect().translated(available.center() - rect().center());
        move(fitFrame(centred, available).topLeft());
    }
}

int AboutBox::scaled(int basePixels) const {
    return qRound(basePixels * m_dotsPerInch / BaseDotsPerInch);
}

int AboutBox::iconX() const {
    return qRound(m_dotsPerInch) * 16 / BaseDotsPerInch;
}

int AboutBox::iconSize() const {
    return scaled(DefaultIconSize);
}

void AboutBox::layOut() {
    setWindowTitle(QString());
    m_title->setText(aboutTitleText());
    m_link->setText(AboutLinkText);
    m_date->setText(buildDateText());

    QPalette purple = m_link->palette();
    purple.setColor(QPalette::WindowText, QColor(128, 0, 128));
    m_link->setPalette(purple);
    QPalette navy = m_date->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    m_date->setPalette(navy);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->installEventFilter(this);

    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(scaled(BaseFontPixels));
    setFont(font);
    for (QLabel* label : {m_title, m_link, m_date}) label->adjustSize();

    const int left = scaled(64);
    m_title->move(left, scaled(16));
    m_link->move(left, m_title->geometry().bottom() + 1 + scaled(16));
    m_date->move(left, m_link->geometry().bottom() + 1 + scaled(32));

    const int widest = std::max({m_title->width(), m_link->width(), m_date->width()});
    const int heights = m_title->height() + m_link->height() + m_date->height();
    setFixedSize(scaled(96) + widest, scaled(96) + heights);

    m_makerIcon = bundledIcon(QStringLiteral("quorvanthesoft"));
}

void AboutBox::keepTitleEmpty() {
    create();
    showNoTitle(*windowHandle());
}

void AboutBox::paintEvent(QPaintEvent*) {
    paintIcons();
}

void AboutBox::paintIcons() {
    QPainter painter(this);
    const int x = iconX();
    const int size = iconSize();
    m_appIcon.paint(&painter, QRect(x, m_title->y(), size, size));
    m_makerIcon.paint(&painter, QRect(x, m_link->y(), size, size));
}

void AboutBox::mousePressEvent(QMouseEvent* event) {
    startMoveAt(*event);
}

void AboutBox::startMoveAt(const QMouseEvent& event) {
    // Presses on the labels propagate here too; only the background moves the box.
    if (event.button() != Qt::LeftButton || childAt(event.position().toPoint())) return;
    m_move = Move::System;
    if (QWindow* window = windowHandle(); window && m_moveCalls.start(*window)) return;
    m_move = Move::Own;
    m_grabOffset = event.globalPosition().toPoint() - pos();
}

// The box's own move follows the pointer only while the button is held: a move that says it is
// up ends it, also when the release itself comes later or not at all.
void AboutBox::mouseMoveEvent(QMouseEvent* event) {
    const bool held = event->buttons() & Qt::LeftButton;
    if (m_move == Move::Own) {
        if (held)
            move(event->globalPosition().toPoint() - m_grabOffset);
        else
            m_move = Move::None;
        return;
    }
    // The system's move is over and has not given the activation back: the box asks for it, so
    // that losing it closes the box again.
    if (m_move == Move::System && !held && !isActiveWindow()) {
        m_move = Move::None;
        activateWindow();
    }
}

// A release that reaches the box ends its own move. It also means that the system never took
// the pointer for its move: the button came up before the system began (a click with no time
// between press and release), and a move begun now would follow the pointer until the next
// click, so it is called off.
void AboutBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (m_move == Move::System && windowHandle()) m_moveCalls.cancel(*windowHandle());
    m_move = Move::None;
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_link) return QWidget::eventFilter(watched, event);
    return linkEvent(event);
}

bool AboutBox::linkEvent(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (opens) openWebPage();
        return opens;
    }
    if (event->type() == QEvent::MouseButtonPress) return true;
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && m_link->rect().contains(mouse->position().toPoint())) {
        openWebPage();
    }
    return true;
}

void AboutBox::openWebPage() {
    openWebAddress(m_webAddress);
}

void AboutBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) activationChanged();
}

// Some window managers take the activation away while they move a window for it, and give it
// back when the move is over; that deactivation is no reason to close, unless another window
// of the program took the activation.
void AboutBox::activationChanged() {
    if (isActiveWindow()) {
        m_move = Move::None;
        return;
    }
    if (m_move == Move::System && !QGuiApplication::focusWindow()) return;
    if (!isMinimized()) close();
}

} // namespace calcorella
