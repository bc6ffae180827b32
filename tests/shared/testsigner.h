// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Throwaway signing identities for the checker tests: keys and certificates made with OpenSSL
// (self-signed, or under a test root and intermediate as Apple issues them), and detached CMS
// signatures made with them.

#include "passbuilder.h"

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <memory>
#include <optional>
#include <vector>

struct TestIdentityFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
    void operator()(X509 *certificate) const { X509_free(certificate); }
    void operator()(BIO *bio) const { BIO_free(bio); }
    void operator()(CMS_ContentInfo *cms) const { CMS_ContentInfo_free(cms); }
    void operator()(STACK_OF(X509) * stack) const { sk_X509_free(stack); }
};

class TestIdentity
{
public:
    // What a certificate is for; a pass type ID certificate carries Apple's extension and
    // extended key usage unless told otherwise.
    enum Kind { PassType, PassTypeWithoutExtension, PassTypeWithoutKeyUsage, Authority };

    // A certificate for the pass type ID userId and the team ID unit, valid from
    // validFromSeconds to validToSeconds around now, issued by issuer or self-signed.
    TestIdentity(const QString &userId, const QString &unit, long validFromSeconds = -3600,
        long validToSeconds = 365 * 24 * 3600, const TestIdentity *issuer = nullptr,
        Kind kind = PassType)
        : m_key(EVP_EC_gen("P-256"))
        , m_certificate(X509_new())
    {
        X509 *certificate = m_certificate.get();
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), nextSerial());
        X509_gmtime_adj(X509_getm_notBefore(certificate), validFromSeconds);
        X509_gmtime_adj(X509_getm_notAfter(certificate), validToSeconds);
        X509_NAME *name = X509_get_subject_name(certificate);
        if (kind == Authority) {
            addEntry(name, NID_commonName, userId);
            addEntry(name, NID_organizationalUnitName, unit);
        } else {
            addEntry(name, NID_userId, userId);
            addEntry(name, NID_commonName, QStringLiteral("Pass Type ID: ") + userId);
            addEntry(name, NID_organizationalUnitName, unit);
        }
        addEntry(name, NID_organizationName, QStringLiteral("Example Tickets"));
        X509_set_issuer_name(
            certificate, issuer ? X509_get_subject_name(issuer->m_certificate.get()) : name);
        X509_set_pubkey(certificate, m_key.get());
        if (kind == Authority) {
            addExtension(NID_basic_constraints, "critical,CA:TRUE", issuer);
            addExtension(NID_key_usage, "critical,keyCertSign,cRLSign", issuer);
        } else {
            addExtension(NID_key_usage, "critical,digitalSignature", issuer);
            if (kind != PassTypeWithoutKeyUsage)
                addExtension(NID_ext_key_usage, "clientAuth,1.2.840.113635.100.4.14", issuer);
            if (kind != PassTypeWithoutExtension)
                addPassTypeExtension(userId);
        }
        X509_sign(certificate, issuer ? issuer->m_key.get() : m_key.get(), EVP_sha256());
        if (issuer) {
            m_chain = issuer->m_chain;
            // The root stays out of signatures, as a wallet already has it.
            if (issuer->m_hasIssuer)
                m_chain.append(issuer->certificatePem());
            m_hasIssuer = true;
        }
    }

    // A certificate authority; without issuer a root. It has been valid for a month, so that
    // passes signed in the past chain to it.
    static std::unique_ptr<TestIdentity> authority(
        const QString &name, const TestIdentity *issuer = nullptr)
    {
        return std::make_unique<TestIdentity>(name, QStringLiteral("Test Certification"),
            -30L * 24 * 3600, 3650L * 24 * 3600, issuer, Authority);
    }

    enum SignFlag {
        Detached = 0x1,
        SignedAttributes = 0x2,
        // The certificates between the signer and the root, as a pass must carry them.
        WithIntermediates = 0x4,
        WithoutSignerCertificate = 0x8,
    };
    static constexpr int defaultFlags = Detached | SignedAttributes | WithIntermediates;

    // Without SignedAttributes the signature states no signing time; with them it states
    // signingTime, or the present when there is none.
    QByteArray sign(const QByteArray &content, int flags = defaultFlags,
        std::optional<std::time_t> signingTime = std::nullopt) const
    {
        const std::unique_ptr<BIO, TestIdentityFree> input(
            BIO_new_mem_buf(content.constData(), int(content.size())));
        const std::unique_ptr<STACK_OF(X509), TestIdentityFree> extra(sk_X509_new_null());
        std::vector<std::unique_ptr<X509, TestIdentityFree>> held;
        if (flags & WithIntermediates) {
            for (const QByteArray &pem : m_chain) {
                held.emplace_back(readCertificate(pem));
                sk_X509_push(extra.get(), held.back().get());
            }
        }
        const unsigned int cmsFlags = CMS_BINARY | ((flags & Detached) ? CMS_DETACHED : 0)
            | ((flags & SignedAttributes) ? 0 : CMS_NOATTR)
            | ((flags & WithoutSignerCertificate) ? CMS_NOCERTS : 0);
        const std::unique_ptr<CMS_ContentInfo, TestIdentityFree> cms(CMS_sign(m_certificate.get(),
            m_key.get(), extra.get(), input.get(), cmsFlags | (signingTime ? CMS_PARTIAL : 0)));
        // OpenSSL adds the present as the signing time only when the signer states none.
        if (signingTime) {
            CMS_SignerInfo *signer = sk_CMS_SignerInfo_value(CMS_get0_SignerInfos(cms.get()), 0);
            ASN1_TIME *time = ASN1_TIME_set(nullptr, *signingTime);
            CMS_signed_add1_attr_by_NID(signer, NID_pkcs9_signingTime, time->type, time, -1);
            ASN1_TIME_free(time);
            CMS_final(cms.get(), input.get(), nullptr, cmsFlags);
        }
        const std::unique_ptr<BIO, TestIdentityFree> output(BIO_new(BIO_s_mem()));
        i2d_CMS_bio(output.get(), cms.get());
        return readAll(output.get());
    }

    QByteArray certificatePem() const
    {
        const std::unique_ptr<BIO, TestIdentityFree> output(BIO_new(BIO_s_mem()));
        PEM_write_bio_X509(output.get(), m_certificate.get());
        return readAll(output.get());
    }

    // The certificates between this one and its root, as PEM.
    QByteArray intermediatesPem() const
    {
        QByteArray pem;
        for (const QByteArray &certificate : m_chain)
            pem += certificate;
        return pem;
    }

