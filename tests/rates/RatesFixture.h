/*
 * Sets up what the premium tests read. kFixtureRates holds small rate tables in the shipped file's
 * element layout. RatesTree writes them, together with an INI file, into a temporary tree, points
 * the globals gstrRatesFile, gstrINIFile and gstrPropState there, and puts the old values back
 * when it is destroyed, so a test's settings end with its object. FileTree adds a copy of the
 * shipped blank closing file loaded as a clsDiravoXML document. It offers two readings of one
 * attribute: raw goes through the loaded document and onDisk parses the file again, so a test can
 * tell a change held in memory from one that was saved.
 */
#pragma once
// Small rate tables taken from the worked figures, a closing file in a tree of its own and the
// settings the premium code reads, reset for each test.
#include "app/modGlobals.h"
#include "app/modStartup.h"
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"
#include "platform/UserSettings.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Googletest prints a QString through this overload, in quotes, when an expectation on it fails.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace ratestest {

// AL, CA, CT, KY, MA, VT and WV as the worked figures give them; GA, DE, NC and FL with tables
// made up for the tests; AK without rates; WV ending with an endorsements list.
inline const char* kFixtureRates = R"xml(<rates>
	<AK name="Alaska"/>
	<AL name="Alabama">
		<rate code="10" name="Loan Policy" min="75" reissue="60" expires="10">
			<bound lbound="0" ubound="100000" add="2.50" per="1000"/>
			<bound lbound="100001" ubound="500000" add="2.00" per="1000"/>
			<bound lbound="500001" ubound="5000000" add="1.50" per="1000"/>
			<bound lbound="5000001" ubound="10000000" add="1.25" per="1000"/>
			<bound lbound="10000001" ubound="1000000000" add="1.00" per="1000"/>
		</rate>
		<rate code="20" name="Owner's Policy" min="75" reissue="60" expires="10">
			<bound lbound="0" ubound="100000" add="3.50" per="1000"/>
			<bound lbound="100001" ubound="500000" add="3.00" per="1000"/>
		</rate>
	</AL>
	<CA name="California">
		<rate code="10" name="Title Fees Base Rate" min="375" reissue="60" expires="10">
			<bound lbound="0" ubound="100000" add="2.50" per="1000"/>
			<bound lbound="100001" ubound="500000" add="1.75" per="1000"/>
			<bound lbound="500001" ubound="1000000" add="1.25" per="1000"/>
		</rate>
	</CA>
	<CT name="Connecticut">
		<rate code="10" name="Regular Lender's Premium" min="100" reissue="60" expires="10">
			<bound lbound="0" ubound="20000" add="0" charge="100" per="1000"/>
			<bound lbound="20001" ubound="100000" add="3.50" per="1000"/>
			<bound lbound="100001" ubound="200000" add="3.25" per="1000"/>
			<bound lbound="200001" ubound="500000" add="2.75" per="1000"/>
		</rate>
		<rate code="11" name="Gold Lender's Premium" use="10" add="10%"/>
		<rate code="20" name="Regular Owner's Premium" min="100" reissue="0" expires="10">
			<bound lbound="0" ubound="20000" add="0" charge="100" per="1000"/>
			<bound lbound="20001" ubound="100000" add="3.750" per="1000"/>
			<bound lbound="100001" ubound="200000" add="3.5" per="1000"/>
		</rate>
		<rate code="22" name="Homeowner's  Premium" use="20" add="10%"/>
	</CT>
	<DE name="Delaware">
		<rate code="30" name="Reissue Premium" min="0" reissue="0" expires="10">
			<bound lbound="0" ubound="1000000" add="1" per="1000"/>
		</rate>
		<rate code="30" name="Refinance Premium" min="0" reissue="0" expires="10">
			<bound lbound="0" ubound="1000000" add="2" per="1000"/>
		</rate>
	</DE>
	<FL name="Florida">
		<rate code="30" name="Premium" min="0" reissue="50" expires="200">
			<bound lbound="0" ubound="1000000" add="5" per="1000"/>
		</rate>
	</FL>
	<GA name="Georgia">
		<rate code="20" name="Owner's and Leasehold Title Insurance" min="100" reissue="0" expires="10">
			<bound lbound="0" ubound="1000000" add="4" per="1000"/>
		</rate>
		<rate code="10" name="First Mortgage Policy" min="50" reissue="0" expires="10">
			<bound lbound="0" ubound="1000000" add="2" per="1000"/>
		</rate>
		<rate code="30" name="Simultaneous Issue (Owner's and Loan)" use="20" add="75"/>
	</GA>
	<KY name="Kentucky">
		<rate code="10" name="Lender's Premium" min="50" reissue="60" expires="10">
			<bound lbound="0" ubound="50000" add="3" per="1000"/>
			<bound lbound="50001" ubound="100000" add="2.5" per="1000"/>
			<bound lbound="100001" ubound="500000" add="2" per="1000"/>
		</rate>
		<rate code="11" name="Zoning Endorsements (for loan policies)" use="10" add="-75%"/>
	</KY>
	<MA name="Massachusetts">
		<rate code="10" name="Standard Loan Policy" min="100" reissue="60" expires="10">
			<bound lbound="0" ubound="1000000" add="2.50" per="1000"/>
			<bound lbound="1000001" ubound="2000000" add="2.00" per="1000"/>
		</rate>
		<rate code="20" name="Standard Owners Policy" min="100" reissue="60" expires="10">
			<bound lbound="0" ubound="1000000" add="3.65" per="1000"/>
			<bound lbound="1000001" ubound="2000000" add="2.50" per="1000"/>
		</rate>
		<rate code="30" name="Simultaneous Issue - Standard Owners" use="20" add="175"/>
	</MA>
	<NC name="North Carolina">
		<rate code="10" name="Basic Loan Policy Premium" min="0" reissue="0" expires="10">
			<bound lbound="0" ubound="1000000" add="2" per="1000"/>
		</rate>
		<rate code="-1" name="Insured Closing Letter" min="25" reissue="0" expires="10">
			<bound lbound="0" ubound="1000000000" add="0" per="1000"/>
		</rate>
	</NC>
	<VT name="Vermont">
		<rate code="10" name="Loan Policy" min="60" reissue="50" expires="10">
			<bound lbound="0" ubound="25000" add="0" charge="120" per="1000"/>
			<bound lbound="25001" ubound="50000" add="0" charge="168" per="1000"/>
			<bound lbound="50001" ubound="100000" add="2.10" per="1000"/>
		</rate>
		<rate code="11" name="Gold Loan Policy" use="10" add="10%"/>
		<rate code="21" name="Home Owners Policy" use="10" add="10%"/>
	</VT>
	<WV name="West Virgina">
		<rate code="10" name="Original Loan Policy (Residential)" min="85" reissue="60" expires="10">
			<bound lbound="0" ubound="100000" add="2.9" per="1000"/>
			<bound lbound="100001" ubound="500000" add="2.4" per="1000"/>
			<bound lbound="500001" ubound="2500000" add="2" per="1000"/>
			<bound lbound="2500001" ubound="7500000" add="1.25" per="1000"/>
			<bound lbound="7500001" ubound="999999999.99" add="1" per="1000"/>
		</rate>
		<rate code="17" name="ALTA Short Form Residential Loan Policy" use="10"/>
		<rate code="40" name="ALTA Expanded Residential Loan Pol. (M-9811)" use="10" add="10"/>
		<rate code="41" name="ALTA Short Form Expanded Coverage (U-9812)" use="40"/>
		<endorsements>
			<endorsement name="ALTA 10 Assignment" price="15"/>
		</endorsements>
	</WV>
