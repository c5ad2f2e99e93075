// Where windows stand on a real X display with a window manager (run by places.sh under Xvfb with
// openbox, at a given screen size and scale): every screen and every chart within the available
// area, frame included; a kept place restored exactly, run after run; a place off the screen
// brought back; a new window never exactly on top of another.
#ifndef Q_MOC_RUN // moc cannot parse the C++20 library headers the core uses
#include "../ChartExamples.h"
#endif
#include "GuiTesting.h" // before any Qt header: the session's emit() must be parsed before Qt's macro

#include "app/Chart.h"
#include "gui/ChartModule.h"

#include <QLineEdit>
#include <QScreen>
#include <QtTest>

using namespace fincalc;
using test::RecordingGui;

class PlacesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settings;
    Session* session = nullptr;
    RecordingGui* gui = nullptr;

    void start() {
        session = new Session;
        gui = new RecordingGui(*session);
        session->start();
        settle(gui->widget(1));
    }
    void stop() {
        delete gui;
        delete session;
        gui = nullptr;
        session = nullptr;
    }
    // Waits until the window manager has framed and placed the window; generously, for a busy machine.
    static void settle(QWidget* w) {
        QVERIFY(QTest::qWaitForWindowExposed(w, 30000));
        QTRY_VERIFY_WITH_TIMEOUT(w->frameGeometry() != w->geometry(), 30000);
        QTest::qWait(30); // a move the manager makes after framing
    }
    static QRect area(const QWidget* w) { return w->screen()->availableGeometry(); }
    static QByteArray describe(const QWidget* w) {
        const QRect f = w->frameGeometry(), a = area(w);
        return QStringLiteral("%1 frame %2,%3 %4x%5 in %6,%7 %8x%9")
            .arg(w->windowTitle())
            .arg(f.x())
            .arg(f.y())
            .arg(f.width())
            .arg(f.height())
            .arg(a.x())
            .arg(a.y())
            .arg(a.width())
            .arg(a.height())
            .toUtf8();
    }

private slots:
    void initTestCase() {
        test::setUpTestApplication(settings);
#ifdef FINCALC_CHART_MODULE_DIR
        QCoreApplication::addLibraryPath(QStringLiteral(FINCALC_CHART_MODULE_DIR));
#endif
    }
    void init() { start(); }
    void cleanup() { stop(); }

    void everyScreenFitsWithItsFrame() {
        QVERIFY2(area(gui->widget(1)).contains(gui->widget(1)->frameGeometry()), describe(gui->widget(1)));
        for (int n = 2; n <= kScreenCount; ++n) {
            if (!session->open(n))
                continue;
            QWidget* w = gui->widget(n);
            settle(w);
            QVERIFY2(area(w).contains(w->frameGeometry()), describe(w));
            session->close(n);
        }
    }

    void everyChartFitsWithItsFrame() {
#ifndef FINCALC_CHART_MODULE_DIR
        QSKIP("built without Qt Charts");
#endif
        for (const auto& example : test::chartExamples()) {
            session->open(example.screen);
            for (const auto& [field, text] : example.fields)
                gui->widget(example.screen)
                    ->findChild<QLineEdit*>(QString::fromStdString(field))
                    ->setText(QString::fromStdString(text));
            gui->openChart(example.screen);
            QWidget* chart = gui->chartWindow(example.screen);
            QVERIFY(chart);
            settle(chart);
            QVERIFY2(area(chart).contains(chart->frameGeometry()), describe(chart));
            session->close(example.screen);
        }
    }

    // Left at the top of the area, a window comes back there run after run, to the pixel.
    void aKeptPlaceIsRestoredExactly() {
        session->open(2);
        QWidget* w = gui->widget(2);
        settle(w);
        const QMargins frame(w->geometry().left() - w->frameGeometry().left(),
                             w->geometry().top() - w->frameGeometry().top(), 0, 0);
        w->setGeometry(QRect(area(w).topLeft() + QPoint(frame.left() + 50, frame.top()), w->size()));
        QTRY_COMPARE(w->frameGeometry().top(), area(w).top());
        const QRect left = w->geometry();
        session->close(2);
        for (int run = 0; run < 2; ++run) {
            stop();
            start();
            session->open(2);
            settle(gui->widget(2));
            QCOMPARE(gui->widget(2)->geometry(), left);
            session->close(2);
        }
    }

    void aPlaceOffTheScreenIsBroughtBack() {
        QSettings kept(QSettings::UserScope, QStringLiteral("fincalc"), QStringLiteral("fincalc"));
        kept.setValue(QStringLiteral("windows/Form3"), QRect(5000, 4000, 400, 300));
        kept.sync();
        stop();
        start();
        session->open(3);
        settle(gui->widget(3));
        QVERIFY2(area(gui->widget(3)).contains(gui->widget(3)->frameGeometry()), describe(gui->widget(3)));
    }

    // Two screens opened beside the same opener stand apart.
    void aNewWindowIsNeverExactlyOnAnother() {
        session->open(35); // the cash budget menu opens its calculators beside itself
        settle(gui->widget(35));
        session->click(35, "Command1");
        session->click(35, "Command2");
        QWidget* first = gui->widget(25);
        QWidget* second = gui->widget(26);
        settle(first);
        settle(second);
        QVERIFY2(first->geometry().topLeft() != second->geometry().topLeft(),
                 describe(first) + " / " + describe(second) + " / " + describe(gui->widget(35)));
    }
};

QTEST_MAIN(PlacesTest)
#include "PlacesTest.moc"
