/*
 * Reads grid template and navigation list bytes as Latin-1 text split into lines.
 * ParseGridTemplate hands the first line to ParseColumnLine for the widths, checks the row count,
 * then pads or cuts every further line to that many cells; any refusal empties the widths and
 * fills problem. SplitFieldAddress and CellKeyOf turn a field address into the element and
 * attribute pair that cell keys are built from.
 */
#include "GridTemplate.h"

#include "VbNumbers.h"

#include <cmath>

namespace {

// Latin-1 maps every byte to one character, so no byte is refused; CR LF becomes LF first so a CR
// never stays at the end of a last cell.
QStringList SplitLines(const QByteArray& bytes) {
    QString text = QString::fromLatin1(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last row; it does not start an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Whole numbers are read exactly here; any other text falls back to ToNumber in ParseColumnLine.
bool IsWholeNumber(const QString& text) {
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

QVector<int> ParseColumnLine(const QString& line, int controlWidth, QString* problem) {
    // Every refusal goes through here: problem is written only when the caller gave one, and the
    // empty vector is returned either way.
    const auto refuse = [problem](const QString& why) {
        if (problem) *problem = why;
        return QVector<int>();
    };
    const auto tooManyColumns = [&refuse](double n) {
        return refuse(
            QStringLiteral("has %1 columns; at most %2 are allowed").arg(NumText(n)).arg(kMaxGridCols));
    };
    QVector<int> widths;
    const QString t = line.trimmed();
    // An "E_n" line gives n equal columns after a leading zero-width one. Example: "E_4" with
    // controlWidth 4050 gives (4050 - 50) / 4 = 1000, so the widths 0, 1000, 1000, 1000, 1000.
    if (t.startsWith(QLatin1String("E_"))) {
        const double n = std::trunc(ToNumber(t.mid(2)));
        // A zero, negative or unreadable count yields one zero-width column, not a refusal; the
        // negated test also holds for a NaN.
        if (!(n > 0)) return {0};
        // The leading column counts toward the limit, so "E_99" is the largest count accepted.
        if (n + 1 > kMaxGridCols) return tooManyColumns(n + 1);
        const double each = RoundHalfEven(double(controlWidth - 50) / n, 0);
        widths.append(0);
        for (int i = 0; i < int(n); ++i)
            widths.append(int(each));
        return widths;
    }
    const QStringList parts = t.split(QLatin1Char(','));
    // Too many columns are refused before any width is read.
    if (parts.size() > kMaxGridCols) return tooManyColumns(double(parts.size()));
    for (const QString& part : parts) {
        const QString p = part.trimmed();
        // Text that is not a whole number goes through ToNumber and is truncated toward zero.
        const double w = IsWholeNumber(p) ? double(p.toInt()) : std::trunc(ToNumber(p));
        // Negated so that a NaN is refused too; the bound is on the magnitude, so negative widths
        // down to -100000 pass.
        if (!(std::abs(w) <= kMaxColWidth))
            return refuse(QStringLiteral("gives column %1 the width %2; widths run up to %3 twips")
                              .arg(widths.size())
                              .arg(p)
                              .arg(kMaxColWidth));
        widths.append(int(w));
    }
    return widths;
}

GridTemplateData ParseGridTemplate(const QByteArray& bytes, int controlWidth, const QString& name) {
    GridTemplateData data;
    const QStringList lines = SplitLines(bytes);
    // Empty input, or a lone line break, gives no columns, no rows and no problem.
    if (lines.isEmpty()) return data;
    const QString shown = name.isEmpty() ? QString() : QLatin1Char(' ') + name;
    QString problem;
    data.colWidths = ParseColumnLine(lines.first(), controlWidth, &problem);
    // The column line does not count as a row; the row limit is checked only when the columns
    // passed, so the message names the first failure.
    if (problem.isEmpty() && lines.size() - 1 > kMaxGridRows)
        problem =
            QStringLiteral("has %1 rows; at most %2 are allowed").arg(lines.size() - 1).arg(kMaxGridRows);
    if (!problem.isEmpty()) {
        data.colWidths.clear();
        data.problem = QStringLiteral("The grid template%1 %2.").arg(shown, problem);
        return data;
    }
    // Every row is forced to the column count so a caller can index any cell of any row.
    const int cols = int(data.colWidths.size());
    data.rows.reserve(lines.size() - 1);
    for (int i = 1; i < lines.size(); ++i) {
        QStringList cells = lines[i].split(QLatin1Char(','));
        while (cells.size() > cols)
            cells.removeLast();
        while (cells.size() < cols)
            cells.append(QString());
        data.rows.append(cells);
    }
    return data;
}

// Fields past the fifth are ignored.
QVector<NavigationLine> ParseNavigationList(const QByteArray& bytes) {
    QVector<NavigationLine> out;
    for (const QString& raw : SplitLines(bytes)) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) continue;
        const QStringList f = line.split(QLatin1Char(','));
        if (f.size() < 5) continue;
        out.append({f[0].trimmed(), f[1].trimmed(), f[2].trimmed(), f[3].trimmed(), f[4].trimmed()});
    }
    return out;
}

// Only the first underscore splits: " 801 _ rate" gives "line801" and "rate", "a_b_c" gives "a"
// and "b_c", and an address without "_" is all element with an empty attribute.
void SplitFieldAddress(const QString& address, QString& element, QString& attribute) {
    const qsizetype p = address.indexOf(QLatin1Char('_'));
    element = (p < 0 ? address : address.left(p)).trimmed();
    attribute = p < 0 ? QString() : address.mid(p + 1).trimmed();
    bool numeric = !element.isEmpty();
    for (QChar ch : element)
        if (!ch.isDigit()) numeric = false;
    if (numeric) element = QStringLiteral("line") + element;
}

// Follows the same split and "line" rule as clsCell::Bind, so a key built here matches the hashKey
// clsGrid registers for that field.
QString CellKeyOf(const QString& address) {
    QString e, a;
    SplitFieldAddress(address, e, a);
    return e + QLatin1Char('_') + a;
}
