#pragma once
// The document's combo routines and recalculation members that the grid calls. Where the
// document has the member it is called; until then the grid does the least those routines are
// known to do (store the choice, keep the flags) so that a choice is never lost.
#include <QString>

class clsDiravoXML;

namespace gridroutines {

void SetcboStateChanged(clsDiravoXML& doc, int row, const QString& sChoice);
void SetcboToThruChanged(clsDiravoXML& doc, int linenum, const QString& sChoice);
void Setcbo800Changed(clsDiravoXML& doc, int linenum, const QString& sChoice);
void Setcbo900Changed(clsDiravoXML& doc, int linenum, const QString& sChoice);
void Setcbo1100Changed(clsDiravoXML& doc, int row, const QString& sChoice);
void Setcbo1100POCChanged(clsDiravoXML& doc, int linenum, const QString& sChoice);
void Setcbo1200Changed(clsDiravoXML& doc, int linenum, const QString& sChoice);
void Setcbo1300Changed(clsDiravoXML& doc, int linenum, const QString& sChoice);
void Setcbo1200POCChanged(clsDiravoXML& doc, int linenum, const QString& sChoice);
void Setcbo1300POCChanged(clsDiravoXML& doc, int linenum, const QString& sChoice);
void UpdateGFE800(clsDiravoXML& doc);
void UpdateGFE900(clsDiravoXML& doc);
void ReTotal12GFE(clsDiravoXML& doc);
void ReTotal13GFE(clsDiravoXML& doc, int bucketnum);
void updateGFEAmounts(clsDiravoXML& doc);
// Places (or, for a zero amount, clears) the lender cure of a comparison element on a line
// between 204 and 209; sets gblnCureLinePlaced.
void chk200line(clsDiravoXML& doc, const QString& nodeName, const QString& Value);
void UpdateOwnersPolAmount(clsDiravoXML& doc, const QString& nodeName, const QString& AttributeName,
                           const QString& Value);
void Update1001POCAmount(clsDiravoXML& doc, const QString& nodeName, const QString& AttributeName,
                         const QString& Value);
void UpdateBasedOnRateAmount(clsDiravoXML& doc, const QString& nodeName, const QString& AttributeName,
                             const QString& Value);

// The message of a choice refused on an addendum total line.
inline const char* kClearAddendumMessage = "You need to clear the Addendum to change this value";

} // namespace gridroutines
