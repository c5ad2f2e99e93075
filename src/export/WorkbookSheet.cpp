/*
 * Reads the first worksheet of an .xlsx held in memory into rows of text. Archive opens the zip
 * straight from the caller's bytes, and member() unpacks one member at a time under a size limit.
 * readFirstSheet() gathers the shared strings and which cell styles show dates, finds the first
 * sheet through workbook.xml and its relationships, then streams that sheet and places each value
 * by its reference or by running order. Any failure gives a SheetCells holding only a problem
 * message.
 */
#include "export/WorkbookSheet.h"

#include "app/Date.h"

#include <QString>
#include <QXmlStreamReader>

#include <zip.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace fincalc {

namespace {

using statements::SheetCells;

// No file inside a statement's workbook comes near this once unpacked; a larger one is refused rather
// than inflated into memory.
constexpr zip_uint64_t kMaxMemberBytes = 32u << 20;
// Cells beyond these are no statement's.
constexpr int kMaxRows = 10000;
constexpr int kMaxColumns = 200;

class Archive {
public:
    explicit Archive(std::string_view bytes) {
        zip_error_t error;
        zip_error_init(&error);
        // With freep 0 the source reads the bytes in place and never frees them, so they must
        // outlive the Archive, as they do inside readFirstSheet().
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source) {
            zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
            // A failed open leaves the source with the caller, so it is freed here; once opened,
            // the archive owns it and zip_discard() releases both.
            if (!zip_)
                zip_source_free(source);
        }
        zip_error_fini(&error);
    }
    ~Archive() {
        if (zip_)
            zip_discard(zip_);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // member() uses zip_ unchecked, so callers test this first.
    bool open() const { return zip_ != nullptr; }

    // A member file's bytes; nothing when the workbook has no such member, or it is too large or damaged.
    std::optional<QByteArray> member(const std::string& name) const {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The size comes from the archive's directory, so an oversized or unsized member is
        // refused before anything is inflated.
        if (zip_stat(zip_, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            stat.size > kMaxMemberBytes)
            return std::nullopt;
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(zip_, name.c_str(), 0),
                                                                     &zip_fclose);
        if (!file)
            return std::nullopt;
        QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        // A short read gives nothing rather than a partly filled buffer.
        if (zip_fread(file.get(), data.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
            return std::nullopt;
        return data;
    }

private:
    zip_t* zip_ = nullptr;
};

// The text of the element the reader stands on, its runs joined (a rich text's <r><t>), without the
// phonetic readings.
QString textOf(QXmlStreamReader& xml, QLatin1String element) {
    QString text;
    // Reads on to the matching end element, so the caller resumes after it; every <t>, inside runs
    // or directly, is appended, and each <rPh> is skipped whole.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == element)
            break;
        if (xml.isStartElement() && xml.name() == QLatin1String("rPh"))
            xml.skipCurrentElement();
        else if (xml.isStartElement() && xml.name() == QLatin1String("t"))
            text += xml.readElementText();
    }
    return text;
}

// Whether a number format shows a date: the built-in date formats, or a format of the workbook's own
// with a year or a day in it (outside quoted text and [colour] or [$-locale] brackets).
bool dateFormat(int id, const QString& code) {
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    // Quotes toggle and brackets do not nest: "yyyy-mm-dd" is a date at its first y, while "Day"0
    // and [Red]0.00 are not; a time such as hh:mm, with no y or d, is not a date.
    bool quoted = false, bracketed = false;
    for (const QChar c : code) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('['))
            bracketed = true;
        else if (!quoted && c == QLatin1Char(']'))
            bracketed = false;
        else if (!quoted && !bracketed && QStringLiteral("yYdD").contains(c))
            return true;
    }
    return false;
}

