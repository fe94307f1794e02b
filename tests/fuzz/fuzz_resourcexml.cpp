// The resource lists of the data folder (autotext, elements, lenders, rates, conveyance taxes,
// the documents index): one input stands for every list, read by each of their readers.
#include "FuzzSupport.h"

#include "modGlobals.h"
#include "modResourceLists.h"
#include "modStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzsupport::Bytes(data, size);
    static const char* const kLists[] = {"autotext.xml", "requirements-autotext.xml", "elements.xml",
                                         "lenders.xml",  "payoff-lenders.xml",        "rates.xml",
                                         "conv_tax.xml"};
    for (const char* name : kLists)
        fuzzsupport::WriteScratch(QStringLiteral("Resources/") + QLatin1String(name), bytes);
    const QString documents = fuzzsupport::WriteScratch(QStringLiteral("Documents/documents.xml"), bytes);
    const QString resources = fuzzsupport::Scratch() + QStringLiteral("/Resources/");
    gstrResourcesPath = resources;

    AutotextRows(resources, QString());
    AutotextRows(resources, QStringLiteral("requirements"));
    ElementsRows(resources);
    LendersRows(resources, false);
    LendersRows(resources, true);
    StatesRows(resources, true);
    StatesRows(resources, false);
    DocumentsRows(documents, QStringLiteral("MA"));
    GetResourceValue(QStringLiteral("autotext"), QStringLiteral("ESMT"), true);
    GetConveyanceTax(QStringLiteral("MA"), QStringLiteral("Boston"), 0.25);
    return 0;
}
