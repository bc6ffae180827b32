// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace Tessary {

// An HTTP/1.1 answer read from the bytes of a connection as they come, within bounds: its
// headers to maximumHeaderBytes, its body to the caller's bound. Nothing is kept beyond what
// the bounds allow, so a web service cannot make an update take more memory than they do.
class HttpAnswer
{
public:
    enum Error { NoError, HeadersTooLarge, BodyTooLarge, Malformed, Truncated };

    // The status line and the header fields, the interim answers' and the trailer of a
    // chunked body included.
    static constexpr qsizetype maximumHeaderBytes = 64 * 1024;

    explicit HttpAnswer(qint64 maximumBodySize);

    // Takes the next bytes of the connection; those after the end of the answer are ignored.
    void feed(QByteArrayView bytes);
    // The connection has closed: the end of a body without a length, or an answer cut short.
    void endOfInput();

    // Whether the answer is complete or has failed.
    bool isDone() const { return m_state == Done; }
    Error error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    int status() const { return m_status; }
    // The first field of that name, compared without letter case.
    QByteArray header(QByteArrayView name) const;
    QByteArray body() const { return m_body; }

private:
    enum State { Head, Sized, UntilClose, ChunkSize, ChunkData, ChunkEnd, Trailer, Done };

    void process();
    // Takes the lines up to the first empty one when they have come, within the bound.
    bool takeHeaderBlock(QByteArray *block);
    bool readHead();
    bool startBody();
    bool readSized();
    bool readChunkSize();
    bool readChunkEnd();
    bool readTrailer();
    bool appendBody(qsizetype size);
    void failMalformed();
    void failBodyTooLarge();
    void fail(Error error, const QString &text);

    qint64 m_maximumBodySize;
    State m_state = Head;
    QByteArray m_input;
    // Where the search for the end of a header block goes on.
    qsizetype m_lineStart = 0;
    qsizetype m_headerBytes = 0;
    qint64 m_remaining = 0;
    int m_status = 0;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QByteArray m_body;
    Error m_error = NoError;
    QString m_errorString;
};

} // namespace Tessary
