#pragma once
// One document template: its name, its description and the names of its merge fields.
#include <QHash>
#include <QString>
#include <QStringList>

class clsDocument {
public:
    QString name;
    QString Desc;

    // Replaces the merge fields by names, in order, each once (a repeated name is kept once)
    // and each with the value "".
    void SetFields(const QStringList& aryFieldNames);

    // The merge-field names in the order they were first given.
    const QStringList& fieldNames() const { return m_order; }
    qsizetype fieldCount() const { return m_order.size(); }
    bool hasField(const QString& fieldName) const { return m_values.contains(fieldName); }
    // The value of a field; empty text for one that is not there.
    QString fieldValue(const QString& fieldName) const { return m_values.value(fieldName); }
    void setFieldValue(const QString& fieldName, const QString& value);

private:
    QStringList m_order;
    QHash<QString, QString> m_values; // names compare case-sensitively, as they are written
};
