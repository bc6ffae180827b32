// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

// Throwaway signing identities for the checker tests: a key and a self-signed certificate
// made with OpenSSL, and detached CMS signatures made with them.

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

#include <memory>

struct TestIdentityFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
    void operator()(X509 *certificate) const { X509_free(certificate); }
    void operator()(BIO *bio) const { BIO_free(bio); }
    void operator()(CMS_ContentInfo *cms) const { CMS_ContentInfo_free(cms); }
};

class TestIdentity
{
public:
    // A certificate for the pass type ID userId and the team ID unit, valid from
    // validFromSeconds to validToSeconds around now.
    TestIdentity(const QString &userId, const QString &unit, long validFromSeconds = -3600,
        long validToSeconds = 365 * 24 * 3600)
        : m_key(EVP_EC_gen("P-256"))
        , m_certificate(X509_new())
    {
        X509 *certificate = m_certificate.get();
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), validFromSeconds);
        X509_gmtime_adj(X509_getm_notAfter(certificate), validToSeconds);
        X509_NAME *name = X509_get_subject_name(certificate);
        addEntry(name, NID_userId, userId);
        addEntry(name, NID_commonName, QStringLiteral("Pass Type ID: ") + userId);
        addEntry(name, NID_organizationalUnitName, unit);
        addEntry(name, NID_organizationName, QStringLiteral("Example Tickets"));
        X509_set_issuer_name(certificate, name);
        X509_set_pubkey(certificate, m_key.get());
        X509_sign(certificate, m_key.get(), EVP_sha256());
    }

    enum SignFlag { Detached = 0x1, SignedAttributes = 0x2 };

    // Without SignedAttributes the signature states no signing time.
    QByteArray sign(const QByteArray &content, int flags = Detached | SignedAttributes) const
    {
        const std::unique_ptr<BIO, TestIdentityFree> input(
            BIO_new_mem_buf(content.constData(), int(content.size())));
        const std::unique_ptr<CMS_ContentInfo, TestIdentityFree> cms(
            CMS_sign(m_certificate.get(), m_key.get(), nullptr, input.get(),
                CMS_BINARY | ((flags & Detached) ? CMS_DETACHED : 0)
                    | ((flags & SignedAttributes) ? 0 : CMS_NOATTR)));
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

private:
    static void addEntry(X509_NAME *name, int nid, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        X509_NAME_add_entry_by_NID(name, nid, MBSTRING_UTF8,
            reinterpret_cast<const unsigned char *>(utf8.constData()), int(utf8.size()), -1, 0);
    }
    static QByteArray readAll(BIO *bio)
    {
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        return QByteArray(data, qsizetype(size));
    }

    std::unique_ptr<EVP_PKEY, TestIdentityFree> m_key;
    std::unique_ptr<X509, TestIdentityFree> m_certificate;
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