private:
    static long nextSerial()
    {
        static long serial = 0;
        return ++serial;
    }
    static void addEntry(X509_NAME *name, int nid, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        X509_NAME_add_entry_by_NID(name, nid, MBSTRING_UTF8,
            reinterpret_cast<const unsigned char *>(utf8.constData()), int(utf8.size()), -1, 0);
    }
    void addExtension(int nid, const char *value, const TestIdentity *issuer)
    {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, issuer ? issuer->m_certificate.get() : m_certificate.get(),
            m_certificate.get(), nullptr, nullptr, 0);
        X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(m_certificate.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Apple's extension holds the pass type identifier as a UTF-8 string.
    void addPassTypeExtension(const QString &userId)
    {
        const QByteArray utf8 = userId.toUtf8();
        ASN1_UTF8STRING *text = ASN1_UTF8STRING_new();
        ASN1_STRING_set(text, utf8.constData(), int(utf8.size()));
        unsigned char *der = nullptr;
        const int length = i2d_ASN1_UTF8STRING(text, &der);
        ASN1_OCTET_STRING *data = ASN1_OCTET_STRING_new();
        ASN1_OCTET_STRING_set(data, der, length);
        ASN1_OBJECT *object = OBJ_txt2obj("1.2.840.113635.100.6.1.16", 1);
        X509_EXTENSION *extension = X509_EXTENSION_create_by_OBJ(nullptr, object, 0, data);
        X509_add_ext(m_certificate.get(), extension, -1);
        X509_EXTENSION_free(extension);
        ASN1_OBJECT_free(object);
        ASN1_OCTET_STRING_free(data);
        OPENSSL_free(der);
        ASN1_UTF8STRING_free(text);
    }
    static X509 *readCertificate(const QByteArray &pem)
    {
        const std::unique_ptr<BIO, TestIdentityFree> input(
            BIO_new_mem_buf(pem.constData(), int(pem.size())));
        return PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr);
    }
    static QByteArray readAll(BIO *bio)
    {
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        return QByteArray(data, qsizetype(size));
    }

    std::unique_ptr<EVP_PKEY, TestIdentityFree> m_key;
    std::unique_ptr<X509, TestIdentityFree> m_certificate;
    // PEM of the issuers below the root, root side first.
    QList<QByteArray> m_chain;
    bool m_hasIssuer = false;
};

// A root, an intermediate and a pass type ID certificate under them, as Apple issues them.
struct TestAuthority
{
    std::unique_ptr<TestIdentity> root = TestIdentity::authority(QStringLiteral("Test Root CA"));
    std::unique_ptr<TestIdentity> intermediate
        = TestIdentity::authority(QStringLiteral("Test Developer Relations"), root.get());

    // A pass type ID certificate issued by the intermediate.
    std::unique_ptr<TestIdentity> issue(const QString &userId, const QString &unit,
        long validFromSeconds = -3600, long validToSeconds = 365 * 24 * 3600,
        TestIdentity::Kind kind = TestIdentity::PassType) const
    {
        return std::make_unique<TestIdentity>(
            userId, unit, validFromSeconds, validToSeconds, intermediate.get(), kind);
    }
};

// The manifest of a package: each file's name mapped to the SHA-1 of its bytes.
inline QJsonObject manifestFor(const PackageFiles &files)
{
    QJsonObject manifest;
    for (const auto &file : files) {
        manifest.insert(file.first,
            QString::fromLatin1(
                QCryptographicHash::hash(file.second, QCryptographicHash::Sha1).toHex()));
    }
    return manifest;
}
