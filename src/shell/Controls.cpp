/*
 * Factory functions that each create one child widget, give it the object name and the position or
 * geometry passed in, and return it. The parent widget owns each widget by Qt's parent ownership,
 * so callers keep only the pointer.
 */
#include "shell/Controls.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vellum::controls {

// Placed at x, y and sized to its text; the buddy takes the focus when the label's mnemonic is
// pressed.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y,
              QWidget* buddy) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    l->adjustSize();
    l->setBuddy(buddy);
    return l;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    return l;
}

QLineEdit* textBox(QWidget* parent, const char* name, const QRect& geometry) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

// The scroll bar always shows, and Tab moves the focus instead of typing a tab.
QPlainTextEdit* memo(QWidget* parent, const char* name, const QRect& geometry) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QRect& geometry) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    return b;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption,
                    const QRect& geometry) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    // The caption is never cut: the box is as wide as its text needs, when
    // the place given is narrower.
    c->setGeometry(geometry.x(), geometry.y(), std::max(geometry.width(), c->sizeHint().width()),
                   geometry.height());
    return c;
}

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption,
                    const QRect& geometry) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geometry);
    return f;
}

QGroupBox* borderlessFrame(QWidget* parent, const char* name, const QRect& geometry) {
    // A flat group box with no caption. The style rule names this box's object name, so it removes
    // only this frame's border and leaves group boxes placed inside it with theirs.
    QGroupBox* f = groupBox(parent, name, {}, geometry);
    f->setFlat(true);
    f->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: none; }").arg(f->objectName()));
    return f;
}

} // namespace vellum::controls
