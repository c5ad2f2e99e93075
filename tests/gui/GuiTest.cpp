// The window front end through real widgets, on the offscreen platform.
#include "GuiTesting.h"

#include "app/ScreenFile.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolBar>
#include <QtTest>

using namespace fincalc;
using test::RecordingGui;

class GuiTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settings;
    Session* session = nullptr;
    RecordingGui* gui = nullptr;

    gui::ScreenWidget* screen(int n) { return gui->widget(n); }
    template <class T> T* control(int n, const char* name) {
        return screen(n) ? screen(n)->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    // Chinese text arrives from an input method as a committed string.
    static void type(QLineEdit* box, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    }
    void search(const QString& keyword) {
        QLineEdit* box = control<QLineEdit>(1, "Text1");
        box->selectAll();
        type(box, keyword);
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    void initTestCase() { test::setUpTestApplication(settings); }
    void init() {
        session = new Session;
        gui = new RecordingGui(*session);
        session->start();
    }
    void cleanup() {
        delete gui;
        delete session;
    }

    void startUpShowsTheHomeScreen() {
        QVERIFY(screen(1) && screen(1)->isVisible());
        QCOMPARE(screen(1)->windowTitle(), QStringLiteral("财务管理计算 - Form1"));
        const auto* menu = screen(1)->findChild<QMenuBar*>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 13); // the twelve categories and the help
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("利率/年金"));
        QCOMPARE(menu->actions().at(11)->text(), QStringLiteral("工具"));
        QCOMPARE(menu->actions().last()->text(), QStringLiteral("帮助"));
        QCOMPARE(control<QPushButton>(1, "Command1")->accessibleName(), QStringLiteral("确定"));
        QVERIFY(!control<QPushButton>(1, "Command1")->isDefault());
    }

    void searchPrintsFormulasAndShowsDefinitions() {
        search(QStringLiteral("营业周期"));
        search(QStringLiteral("营业周期"));
        const QString printed = control<QPlainTextEdit>(1, "Output")->toPlainText();
        QCOMPARE(printed.count(QStringLiteral("营业周期=存货周转天数+应收账款周转天数")), 2);
        QVERIFY(screen(1)->isVisible());

        search(QStringLiteral("财务风险"));
        QCOMPARE(gui->messages.size(), 2);

        QTest::mouseClick(control<QPushButton>(1, "Command3"), Qt::LeftButton); // 取消
        QVERIFY(control<QPlainTextEdit>(1, "Output")->toPlainText().isEmpty());
        QCOMPARE(control<QLineEdit>(1, "Text1")->text(), QStringLiteral("财务风险"));
        QTest::mouseClick(control<QPushButton>(1, "Command4"), Qt::LeftButton); // 清除
        QVERIFY(control<QLineEdit>(1, "Text1")->text().isEmpty());
    }

    void aChosenCompletionIsWhatTheSearchReads() {
        QLineEdit* box = control<QLineEdit>(1, "Text1");
        QVERIFY(box->completer());
        type(box, QStringLiteral("营业周"));
        QCOMPARE(box->completer()->currentCompletion(), QStringLiteral("营业周期"));
        box->setText(box->completer()->currentCompletion()); // what choosing the completion does
        QTest::mouseClick(control<QPushButton>(1, "Command1"), Qt::LeftButton);
        QCOMPARE(control<QPlainTextEdit>(1, "Output")->toPlainText(),
                 QStringLiteral("营业周期=存货周转天数+应收账款周转天数"));
    }

    // Pinyin initials typed key by key: the keyword comes first in the list, and Enter acts as it.
    void pinyinInitialsOfferTheKeywordFirst() {
        QLineEdit* box = control<QLineEdit>(1, "Text1");
        QTest::keyClicks(box, QStringLiteral("fljs"));
        const QAbstractItemModel* offered = box->completer()->completionModel();
        QVERIFY(offered->rowCount() >= 1 && offered->rowCount() <= 10);
        QCOMPARE(offered->index(0, 0).data().toString(), QStringLiteral("复利计算"));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(screen(2) && screen(2)->isVisible());
        QVERIFY(!screen(1)->isVisible());
    }

    // A text that names several keywords lists them under the box; a click on one searches it.
    void anAmbiguousTextListsItsKeywordsToClick() {
        search(QStringLiteral("sy"));
        auto* hint = control<QLabel>(1, "SearchHint");
        QVERIFY(hint->isVisible());
        QVERIFY(hint->text().contains(QStringLiteral("<a href=\"商誉\">商誉</a>")));
        QVERIFY(gui->messages.isEmpty());
        emit hint->linkActivated(QStringLiteral("商誉"));
        QCOMPARE(control<QLineEdit>(1, "Text1")->text(), QStringLiteral("商誉"));
        QCOMPARE(gui->messages.size(), 1);
    }

    // Ctrl+K in a calculator opens a search box over it (the calculator's field keeps its text);
    // an alias there opens its calculator without the home screen being shown.
    void ctrlKSearchesFromACalculator() {
        search(QStringLiteral("复利计算"));
        QLineEdit* rate = control<QLineEdit>(2, "Text1");
        rate->setText(QStringLiteral("0.1"));
        rate->setFocus();
        rate->setCursorPosition(0);
        QTest::keyClick(rate, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(rate->text(), QStringLiteral("0.1"));
        QPointer<QDialog> box = screen(2)->findChild<QDialog*>(QStringLiteral("QuickSearch"));
        QVERIFY(box && box->isVisible());
        auto* field = box->findChild<QLineEdit*>(QStringLiteral("Text"));
        QTest::keyClicks(field, QStringLiteral("EOQ"));
        QCOMPARE(field->completer()->completionModel()->index(0, 0).data().toString(),
                 QStringLiteral("经济订货量"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(screen(117) && screen(117)->isVisible());
        QVERIFY(!screen(1)->isVisible());
        QTRY_VERIFY(!box);
    }

    void menuOpensACategoryBesideHome() {
        QAction* interest = screen(1)->findChild<QMenuBar*>()->actions().first();
        interest->trigger();
        QVERIFY(screen(32) && screen(32)->isVisible());
        QVERIFY(screen(1)->isVisible());
        QCOMPARE(control<QLabel>(32, "Label1")->font().bold(), true);

        if (!session->exists(2))
            QSKIP("the compound interest screen is not in this build");
        QTest::mouseClick(control<QPushButton>(32, "Command1"), Qt::LeftButton); // 复利计算
        QVERIFY(!screen(32)->isVisible());
        QVERIFY(screen(2)->isVisible());
        QTest::mouseClick(control<QPushButton>(2, "Command4"), Qt::LeftButton); // 退出
        QVERIFY(!screen(2)->isVisible());
        QVERIFY(screen(1)->isVisible());
        QVERIFY(!screen(32)->isVisible());
    }

    void aCalculationThroughWidgetsKeepsWhatWasTyped() {
        if (!session->exists(2))
            QSKIP("the compound interest screen is not in this build");
        search(QStringLiteral("复利计算"));
        QVERIFY(!screen(1)->isVisible());
        QVERIFY(screen(2)->isVisible());
        QTest::keyClicks(control<QLineEdit>(2, "Text1"), QStringLiteral("0.1"));
        QTest::keyClicks(control<QLineEdit>(2, "Text3"), QStringLiteral("1000"));
        QTest::keyClicks(control<QLineEdit>(2, "Text4"), QStringLiteral("2"));
        QTest::mouseClick(control<QPushButton>(2, "Command1"), Qt::LeftButton);
        QCOMPARE(control<QPlainTextEdit>(2, "Output")->toPlainText(),
                 QStringLiteral("P=F(P/F,i,n)=F*(1+i)^(-n)=826.446280991736"));

        // The close control leaves like "退出"; the numbers and the printed line are still there.
        screen(2)->close();
        QVERIFY(!screen(2)->isVisible());
        QVERIFY(screen(1)->isVisible());
        search(QStringLiteral("复利计算"));
        QCOMPARE(control<QLineEdit>(2, "Text3")->text(), QStringLiteral("1000"));
        QVERIFY(
            control<QPlainTextEdit>(2, "Output")->toPlainText().contains(QStringLiteral("826.446280991736")));
    }

    void aFaultIsReportedAndTheProgramGoesOn() {
        if (!session->exists(3))
            QSKIP("the ordinary annuity screen is not in this build");
        search(QStringLiteral("普通年金"));
        gui->messages.clear();
        QTest::keyClicks(control<QLineEdit>(3, "Text5"), QStringLiteral("3"));
        QTest::mouseClick(control<QPushButton>(3, "Command1"), Qt::LeftButton); // rate empty: 0/0
        QCOMPARE(gui->messages.size(), 1);
        QCOMPARE(gui->messages.first(), QStringLiteral("fault: 「求终值F」（Form3）无法计算：运算无意义（如 "
                                                       "0/0、负数开平方）。已输入的数据都保留着。"));
        QVERIFY(control<QPlainTextEdit>(3, "Output")->toPlainText().isEmpty());
        QVERIFY(screen(3)->isVisible());
        QCOMPARE(control<QLineEdit>(3, "Text5")->text(), QStringLiteral("3"));
    }

    void worksheetNameBoxesShowTheirMessagesAndTotalsAreWrittenBack() {
        if (!session->exists(62))
            QSKIP("the balance sheet is not in this build");
        session->open(62);
        gui->messages.clear();
        QTest::mouseClick(control<QLineEdit>(62, "Text167"), Qt::LeftButton); // 货币资金
        QCOMPARE(gui->messages, QStringList{QStringLiteral("货币资金=库存现金+银行存款+其他货币资金")});
        QTest::mouseClick(control<QLineEdit>(62, "Text166"), Qt::LeftButton); // a heading: nothing
        QCOMPARE(gui->messages.size(), 1);

        QTest::keyClicks(control<QLineEdit>(62, "Text2"), QStringLiteral("100"));
        QTest::keyClicks(control<QLineEdit>(62, "Text3"), QStringLiteral("1,000"));
        QTest::mouseClick(control<QPushButton>(62, "Command1"), Qt::LeftButton); // 确定
        QCOMPARE(control<QLineEdit>(62, "Text13")->text(), QStringLiteral("1100"));
    }

    // Ctrl+S and Ctrl+O on the balance sheet: the file keeps every box, opening it brings the
    // boxes back and leaves the output area, and the title names the file and marks changes.
    void savingAndOpeningThroughTheKeys() {
        if (!session->exists(62))
            QSKIP("the balance sheet is not in this build");
        QTemporaryDir dir;
        session->open(62);
        gui::ScreenWidget* sheet = screen(62);
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QTest::keyClicks(control<QLineEdit>(62, "Text2"), QStringLiteral("100"));
        QTest::keyClicks(control<QLineEdit>(62, "Text3"), QStringLiteral("1,000"));
        QLineEdit* name = control<QLineEdit>(62, "Text167");
        name->selectAll();
        type(name, QStringLiteral("货币资金, \"含\"备用金"));
        QTest::mouseClick(control<QPushButton>(62, "Command3"), Qt::LeftButton); // 分析, writes totals
        QCOMPARE(control<QLineEdit>(62, "Text13")->text(), QStringLiteral("1100"));

        gui->chosenFile = dir.filePath(QStringLiteral("balance.csv"));
        QTest::keyClick(control<QLineEdit>(62, "Text2"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(gui->dialogs, QList{RecordingGui::FileChoice::Save});
        QVERIFY(QFile::exists(gui->chosenFile));
        QCOMPARE(sheet->windowTitle(), QStringLiteral("资产负债表 - Form62 - balance.csv[*]"));
        QVERIFY(!sheet->isWindowModified());

        QLineEdit* cash = control<QLineEdit>(62, "Text2");
        cash->selectAll();
        QTest::keyClicks(cash, QStringLiteral("7"));
        name->clear();
        QTest::mouseClick(control<QPushButton>(62, "Command3"), Qt::LeftButton);
        QVERIFY(sheet->isWindowModified());
        const QString output = control<QPlainTextEdit>(62, "Output")->toPlainText();

        // Opening over the changes asks first: going back opens nothing, discarding opens the file.
        QTest::keyClick(cash, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(gui->questions.size(), 1);
        QVERIFY2(gui->questions.first().contains(QStringLiteral("Form62 的输入有未保存的改动")),
                 qPrintable(gui->questions.first()));
        QCOMPARE(gui->dialogs.size(), 1);
        QCOMPARE(cash->text(), QStringLiteral("7"));
        gui->answer = RecordingGui::EndChoice::Discard;
        QTest::keyClick(cash, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(gui->questions.size(), 2);
        QCOMPARE(gui->dialogs.size(), 2);
        QCOMPARE(gui->dialogs.last(), RecordingGui::FileChoice::Open);
        QCOMPARE(cash->text(), QStringLiteral("100"));
        QCOMPARE(name->text(), QStringLiteral("货币资金, \"含\"备用金"));
        QCOMPARE(control<QLineEdit>(62, "Text13")->text(), QStringLiteral("1100"));
        QCOMPARE(session->screen(62)->texts.at("Text2"), "100");
        QCOMPARE(control<QPlainTextEdit>(62, "Output")->toPlainText(), output);
        QVERIFY(!sheet->isWindowModified());
        QVERIFY(gui->messages.isEmpty());

        // The workbook beside it; its cells are read back by a test of their own.
        gui->chosenFile = dir.filePath(QStringLiteral("balance.xlsx"));
        sheet->findChild<QAction*>(QStringLiteral("ExportWorkbook"))->trigger();
        QFile workbook(gui->chosenFile);
        QVERIFY(workbook.open(QIODevice::ReadOnly));
        QCOMPARE(workbook.read(2), QByteArray("PK"));
    }

    void numbersShowAtTheChosenPrecision() {
        const struct {
            const char* exact;
            NumberKind kind;
            gui::Precision precision;
            const char* shown;
        } cases[] = {
            {"86.8287439113959", NumberKind::Plain, gui::Precision::Exact, "86.8287439113959"},
            {"86.8287439113959", NumberKind::Plain, gui::Precision::Fixed2, "86.83"},
            {"1234567.8", NumberKind::Plain, gui::Precision::Fixed2Grouped, "1,234,567.80"},
            {"-1234567.8", NumberKind::Plain, gui::Precision::Fixed4Grouped, "-1,234,567.8000"},
            {"-0.001", NumberKind::Plain, gui::Precision::Fixed2, "0.00"}, // no negative zero
            {"1.5E-05", NumberKind::Plain, gui::Precision::Fixed4, "0.0000"},
            {"1234567.8", NumberKind::Plain, gui::Precision::TenThousands, "123.46万"},
            {"-250000000", NumberKind::Plain, gui::Precision::TenThousands, "-2.50亿"},
            {"123456789012", NumberKind::Plain, gui::Precision::TenThousands, "1,234.57亿"},
            {"9999", NumberKind::Plain, gui::Precision::TenThousands, "9999.00"},
            {"1073.64", NumberKind::Money, gui::Precision::Fixed4, "1073.64"}, // cents stay cents
            {"360", NumberKind::Count, gui::Precision::Fixed2Grouped, "360"},  // periods stay whole
        };
        for (const auto& c : cases)
            QCOMPARE(gui::shownNumber(c.exact, c.kind, c.precision), QString::fromUtf8(c.shown));
    }

    // A schedule whose totals follow it keeps every summary line in view, and a later row wider than
    // the first (the amount prepaid) widens its columns instead of being cut short.
    void summaryAndLaterRowsFitTheirRoom() {
        if (!session->exists(170))
            QSKIP("the planning screens are not in this build");
        session->open(167);
        for (const auto& [field, text] : {std::pair{"Text1", "100000"}, {"Text2", "4000"}, {"Text3", "5"}})
            session->type(167, field, text);
        session->click(167, "Command2");
        auto* lines = control<QPlainTextEdit>(167, "Output");
        QCOMPARE(lines->document()->blockCount(), 3);           // two formula lines and the totals
        QTRY_COMPARE(lines->verticalScrollBar()->maximum(), 0); // none scrolled out of view

        session->open(170);
        for (const auto& [field, text] : {std::pair{"Text1", "10000"},
                                          {"Text2", "0.06"},
                                          {"Text5", "1"},
                                          {"Text7", "4"},
                                          {"Text8", "5000"}})
            session->type(170, field, text);
        session->click(170, "Command2");
        auto* table = control<QTableView>(170, "OutputTable");
        QVERIFY(table && table->isVisible());
        const QModelIndex prepaid = table->model()->index(4, 0);
        QCOMPARE(prepaid.data().toString(), QStringLiteral("提前还款"));
        QStyleOptionViewItem option;
        option.initFrom(table);
        for (int column = 0; column < 5; ++column) { // no cell cut short
            const QModelIndex cell = table->model()->index(4, column);
            QVERIFY2(table->columnWidth(column) >= table->itemDelegate()->sizeHint(option, cell).width(),
                     qPrintable(cell.data().toString()));
        }
    }

    // The loan schedule: its summary as lines, its rows in a table view; the precision chosen on one
    // window shows in all and is kept for the next run; copies are exact.
    void aScheduleIsATableAndThePrecisionIsKept() {
        if (!session->exists(165))
            QSKIP("the loan screen is not in this build");
        session->open(165);
        session->type(165, "Text1", "2000000");
        session->type(165, "Text2", "0.05");
        session->type(165, "Text3", "30");
        session->click(165, "Command1");
        auto* table = control<QTableView>(165, "OutputTable");
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->model()->rowCount(), 360);
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("还款额"));
        QCOMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("10736.43"));
        QCOMPARE(table->verticalScrollBar()->value(), 0); // the first rows in view
        auto* lines = control<QPlainTextEdit>(165, "Output");
        QCOMPARE(lines->document()->blockCount(), 3); // the summary only
        QVERIFY(!lines->toPlainText().contains(QStringLiteral("剩余本金")));

        auto* precision = control<QComboBox>(165, "Precision");
        QVERIFY(precision);
        // With FINCALC_SHOTS set to a folder, the screen at each precision is saved there.
        if (const QString shots = qEnvironmentVariable("FINCALC_SHOTS"); !shots.isEmpty()) {
            screen(165)->resize(900, 700);
            for (int k = 0; k < precision->count(); ++k) {
                precision->setCurrentIndex(k);
                screen(165)->grab().save(QStringLiteral("%1/Form165-precision%2.png").arg(shots).arg(k));
            }
        }
        precision->setCurrentIndex(precision->findText(QStringLiteral("万、亿")));
        QCOMPARE(lines->document()->firstBlock().text(), QStringLiteral("每期还款额=1.07万"));
        QCOMPARE(table->model()->index(0, 4).data().toString(), QStringLiteral("199.76万"));
        QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        gui::OutputArea* area = screen(165)->outputArea();
        QVERIFY(area->exactText().startsWith(QStringLiteral("每期还款额=10736.43\n还款总额=")));
        table->selectRow(0);
        QCOMPARE(area->tableText(), QStringLiteral("期数\t还款额\t本金\t利息\t剩余本金\n"
                                                   "1\t10736.43\t2403.10\t8333.33\t1997596.90\n"));
        // Sorted by interest, largest first, or by period, last first.
        table->sortByColumn(3, Qt::DescendingOrder);
        QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        table->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("360"));

        // Another window and the next run show the same precision; the session's lines stay exact.
        session->open(2);
        QCOMPARE(control<QComboBox>(2, "Precision")->currentText(), QStringLiteral("万、亿"));
        QCOMPARE(session->screen(165)->lines.front().text, "每期还款额=10736.43");
        delete gui;
        gui = new RecordingGui(*session);
        session->open(165);
        QCOMPARE(control<QPlainTextEdit>(165, "Output")->document()->firstBlock().text(),
                 QStringLiteral("每期还款额=1.07万"));
        gui->setPrecision(gui::Precision::Exact);
    }

    // The statement analysis: a statement file through the tool bar's "导入…", the report's ratios
    // against the periods as a table, and a refused file that changes nothing.
    void aStatementIsImportedAndAnalysedAsATable() {
        session->open(171);
        QAction* importing = screen(171)->findChild<QAction*>(QStringLiteral("ImportStatement"));
        QVERIFY(importing);
        gui->chosenFile = QStringLiteral(FINCALC_SOURCE_DIR "/data/examples/statement.csv");
        importing->trigger();
        QCOMPARE(gui->dialogs, QList{RecordingGui::FileChoice::Import});
        QVERIFY2(gui->messages.isEmpty(), qPrintable(gui->messages.join(QLatin1Char('\n'))));
        QCOMPARE(control<QLineEdit>(171, "Text3")->text(), QStringLiteral("2025"));
        QCOMPARE(control<QLineEdit>(171, "Text320")->text(), QStringLiteral("54000000")); // 营业收入

        control<QPushButton>(171, "Command1")->click();
        auto* table = control<QTableView>(171, "OutputTable");
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("2025"));
        QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("流动比率"));
        QCOMPARE(table->model()->index(0, 4).data().toString(), QStringLiteral("下降"));
        QVERIFY(table->model()->rowCount() > 30);
        QVERIFY(screen(171)->findChild<QSplitter*>()); // the report may take the worksheet's room

        QTemporaryDir dir;
        QFile bad(dir.filePath(QStringLiteral("bad.csv")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("项目,2025\n营业收入,abc\n");
        bad.close();
        gui->chosenFile = bad.fileName();
        importing->trigger();
        QCOMPARE(gui->messages,
                 QStringList{QStringLiteral("无法导入bad.csv：第2行第2列（营业收入）应是数字，却是“abc”。")});
        QCOMPARE(control<QLineEdit>(171, "Text3")->text(), QStringLiteral("2025"));

        // A workbook goes through the module: the worksheet exported, emptied and imported again is the
        // same table; the report's lines below it are rows the program does not know.
        gui->messages.clear();
        gui->chosenFile = dir.filePath(QStringLiteral("analysis.xlsx"));
        screen(171)->findChild<QAction*>(QStringLiteral("ExportWorkbook"))->trigger();
        control<QPushButton>(171, "Command3")->click(); // 清空
        QCOMPARE(control<QLineEdit>(171, "Text320")->text(), QString());
        importing->trigger();
        QVERIFY2(gui->messages.isEmpty(), qPrintable(gui->messages.join(QLatin1Char('\n'))));
        QCOMPARE(control<QLineEdit>(171, "Text3")->text(), QStringLiteral("2025"));
        QCOMPARE(control<QLineEdit>(171, "Text320")->text(), QStringLiteral("54000000"));
        QCOMPARE(session->screen(171)->lines.back().notes.size(), 1u);
    }

    void aPdfHoldsTheScreen() {
        if (!session->exists(2))
            QSKIP("the interest screens are not in this build");
        QTemporaryDir dir;
        session->open(2);
        session->type(2, "Text1", "0.1");
        session->type(2, "Text3", "1000");
        session->type(2, "Text4", "2");
        session->click(2, "Command1");
        gui->chosenFile = dir.filePath(QStringLiteral("compound.pdf"));
        screen(2)->findChild<QAction*>(QStringLiteral("ExportPdf"))->trigger();
        QCOMPARE(gui->dialogs, QList{RecordingGui::FileChoice::Pdf});
        QVERIFY2(gui->messages.isEmpty(), qPrintable(gui->messages.join(QLatin1Char('\n'))));
        QFile pdf(gui->chosenFile);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        QVERIFY(screen(2)->findChild<QAction*>(QStringLiteral("Print")));
        QCOMPARE(screen(2)->findChild<QAction*>(QStringLiteral("Print"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_P));
    }

    // Opening over entries typed into a window never saved asks too; saving them first goes through
    // the save dialog, and the file chosen there is then opened over them.
    void openingOverUnsavedEntriesOffersToSaveThem() {
        if (!session->exists(2))
            QSKIP("the compound interest screen is not in this build");
        QTemporaryDir dir;
        session->open(2);
        QAction* open = screen(2)->findChild<QAction*>(QStringLiteral("OpenFile"));
        open->trigger(); // nothing typed: nothing asked
        QCOMPARE(gui->questions.size(), 0);
        QCOMPARE(gui->dialogs, QList{RecordingGui::FileChoice::Open});

        QTest::keyClicks(control<QLineEdit>(2, "Text1"), QStringLiteral("0.1"));
        gui->answer = RecordingGui::EndChoice::Save;
        gui->chosenFile = dir.filePath(QStringLiteral("typed.csv"));
        open->trigger();
        QCOMPARE(gui->questions.size(), 1);
        QCOMPARE(gui->dialogs.mid(1),
                 (QList{RecordingGui::FileChoice::Save, RecordingGui::FileChoice::Open}));
        QVERIFY(QFile::exists(gui->chosenFile));
        QCOMPARE(control<QLineEdit>(2, "Text1")->text(), QStringLiteral("0.1"));
        QVERIFY2(screen(2)->windowTitle().endsWith(QStringLiteral("typed.csv[*]")),
                 qPrintable(screen(2)->windowTitle()));
    }

    void aRefusedFileIsExplainedAndChangesNothing() {
        if (!session->exists(2) || !session->exists(3))
            QSKIP("the interest screens are not in this build");
        QTemporaryDir dir;
        session->open(3);
        gui->chosenFile = dir.filePath(QStringLiteral("annuity.csv"));
        screen(3)->findChild<QAction*>(QStringLiteral("SaveFile"))->trigger();
        session->open(2);
        QTest::keyClicks(control<QLineEdit>(2, "Text1"), QStringLiteral("0.1"));
        gui->answer = RecordingGui::EndChoice::Discard; // typed, never saved: asked, and let go
        screen(2)->findChild<QAction*>(QStringLiteral("OpenFile"))->trigger();
        QCOMPARE(gui->questions.size(), 1);
        QCOMPARE(gui->messages.size(), 1);
        QVERIFY2(gui->messages.first().contains(QStringLiteral("保存的是 Form3 的输入，不是 Form2 的")),
                 qPrintable(gui->messages.first()));
        QCOMPARE(control<QLineEdit>(2, "Text1")->text(), QStringLiteral("0.1"));
        QCOMPARE(screen(2)->windowTitle(), QStringLiteral("复利计算 - Form2"));
    }

    // Screens never saved ask nothing when the program ends, typed or not, as without files.
    void leavingWithoutChangesSinceASaveAsksNothing() {
        if (!session->exists(2) || !session->exists(3))
            QSKIP("the interest screens are not in this build");
        QTemporaryDir dir;
        session->open(3);
        QTest::keyClicks(control<QLineEdit>(3, "Text1"), QStringLiteral("0.2")); // never saved
        session->open(2);
        gui->chosenFile = dir.filePath(QStringLiteral("compound.csv"));
        screen(2)->findChild<QAction*>(QStringLiteral("SaveFile"))->trigger();
        screen(1)->close();
        QVERIFY(session->ended());
        QVERIFY(gui->questions.isEmpty());
    }

    // Leaving with changes since the last save asks first: going back keeps the program, saving
    // writes the file and ends it.
    void leavingAfterChangesToASavedScreenAsksToSave() {
        if (!session->exists(2))
            QSKIP("the compound interest screen is not in this build");
        QTemporaryDir dir;
        session->open(2);
        gui->chosenFile = dir.filePath(QStringLiteral("compound.csv"));
        screen(2)->findChild<QAction*>(QStringLiteral("SaveFile"))->trigger();
        QTest::keyClicks(control<QLineEdit>(2, "Text4"), QStringLiteral("12"));
        QVERIFY(screen(2)->isWindowModified());

        gui->answer = RecordingGui::EndChoice::Stay;
        screen(1)->close();
        QVERIFY(!session->ended());
        QCOMPARE(gui->questions.size(), 1);
        QVERIFY(gui->questions.first().contains(QStringLiteral("Form2（compound.csv）")));

        gui->answer = RecordingGui::EndChoice::Save;
        QTest::mouseClick(control<QPushButton>(1, "Command2"), Qt::LeftButton); // 退出
        QVERIFY(session->ended());
        Session reopened;
        reopened.start();
        reopened.open(2);
        QCOMPARE(openScreen(reopened, 2, QFile::encodeName(gui->chosenFile).toStdString()), std::nullopt);
        QCOMPARE(reopened.screen(2)->texts.at("Text4"), "12");
    }

    // Every screen of the program opens, with a widget per control named after it. With
    // FINCALC_SHOTS set to a folder, each screen is also saved there as a picture.
    void everyScreenOpens() {
        const QString shots = qEnvironmentVariable("FINCALC_SHOTS");
        int opened = 0;
        for (int n = 1; n <= kScreenCount; ++n) {
            if (!session->open(n))
                continue;
            ++opened;
            QVERIFY2(screen(n) && screen(n)->isVisible(), qPrintable(QStringLiteral("Form%1").arg(n)));
            for (const Control& c : session->screen(n)->design.controls())
                if (!c.name.empty())
                    QVERIFY2(
                        screen(n)->findChild<QWidget*>(QString::fromStdString(c.name)),
                        qPrintable(QStringLiteral("Form%1.%2").arg(n).arg(QString::fromStdString(c.name))));
            // Screens with entries, and only they, have the tool bar to save, open and export them.
            QCOMPARE(screen(n)->findChild<QToolBar*>(QStringLiteral("FileBar")) != nullptr,
                     keepsEntries(session->screen(n)->design));
            if (!shots.isEmpty())
                screen(n)->grab().save(QStringLiteral("%1/Form%2.png").arg(shots).arg(n));
            screen(n)->hide();
        }
        QVERIFY(opened >= 23); // the home screen and the 22 menus at least
    }

    // Opening windows on the offscreen platform, with a window place in the settings that is no
    // place (a hand-edited file), prints nothing: the value is ignored and the window placed anew.
    void standardErrorStaysQuietForOrdinaryUse() {
        {
            QFile file(QSettings(QSettings::UserScope, QStringLiteral("fincalc"), QStringLiteral("fincalc"))
                           .fileName());
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[windows]\nForm32=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5\\x42\\x6f\\x67\\x75\\x73)\n");
        }
        cleanup();
        init();
        test::qtMessages().clear();
        session->open(32);
        QVERIFY(screen(32)->isVisible());
        screen(32)->raise();
        screen(32)->hide();
        session->open(32);
        QVERIFY2(test::qtMessages().isEmpty(), qPrintable(test::qtMessages().join(QLatin1Char('\n'))));
    }

    void homeScreenCloseEndsTheProgram() {
        screen(1)->close();
        QVERIFY(session->ended());
        QVERIFY(!screen(1)->isVisible());
    }
};

QTEST_MAIN(GuiTest)
#include "GuiTest.moc"
