#pragma once
// The file document: the one object through which every window reads and writes a closing
// file or HUD template. Values are never cached outside the DOM: a read looks in the document,
// a write changes the document, and only Save (or a creation, which saves at once) touches disk.
#include "platform/AtomicFile.h"
#include "platform/Xml.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVarLengthArray>

#include <deque>
#include <functional>
#include <optional>
#include <utility>

// A string-keyed dictionary that keeps its insertion order (attribute order for GetNodeHash).
using NodeDictionary = QList<std::pair<QString, QString>>;

// What a read without create gives for an element or attribute the file lacks.
inline const QString kMissingNode = QStringLiteral("MISSING NODE");

class clsDiravoXML : public QObject {
    Q_OBJECT
    struct ElementSlot;

public:
    explicit clsDiravoXML(QObject* parent = nullptr);
    ~clsDiravoXML() override;

    // One user action, one save: while a WriteScope lives, a Save asked for is only noted, and
    // the file is written once when the outermost scope ends. SetNodeValue, SetNodeValueNoEvent
    // and the list choices open one themselves, so the recalculation after an entry never leaves
    // a half-recalculated statement on disk. A null document makes the scope do nothing.
    class WriteScope {
    public:
        explicit WriteScope(clsDiravoXML* doc);
        explicit WriteScope(clsDiravoXML& doc) : WriteScope(&doc) {}
        ~WriteScope();
        WriteScope(const WriteScope&) = delete;
        WriteScope& operator=(const WriteScope&) = delete;

    private:
        clsDiravoXML* m_doc;
    };

    // A lasting handle on "the first element named X", for readers that come back to the same
    // fields again and again (the grid's cells). It follows every structure change and reload of
    // the document that made it, and must not be used with any other document.
    class ElementRef {
    public:
        ElementRef() = default;
        bool IsNull() const { return !m_slot; }

    private:
        friend class clsDiravoXML;
        const ElementSlot* m_slot = nullptr;
    };

    // Field key (element "_" attribute) of the grid cell being committed. The grid sets it
    // before it writes; rules that copy a change onward act only when it names their field.
    QString GridCell;
    // Kept here for the grid's own use; the document never reads it.
    QString LastGridCell;

    // --- loading and saving -------------------------------------------------------------
    // Assigns a path and loads the file (an empty path does nothing and returns a failed
    // result without a message). A file that is missing or does not parse is reported through
    // the prompts with its name, reason and line; the document is then empty and Save does
    // nothing, so the bad file is never overwritten. Assigning again reloads from disk.
    platform::XmlLoadResult xmlfile(const QString& vIn);
    bool IsLoaded() const { return m_loaded; }
    QString GetFilePath() const { return m_path; }
    // Writes the whole document through a temporary file renamed over the original. Does
    // nothing while no file is loaded, nor when nothing changed since the last good save (so
    // opening a file never rewrites it). Inside a WriteScope the save is only noted (the result
    // is ok) and done when the outermost scope ends. A failure (file gone, read-only, folder not
    // writable) is reported once through the prompts and leaves the file on disk as it was;
    // the document in memory keeps the changes, and the next save tries again.
    platform::WriteResult Save();
    QString GetXMLString() const;
    // The DOM itself: the worksheets walk and edit it directly. Taking it counts as a change and
    // makes the element index rebuild itself at the next lookup, so take it afresh for each edit.
    pugi::xml_document& GetXMLDocument();
    const pugi::xml_document& GetXMLDocument() const { return m_doc; }
    // Told of every save: Asked for each call of Save on a loaded file (also one only noted inside
    // a write), Written / Failed for each write to disk tried. For tests and benchmarks.
    enum class SaveStep { Asked, Written, Failed };
    using SaveTrace = std::function<void(SaveStep)>;
    void SetSaveTrace(SaveTrace trace) { m_saveTrace = std::move(trace); }

