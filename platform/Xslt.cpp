/*
 * Runs an XSLT transform with libxml2 and libxslt and returns the result text or a reason for
 * failure. TransformFile and TransformText parse the source, then Run parses the stylesheet,
 * applies XsltEdits to both trees, compiles the stylesheet and applies it. InitOnce sets
 * process-wide hooks once: the external entity loader refuses everything, imports and includes go
 * through SafeLoader, and default preferences forbid writes and network reads. During each call,
 * library messages and refused actions are routed into that call's Job. MessagesOf then turns the
 * collected messages and refusals into the reason.
 */
#include "platform/Xslt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxslt/documents.h>
#include <libxslt/extensions.h>
#include <libxslt/extra.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// No network, no DTD, no entity substitution, no parser chatter on standard error. CDATA is
// merged into text as XSLT expects.
constexpr int kSafeParse = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;

// X's pointer lives only as long as the byte array it came from.
const xmlChar* X(const QByteArray& b) {
    return reinterpret_cast<const xmlChar*>(b.constData());
}
QString Q(const xmlChar* s) {
    // A null string becomes a null QString.
    return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

// What one call collects while libxslt runs: its messages and every refused action.
struct Job {
    QByteArray messages;
    QStringList refusals;
    QString stylesheetPath; // canonical; the one file document() may read
};

void Collect(void* ctx, const char* msg, ...) {
    auto* job = static_cast<Job*>(ctx);
    if (!job || !msg) return;
    char buf[2048];
    va_list args;
    va_start(args, msg);
    // Each message is cut to 2047 bytes. Messages are appended with no separator, so pieces of one
    // line stay together; lines are split only in MessagesOf.
    std::vsnprintf(buf, sizeof buf, msg, args);
    va_end(args);
    job->messages.append(buf);
}

QString MessagesOf(const Job& job) {
    // A refusal says plainly what went wrong; the processor's own lines only echo it.
    if (!job.refusals.isEmpty()) {
        QStringList unique;
        for (const QString& r : job.refusals) {
            // Repeated refusals, such as one document() call inside a loop, are reported once, in
            // first-seen order.
            if (!unique.contains(r)) unique << r;
        }
        return unique.join(QLatin1Char('\n'));
    }
    QStringList lines;
    // Otherwise the collected text is split into lines, each trimmed, with blank lines dropped.
    for (const QString& l : QString::fromUtf8(job.messages).split(QLatin1Char('\n'))) {
        const QString t = l.trimmed();
        if (!t.isEmpty()) lines << t;
    }
    return lines.join(QLatin1Char('\n'));
}

// libxml2 and libxslt report through per-thread handlers; route them to the call's job while
// it runs and hand them back afterwards.
class ErrorRoute {
public:
    explicit ErrorRoute(Job& job) {
        // The job's address is the context that Collect receives back.
        xmlSetGenericErrorFunc(&job, Collect);
        xsltSetGenericErrorFunc(&job, Collect);
    }
    ~ErrorRoute() {
        // A null handler puts the libraries' defaults back, so later parsing writes nowhere near a
        // job that is gone.
        xmlSetGenericErrorFunc(nullptr, nullptr);
        xsltSetGenericErrorFunc(nullptr, nullptr);
    }
    ErrorRoute(const ErrorRoute&) = delete;
    ErrorRoute& operator=(const ErrorRoute&) = delete;
};

Job* JobOf(xsltTransformContextPtr ctxt) {
    // Run stores the job in the transform context; a null context gives no job.
    return ctxt ? static_cast<Job*>(ctxt->_private) : nullptr;
}

void Refuse(xsltTransformContextPtr ctxt, const QString& what) {
    if (Job* job = JobOf(ctxt)) job->refusals << what;
}

int CheckReadFile(xsltSecurityPrefsPtr, xsltTransformContextPtr ctxt, const char* value) {
    const QString path = QString::fromUtf8(value);
    // Only the stylesheet file itself may be read. Canonical paths make a relative name or a link
    // to it match. A file that does not exist has an empty canonical path, which never matches.
    if (Job* job = JobOf(ctxt)) {
        // document('') reads the stylesheet's own lookup tables.
        if (!job->stylesheetPath.isEmpty() && QFileInfo(path).canonicalFilePath() == job->stylesheetPath)
            return 1;
    }
    // Returning 0 forbids the action, and the recorded refusal makes the whole transform fail with
    // this reason.
    Refuse(ctxt, QStringLiteral("The stylesheet may not read %1").arg(path));
    return 0;
}
int CheckReadNetwork(xsltSecurityPrefsPtr, xsltTransformContextPtr ctxt, const char* value) {
    Refuse(ctxt, QStringLiteral("The stylesheet may not read %1").arg(QString::fromUtf8(value)));
    return 0;
}
int CheckWrite(xsltSecurityPrefsPtr, xsltTransformContextPtr ctxt, const char* value) {
    Refuse(ctxt, QStringLiteral("The stylesheet may not write %1").arg(QString::fromUtf8(value)));
    return 0;
}

// Local path of a URI as libxslt builds them from our base URLs; empty for any other scheme.
QString LocalPathOf(const xmlChar* uri) {
    const QString s = Q(uri);
    if (s.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return QUrl(s).toLocalFile();
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (scheme.match(s).hasMatch()) return QString();
    return QUrl::fromPercentEncoding(s.toUtf8());
}

QByteArray BaseUrlOf(const QString& path) {
    // An absolute file URL as the base lets relative imports and document() names resolve beside
    // the file.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
}

// Imports, includes and (permitted) document() reads: local files only, parsed as safely as
// the top documents.
xmlDocPtr SafeLoader(const xmlChar* uri, xmlDictPtr dict, int, void*, xsltLoadType) {
    const QString path = LocalPathOf(uri);
    // Any failure returns null, which libxslt takes as a document that could not be loaded.
    if (path.isEmpty()) return nullptr;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray data = f.readAll();
    xmlParserCtxtPtr pctxt = xmlNewParserCtxt();
    if (!pctxt) return nullptr;
    if (dict) {
        // libxslt compares names by their dictionary pointers: share the stylesheet's.
        if (pctxt->dict) xmlDictFree(pctxt->dict);
        pctxt->dict = dict;
        // Freeing the parser context releases its dictionary, so the extra reference keeps the
        // shared one alive for the stylesheet.
        xmlDictReference(dict);
    }
    // The URI becomes the new document's base, so its own relative names resolve beside it.
    xmlDocPtr doc = xmlCtxtReadMemory(pctxt, data.constData(), int(data.size()),
                                      reinterpret_cast<const char*>(uri), nullptr, kSafeParse);
    xmlFreeParserCtxt(pctxt);
    return doc;
}

xmlParserInputPtr RefuseEntity(const char*, const char*, xmlParserCtxtPtr) {
    // A null input tells libxml2 the entity cannot be loaded.
    return nullptr;
}

xsltSecurityPrefsPtr CallPrefs() {
    // The preferences are built once and shared by every transform context that points to them.
    static xsltSecurityPrefsPtr prefs = [] {
        xsltSecurityPrefsPtr p = xsltNewSecurityPrefs();
        xsltSetSecurityPrefs(p, XSLT_SECPREF_READ_FILE, CheckReadFile);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_READ_NETWORK, CheckReadNetwork);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_FILE, CheckWrite);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_CREATE_DIRECTORY, CheckWrite);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_NETWORK, CheckWrite);
        return p;
    }();
    return prefs;
}

void InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        // Nothing we parse goes through the entity loader; whatever still asks it gets nothing.
        xmlSetExternalEntityLoader(RefuseEntity);
        xsltSetLoaderFunc(SafeLoader);
        // The defaults govern imports and includes (checked without a transform context).
        xsltSecurityPrefsPtr defaults = xsltNewSecurityPrefs();
        xsltSetSecurityPrefs(defaults, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
        xsltSetSecurityPrefs(defaults, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
        xsltSetSecurityPrefs(defaults, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
        xsltSetSecurityPrefs(defaults, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
        xsltSetDefaultSecurityPrefs(defaults);
        // Stylesheets written for the old processor use its node-set().
        xsltRegisterExtModuleFunction(BAD_CAST "node-set", BAD_CAST "urn:schemas-microsoft-com:xslt",
                                      xsltFunctionNodeSet);
        // The per-call preferences are created under the same once-only guard.
        CallPrefs();
    });
}

// These deleters free the library objects on every return path.
struct DocFree {
    void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;
struct StyleFree {
    void operator()(xsltStylesheetPtr s) const { xsltFreeStylesheet(s); }
};
using StylePtr = std::unique_ptr<xsltStylesheet, StyleFree>;
struct CtxtFree {
    void operator()(xsltTransformContextPtr c) const { xsltFreeTransformContext(c); }
};
using CtxtPtr = std::unique_ptr<xsltTransformContext, CtxtFree>;

QString LineOf(const QByteArray& data, int line) {
    if (line < 1) return QString();
    const QList<QByteArray> lines = data.split('\n');
    if (line > lines.size()) return QString();
    QByteArray l = lines.at(line - 1);
    if (l.endsWith('\r')) l.chop(1);
    return QString::fromUtf8(l);
}

// The parser goes on after the first error and its later errors are only echoes of it
// ("premature end of data"): keep the first.
struct FirstError {
    bool seen = false;
    QString message;
    int line = 0;
};

void KeepFirstError(void* userData, xmlErrorPtr e) {
    auto* pctxt = static_cast<xmlParserCtxtPtr>(userData);
    auto* first = pctxt ? static_cast<FirstError*>(pctxt->_private) : nullptr;
    // Warnings below XML_ERR_ERROR are ignored, and once one error is stored, later ones are
    // dropped.
    if (!first || !e || first->seen || e->level < XML_ERR_ERROR) return;
    first->seen = true;
    first->message = QString::fromUtf8(e->message).trimmed();
    first->line = e->line;
}

// Parses bytes; on failure fills the result's reason, line and line text.
DocPtr Parse(const QByteArray& data, const QByteArray& url, const char* encoding, XsltResult& r,
             XsltResult::Failure failure) {
    xmlParserCtxtPtr pctxt = xmlNewParserCtxt();
    if (!pctxt) {
        r.failure = failure;
        r.reason = QStringLiteral("out of memory");
        return nullptr;
    }
    FirstError first;
    // The parser context carries first, so KeepFirstError, which receives the context as its user
    // data, can find it.
    pctxt->_private = &first;
    pctxt->sax->serror = KeepFirstError;
    // An empty url leaves the document without a base; a non-null encoding overrides whatever the
    // bytes declare.
    DocPtr doc(xmlCtxtReadMemory(pctxt, data.constData(), int(data.size()),
                                 url.isEmpty() ? nullptr : url.constData(), encoding, kSafeParse));
    // A document without a root is a failure too. The reason is the first error, else the parser's
    // last error, else a plain "no root element".
    if (!doc || !xmlDocGetRootElement(doc.get())) {
        r.failure = failure;
        if (first.seen) {
            r.reason = first.message;
            r.line = first.line;
        } else {
            const xmlError* e = xmlCtxtGetLastError(pctxt);
            r.reason = e && e->message ? QString::fromUtf8(e->message).trimmed()
                                       : QStringLiteral("The document has no root element.");
            r.line = e ? e->line : 0;
        }
        // The text of the offending line is kept for the message; it is empty when the line is
        // unknown.
        r.sourceLine = LineOf(data, r.line);
        doc.reset();
    }
    xmlFreeParserCtxt(pctxt);
    return doc;
}

bool ReadFile(const QString& path, QByteArray& data, XsltResult& r, XsltResult::Failure failure) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.failure = failure;
        r.fileName = path;
        // A missing file is named plainly; any other open failure uses Qt's error text.
        r.reason = f.exists() ? f.errorString() : QStringLiteral("The file does not exist.");
        return false;
    }
    data = f.readAll();
    return true;
}

