// Grid templates (.tpl) and navigation lists from the templates folder, loaded into the grid
// engine over the blank closing file.
#include "FuzzSupport.h"

#include "GridTemplate.h"
#include "clsDiravoXML.h"
#include "clsGridEngine.h"

namespace {

clsDiravoXML& BlankFile() {
    // Built on the first call only and kept for the whole process, so every input reuses one
    // parsed blank file. The copy is made into the scratch folder, so writes through it never
    // reach the source tree's hud.xml.
    static clsDiravoXML* doc = [] {
        QFile f(QStringLiteral(RZ_SOURCE_DIR "/data/hud.xml"));
        f.open(QIODevice::ReadOnly);
        auto* d = new clsDiravoXML;
        d->xmlfile(fuzzsupport::WriteScratch(QStringLiteral("file1.xml"), f.readAll()));
        return d;
    }();
    return *doc;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzsupport::Bytes(data, size);
    // The same bytes serve both as a navigation list and, written to fuzz.tpl, as a grid template.
    ParseNavigationList(bytes);
    const QString path = fuzzsupport::WriteScratch(QStringLiteral("fuzz.tpl"), bytes);
    clsGridEngine engine;
    engine.SetControlSize(9000, 6000);
    engine.setTemplate(path);
    engine.ResetCellTabIndexes(path);
    engine.setXDB(&BlankFile());
    if (clsGrid* model = engine.Model()) {
        // At most 64 keys per input; each key splits at its first underscore, so "A_B_C" gives "A"
        // and "B_C".
        for (const QString& key : model->HashKeys().mid(0, 64)) {
            model->HandleEvent(key.section(QLatin1Char('_'), 0, 0), key.section(QLatin1Char('_'), 1),
                               QStringLiteral("1"));
            if (clsCell* c = model->Cell(key)) model->Cells(c->Row, c->col);
        }
    }
    // Detaches the shared blank file before the engine is destroyed.
    engine.setXDB(nullptr);
    return 0;
}