    // --- reading ------------------------------------------------------------------------
    // The display form (FormatByFieldName) of an attribute of the first element of that name.
    // Missing element or attribute: with CreateNewNode it is added (element at the end of the
    // root) with DefaultValue, the file is saved and DefaultValue returned; otherwise
    // kMissingNode and nothing changes. An empty AttributeName reads the element text.
    QString GetNodeValue(const QString& nodeName, const QString& AttributeName, bool CreateNewNode = false,
                         const QString& DefaultValue = QString());
    // A handle on the first element named nodeName, present or not (see ElementRef).
    ElementRef BindElement(const QString& nodeName);
    // GetNodeValue(nodeName, AttributeName) without create, through a handle of this document.
    QString GetNodeValue(const ElementRef& element, const QString& AttributeName) const;
    // Comma-separated attribute names read with create, joined by strSep (an empty one becomes
    // a blank, also in the caller's variable), double blanks folded, trimmed.
    QString GetNodeValues(const QString& nodeName, const QString& AttributeNames, QString& strSep);
    QString GetNodeValues(const QString& nodeName, const QString& AttributeNames);
    QString GetNodeText(const QString& nodeName, bool CreateNewNode = false);
    bool HUD1a();
    QString HUDState();
    QString HUDCity();
    QString GetChildNodesText(const QString& nodeName, int NodeIndex);
    // Section of a statement line: "line851" is 800, "line1311" 1300; no number gives 0.
    int GetNodeSeries(const QString& nodeName) const;
    int GetChildNodeLength(const QString& ParentNodeName) const;
    // Stored (not display) attribute values of element number NodeIndex of that name.
    NodeDictionary GetNodeHash(int NodeIndex = 0, const QString& nodeName = QString()) const;
    // Adds up attribute strAttrName of lines intSeries+intLbound .. intSeries+intUbound, each
    // read with create; text that is no number counts as 0.
    double SumFields(int intSeries, const QString& strAttrName, int intUbound, int intLbound = 0);

    // --- writing ------------------------------------------------------------------------
    // Sets the attribute; an empty AttributeName writes the element text. A missing attribute
    // is created only with CreateNew (a missing element never is: that is reported). Whatever
    // happened, NodeValueChanged follows, then the recalculation; only a name that XML cannot
    // hold is refused with a message and raises nothing. Never saves.
    void SetNodeValue(const QString& nodeName, const QString& AttributeName, const QString& Value,
                      bool CreateNew = false);
    void SetNodeValue(const QString& nodeName, const QString& AttributeName, double Value,
                      bool CreateNew = false);
    // The same write and event without the recalculation.
    void SetNodeValueNoEvent(const QString& nodeName, const QString& AttributeName, const QString& Value,
                             bool CreateNew = false);
    // Element text; a name ending in "Date" also fills its "Long" and "Notary" companions.
    // No event, no save; a missing element is skipped.
    void SetNodeText(const QString& nodeName, const QString& text);

    // --- structure ----------------------------------------------------------------------
    // Appends an empty element nodeName to the first ParentNodeName; no save. False when there
    // is no such parent or the name is no XML name (refused with a message).
    bool SetNodeParent(const QString& ParentNodeName, const QString& nodeName);
    void MoveNode(const QString& ParentNode, const QString& nodeName, const QString& NewParentNode,
                  const QString& NodeText = QString());
    void RemoveChildNode(const QString& ParentNodeName, int ChildNodeIndex);
    void RemoveExtraChildNodes(const QString& ParentNodeName, const QString& attrName);
    void RemoveExtraChildNodesV51(const QString& ParentNodeName, const QString& attrName);
    void Remove1100ChildNodes(const QString& ParentNodeName, int HUDLine);
    bool RemoveFieldsChildNode(const QString& nodeName);
    bool SetNodeXML(const QString& ParentNodeName, const QString& nodeName, const QString& NodeXML,
                    const NodeDictionary& dic = {});
    void SetNodeXML2(const NodeDictionary& dic = {});

    // --- field keys and merge values ----------------------------------------------------
    QString GetValue(const QString& strKey);
    // Writes by key. A value the user typed must never look stored while the file lacks it,
    // so a missing attribute is created unless the caller says otherwise.
    void SetValue(const QString& strKey, const QString& strValue, bool CreateNew = true);
    // Evaluates a merge expression ("H_address+,+H_city"); any failure gives empty text.
    QString GetValueOfElement(const QString& strKey);
    // Replaces the document-only merge field TagName (empty text removes it). No save.
    // False when the file has neither fields nor documents, or TagName is no XML name.
    bool AddDocFields(const QString& TagName, const QString& strText);
    pugi::xml_node GetDocFieldsNode() const;