bool IsXslElement(xmlNodePtr n, const char* localName) {
    // Matching is by namespace URI, so any prefix the stylesheet uses for XSLT is accepted.
    return n->type == XML_ELEMENT_NODE && n->ns && xmlStrEqual(n->ns->href, XSLT_NAMESPACE) &&
           xmlStrEqual(n->name, BAD_CAST localName);
}

// Applies the stylesheet edits; false (with the reason) when an element asked for is missing.
bool EditStylesheet(xmlDocPtr xsl, const XsltEdits& edits, QString& reason) {
    xmlNodePtr root = xmlDocGetRootElement(xsl);
    for (const auto& [name, select] : edits.paramSelects) {
        const QByteArray n = name.toUtf8();
        xmlNodePtr found = nullptr;
        // Only direct children of the root are searched, so a parameter inside a template is not
        // found; the first one with the name wins.
        for (xmlNodePtr c = root->children; c && !found; c = c->next) {
            if (!IsXslElement(c, "param")) continue;
            xmlChar* v = xmlGetProp(c, BAD_CAST "name");
            if (v && xmlStrEqual(v, X(n))) found = c;
            xmlFree(v);
        }
        if (!found) {
            reason = QStringLiteral("The stylesheet has no parameter named \"%1\".").arg(name);
            return false;
        }
        // A select and a content together are an error: the select replaces the content.
        xmlNodePtr child = found->children;
        while (child) {
            xmlNodePtr next = child->next;
            xmlUnlinkNode(child);
            xmlFreeNode(child);
            child = next;
        }
        // select is an XPath expression, so a string needs its own quotes. For example, {"mode",
        // "'print'"} gives <xsl:param name="mode" select="'print'"/>.
        xmlSetProp(found, BAD_CAST "select", X(select.toUtf8()));
    }
    if (!edits.outputMethod.isEmpty()) {
        xmlNodePtr output = nullptr;
        for (xmlNodePtr c = root->children; c && !output; c = c->next) {
            if (IsXslElement(c, "output")) output = c;
        }
        if (!output) {
            reason = QStringLiteral("The stylesheet has no output element.");
            return false;
        }
        // Only the first top-level xsl:output is changed.
        xmlSetProp(output, BAD_CAST "method", X(edits.outputMethod.toUtf8()));
    }
    return true;
}

