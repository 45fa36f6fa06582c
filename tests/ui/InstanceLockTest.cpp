/*
 * Checks that one project folder can be locked once at a time, while different folders do not
 * hinder each other.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "UiTest.h"
#include "ui/app/InstanceLock.h"

class InstanceLockTest : public QObject {
    Q_OBJECT
private slots:
    void OneEditorPerProjectFolder() {
        QTemporaryDir first, second;
        ui::cInstanceLock running, again, other;
        QVERIFY(running.Acquire(first.path()));
        QVERIFY(!again.Acquire(first.path()));
        QVERIFY(other.Acquire(second.path()));
    }
    void ALockIsFreedWithItsEditor() {
        QTemporaryDir folder;
        {
            // The inner scope destroys this lock before the next attempt, so only its destructor
            // can have freed the folder.
            ui::cInstanceLock running;
            QVERIFY(running.Acquire(folder.path()));
        }
        ui::cInstanceLock next;
        QVERIFY(next.Acquire(folder.path()));
    }
};
QV_UI_TEST(InstanceLockTest)

#include "InstanceLockTest.moc"
