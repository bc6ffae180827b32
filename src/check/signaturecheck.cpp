// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "checks_p.h"
#include "findinglist_p.h"
#include "packagecontents_p.h"

#include "applerootca_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <openssl/x509_vfy.h>

#include <ctime>
#include <memory>
#include <optional>
#include <utility>

namespace Tessary {

namespace {

// A signature is a few kilobytes; anything near this is not one.
constexpr qsizetype maximumSignatureSize = 1024 * 1024;
// A system's whole CA bundle is well under this.
constexpr qint64 maximumCaFileSize = 16 * 1024 * 1024;
// Apple marks pass type ID certificates with this extension, which holds the pass type
// identifier, and with this extended key usage.
constexpr char passTypeExtensionOid[] = "1.2.840.113635.100.6.1.16";
constexpr char passSigningUsageOid[] = "1.2.840.113635.100.4.14";
// How far a signer's clock may run ahead of ours before its signing time counts as future.
constexpr std::time_t signingClockSkew = 5 * 60;

// One deleter for the OpenSSL types used here, chosen by overload, so that an early return frees
// each with its matching function. Pointers from get0 calls are borrowed and must not go into an
// OpenSslPtr.
struct OpenSslFree
{
    void operator()(BIO *bio) const { BIO_free(bio); }
    void operator()(CMS_ContentInfo *cms) const { CMS_ContentInfo_free(cms); }
    void operator()(X509_STORE *store) const { X509_STORE_free(store); }
    void operator()(X509_STORE_CTX *context) const { X509_STORE_CTX_free(context); }
    void operator()(ASN1_OBJECT *object) const { ASN1_OBJECT_free(object); }
    void operator()(EXTENDED_KEY_USAGE *usage) const { EXTENDED_KEY_USAGE_free(usage); }
    void operator()(STACK_OF(X509_INFO) * infos) const
    {
        sk_X509_INFO_pop_free(infos, X509_INFO_free);
    }
};
template<typename T>
using OpenSslPtr = std::unique_ptr<T, OpenSslFree>;

// Owns the stack and its certificates, as CMS_get1_certs() hands them out.
struct CertificateStackFree
{
    void operator()(STACK_OF(X509) * stack) const { sk_X509_pop_free(stack, X509_free); }
};
using CertificateStack = std::unique_ptr<STACK_OF(X509), CertificateStackFree>;

// Takes the oldest queued error and empties the queue, so a second call for the same failure gives
// "unknown error". The queue belongs to the thread and outlasts single calls, which is why the
// code here also clears it where errors are not reported.
QString openSslError()
{
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return CheckText::tr("unknown error");
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// The BIO reads the bytes in place, without a copy, so the QByteArray must outlive it and stay
// unchanged.
OpenSslPtr<BIO> memoryBio(const QByteArray &bytes)
{
    return OpenSslPtr<BIO>(BIO_new_mem_buf(bytes.constData(), int(bytes.size())));
}

// Reads the first subject entry of the given kind; nothing when it is absent or cannot be
// converted. Certificates may store names in several string types, hence the conversion to UTF-8,
// whose buffer is freed once the QString has its copy.
std::optional<QString> subjectEntry(X509 *certificate, int nid)
{
    const X509_NAME *subject = X509_get_subject_name(certificate);
    const int index = X509_NAME_get_index_by_NID(subject, nid, -1);
    if (index < 0)
        return std::nullopt;
    const ASN1_STRING *data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index));
    unsigned char *utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, data);
    if (length < 0)
        return std::nullopt;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(utf8), length);
    OPENSSL_free(utf8);
    return text;
}

// The time is in UTC, so timegm() is needed; mktime() would apply the local time zone. The null
// test matters as well, because ASN1_TIME_to_tm() takes null to mean the present time.
std::optional<std::time_t> secondsOf(const ASN1_TIME *time)
{
    std::tm parts = {};
    if (!time || ASN1_TIME_to_tm(time, &parts) != 1)
        return std::nullopt;
    return timegm(&parts);
}

QString timeText(std::time_t time)
{
    return QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODate);
}

