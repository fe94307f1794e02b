#pragma once
// Light reader of one closing file: the summary values the files index shows. One object may
// read many files in turn; every load starts from empty values.
#include <QString>

#include <pugixml.hpp>

class clsHudFile {
public:
    // Loads the file and fills the summaries. A missing element or attribute, or a file that
    // does not load, leaves the value concerned empty; the status is then "Open". False when the
    // file did not load.
    bool LoadHudFile(const QString& xmlfile);

    QString FileNumber() const { return m_fileNumber; }
    QString Buyers() const { return m_buyers; }
    QString Sellers() const { return m_sellers; }
    QString PropertySummary() const { return m_propertySummary; }
    QString LoanPolNum() const { return m_loanPolNum; }
    QString OwnerPolNum() const { return m_ownerPolNum; }
    QString ClosingDate() const { return m_closingDate; }
    QString OrderStatus() const { return m_orderStatus; }
    QString Path() const { return m_path; }

    // The summaries of a document as UTF-8 text, by the rules above (the status stays empty when
    // the file has none). The one place of those rules; the rebuild writes them out as bytes.
    struct Summary {
        QByteArray fileNumber, orderStatus, buyers, sellers, propertySummary, loanPolNum, ownerPolNum,
            closingDate;
    };
    static Summary SummaryOf(const pugi::xml_node& root);

private:
    QString m_path;
    pugi::xml_document m_doc;
    QString m_fileNumber, m_buyers, m_sellers, m_propertySummary, m_loanPolNum, m_ownerPolNum, m_closingDate,
        m_orderStatus;
};
