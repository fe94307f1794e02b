// The shared settings file and the local settings.ini, read and changed as the program does.
#include "FuzzSupport.h"

#include "platform/IniFile.h"

using platform::IniFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path =
        fuzzsupport::WriteScratch(QStringLiteral("Rozuzoro.ini"), fuzzsupport::Bytes(data, size));
    const QStringList sections = IniFile::sections(path);
    // Capped at 8 sections and 8 keys each, so one input cannot make a run read without limit.
    for (const QString& s : sections.mid(0, 8)) {
        for (const QString& k : IniFile::keys(path, s).mid(0, 8))
            IniFile::read(path, s, k);
    }
    IniFile::read(path, QStringLiteral("Settings"), QStringLiteral("DataLocation"));
    IniFile::write(path, QStringLiteral("Settings"), QStringLiteral("Fuzz"), QStringLiteral("1"));
    // The key and section changes need at least one section; with one section, the first and the
    // last are the same.
    if (!sections.isEmpty()) {
        IniFile::write(path, sections.first(), QStringLiteral("Added"), QStringLiteral("a=b"));
        IniFile::removeKey(path, sections.first(), QStringLiteral("Added"));
        IniFile::removeSection(path, sections.last());
    }
    IniFile::read(path, QStringLiteral("Settings"), QStringLiteral("Fuzz"));
    return 0;
}