QString timeText(const ASN1_TIME *time)
{
    const std::optional<std::time_t> seconds = secondsOf(time);
    return seconds ? timeText(*seconds) : CheckText::tr("an unreadable time");
}

// The signing time the first signer states; none when it states none or an unreadable one.
std::optional<std::time_t> signingTime(CMS_ContentInfo *cms)
{
    STACK_OF(CMS_SignerInfo) *signers = CMS_get0_SignerInfos(cms);
    if (!signers || sk_CMS_SignerInfo_num(signers) < 1)
        return std::nullopt;
    CMS_SignerInfo *signer = sk_CMS_SignerInfo_value(signers, 0);
    // Looked up among the signed attributes, which the signature covers, so the time cannot change
    // without breaking the signature.
    const int index = CMS_signed_get_attr_by_NID(signer, NID_pkcs9_signingTime, -1);
    if (index < 0)
        return std::nullopt;
    const ASN1_TYPE *type = X509_ATTRIBUTE_get0_type(CMS_signed_get_attr(signer, index), 0);
    // Both types are strings in the same union, so utctime below reads a GeneralizedTime as well.
    // Other types must be turned away first, since the union may then hold something else.
    if (!type || (type->type != V_ASN1_UTCTIME && type->type != V_ASN1_GENERALIZEDTIME))
        return std::nullopt;
    return secondsOf(type->value.utctime);
}

// Compares the user ID in the certificate's subject with passTypeIdentifier and the organisational
// unit with teamIdentifier. A key that is not a string in pass.json is skipped, so the absence of
// a finding does not mean that both matched.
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
        // An absent entry is an empty optional, which equals no string, not even an empty one, so
        // it goes on to be reported as missing.
        if (actual == value.toString())
            continue;
        findings.error("signature.signer-mismatch", signatureName,
            QString::fromLatin1(expected.key),
            CheckText::tr("The signing certificate's %1 is %2, pass.json says %3")
                .arg(QLatin1String(expected.part),
                    actual ? quoted(*actual) : QStringLiteral("missing"),
                    quoted(value.toString())));
    }
}

QString validityText(X509 *certificate)
{
    return CheckText::tr("from %1 to %2")
        .arg(timeText(X509_get0_notBefore(certificate)), timeText(X509_get0_notAfter(certificate)));
}

// Takes the time as an argument because checkValidity() asks about both the signing time and the
// present. A time equal to notBefore is within the period, since X509_cmp_time() gives -1 for
// equal times.
bool validAt(X509 *certificate, std::time_t time)
{
    // X509_cmp_time() gives 0 for an unreadable time.
    return X509_cmp_time(X509_get0_notBefore(certificate), &time) < 0
        && X509_cmp_time(X509_get0_notAfter(certificate), &time) > 0;
}

// Judges the signer's certificate, and returns the time its chain is judged at: the signing
// time when the certificate was valid then and it is not in the future, else the present
// (none). The signer chooses the signing time, so it may only ever keep an old pass valid.
std::optional<std::time_t> checkValidity(
    X509 *signer, std::optional<std::time_t> signedAt, FindingList &findings)
{
    const std::time_t now = std::time(nullptr);
    if (!signedAt) {
        findings.note("signature.no-signing-time", signatureName, QString(),
            CheckText::tr("The signature does not say when it was made, so the certificate's "
                          "validity was judged at the present time"));
        if (!validAt(signer, now))
            findings.error("signature.certificate-not-valid", signatureName, QString(),
                CheckText::tr("The signature states no signing time, and the signing "
                              "certificate is valid only ")
                    + validityText(signer) + CheckText::tr(", not now"));
        return std::nullopt;
    }
    // At 12:00 a signing time of 12:04 is accepted and one of 12:06 is an error. This comes before
    // the test at the signing time, as a future time may well fall within the certificate's
    // validity and would then be returned for judging the chain.
    if (*signedAt > now + signingClockSkew) {
        findings.error("signature.signing-time-in-future", signatureName, QString(),
            CheckText::tr("The signature says it was made at %1, which is still to come; the "
                          "certificate and its chain were judged at the present time")
                .arg(timeText(*signedAt)));
        if (!validAt(signer, now))
            findings.error("signature.certificate-not-valid", signatureName, QString(),
                CheckText::tr("The signing certificate is valid only %1, not now")
                    .arg(validityText(signer)));
        return std::nullopt;
    }
    // The case of an older pass: signed while the certificate was valid, it stays good after the
    // certificate has run out, with just a note.
    if (validAt(signer, *signedAt)) {
        if (!validAt(signer, now))
            findings.note("signature.judged-at-signing-time", signatureName, QString(),
                CheckText::tr("The signing certificate is valid only %1, not now; it and its "
                              "chain were judged at the signing time the signature states, %2")
                    .arg(validityText(signer), timeText(*signedAt)));
        return signedAt;
    }
    // Valid neither then nor now is an error. Valid now but not at the signing time is only a
    // note, and the chain is judged at the present.
    if (!validAt(signer, now)) {
        findings.error("signature.certificate-not-valid", signatureName, QString(),
            CheckText::tr("Signed at %1, but the signing certificate is valid only %2")
                .arg(timeText(*signedAt), validityText(signer)));
    } else {
        findings.note("signature.judged-at-present", signatureName, QString(),
            CheckText::tr("Signed at %1, when the signing certificate was not valid (it is "
                          "valid %2); it and its chain were judged at the present time")
                .arg(timeText(*signedAt), validityText(signer)));
    }
    // Without a time, checkChain() leaves the context at its default, the present.
    return std::nullopt;
}