    // --- file-info fields (modFileInfo.h) -----------------------------------------------
    void GetValuesProperty();
    void ClrValuesProperty();
    void GetValuesBuyer();
    void ClrValuesBuyer();
    void GetValuesSeller();
    void ClrValuesSeller();
    void GetValuesLender();
    void ClrValuesLender();
    void GetValuesFileMisc();
    void ClrValuesFileMisc();
    void GetValuesInsurance();
    void ClrValuesInsurance();
    void GetValuesPayoffs();
    void ClrValuesPayoffs();
    void GetValuesCommitment();
    void ClrValuesCommitment();
    void GetValuesHUD();
    void ClrValuesHUD();
    void GetValuesPolicy();
    void ClrValuesPolicy();
    void GetALL();
    void GetFileInfo1();
    void GetFileInfo2();
    void GetFileInfo3();
    void ClrALL();
    void ClrFileInfo1();
    void ClrFileInfo2();
    void ClrFileInfo3();

    // --- synchronisation rules ----------------------------------------------------------
    // The grid calls this when the description of line 504 or 505 is left: the payoff lender
    // follows the payee text. nodeName with or without "line". Saves.
    void UpdatePayoffLenders(const QString& nodeName, const QString& Value);

    // True when name can be an XML element or attribute name.
    static bool IsXmlName(const QString& name);

    // --- GFE comparison, tolerance cures, page totals, list choices and the recalculation cascade
    // Comparison lines of the 800, 900, 1200 and 1300 sections (HUD side copied from the lines).
    void Update1201rollup();
    void UpdateGFE800();
    void UpdateGFE900();
    void UpdateGFE1201HUD();
    void UpdateGFE1300();
    void UpdateGFE();
    // Ten-per-cent totals, difference and percentage on O; saves.
    void updateGFEAmounts();
    void UpdateAllNoChangeAmount();
    // Places or removes the cure credit of a no-change element for the cure Value; saves.
    void UpdateNoChangeAmount(const QString& nodeName, const QString& AttributeName, const QString& Value);
    void chk200line(const QString& nodeName, const QString& Value);
    // List choices of the page grids and the additional-lines worksheet: each writes what the
    // choice stands for, runs the follow-up recalculation and saves.
    void SetcboToThruChanged(int linenum, const QString& sChoice);
    void SetcboStateChanged(int RowNum, const QString& sChoice);
    void Setcbo800Changed(int linenum, const QString& sChoice);
    void Setcbo900Changed(int linenum, const QString& sChoice);
    void Setcbo1100Changed(int linenum, const QString& sChoice);
    void Setcbo1100POCChanged(int linenum, const QString& sChoice);
    void Setcbo1200POCChanged(int linenum, const QString& sChoice);
    void Setcbo1200Changed(int linenum, const QString& sChoice);
    void Setcbo1300POCChanged(int linenum, const QString& sChoice);
    void Setcbo1300Changed(int linenum, const QString& sChoice);
    // Told the name of every member the recalculation dispatches, with the nesting depth of the
    // run that dispatched it (1 for the run of the caller's own write). For tests and benchmarks.
    using CascadeTrace = std::function<void(int depth, const QString& member)>;
    void SetCascadeTrace(CascadeTrace trace) { m_cascadeTrace = std::move(trace); }

protected:
    void FillGFE800Line(int n);
    void FillGFE900Line(int n);
    void FillGFE1200Line(int n);
    void FillGFE1300Line(int n);
    void UpdateTenPercentCure(const QString& nodeName, const QString& AttributeName, const QString& Value);
    void SetFeeBucketValue(const QString& nodeName, const QString& AttributeName, const QString& Value);
    void UpdatePageTotals(const QString& nodeName, const QString& AttributeName, const QString& Value);
    void ClearRollup(int n);
    // A typed cure that is no amount is refused with a message before anything is stored.
    bool AcceptNodeValue(const QString& nodeName, const QString& AttributeName, const QString& Value);

private:
    // Ten-per-cent category totals before any cure is taken off.
    void TenPercentTotals(double& G, double& H);
    void SetNoChangeCure(const QString& element, double h, double c);
    void Gfe1203Cure(const QString& Value);
    void PocRules(const QString& nodeName, int n, const QString& Value);
    void IncludedAmountRules(const QString& nodeName, int n, const QString& Value);
    void NoChangeEstimateRules(const QString& nodeName, const QString& Value);
    void Line900Alert(const QString& nodeName);
    // Buyer amounts that feed a total other than the page totals: origination (801, 802), the
    // reserves of line 1001, the owner's premium (1103).
    void BuyerAmountRules(const QString& nodeName, int n, const QString& Value);
    // A 1300 line's comparison amount in the bucket of its choice, and both bucket totals.
    void Section1300Line(int n);
    // Line 801's charge when it is a rate of the loan amount.
    void LoanBasedCharges();
    bool AddendumRefused(int linenum, const QString& lineName, const QString& gfeName);
    bool HasElement(const QString& name);
    // Appends a missing comparison element below O (below the root when there is no O).
    void EnsureGfeElement(const QString& name);
    void Trace(const char* member);
    void RunCascade(const QString& nodeName, const QString& AttributeName, const QString& written);