// For each cell style (a cell's s attribute), whether its number format shows a date.
std::vector<bool> dateStyles(const Archive& archive) {
    std::vector<bool> dates;
    const auto data = archive.member("xl/styles.xml");
    if (!data)
        return dates;
    std::map<int, QString> codes; // the workbook's own formats
    // Only xf inside cellXfs count, because a cell's s attribute indexes that list and the xf of
    // cellStyleXfs would shift it.
    bool inCellStyles = false;
    QXmlStreamReader xml(*data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            inCellStyles = false;
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("numFmt"))
            codes[a.value(QLatin1String("numFmtId")).toInt()] =
                a.value(QLatin1String("formatCode")).toString();
        else if (xml.name() == QLatin1String("cellXfs"))
            inCellStyles = true;
        else if (inCellStyles && xml.name() == QLatin1String("xf")) {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            // One entry per xf, so a style's index is its position; an xf without numFmtId reads
            // as 0, the general format, and is not a date.
            dates.push_back(dateFormat(id, codes.contains(id) ? codes[id] : QString()));
        }
    }
    return dates;
}

// A date cell's serial number (days since 1899-12-30, as spreadsheets count) as "2024-12-31".
QString serialDate(const QString& serial) {
    bool ok = false;
    const double days = serial.toDouble(&ok);
    // Example: 45657 gives 2024-12-31; the cast drops a fraction, the time of day, and text that
    // is no number or lies outside the range comes back unchanged.
    if (!ok || days < 1 || days > 2958465) // 1900-01-01 to 9999-12-31
        return serial;
    using namespace std::chrono;
    const year_month_day date{sys_days{year{1899} / December / 30} +
                              std::chrono::days{static_cast<int>(days)}};
    return QString::fromStdString(FormatDate(date));
}

// One entry per <si>, in order, so a t="s" index is a position; without the member the list is
// empty and any shared-string cell fails as damaged.
std::vector<QString> sharedStrings(const Archive& archive) {
    std::vector<QString> strings;
    const auto data = archive.member("xl/sharedStrings.xml");
    if (!data)
        return strings;
    QXmlStreamReader xml(*data);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
            strings.push_back(textOf(xml, QLatin1String("si")));
    return strings;
}

// The first sheet's member file: the workbook's first <sheet>, through the workbook's relationships.
std::string firstSheetMember(const Archive& archive) {
    QString id;
    if (const auto workbook = archive.member("xl/workbook.xml")) {
        QXmlStreamReader xml(*workbook);
        // Stops after the first <sheet> with an id; name() is the local name, so r:id matches
        // whatever its prefix.
        while (!xml.atEnd() && id.isEmpty())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (a.name() == QLatin1String("id"))
                        id = a.value().toString();
    }
    if (const auto relations = archive.member("xl/_rels/workbook.xml.rels"); relations && !id.isEmpty()) {
        QXmlStreamReader xml(*relations);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("Relationship") &&
                xml.attributes().value(QLatin1String("Id")) == id) {
                QString target = xml.attributes().value(QLatin1String("Target")).toString();
                // A target is relative to xl/ unless it starts with a slash:
                // "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", "/xl/worksheets/a.xml"
                // gives "xl/worksheets/a.xml".
                return (target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target)
                    .toStdString();
            }
    }
    // The fallback when workbook.xml, the id or its relationship is missing.
    return "xl/worksheets/sheet1.xml";
}

// "C12" -> column 2 (from 0), row 11 (from 0); nothing for a reference that is not one, or beyond a
// sheet's 16,384 columns (XFD) and 1,048,576 rows.
std::optional<std::pair<int, int>> cellPlace(QStringView reference) {
    int column = 0, row = 0, k = 0;
    // At most three capital letters and seven digits keep both sums small: "AB7" gives column
    // 1*26+2 = 28 and row 7, returned as (27, 6).
    for (; k < reference.size() && reference[k] >= u'A' && reference[k] <= u'Z' && k < 3; ++k)
        column = column * 26 + (reference[k].unicode() - 'A' + 1);
    const int letters = k;
    for (; k < reference.size() && reference[k] >= u'0' && reference[k] <= u'9' && k - letters < 7; ++k)
        row = row * 10 + (reference[k].unicode() - '0');
    // Refused: no letters, no digits, anything left over such as a lowercase or fourth letter, and
    // row 0, as in "A0".
    if (letters == 0 || k == letters || k != reference.size() || row == 0)
        return std::nullopt;
    return std::pair{column - 1, row - 1};
}

} // namespace

