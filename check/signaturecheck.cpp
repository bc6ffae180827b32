// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "checks_p.h"
#include "findinglist_p.h"
#include "packagecontents_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <ctime>
#include <memory>
#include <optional>

namespace Tessary {

namespace {

// A signature is a few kilobytes; anything near this is not one.
constexpr qsizetype maximumSignatureSize = 1024 * 1024;

// The pointer's type picks the overload, so one deleter serves all OpenSslPtr handles and also the
// shared certificate store.
struct OpenSslFree
{
    void operator()(BIO *bio) const { BIO_free(bio); }
    void operator()(CMS_ContentInfo *cms) const { CMS_ContentInfo_free(cms); }
    void operator()(X509_STORE *store) const { X509_STORE_free(store); }
    void operator()(X509_STORE_CTX *context) const { X509_STORE_CTX_free(context); }
};
template<typename T>
using OpenSslPtr = std::unique_ptr<T, OpenSslFree>;

struct CertificateStackFree
{
    // The signers stack borrows its certificates; the certificates stack owns them.
    bool owning = false;
    // sk_X509_free releases only the list, sk_X509_pop_free also drops a reference on each
    // certificate. Owning a borrowed stack would free certificates the CMS structure still uses;
    // not owning a counted one would leak them.
    void operator()(STACK_OF(X509) * stack) const
    {
        if (owning)
            sk_X509_pop_free(stack, X509_free);
        else
            sk_X509_free(stack);
    }
};
using CertificateStack = std::unique_ptr<STACK_OF(X509), CertificateStackFree>;

// Reports the oldest queued error, usually the root cause, and empties the queue. OpenSSL keeps
// that queue per thread, so leftovers would otherwise show up as the reason for a later failure.
QString openSslError()
{
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return QStringLiteral("unknown error");
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// The BIO reads the bytes in place, so they must outlive it. Entries are at most 64 MiB by
// PackageContents::sizeLimit, so the size fits an int.
OpenSslPtr<BIO> memoryBio(const QByteArray &bytes)
{
    return OpenSslPtr<BIO>(BIO_new_mem_buf(bytes.constData(), int(bytes.size())));
}

// Looks at the first subject entry of that kind only. An absent entry and one that cannot be
// converted both give nullopt.
std::optional<QString> subjectEntry(X509 *certificate, int nid)
{
    const X509_NAME *subject = X509_get_subject_name(certificate);
    const int index = X509_NAME_get_index_by_NID(subject, nid, -1);
    if (index < 0)
        return std::nullopt;
    const ASN1_STRING *data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index));
    unsigned char *utf8 = nullptr;
    // Converts from whichever ASN.1 string type the certificate uses into a newly allocated
    // buffer, which the caller has to release with OPENSSL_free.
    const int length = ASN1_STRING_to_UTF8(&utf8, data);
    if (length < 0)
        return std::nullopt;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(utf8), length);
    OPENSSL_free(utf8);
    return text;
}

QString timeText(const ASN1_TIME *time)
{
    std::tm parts = {};
    if (!time || ASN1_TIME_to_tm(time, &parts) != 1)
        return QStringLiteral("an unreadable time");
    // std::tm counts years from 1900 and months from 0, so 126 and 0 stand for January 2026.
    const QDateTime dateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
        QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
    return dateTime.toString(Qt::ISODate);
}

// Reads the first signer's signed attribute, and checkSignature likewise takes the first signer
// certificate. The result points into cms: it must not be freed, nor used after cms is gone. Null
// means there is no usable time.
const ASN1_TIME *signingTime(CMS_ContentInfo *cms)
{
    STACK_OF(CMS_SignerInfo) *signers = CMS_get0_SignerInfos(cms);
    if (!signers || sk_CMS_SignerInfo_num(signers) < 1)
        return nullptr;
    CMS_SignerInfo *signer = sk_CMS_SignerInfo_value(signers, 0);
    const int index = CMS_signed_get_attr_by_NID(signer, NID_pkcs9_signingTime, -1);
    if (index < 0)
        return nullptr;
    const ASN1_TYPE *type = X509_ATTRIBUTE_get0_type(CMS_signed_get_attr(signer, index), 0);
    if (!type || (type->type != V_ASN1_UTCTIME && type->type != V_ASN1_GENERALIZEDTIME))
        return nullptr;
    // Both accepted types are the same ASN1_STRING structure in OpenSSL, so the utctime member of
    // the union also reads a GeneralizedTime.
    return type->value.utctime;
}