// The 1 accepts the dotted form only, not names. The result is null on failure, which both callers
// test.
OpenSslPtr<ASN1_OBJECT> objectOf(const char *oid)
{
    return OpenSslPtr<ASN1_OBJECT>(OBJ_txt2obj(oid, 1));
}

bool hasExtension(X509 *certificate, const char *oid)
{
    const OpenSslPtr<ASN1_OBJECT> object = objectOf(oid);
    return object && X509_get_ext_by_OBJ(certificate, object.get(), -1) >= 0;
}

bool hasExtendedKeyUsage(X509 *certificate, const char *oid)
{
    const OpenSslPtr<ASN1_OBJECT> object = objectOf(oid);
    const OpenSslPtr<EXTENDED_KEY_USAGE> usages(static_cast<EXTENDED_KEY_USAGE *>(
        X509_get_ext_d2i(certificate, NID_ext_key_usage, nullptr, nullptr)));
    // A missing or malformed extension may leave entries in the error queue, which a later
    // openSslError() would show as the cause of something else.
    ERR_clear_error();
    // A certificate without an extended key usage extension counts as lacking the usage, not as
    // allowing every use.
    if (!object || !usages)
        return false;
    for (int i = 0; i < sk_ASN1_OBJECT_num(usages.get()); ++i) {
        if (OBJ_cmp(sk_ASN1_OBJECT_value(usages.get(), i), object.get()) == 0)
            return true;
    }
    return false;
}

// Tests both marks separately, so a certificate with neither gets two findings under one
// identifier; the OID in the text tells them apart.
void checkPassCertificate(X509 *signer, FindingList &findings)
{
    if (!hasExtension(signer, passTypeExtensionOid)) {
        findings.error("signature.not-pass-certificate", signatureName, QString(),
            CheckText::tr("The signing certificate is not a pass type ID certificate: it lacks "
                          "the pass type ID extension (%1)")
                .arg(QLatin1String(passTypeExtensionOid)));
    }
    if (!hasExtendedKeyUsage(signer, passSigningUsageOid)) {
        findings.error("signature.not-pass-certificate", signatureName, QString(),
            CheckText::tr("The signing certificate is not a pass type ID certificate: its "
                          "extended key usage lacks pass signing (%1)")
                .arg(QLatin1String(passSigningUsageOid)));
    }
}

// The signer's own dates are judged by checkValidity(), which names them.
int ignoreSignerDates(int ok, X509_STORE_CTX *context)
{
    // Depth 0 is the signer's certificate, and returning 1 lets the verification go on. Date
    // errors of the issuers, at depth 1 and up, and other errors of the signer keep ok at 0 and
    // fail the chain.
    const int error = X509_STORE_CTX_get_error(context);
    if (!ok && X509_STORE_CTX_get_error_depth(context) == 0
        && (error == X509_V_ERR_CERT_HAS_EXPIRED || error == X509_V_ERR_CERT_NOT_YET_VALID))
        return 1;
    return ok;
}