SheetCells readFirstSheet(std::string_view bytes) {
    const Archive archive(bytes);
    if (!archive.open())
        return {.problem = "文件不是可以读取的Excel工作簿（.xlsx）。"};
    const std::vector<QString> strings = sharedStrings(archive);
    const std::vector<bool> dates = dateStyles(archive);
    // Strings and date styles are read first, so each cell resolves as the sheet streams past.
    const auto sheet = archive.member(firstSheetMember(archive));
    if (!sheet)
        return {.problem = "Excel工作簿中没有可以读取的工作表。"};

    SheetCells cells;
    QXmlStreamReader xml(*sheet);
    // Set at each <c> and cleared once its value is stored, so only a cell's first <v> or <is>
    // counts, and a value after an unreadable reference is skipped.
    std::optional<std::pair<int, int>> place;
    QString type;
    bool date = false;
    // For rows and cells without an r attribute: a row follows the previous one, the first being
    // row 0, and a cell follows the previous cell of its row.
    int nextColumn = 0, currentRow = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            const QStringView r = xml.attributes().value(QLatin1String("r"));
            currentRow = r.isEmpty() ? currentRow + 1 : r.toInt() - 1;
            nextColumn = 0;
        } else if (xml.name() == QLatin1String("c")) {
            const QStringView r = xml.attributes().value(QLatin1String("r"));
            place = r.isEmpty() ? std::optional(std::pair{nextColumn, currentRow}) : cellPlace(r);
            type = xml.attributes().value(QLatin1String("t")).toString();
            // A missing s reads as 0, the first style; numbers beyond the list are never dates.
            const auto style = xml.attributes().value(QLatin1String("s")).toULongLong();
            // Only numeric cells count as dates; text in a date-styled cell stays text.
            date = style < dates.size() && dates[style] && (type.isEmpty() || type == QLatin1String("n"));
            if (place)
                nextColumn = place->first + 1;
        } else if (place && (xml.name() == QLatin1String("v") || xml.name() == QLatin1String("is"))) {
            const bool inlineText = xml.name() == QLatin1String("is");
            QString text = inlineText ? textOf(xml, QLatin1String("is")) : xml.readElementText();
            // Other types, such as booleans (0 or 1), formula strings and plain numbers, keep
            // their stored text; one bad shared-string index fails the whole read.
            if (type == QLatin1String("s")) {
                bool ok = false;
                const auto index = text.toULongLong(&ok);
                if (!ok || index >= strings.size())
                    return {.problem = "Excel工作簿的共享字符串表已损坏。"};
                text = strings[index];
            } else if (type == QLatin1String("e")) {
                text = QStringLiteral("#错误");
            } else if (date) {
                text = serialDate(text); // a period labelled by its closing date
            }
            const auto [column, row] = *place;
            // Checked only where a value is stored, so empty styled cells beyond the limits do not
            // count.
            if (row < 0 || column < 0 || row >= kMaxRows || column >= kMaxColumns)
                return {.problem = "工作表太大：报表不超过" + std::to_string(kMaxRows) + "行、" +
                                   std::to_string(kMaxColumns) + "列。"};
            // Rows and lines grow on demand, gaps filled with empty strings, so rows may differ in
            // length.
            if (cells.rows.size() <= static_cast<std::size_t>(row))
                cells.rows.resize(row + 1);
            auto& line = cells.rows[row];
            if (line.size() <= static_cast<std::size_t>(column))
                line.resize(column + 1);
            line[column] = text.toStdString();
            place.reset();
        }
    }
    // A malformed sheet discards whatever cells were already read.
    if (xml.hasError())
        return {.problem = "Excel工作簿的工作表已损坏：" + xml.errorString().toStdString()};
    return cells;
}

} // namespace fincalc