    QString m_lastChangeKey;   // element and attribute of the last cascade run not skipped
    QString m_lastChangeValue; // and the value it ran for
    int m_line902Switch = 0;
    int m_line903Switch = 0;
    int m_cascadeDepth = 0;
    int m_choiceDepth = 0;       // list choices running; their writes are one entry
    bool m_gfeTotalsDue = false; // asked for inside the recalculation, computed once at its end
    struct ChoiceRun;
    CascadeTrace m_cascadeTrace;

public:
    // --- end of GFE comparison, tolerance cures, page totals, list choices and the cascade

signals:
    // Declared for the hosts; the document itself never raises it.
    void InvalidInput(const QString& ErrorMessage);
    // 2: the dates of the line being committed are in the wrong order; 3 (empty message):
    // clear that alert.
    void OnAlert(const QString& message, int AlertType);
    // After every write through SetNodeValue / SetNodeValueNoEvent, even one that changed
    // nothing; AttributeName is empty when element text was written. Connect directly: the
    // recalculation after it relies on listeners having run.
    void NodeValueChanged(const QString& nodeName, const QString& AttributeName,
                          const QString& AttributeValue);

protected:
    // The recalculation after a write. Its members write through SetNodeValue again, so one entry
    // may run many nested passes.
    virtual void AfterNodeChanged(const QString& nodeName, const QString& AttributeName,
                                  const QString& Value);

    // Members the recalculation calls.
    void ProrateLine(const QString& nodeName, const QString& AttributeName, const QString& Value);
    void UpdateVestingText(const QString& nodeName);
    void SetLoanTypeFlags(const QString& AttributeName, const QString& Value);
    void RaiseAlert(const QString& message, int AlertType);

    // Statement arithmetic: totals, paired lines, commissions, reserves, policy amounts, transfer taxes
    // Amounts are read in their display form (read with create unless said otherwise), parsed
    // through the shared cleaning and conversion, and written as plain numbers or the empty
    // text. Writes go through SetNodeValue, so each one runs its own nested recalculation.
public:
    // Block totals of the 1200 and 1300 sections into GFE1201, GFE21301 (bucket 2) and
    // GFE1301 (bucket 3). Each saves, also when nothing was written.
    void ReTotal12GFE();
    void ReTotal12HUD();
    void ReTotal13GFE(int bucketnum);
    void ReTotal13HUD(int bucketnum);

    // Section 700 commission split after a committed 700-series value (already stored).
    void Update700Amounts(const QString& nodeName, const QString& AttributeName, const QString& Value);
    // Default party of a POC amount: "Buyer" for a positive amount on a line without one.
    void UpdatePOCAmounts(const QString& nodeName, const QString& AttributeName, const QString& Value);
    // line700 commission from the price, line801 origination from the loan amount.
    void UpdateBasedOnRate(const QString& nodeName, double Rate);
    void Update1001POCAmount(const QString& nodeName, const QString& AttributeName, const QString& Value);
    // Reserve lines 1002 to 1007; may ask the line-total question (AskLineTotalChange).
    void UpdateBasedOnRateAmount(const QString& nodeName, const QString& AttributeName, const QString& Value,
                                 bool blnGetBasis = false);
    // Monthly amount of line 1002 or 1003 from the premium of line 903 or 902. Saves.
    void GetMnthAmt(const QString& nodeName);
    void UpdateNoCapAmount(const QString& nodeName, const QString& AttributeName, const QString& Value);
    // line1301 = lines 1302 to 1310 plus line 1311 or its addendum lines. Saves.
    void UpdateNoCapAmount2();