// Ties the certificate to the pass. A key that is absent from pass.json or not a string is passed
// over here, so the empty object that stands in for an unparsed pass.json yields no mismatch.
void checkSigner(X509 *signer, const QJsonObject &pass, FindingList &findings)
{
    const struct
    {
        int nid;
        const char *key;
        const char *part;
    } expectations[] = {{NID_userId, "passTypeIdentifier", "user ID"},
        {NID_organizationalUnitName, "teamIdentifier", "organisational unit"}};
    for (const auto &expected : expectations) {
        const QJsonValue value = pass.value(QLatin1String(expected.key));
        if (!value.isString())
            continue;
        const std::optional<QString> actual = subjectEntry(signer, expected.nid);
        // An empty optional never equals a string, so a certificate without the entry falls
        // through and is reported as "missing".
        if (actual == value.toString())
            continue;
        findings.error("signature.signer-mismatch", signatureName,
            QString::fromLatin1(expected.key),
            QStringLiteral("The signing certificate's %1 is %2, pass.json says %3")
                .arg(QLatin1String(expected.part),
                    actual ? quoted(*actual) : QStringLiteral("missing"),
                    quoted(value.toString())));
    }
}

void checkValidity(X509 *signer, const ASN1_TIME *signedAt, FindingList &findings)
{
    if (!signedAt) {
        findings.note("signature.no-signing-time", signatureName, QString(),
            QStringLiteral("The signature does not say when it was made, so the "
                           "certificate's validity was not checked"));
        return;
    }
    const ASN1_TIME *notBefore = X509_get0_notBefore(signer);
    const ASN1_TIME *notAfter = X509_get0_notAfter(signer);
    // Both ends count as valid: a signature made exactly at notBefore or notAfter is accepted.
    if (ASN1_TIME_compare(notBefore, signedAt) <= 0 && ASN1_TIME_compare(signedAt, notAfter) <= 0)
        return;
    findings.error("signature.certificate-not-valid", signatureName, QString(),
        QStringLiteral("Signed at %1, but the signing certificate is valid only from "
                       "%2 to %3")
            .arg(timeText(signedAt), timeText(notBefore), timeText(notAfter)));
}

void checkChain(CMS_ContentInfo *cms, X509 *signer, const ASN1_TIME *signedAt,
    const TrustedCertificates &trusted, FindingList &findings)
{
    if (trusted.fileName.isEmpty()) {
        findings.note("signature.chain-not-checked", signatureName, QString(),
            QStringLiteral("The certificate chain was not checked; give a CA file to "
                           "check it"));
        return;
    }
    // A named file without a store means that loading failed earlier; the stored reason is
    // repeated for every package that gets this far.
    if (!trusted.store) {
        findings.error("signature.ca-unreadable", QString(), QString(),
            QStringLiteral("The CA file ") + quoted(trusted.fileName)
                + QStringLiteral(" cannot be read: ") + trusted.error);
        return;
    }
    // CMS_get1_certs adds a reference to each certificate, hence the owning deleter. These
    // certificates may only help build a path; trust comes from the store alone. Declared before
    // the context, the stack is destroyed after the context that borrows it.
    const CertificateStack untrusted(CMS_get1_certs(cms), CertificateStackFree {true});
    const OpenSslPtr<X509_STORE_CTX> context(X509_STORE_CTX_new());
    if (!context
        || X509_STORE_CTX_init(context.get(), trusted.store.get(), signer, untrusted.get()) != 1) {
        findings.error("signature.chain-invalid", signatureName, QString(), openSslError());
        return;
    }
    // A pass stays valid after its certificate expires: judge the chain when it signed.
    std::tm parts = {};
    // timegm reads the parts as UTC, while mktime would shift them by the local time zone. Without
    // a signing time the context judges the chain at the current time.
    if (signedAt && ASN1_TIME_to_tm(signedAt, &parts) == 1)
        X509_STORE_CTX_set_time(context.get(), 0, timegm(&parts));
    if (X509_verify_cert(context.get()) == 1)
        return;
    const int error = X509_STORE_CTX_get_error(context.get());
    findings.error("signature.chain-invalid", signatureName, QString(),
        QStringLiteral("The certificate chain does not lead to the CA file: ")
            + QString::fromUtf8(X509_verify_cert_error_string(error)));
}

} // namespace