// Compares whole certificates, not names, so another certificate with the same subject is no
// match. A null stack holds nothing.
bool containsCertificate(STACK_OF(X509) * certificates, X509 *certificate)
{
    for (int i = 0; certificates && i < sk_X509_num(certificates); ++i) {
        if (X509_cmp(sk_X509_value(certificates, i), certificate) == 0)
            return true;
    }
    return false;
}

// The distinguished name as one line in the order it is stored, such as "CN=...,OU=G4".
QString nameText(const X509_NAME *name)
{
    // XN_FLAG_RFC2253 alone would reverse the order and escape non-ASCII bytes; clearing the two
    // flags below keeps the stored order and plain UTF-8 for fromUtf8().
    const OpenSslPtr<BIO> output(BIO_new(BIO_s_mem()));
    if (!output
        || X509_NAME_print_ex(
               output.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB & ~XN_FLAG_DN_REV)
            < 0)
        return CheckText::tr("an unreadable name");
    char *data = nullptr;
    const long size = BIO_get_mem_data(output.get(), &data);
    return QString::fromUtf8(data, qsizetype(size));
}

QString certificateName(X509 *certificate)
{
    return quoted(subjectEntry(certificate, NID_commonName).value_or(QStringLiteral("unnamed")));
}

// Leaves at most one finding, as each one is followed by a return. The carried certificates only
// help to build the chain; what it may end in comes from trusted.store alone. judgedAt is the
// result of checkValidity().
void checkChain(STACK_OF(X509) * carried, X509 *signer, std::optional<std::time_t> judgedAt,
    const TrustedCertificates &trusted, bool enabled, FindingList &findings)
{
    if (!enabled) {
        findings.note("signature.chain-not-checked", signatureName, QString(),
            CheckText::tr("Chain checking is turned off, so the signer's certificate chain was "
                          "not checked"));
        return;
    }
    // A null store means that loadTrustedCertificates() failed and left the reason in error. The
    // finding names no file of the package, as the fault lies outside it. With checking turned off
    // this point is not reached.
    if (!trusted.store) {
        findings.error("signature.ca-unreadable", QString(), QString(),
            CheckText::tr("The CA file ") + quoted(trusted.fileName)
                + CheckText::tr(" cannot be read: ") + trusted.error);
        return;
    }
    const QString anchor = trusted.fileName.isEmpty() ? CheckText::tr("Apple's root certificate")
                                                      : CheckText::tr("the CA file");
    const OpenSslPtr<X509_STORE_CTX> context(X509_STORE_CTX_new());
    if (!context || X509_STORE_CTX_init(context.get(), trusted.store.get(), signer, carried) != 1) {
        findings.error("signature.chain-invalid", signatureName, QString(), openSslError());
        return;
    }
    X509_STORE_CTX_set_verify_cb(context.get(), ignoreSignerDates);
    // A pass stays valid after its certificate expires: judge the chain when it signed.
    if (judgedAt)
        X509_STORE_CTX_set_time(context.get(), 0, *judgedAt);
    if (X509_verify_cert(context.get()) != 1) {
        // The reason comes from the context, not from the error queue, which is merely emptied.
        // current is borrowed from the context and must not be used after it is freed.
        const int error = X509_STORE_CTX_get_error(context.get());
        X509 *current = X509_STORE_CTX_get_current_cert(context.get());
        ERR_clear_error();
        QString message = CheckText::tr("The certificate chain does not lead to ") + anchor
            + QStringLiteral(": ") + QString::fromUtf8(X509_verify_cert_error_string(error));
        // Most often the signature carries another intermediate than the one that issued.
        if (current
            && (error == X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY
                || error == X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT))
            message += CheckText::tr(" (neither the signature nor ") + anchor
                + CheckText::tr(" holds the issuer ")
                + quoted(nameText(X509_get_issuer_name(current))) + u')';
        findings.error("signature.chain-invalid", signatureName, QString(), message);
        return;
    }
    // A wallet trusts only the root: the certificates between it and the signer must come with
    // the signature, even when the CA file holds them too.
    STACK_OF(X509) *chain = X509_STORE_CTX_get0_chain(context.get());
    // Position 0 is the signer and the last is the root, so neither is tested. For signer,
    // intermediate and root the size is 3 and only i = 1 is looked at; a signer issued directly by
    // the root gives a size of 2 and no turn of the loop.
    for (int i = 1; i + 1 < sk_X509_num(chain); ++i) {
        X509 *link = sk_X509_value(chain, i);
        if (containsCertificate(carried, link))
            continue;
        findings.error("signature.chain-invalid", signatureName, QString(),
            CheckText::tr("The intermediate certificate %1 is not in the signature; a wallet "
                          "trusts only the root certificate")
                .arg(certificateName(link)));
        return;
    }
}

