// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AboutU.h"

#include "dialogs/EmptyTitle.h"
#include "dialogs/ShellOpen.h"
#include "identity/Identity.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

QDate buildDate() {
    return QDate::fromString(QLatin1String(calcorella::identity::BuildDate), Qt::ISODate);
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

constexpr int DesignDotsPerInch = 96;
constexpr int DesignFontPixels = 16;
constexpr int DefaultIconSize = 32;

} // namespace

TAboutForm::TAboutForm(const QString& webAddress, qreal dotsPerInch, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      startMove([this] {
          QWindow* window = windowHandle();
          return window && window->startSystemMove();
      }),
      Label1(new QLabel(this)), Label2(new QLabel(this)), Label3(new QLabel(this)),
      m_webAddress(webAddress), m_dotsPerInch(dotsPerInch),
      m_appIcon(QStringLiteral(":/icons/calcorella.svg")) {
    setObjectName(QStringLiteral("AboutForm"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Moves without a button tell that a move handed to the system is over.
    setMouseTracking(true);
    FormCreate();
    keepTitleEmpty();
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}

int TAboutForm::scaled(int designPixels) const {
    return qRound(designPixels * m_dotsPerInch / DesignDotsPerInch);
}

int TAboutForm::iconX() const {
    return qRound(m_dotsPerInch) * 16 / DesignDotsPerInch;
}

int TAboutForm::iconSize() const {
    return scaled(DefaultIconSize);
}

void TAboutForm::FormCreate() {
    setWindowTitle(QString());
    Label1->setText(aboutTitleText());
    Label2->setText(AboutLinkText);
    Label3->setText(buildDateText());

    QPalette purple = Label2->palette();
    purple.setColor(QPalette::WindowText, QColor(128, 0, 128));
    Label2->setPalette(purple);
    QPalette navy = Label3->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label3->setPalette(navy);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->installEventFilter(this);

    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(scaled(DesignFontPixels));
    setFont(font);
    for (QLabel* label : {Label1, Label2, Label3}) label->adjustSize();

    const int left = scaled(64);
    Label1->move(left, scaled(16));
    Label2->move(left, Label1->geometry().bottom() + 1 + scaled(16));
    Label3->move(left, Label2->geometry().bottom() + 1 + scaled(32));

    const int widest = std::max({Label1->width(), Label2->width(), Label3->width()});
    const int heights = Label1->height() + Label2->height() + Label3->height();
    setFixedSize(scaled(96) + widest, scaled(96) + heights);

    MakerIcon = QIcon(QStringLiteral(":/icons/quorvanthesoft.svg"));
}

void TAboutForm::keepTitleEmpty() {
    create();
    calcorella::showNoTitle(*windowHandle());
}

void TAboutForm::paintEvent(QPaintEvent*) {
    FormPaint();
}

void TAboutForm::FormPaint() {
    QPainter painter(this);
    const int x = iconX();
    const int size = iconSize();
    m_appIcon.paint(&painter, QRect(x, Label1->y(), size, size));
    MakerIcon.paint(&painter, QRect(x, Label2->y(), size, size));
}

void TAboutForm::mousePressEvent(QMouseEvent* event) {
    FormMouseDown(*event);
}

void TAboutForm::FormMouseDown(const QMouseEvent& event) {
    // Presses on the labels propagate here too; only the background moves the box.
    if (event.button() != Qt::LeftButton || childAt(event.position().toPoint())) return;
    m_move = Move::System;
    if (startMove && startMove()) return;
    m_move = Move::Own;
    m_grabOffset = event.globalPosition().toPoint() - pos();
}

void TAboutForm::mouseMoveEvent(QMouseEvent* event) {
    if (m_move == Move::Own) {
        move(event->globalPosition().toPoint() - m_grabOffset);
        return;
    }
    // The system's move is over and has not given the activation back: the box asks for it, so
    // that losing it closes the box again.
    if (m_move == Move::System && !isActiveWindow()) {
        m_move = Move::None;
        activateWindow();
    }
}

// The system's move may begin only after the button came up here; it is over when the box is
// active again.
void TAboutForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_move == Move::Own) m_move = Move::None;
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Label2) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) return true;
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && Label2->rect().contains(mouse->position().toPoint())) {
        Label2Click();
    }
    return true;
}

void TAboutForm::Label2Click() {
    calcorella::openWebAddress(m_webAddress);
}

void TAboutForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) activationChanged();
}

// Some window managers take the activation away while they move a window for it, and give it
// back when the move is over; that deactivation is no reason to close, unless another window
// of the program took the activation.
void TAboutForm::activationChanged() {
    if (isActiveWindow()) {
        m_move = Move::None;
        return;
    }
    if (m_move == Move::System && !QGuiApplication::focusWindow()) return;
    if (!isMinimized()) close();
}