// The result has three states that checkChain tells apart: an empty name (no chain check), a name
// with a store (ready) and a name without one (error says why).
TrustedCertificates loadTrustedCertificates(const QString &fileName)
{
    TrustedCertificates trusted {fileName, nullptr, QString()};
    if (fileName.isEmpty())
        return trusted;
    ERR_clear_error();
    std::shared_ptr<X509_STORE> store(X509_STORE_new(), OpenSslFree());
    if (!store || X509_STORE_load_file(store.get(), QFile::encodeName(fileName).constData()) != 1)
        trusted.error = openSslError();
    else
        trusted.store = std::move(store);
    return trusted;
}

// Each step relies on the one before: parse, require a detached signature, verify it over the
// manifest, and only then draw conclusions from the signer's certificate. The first step that
// fails ends the check.
void checkSignature(const PackageContents &contents, const QJsonObject &pass,
    const TrustedCertificates &trusted, FindingList &findings)
{
    if (!contents.contains(signatureName)) {
        findings.error("signature.missing", signatureName, QString(),
            QStringLiteral("The package has no signature"));
        return;
    }
    const QByteArray bytes = contents.file(signatureName);
    ERR_clear_error();
    const OpenSslPtr<BIO> input = memoryBio(bytes);
    OpenSslPtr<CMS_ContentInfo> cms;
    // An oversized file is not parsed at all; cms stays null and the file is reported as invalid
    // below.
    if (bytes.size() <= maximumSignatureSize)
        cms.reset(d2i_CMS_bio(input.get(), nullptr));
    if (!cms || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed) {
        findings.error("signature.invalid", signatureName, QString(),
            QStringLiteral("The signature is not a PKCS #7 / CMS signed-data "
                           "structure"));
        // A failed parse leaves errors queued that this finding does not quote, so they are
        // dropped here.
        ERR_clear_error();
        return;
    }
    if (CMS_is_detached(cms.get()) != 1) {
        findings.error("signature.not-detached", signatureName, QString(),
            QStringLiteral("The signature embeds its content; it must be detached "
                           "from manifest.json"));
        return;
    }
    // Without a manifest there is nothing to verify the signature over, so the signer checks are
    // left out too.
    if (!contents.contains(manifestName))
        return;
    const QByteArray manifest = contents.file(manifestName);
    const OpenSslPtr<BIO> content = memoryBio(manifest);
    // CMS_BINARY keeps OpenSSL from converting line endings, which would change the signed bytes.
    // The certificate check is switched off because checkChain does it separately, with the chosen
    // CA file and the signing time.
    if (CMS_verify(cms.get(), nullptr, nullptr, content.get(), nullptr,
            CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY)
        != 1) {
        findings.error("signature.mismatch", signatureName, QString(),
            QStringLiteral("The signature does not verify over manifest.json: ") + openSslError());
        return;
    }
    // CMS_get0_signers gives certificates only after a successful CMS_verify, which matches them
    // to the signers. They still belong to cms, so the default, non-owning deleter is right.
    const CertificateStack signers(CMS_get0_signers(cms.get()));
    X509 *signer
        = signers && sk_X509_num(signers.get()) > 0 ? sk_X509_value(signers.get(), 0) : nullptr;
    if (!signer) {
        findings.error("signature.invalid", signatureName, QString(),
            QStringLiteral("The signature carries no signing certificate"));
        return;
    }
    const ASN1_TIME *signedAt = signingTime(cms.get());
    // These three checks are independent, so one package can get a finding from each.
    checkSigner(signer, pass, findings);
    checkValidity(signer, signedAt, findings);
    checkChain(cms.get(), signer, signedAt, trusted, findings);
}

} // namespace Tessary