    // Loan amount and sales price typed in one place reach every other place; only when
    // GridCell names the changed field. Always clears the Schedule B flags and saves.
    void UpdateLoanPolAmount(const QString& nodeName, const QString& AttributeName, const QString& Value);
    void UpdateOwnersPolAmount(const QString& nodeName, const QString& AttributeName, const QString& Value);

    // Transfer taxes of lines 1204 and 1205 gathered on line 1203 and GFE1203. No save.
    void Update1203();
    // Recording charges of line 1202 and the further 1200 lines into line 1201, GFE1201 and
    // the GFE1202 columns. An empty nodeName means line1202.
    void UpdateTransferCharges2(const QString& nodeName = QString(),
                                const QString& AttributeName = QString());

protected:
    // Section totals (120, 220, 420, 520), their copies (301, 302, 601, 602), the cash lines
    // 303 and 603 with their direction, and the paid-by split of the lines above 600.
    void UpdateCashAtSettlement(const QString& nodeName, double amount);
    void UpdateCommissionPaid();
    // fromTheCharges: run for a change of line 801 or 802 (else a charge typed on 803 while
    // both are empty is kept).
    void UpdateOriginationCure(bool fromTheCharges = true);
    // Total of attribute over the existing items of one fee series (800, 900, 1200, 1300).
    double TotalSeriesFields(int series, const QString& prefix, const QString& attribute, bool with803to807,
                             bool rolledUpOnly);
    // True when the total line of the series (812, 905, 1210, 1311) stands for the section's
    // addendum lines: its description contains "Total of Addendum" (exact case).
    bool IsAddendumTotal(int series);

    // Mirrors a committed value of a paired summary line (102, 106-112, 210-219 and partners).
    void CrossUpdateLine(const QString& nodeName, const QString& AttributeName, const QString& Value);
    // Hands a line's amount to SplitPaidBy (not for lines 1102, 1204, 1205).
    void SplitLineAmount(const QString& nodeName);

    // Premium of Z and the premium lines follow each other: Z loan-premium-amount and
    // line1104 include-amount, Z sales-premium-amount and line1103 buyer-amount.
    void UpdatePremiumLine(const QString& nodeName, const QString& AttributeName, const QString& Value);
    // Divides Amount between buyer-amount and seller-amount by paid-by; an empty or
    // non-numeric Amount empties both columns.
    void SplitPaidBy(const QString& nodeName, const QString& Amount);
    // Interest of line 901: daily amount times days. Writes the whole interest (empty when
    // none can be computed), the day texts and the GFE901 mirror; saves.
    void ProrateInterestLine(const QString& nodeName);
    // The buyer's share of the interest line: interest - POC - seller share, always from the
    // interest computed afresh from the line's dates and daily amount, so running it again
    // never lowers the line. poc / seller replace the stored amounts when given (the value
    // just written). Writes nothing when no interest can be computed. The recalculation calls
    // it after ProrateInterestLine wherever the buyer share of line 901 is due.
    void UpdateInterestBuyerShare(const QString& nodeName, std::optional<double> poc = std::nullopt,
                                  std::optional<double> seller = std::nullopt);
    void UpdateGFE901();
    // line1400 seller total (same ranges and addendum rule as the buyer column); on line1400
    // itself: its total copied to line 502.
    void UpdateSellerCharges(const QString& nodeName, const QString& Value);

