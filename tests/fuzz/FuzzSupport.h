#pragma once
// Shared by the fuzz targets: a quiet prompt responder, one scratch folder per process and the
// input as bytes. Every target defines LLVMFuzzerTestOneInput; libFuzzer drives it in a fuzz
// build, ReplayMain.cpp feeds it the stored corpus in the normal build.
#include "platform/Prompts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace fuzzsupport {

// Answers every prompt with its default and prints nothing: a message about a bad input is
// the expected outcome, not a finding.
class QuietPrompts final : public platform::PromptResponder {
public:
    int messageBox(const platform::PromptRecord&, int defaultButton) override {
        return defaultButton == 2 ? platform::vbCancel : platform::vbOK;
    }
    void timedMessage(const platform::PromptRecord&) override {}
    std::optional<QString> inputBox(const platform::PromptRecord&) override { return std::nullopt; }
    QString openFileName(const platform::PromptRecord&) override { return {}; }
    QString saveFileName(const platform::PromptRecord&) override { return {}; }
    QString folderName(const platform::PromptRecord&) override { return {}; }
    std::optional<QColor> colour(const platform::PromptRecord&, const QColor&) override {
        return std::nullopt;
    }
};

// A folder for the files a target writes, removed at exit; in memory when /dev/shm exists,
// since every input is written and some readers sync what they save. Also the settings folder,
// so no run touches the real home.
inline const QString& Scratch() {
    static const QString path = [] {
        const QString base =
            QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        static QTemporaryDir dir(base + QStringLiteral("/rz-fuzz-XXXXXX"));
        qputenv("ROZUZORO_CONFIG_DIR", (dir.path() + QStringLiteral("/config")).toLocal8Bit());
        static QuietPrompts prompts;
        platform::SetResponder(&prompts);
        return dir.path();
    }();
    return path;
}

// Writes bytes to a file under the scratch folder (folders created) and returns its path.
inline QString WriteScratch(const QString& relative, const QByteArray& bytes) {
    const QString path = Scratch() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return path;
}

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fuzzsupport