</rates>
)xml";

// The settings the premium code reads, in a tree of its own.
struct RatesTree {
    testsupport::TempTree tree;
    // These members are initialised before the constructor body runs, so they hold the globals as
    // they were before this object replaced them; tree is declared first and is therefore
    // destroyed last, after the destructor body has restored them.
    QString oldRates = gstrRatesFile, oldIni = gstrINIFile, oldPropState = gstrPropState;

    // The INI file carries only an empty [Settings] section; the rates default to the fixture
    // tables, and a test passes other XML to try broken or shipped ones.
    explicit RatesTree(const QByteArray& rates = kFixtureRates) {
        gstrRatesFile = tree.write("Data/Resources/rates.xml", rates);
        gstrINIFile = tree.write("Rozuzoro.ini", "[Settings]\r\n");
        gstrPropState.clear();
    }
    ~RatesTree() {
        gstrRatesFile = oldRates;
        gstrINIFile = oldIni;
        gstrPropState = oldPropState;
    }
    // Writes one value into the per-user store under kAppName and kOptions, where the premium code
    // reads options such as RoundPremiumRates.
    static void Option(const char* key, const QString& value) {
        platform::SaveSetting(QString::fromLatin1(kAppName), QString::fromLatin1(kOptions),
                              QString::fromLatin1(key), value);
    }
};

// Reads the blank closing file shipped in the source tree; if the file cannot be opened, the
// result is empty.
inline QByteArray BlankFile() {
    QFile f(QStringLiteral(RZ_SOURCE_DIR "/data/hud.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shipped blank closing file as a real document, recalculation on.
struct FileTree : RatesTree {
    QString path;
    clsDiravoXML doc;
    // The load is checked with EXPECT, so a file that does not load marks the test as failed but
    // lets the constructor finish.
    explicit FileTree(const QByteArray& rates = kFixtureRates) : RatesTree(rates) {
        path = tree.write("Data/Files/Active/file1.xml", BlankFile());
        EXPECT_TRUE(doc.xmlfile(path).ok);
    }
    // The value as stored in the document, not its display form.
    QString raw(const QString& element, const QString& attribute) const {
        for (const auto& [k, v] : doc.GetNodeHash(0, element))
            if (k == attribute) return v;
        return kMissingNode;
    }
    // The value in the file on disk.
    QString onDisk(const char* element, const char* attribute) const {
        // Parses the saved file afresh, independently of doc.
        pugi::xml_document d;
        if (!platform::LoadXmlFile(d, path)) return QStringLiteral("<unreadable>");
        // find_node searches depth first from the document, so the first element of that name in
        // document order is the one read.
        const pugi::xml_node n = d.find_node([element](const pugi::xml_node& x) {
            return x.type() == pugi::node_element && std::strcmp(x.name(), element) == 0;
        });
        // The two bracketed texts separate a file that does not parse and an absent element from
        // an absent attribute, which gives kMissingNode as raw does.
        if (!n) return QStringLiteral("<no element>");
        const pugi::xml_attribute a = n.attribute(attribute);
        return a ? QString::fromUtf8(a.value()) : kMissingNode;
    }
};

// Fixed at 10:30 in the morning; tests hand it to the calculator's Now so that the date rules do
// not depend on the real clock.
inline QDateTime Day(int y, int m, int d) {
    return QDateTime(QDate(y, m, d), QTime(10, 30));
}

} // namespace ratestest
