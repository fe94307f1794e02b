/*
 * Stores field values in a hash and keeps each name's first-seen position in a separate list.
 */
#include "clsDocument.h"

void clsDocument::SetFields(const QStringList& aryFieldNames) {
    m_order.clear();
    m_values.clear();
    for (const QString& f : aryFieldNames)
        setFieldValue(f, QString());
}

void clsDocument::setFieldValue(const QString& fieldName, const QString& value) {
    // The order list grows only for a new name; a reset value keeps its place.
    if (!m_values.contains(fieldName)) m_order.append(fieldName);
    m_values.insert(fieldName, value);
}