// The certificate of the first signer, among those the signature carries; null without one.
X509 *signerCertificate(CMS_ContentInfo *cms, STACK_OF(X509) * carried)
{
    STACK_OF(CMS_SignerInfo) *signers = CMS_get0_SignerInfos(cms);
    if (!signers || sk_CMS_SignerInfo_num(signers) < 1)
        return nullptr;
    CMS_SignerInfo *signer = sk_CMS_SignerInfo_value(signers, 0);
    for (int i = 0; carried && i < sk_X509_num(carried); ++i) {
        X509 *certificate = sk_X509_value(carried, i);
        // Matches by the identifier in the signer info: issuer and serial number, or key
        // identifier. The certificate still belongs to carried, which the caller must keep alive
        // while using it.
        if (CMS_SignerInfo_cert_cmp(signer, certificate) == 0)
            return certificate;
    }
    return nullptr;
}

// Builds a store from the certificates in the PEM text. One that loads is enough; with none the
// result is null and the reason is in error.
std::shared_ptr<X509_STORE> storeOf(const QByteArray &pem, QString *error)
{
    ERR_clear_error();
    const OpenSslPtr<BIO> input = memoryBio(pem);
    const OpenSslPtr<STACK_OF(X509_INFO)> infos(
        PEM_X509_INFO_read_bio(input.get(), nullptr, nullptr, nullptr));
    if (!infos) {
        *error = CheckText::tr("it is not a PEM file: ") + openSslError();
        return nullptr;
    }
    std::shared_ptr<X509_STORE> store(X509_STORE_new(), OpenSslFree());
    int count = 0;
    for (int i = 0; store && i < sk_X509_INFO_num(infos.get()); ++i) {
        // x509 is null for an entry without a certificate, such as a lone key. The store takes its
        // own reference, so infos may free its certificates on return.
        X509 *certificate = sk_X509_INFO_value(infos.get(), i)->x509;
        if (certificate && X509_STORE_add_cert(store.get(), certificate) == 1)
            ++count;
    }
    ERR_clear_error();
    if (count == 0) {
        *error = CheckText::tr("it holds no PEM certificate");
        return nullptr;
    }
    return store;
}

// Shared by every checker; an X509_STORE may verify in several threads at once.
std::shared_ptr<X509_STORE> appleRootStore()
{
    // Built once, on first use; the initialisation of a local static is thread-safe. A failure is
    // kept too, so a null store stays null for the life of the process.
    static const std::shared_ptr<X509_STORE> store = [] {
        QString error;
        return storeOf(QByteArray::fromRawData(
                           appleRootCertificatePem, qsizetype(sizeof appleRootCertificatePem - 1)),
            &error);
    }();
    return store;
}

std::optional<QByteArray> readCaFile(const QString &fileName, QString *error)
{
    if (!QFileInfo::exists(fileName)) {
        *error = CheckText::tr("no such file");
        return std::nullopt;
    }
    FileRead file = readRegularFile(fileName, maximumCaFileSize);
    switch (file.problem) {
    case FileRead::None:
        return std::move(file.bytes);
    case FileRead::NotRegular:
        *error = CheckText::tr("it is not a regular file");
        break;
    case FileRead::TooLarge:
        *error = CheckText::tr("it is too large to be a CA file");
        break;
    case FileRead::Unreadable:
        *error = file.error;
        break;
    }
    return std::nullopt;
}

} // namespace

