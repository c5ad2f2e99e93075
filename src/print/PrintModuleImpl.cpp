// The print module: a screen's report laid out as a rich-text document, written as a PDF or shown
// in the print dialog's preview.
#include "print/PrintModule.h"

#include <QDate>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include <memory>

namespace fincalc {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
// Every report text is escaped before it goes into the HTML, so characters such as < and & appear
// as written instead of being read as markup.
QString html(const std::string& text) { return q(text).toHtmlEscaped(); }

// A table's style: ruled cells, numbers against the right edge.
constexpr char kTable[] =
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: collapse\">";

// Wraps one cell's escaped text in the given tag, adding right alignment when the cell holds a
// number; a number cell with tag td becomes <td align="right">text</td>.
QString cellHtml(const Cell& cell, const char* tag) {
    return QStringLiteral("<%1%2>%3</%1>")
        .arg(QLatin1String(tag), cell.number ? QStringLiteral(" align=\"right\"") : QString(),
             html(cell.text));
}

// A single line: its texts, its numbers in bold and set a little apart.
QString lineHtml(const std::vector<Cell>& cells) {
    QString out = QStringLiteral("<p>");
    // &#8201; is a thin space, set on both sides of each bold number; text cells join their
    // neighbours with no separator at all.
    for (const Cell& cell : cells)
        out += cell.number ? QStringLiteral("&#8201;<b>%1</b>&#8201;").arg(html(cell.text)) : html(cell.text);
    return out + QStringLiteral("</p>");
}

// A header row from the column names, then one table row per entry of rows, each cell through
// cellHtml so that numbers align right.
QString tableHtml(const ReportTable& table) {
    QString out = QLatin1String(kTable) + QStringLiteral("<thead><tr>");
    for (const std::string& name : table.columns)
        out += QStringLiteral("<th>%1</th>").arg(html(name));
    out += QStringLiteral("</tr></thead>");
    for (const auto& row : table.rows) {
        out += QStringLiteral("<tr>");
        for (const Cell& cell : row)
            out += cellHtml(cell, "td");
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

// A non-empty grid is written row by row as plain cells, and the label-value entries are then left
// out. Only without a grid do the entries appear, in two columns with the value bold and
// right-aligned.
QString entriesHtml(const Report& report) {
    QString out = QLatin1String(kTable);
    if (!report.grid.empty()) {
        for (const auto& row : report.grid) {
            out += QStringLiteral("<tr>");
            for (const std::string& text : row)
                out += QStringLiteral("<td>%1</td>").arg(html(text));
            out += QStringLiteral("</tr>");
        }
    } else {
        for (const auto& [label, text] : report.entries)
            out += QStringLiteral("<tr><td>%1</td><td align=\"right\"><b>%2</b></td></tr>")
                       .arg(html(label), html(text));
    }
    return out + QStringLiteral("</table>");
}

// The document of a report, in a font with Chinese glyphs.
std::unique_ptr<QTextDocument> document(const Report& report) {
    auto doc = std::make_unique<QTextDocument>();
    // The two named families are preferred in that order. Failing both, the application font is
    // kept if it covers Simplified Chinese, else the first family that does; with no such family
    // installed, the application font is used unchanged.
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    QFont font = QGuiApplication::font();
    for (const QString& family : {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")})
        if (chinese.contains(family)) {
            font.setFamily(family);
            break;
        }
    if (font.family() != QStringLiteral("Noto Sans CJK SC") && !chinese.isEmpty() &&
        !chinese.contains(font.family()))
        font.setFamily(chinese.first());
    font.setPointSizeF(10);
    doc->setDefaultFont(font);

    // Title, then the screen name and today's date in the form yyyy年M月d日. The inputs section is
    // added only when there are entries or a grid, while the results heading always appears.
    QString body = QStringLiteral("<h2>%1</h2><p>%2　日期：%3</p>")
                       .arg(html(report.title), html(report.screen),
                            QDate::currentDate().toString(QStringLiteral("yyyy年M月d日")));
    if (!report.entries.empty() || !report.grid.empty())
        body += QStringLiteral("<h3>输入</h3>") + entriesHtml(report);
    body += QStringLiteral("<h3>结果</h3>");
    // A part with columns becomes a table; one without becomes a single line from its first row,
    // and any further rows are not printed.
    for (const ReportTable& part : report.results) {
        if (!part.columns.empty())
            body += tableHtml(part);
        else if (!part.rows.empty() && !part.rows.front().empty()) // blank lines take no room on paper
            body += lineHtml(part.rows.front());
    }
    if (!report.chartPng.empty()) {
        QImage chart;
        chart.loadFromData(reinterpret_cast<const uchar*>(report.chartPng.data()),
                           static_cast<int>(report.chartPng.size()), "PNG");
        // The decoded chart is registered under the name chart.png, which the img tag below refers
        // to, so the image comes from the document's resources rather than from disk.
        doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")), chart);
        body += QStringLiteral("<h3>图表</h3><p><img src=\"chart.png\" width=\"600\"></p>");
    }
    doc->setHtml(body);
    return doc;
}

class PrintModuleImpl : public PrintModule {
public:
    // Starts a Qt application first when none is running, since fonts and QPdfWriter need one. It
    // returns an empty string once the document has been printed to the A4 writer.
    std::string writePdf(const Report& report, const std::string& path) override {
        if (!QGuiApplication::instance())
            startApplication();
        QPdfWriter writer(QString::fromStdString(path));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(q(report.title));
        writer.setCreator(QStringLiteral("fincalc"));
        // The temporary document lives to the end of this statement, which is long enough for
        // print.
        document(report)->print(&writer);
        return {};
    }

    // exec blocks until the dialog closes, so doc, captured by reference in the paintRequested
    // handler, outlives every call the dialog makes to repaint its preview or to print.
    void preview(const Report& report, QWidget* parent) override {
        const auto doc = document(report);
        QPrinter printer;
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setDocName(q(report.title));
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("打印预览 - %1").arg(q(report.title)));
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&doc](QPrinter* p) { doc->print(p); });
        dialog.exec();
    }

private:
    // The console driver has no Qt application and no display: fonts and the PDF writer need one.
    static void startApplication() {
        // Offscreen is set only when QT_QPA_PLATFORM is empty, so a platform chosen in the
        // environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps references to argc and argv for its whole life, so both are
        // static; argv ends with a null entry.
        static int argc = 1;
        static char name[] = "fincalc-cli";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv); // lives as long as the program: Qt's own statics go first
    }
};

} // namespace

} // namespace fincalc

// printModule looks this function up by its name, which extern "C" leaves unmangled. Each call
// returns the same function-local instance, constructed on the first call.
extern "C" fincalc::PrintModule* fincalc_print_module() {
    static fincalc::PrintModuleImpl module;
    return &module;
}
