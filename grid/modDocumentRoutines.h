/*
 * Each function forwards its arguments unchanged to the clsDiravoXML member of the same name,
 * adding no checks, conversions or saves of its own. The caller keeps ownership of the document,
 * which is taken by reference.
 */
#pragma once
// The document's combo routines and recalculation members as the grid calls them: the grid
// passes the document and the line or row it commits.
#include "clsDiravoXML.h"

#include <QString>

namespace gridroutines {

// row and linenum are passed through as given; what the number means is left to the member.
inline void SetcboStateChanged(clsDiravoXML& doc, int row, const QString& sChoice) {
    doc.SetcboStateChanged(row, sChoice);
}
inline void SetcboToThruChanged(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    doc.SetcboToThruChanged(linenum, sChoice);
}
inline void Setcbo800Changed(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    doc.Setcbo800Changed(linenum, sChoice);
}
inline void Setcbo900Changed(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    doc.Setcbo900Changed(linenum, sChoice);
}
inline void Setcbo1100Changed(clsDiravoXML& doc, int row, const QString& sChoice) {
    doc.Setcbo1100Changed(row, sChoice);
}
inline void Setcbo1100POCChanged(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    doc.Setcbo1100POCChanged(linenum, sChoice);
}
inline void Setcbo1200Changed(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    doc.Setcbo1200Changed(linenum, sChoice);
}
inline void Setcbo1300Changed(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    doc.Setcbo1300Changed(linenum, sChoice);
}
inline void Setcbo1200POCChanged(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    doc.Setcbo1200POCChanged(linenum, sChoice);
}
inline void Setcbo1300POCChanged(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    doc.Setcbo1300POCChanged(linenum, sChoice);
}
// These recalculation members take only the document; ReTotal13GFE also takes a bucket number
// passed as int.
inline void UpdateGFE800(clsDiravoXML& doc) { doc.UpdateGFE800(); }
inline void UpdateGFE900(clsDiravoXML& doc) { doc.UpdateGFE900(); }
inline void ReTotal12GFE(clsDiravoXML& doc) { doc.ReTotal12GFE(); }
inline void ReTotal13GFE(clsDiravoXML& doc, int bucketnum) { doc.ReTotal13GFE(bucketnum); }
inline void updateGFEAmounts(clsDiravoXML& doc) { doc.updateGFEAmounts(); }
// Places (or, for a zero amount, clears) the lender cure of a comparison element on a line
// between 204 and 209; sets gblnCureLineSet.
inline void chk200line(clsDiravoXML& doc, const QString& nodeName, const QString& Value) {
    doc.chk200line(nodeName, Value);
}
inline void UpdateOwnersPolAmount(clsDiravoXML& doc, const QString& nodeName, const QString& AttributeName,
                                  const QString& Value) {
    doc.UpdateOwnersPolAmount(nodeName, AttributeName, Value);
}
inline void Update1001POCAmount(clsDiravoXML& doc, const QString& nodeName, const QString& AttributeName,
                                const QString& Value) {
    doc.Update1001POCAmount(nodeName, AttributeName, Value);
}
// Forwards the node name, attribute name and value exactly as received.
inline void UpdateBasedOnRateAmount(clsDiravoXML& doc, const QString& nodeName, const QString& AttributeName,
                                    const QString& Value) {
    doc.UpdateBasedOnRateAmount(nodeName, AttributeName, Value);
}

} // namespace gridroutines