    void UpdateRecordingLine(const QString& nodeName, const QString& AttributeName);
    void SetGFE1202Column(const QString& kind);
    void AddLine1202Share(const QString& kind, double& BuyerTotal, double& SellerTotal);

private:
    // Interest of a daily-interest line, nullopt when none can be computed; days gets the
    // day count whenever both dates and the daily amount are usable.
    std::optional<double> InterestOf(const QString& nodeName, qint64* days = nullptr);
    void WriteReserveTotal(double poc);
    // Sum of every line of section 1000 after line 1001 (and 1001's own included amount).
    double ReservesTotal();
    void SplitCommissionLine703(double total, double poc, double buyer);
    // Commission of section 700: the shares of 701 and 702, or line 700's while they are empty.
    double CommissionTotal();
    // Charge of line 801 or 802: its included amount, else its borrower's amount.
    double OriginationCharge(int line);
    void WriteSection1300Total(bool fromTheCharges);
    // Line 1203 from the stamps of 1204 and 1205; stampsChanged when a stamp was just written.
    void TransferTaxes(bool stampsChanged);
    // Agent's and underwriter's portions of the title premium on lines 1107 and 1108.
    void TitlePremiumSplit();
    // attribute of an element found by a walk (display form, signed); a missing attribute is 0,
    // or with create added empty first.
    double ItemAmount(const pugi::xml_node& element, const QString& name, const QString& attribute,
                      bool create);
    // Unsigned total of attribute over the elements prefix+from .. prefix+to the file holds, up
    // to totalLine, or without it when it stands for its addendum lines.
    double SeriesItemsTotal(const QString& prefix, const QString& attribute, int from, int to, int totalLine);
    void ReTotal13(int bucketnum, const QString& side);
    // A comparison amount in cents; a missing element or attribute is made for an amount that
    // is not 0.
    void SetGfeAmount(const QString& element, const QString& attribute, double value,
                      bool zeroAsEmpty = false);
    // End of statement arithmetic

private:
    // Every element of one name, in document order; the first is the one every lookup means.
    // Slots live as long as the document object (ElementRef points at them) and are refilled
    // on each load.
    struct ElementSlot {
        QString name;
        QVarLengthArray<pugi::xml_node, 1> nodes;
    };

    pugi::xml_node FindElement(const QString& name) const;
    pugi::xml_node FindElementBelowRoot(const QString& name) const;
    // All elements of that name, in document order.
    QVarLengthArray<pugi::xml_node, 1> ElementsNamed(const QString& name) const;
    QString RawValue(const QString& nodeName, const QString& AttributeName) const;
    enum class WriteOutcome { Done, Refused };
    WriteOutcome WriteValue(const QString& nodeName, const QString& AttributeName, const QString& Value,
                            bool CreateNew);
    // The one place an attribute value is stored (creating the attribute when it is missing).
    void StoreValue(pugi::xml_node n, const QByteArray& attribute, const QString& Value);
    bool EnsureNode(const QString& nodeName, const QString& AttributeName, const QString& DefaultValue);
    bool AddChildElement(const QString& ParentName, const QString& ChildName, const QString& Text);
    // Shows the refusal of a name that cannot be written into XML; false when refused.
    bool CheckName(const QString& name) const;

    // Structure changes: every element added or removed goes through these, which keep the
    // element index and the change mark.
    // keepLayout: give the new element its own indented line where the parent's children have
    // theirs; otherwise it is appended as it is.
    pugi::xml_node AppendElement(pugi::xml_node parent, const pugi::xml_node* copyOf, const char* name,
                                 bool keepLayout = true);
    void RemoveNode(pugi::xml_node parent, pugi::xml_node child);
    void ReplaceText(pugi::xml_node n, const QString& text);
    void IndexSubtree(pugi::xml_node top);
    void UnindexSubtree(pugi::xml_node top);
    void RebuildIndex() const;
    void EnsureIndex() const {
        if (m_indexStale) RebuildIndex();
    }
    ElementSlot* SlotOf(const QString& name) const;
    const ElementSlot* FindSlot(const QString& name) const;

    platform::WriteResult SaveNow();
    void EndWrite();
    void TraceSave(SaveStep step) {
        if (m_saveTrace) m_saveTrace(step);
    }

    pugi::xml_document m_doc;
    QString m_path;
    bool m_loaded = false;
    QByteArray m_trailer;    // line end after the root element, written back as found
    QString m_lastSaveError; // the failure already shown, so a run of failed saves asks once
    bool m_changed = false;  // the document differs from the file as last loaded or saved
    QByteArray m_savedBytes; // what the file holds: as loaded, or as the last good save wrote it
    bool m_savedKnown = false;
    int m_writeDepth = 0;   // open WriteScopes
    bool m_saveDue = false; // a save was asked for inside them
    SaveTrace m_saveTrace;
    mutable std::deque<ElementSlot> m_slots;
    mutable QHash<QString, ElementSlot*> m_index;
    mutable bool m_indexStale = true;
};
