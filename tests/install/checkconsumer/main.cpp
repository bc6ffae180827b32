// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include <Tessary/passchecker.h>

#include <QtCore/QFile>
#include <QtCore/QTextStream>

// Prints how many findings the checker reports for the given file, then each identifier on its own
// line. Findings leave the exit status at 0; a missing argument gives 2, an unopenable file 1.
int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QList<Tessary::CheckFinding> findings = Tessary::PassChecker().check(file.readAll());
    QTextStream out(stdout);
    out << "findings: " << findings.size() << Qt::endl;
    for (const Tessary::CheckFinding &finding : findings)
        out << finding.identifier() << Qt::endl;
    return 0;
}
