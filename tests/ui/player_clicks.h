#pragma once

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace sprintys::testing {

/// What the pointer finds at the middle of the control: the control itself, where nothing covers it.
inline QWidget* underPointer(QWidget* control) {
    // The layouts settle, and nothing else happens: the main window's timer waits.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* window = control->window();
    return window->childAt(control->mapTo(window, control->rect().center()));
}

/// A click at the middle of the control, which must be what lies on top there.
inline void click(QWidget* control) {
    ASSERT_NE(control, nullptr);
    QWidget* onTop = underPointer(control);
    ASSERT_EQ(onTop, control) << control->objectName().toStdString() << " is covered";
    QTest::mouseClick(onTop, Qt::LeftButton);
}

/// A click on the one item of the list that has this name, scrolled to where it shows.
inline void clickFile(QListWidget* list, const QString& name) {
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    list->scrollToItem(items.front());
    const QPoint middle = list->visualItemRect(items.front()).center();
    QWidget* onTop = list->window()->childAt(list->viewport()->mapTo(list->window(), middle));
    ASSERT_EQ(onTop, list->viewport());
    QTest::mouseClick(onTop, Qt::LeftButton, {}, middle);
}

} // namespace sprintys::testing