// An empty name selects the built-in Apple root; a named file replaces it and does not add to it.
// Failure gives no finding here: store stays null with the reason in error, for checkChain() to
// report.
TrustedCertificates loadTrustedCertificates(const QString &fileName)
{
    TrustedCertificates trusted;
    trusted.fileName = fileName;
    if (fileName.isEmpty()) {
        trusted.store = appleRootStore();
        if (!trusted.store)
            trusted.error = CheckText::tr("the built-in root certificate does not load");
        return trusted;
    }
    const std::optional<QByteArray> pem = readCaFile(fileName, &trusted.error);
    if (pem)
        trusted.store = storeOf(*pem, &trusted.error);
    return trusted;
}

// Runs in order of dependence: the entry exists, parses as signed data, is detached, has its
// signer's certificate with it and verifies over the manifest. A failure ends the check, so the
// certificate is judged only once the signature holds. The four certificate checks then all run
// and add up their findings.
void checkSignature(const PackageContents &contents, const QJsonObject &pass,
    const TrustedCertificates &trusted, bool chainCheck, FindingList &findings)
{
    if (!contents.contains(signatureName)) {
        // A signature that cannot be read vouches for nothing, as if there were none.
        findings.error("signature.missing", signatureName, QString(),
            contents.isSkipped(signatureName)
                ? CheckText::tr("The signature cannot be read, so the package counts as unsigned")
                : CheckText::tr("The package has no signature"));
        return;
    }
    const QByteArray bytes = contents.file(signatureName);
    ERR_clear_error();
    const OpenSslPtr<BIO> input = memoryBio(bytes);
    OpenSslPtr<CMS_ContentInfo> cms;
    // An oversized entry is not parsed at all; cms then stays null and the entry gets the same
    // finding as unparsable data.
    if (bytes.size() <= maximumSignatureSize)
        cms.reset(d2i_CMS_bio(input.get(), nullptr));
    // d2i_CMS_bio() also accepts other CMS types, such as enveloped data, so the type is tested as
    // well.
    if (!cms || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed) {
        findings.error("signature.invalid", signatureName, QString(),
            CheckText::tr("The signature is not a PKCS #7 / CMS signed-data "
                          "structure"));
        ERR_clear_error();
        return;
    }
    if (CMS_is_detached(cms.get()) != 1) {
        findings.error("signature.not-detached", signatureName, QString(),
            CheckText::tr("The signature embeds its content; it must be detached "
                          "from manifest.json"));
        return;
    }
    // Without a manifest there is nothing to verify the signature over; no finding is added here
    // for that.
    if (!contents.contains(manifestName))
        return;
    // CMS_get1_certs() hands over references of our own, which CertificateStack frees. signer
    // below points into this stack, so it has to live until the last check.
    const CertificateStack carried(CMS_get1_certs(cms.get()));
    X509 *signer = signerCertificate(cms.get(), carried.get());
    if (!signer) {
        findings.error("signature.invalid", signatureName, QString(),
            CheckText::tr("The signature carries no signing certificate"));
        ERR_clear_error();
        return;
    }
    const QByteArray manifest = contents.file(manifestName);
    const OpenSslPtr<BIO> content = memoryBio(manifest);
    // CMS_BINARY takes the manifest byte for byte, without translating line ends as for text.
    // CMS_NO_SIGNER_CERT_VERIFY leaves the certificate to the checks below, so success here says
    // only that the certificate's key made the signature.
    if (CMS_verify(cms.get(), nullptr, nullptr, content.get(), nullptr,
            CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY)
        != 1) {
        findings.error("signature.mismatch", signatureName, QString(),
            CheckText::tr("The signature does not verify over manifest.json: ") + openSslError());
        return;
    }
    checkSigner(signer, pass, findings);
    checkPassCertificate(signer, findings);
    // Read after CMS_verify(), which also covers the signed attributes, and before checkChain(),
    // which needs the time.
    const std::optional<std::time_t> judgedAt
        = checkValidity(signer, signingTime(cms.get()), findings);
    checkChain(carried.get(), signer, judgedAt, trusted, chainCheck, findings);
}

} // namespace Tessary