XsltResult Run(DocPtr src, const QString& xslPath, const XsltEdits& edits) {
    XsltResult r;
    QByteArray xslData;
    if (!ReadFile(xslPath, xslData, r, XsltResult::Failure::StylesheetParse)) return r;
    // The stylesheet gets its own base URL, so its includes and imports resolve beside it.
    DocPtr xsl = Parse(xslData, BaseUrlOf(xslPath), nullptr, r, XsltResult::Failure::StylesheetParse);
    if (!xsl) {
        r.fileName = xslPath;
        return r;
    }

    xmlNodePtr root = xmlDocGetRootElement(src.get());
    // The attributes go onto the parsed source tree, never its file; the stylesheet sees them on
    // the source's root element.
    for (const auto& [name, value] : edits.rootAttributes)
        xmlSetProp(root, X(name.toUtf8()), X(value.toUtf8()));
    QString reason;
    // Edits go into the tree before compiling, because the compiled stylesheet is built from it.
    if (!EditStylesheet(xsl.get(), edits, reason)) {
        r.failure = XsltResult::Failure::Stylesheet;
        r.reason = reason;
        return r;
    }

    Job job;
    job.stylesheetPath = QFileInfo(xslPath).canonicalFilePath();
    // Declared after job but before style, ctxt and res, the route outlives them, so anything
    // reported while they are freed still reaches job.
    ErrorRoute route(job);

    StylePtr style(xsltParseStylesheetDoc(xsl.get()));
    if (!style) {
        r.failure = XsltResult::Failure::Stylesheet;
        r.reason = MessagesOf(job);
        if (r.reason.isEmpty()) r.reason = QStringLiteral("The file is not a valid stylesheet.");
        return r; // xsl still owns the document
    }
    xsl.release(); // the stylesheet owns it now
    // A stylesheet that compiled with errors is not run; the reason is whatever was collected.
    if (style->errors > 0) {
        r.failure = XsltResult::Failure::Stylesheet;
        r.reason = MessagesOf(job);
        return r;
    }
    // The result is handed on as text: serialise it as UTF-8 whatever the stylesheet declares.
    if (style->encoding) xmlFree(style->encoding);
    style->encoding = xmlStrdup(BAD_CAST "UTF-8");

    CtxtPtr ctxt(xsltNewTransformContext(style.get(), src.get()));
    if (!ctxt) {
        r.failure = XsltResult::Failure::Transform;
        r.reason = QStringLiteral("out of memory");
        return r;
    }
    // This lets the security callbacks find this job through JobOf.
    ctxt->_private = &job;
    xsltSetCtxtSecurityPrefs(CallPrefs(), ctxt.get());
    xsltSetTransformErrorFunc(ctxt.get(), &job, Collect);
    // Documents loaded during the transform are parsed with the same options.
    xsltSetCtxtParseOptions(ctxt.get(), kSafeParse);

    DocPtr res(xsltApplyStylesheetUser(style.get(), src.get(), nullptr, nullptr, nullptr, ctxt.get()));
    // A refused action fails the call even when a result came back.
    if (!res || ctxt->state == XSLT_STATE_ERROR || ctxt->state == XSLT_STATE_STOPPED ||
        !job.refusals.isEmpty()) {
        r.failure = XsltResult::Failure::Transform;
        r.reason = MessagesOf(job);
        if (r.reason.isEmpty()) r.reason = QStringLiteral("The transform failed.");
        return r;
    }
    xmlChar* buf = nullptr;
    int len = 0;
    // On success, buf holds the serialised bytes and len their count; a nonzero return is failure.
    if (xsltSaveResultToString(&buf, &len, res.get(), style.get()) != 0) {
        r.failure = XsltResult::Failure::Transform;
        r.reason = QStringLiteral("The transform result could not be written out.");
        return r;
    }
    // The UTF-8 encoding set on the stylesheet above makes these bytes UTF-8.
    r.text = QString::fromUtf8(reinterpret_cast<const char*>(buf), len);
    xmlFree(buf);
    return r;
}

} // namespace

XsltResult TransformFile(const QString& xmlPath, const QString& xslPath, const XsltEdits& edits) {
    InitOnce();
    XsltResult r;
    QByteArray data;
    if (!ReadFile(xmlPath, data, r, XsltResult::Failure::SourceParse)) return r;
    // A source that cannot be read or parsed stops before the stylesheet is touched.
    DocPtr src = Parse(data, BaseUrlOf(xmlPath), nullptr, r, XsltResult::Failure::SourceParse);
    if (!src) {
        r.fileName = xmlPath;
        return r;
    }
    return Run(std::move(src), xslPath, edits);
}

XsltResult TransformText(const QString& xmlText, const QString& xslPath, const XsltEdits& edits) {
    InitOnce();
    XsltResult r;
    // The text is already decoded: whatever its declaration says, these bytes are UTF-8.
    DocPtr src = Parse(xmlText.toUtf8(), QByteArray(), "UTF-8", r, XsltResult::Failure::SourceParse);
    // Text has no file name, so the failure carries none.
    if (!src) return r;
    return Run(std::move(src), xslPath, edits);
}

} // namespace platform
