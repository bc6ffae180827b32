// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passmarkup_p.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>

using namespace Tessary;

namespace {

// The sanitiser's output as Qt's rich text shows it: its text and its links in order.
struct Shown
{
    // Text as toPlainText() gives it: block and line separators come back as \n and no-break
    // spaces as ordinary spaces, so rows expect plain spaces wherever the HTML may hold &nbsp;.
    QString text;
    // Decoded href values in reading order, where an address equal to the one just before it is
    // not entered again.
    QStringList links;
};

// Lets Qt's own HTML parser judge the output, so the tests depend on what a reader would see and
// click and not on the exact HTML that was written.
Shown shown(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    Shown result;
    result.text = document.toPlainText();
    // Links are character formats, not objects, so they have to be gathered from the text
    // fragments of the blocks.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Qt may split one link over several fragments, for instance when the format changes
            // within it, so an address equal to the last entry is skipped. An address that returns
            // after a different one is listed again, which lets rows check order.
            if (format.isAnchor() && !format.anchorHref().isEmpty()
                && (result.links.isEmpty() || result.links.constLast() != format.anchorHref()))
                result.links.append(format.anchorHref());
        }
    }
    return result;
}

// The element names in the output: only links and line breaks may reach Qt.
QStringList tagNames(const QString &html)
{
    // Matches opening and closing tags, with or without blanks around the slash. An escaped
    // bracket is written &lt; and does not match, so text that looks like a tag is not counted.
    static const QRegularExpression tag(QStringLiteral("<\\s*/?\\s*([A-Za-z0-9]+)"));
    QStringList names;
    auto matches = tag.globalMatch(html);
    while (matches.hasNext())
        names.append(matches.next().captured(1).toLower());
    // removeAll() would drop duplicates of the two permitted names anyway; this keeps a failure
    // message short when another element occurs many times.
    names.removeDuplicates();
    names.removeAll(QStringLiteral("a"));
    names.removeAll(QStringLiteral("br"));
    return names;
}

QString repeated(const char *text, int count)
{
    return QString::fromLatin1(text).repeated(count);
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one named the same plus _data,
// calling that first to fill the table. Renaming one of a pair without the other breaks the link.
// bounds() has no table and runs once.
class tst_PassMarkup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainText_data();
    void plainText();
    void phoneNumbers_data();
    void phoneNumbers();
    void markup_data();
    void markup();
    void safeLink_data();
    void safeLink();
    void hostileMarkup_data();
    void hostileMarkup();
    void bounds();
};

// Values must be streamed in the order the columns are added and with exactly the column types,
// hence the explicit QStringList() where no link is expected.
void tst_PassMarkup::plainText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");

    // Text kept as it stands
    QTest::newRow("line breaks with an ampersand")
        << QStringLiteral("Terms & Conditions\nValid once.\r\n\nNo refunds.")
        << QStringLiteral("en_US")
        << QStringLiteral("Terms & Conditions\nValid once.\n\nNo refunds.") << QStringList();
    QTest::newRow("angle brackets")
        << QStringLiteral("Use code <VIP> at the door; 3<5") << QStringLiteral("en_US")
        << QStringLiteral("Use code <VIP> at the door; 3<5") << QStringList();
    QTest::newRow("bold and heading are text")
        << QStringLiteral("<b>Bold</b> <h1>Title</h1>") << QStringLiteral("en_US")
        << QStringLiteral("<b>Bold</b> <h1>Title</h1>") << QStringList();
    QTest::newRow("a table is text")
        << QStringLiteral("<table><tr><td>cell</td></tr></table>") << QStringLiteral("en_US")
        << QStringLiteral("<table><tr><td>cell</td></tr></table>") << QStringList();
    // The tag is shown literally, but the address inside it is still found as in any other text,
    // and it ends before the quotation mark.
    QTest::newRow("a link tag is text")
        << QStringLiteral("<a href=\"https://example.com\">x</a>") << QStringLiteral("en_US")
        << QStringLiteral("<a href=\"https://example.com\">x</a>")
        << QStringList {QStringLiteral("https://example.com")};
    // The ampersand itself must be escaped, or Qt would decode the input and show "& <b> A".
    QTest::newRow("entities are text")
        << QStringLiteral("&amp; &lt;b&gt; &#65;") << QStringLiteral("en_US")
        << QStringLiteral("&amp; &lt;b&gt; &#65;") << QStringList();
    // HTML collapses blanks, so two leading and three inner spaces survive only if the output
    // protects them.
    QTest::newRow("runs of spaces") << QStringLiteral("  Gate   B") << QStringLiteral("en_US")
                                    << QStringLiteral("  Gate   B") << QStringList();

    // Addresses
    QTest::newRow("https with a query, sentence end")
        << QStringLiteral("See https://example.com/terms?a=1&b=2.") << QStringLiteral("en_US")
        << QStringLiteral("See https://example.com/terms?a=1&b=2.")
        << QStringList {QStringLiteral("https://example.com/terms?a=1&b=2")};
    // The inner pair of brackets balances and belongs to the address; the last bracket closes the
    // one before http and stays outside the link.
    QTest::newRow("http in brackets")
        << QStringLiteral("(http://example.com/a_(b))") << QStringLiteral("en_US")
        << QStringLiteral("(http://example.com/a_(b))")
        << QStringList {QStringLiteral("http://example.com/a_(b)")};
    QTest::newRow("www") << QStringLiteral("Visit www.example.org, or not")
                         << QStringLiteral("en_US")
                         << QStringLiteral("Visit www.example.org, or not")
                         << QStringList {QStringLiteral("https://www.example.org")};
    QTest::newRow("e-mail") << QStringLiteral("Write to help.desk+pass@mail.example.com!")
                            << QStringLiteral("en_US")
                            << QStringLiteral("Write to help.desk+pass@mail.example.com!")
                            << QStringList {
                                   QStringLiteral("mailto:help.desk+pass@mail.example.com")};
    // The shown text keeps the attach parameter; just the link loses it.
    QTest::newRow("mailto drops attachments")
        << QStringLiteral("mailto:a@example.com?subject=Hi&attach=/etc/passwd")
        << QStringLiteral("en_US")
        << QStringLiteral("mailto:a@example.com?subject=Hi&attach=/etc/passwd")
        << QStringList {QStringLiteral("mailto:a@example.com?subject=Hi")};
    QTest::newRow("other schemes stay text")
        << QStringLiteral("file:///etc/passwd javascript:alert(1) ftp://example.com")
        << QStringLiteral("en_US")
        << QStringLiteral("file:///etc/passwd javascript:alert(1) ftp://example.com")
        << QStringList();

    // Phone numbers, read in the locale's territory
    QTest::newRow("international number")
        << QStringLiteral("Call +49 30 1234567 now") << QStringLiteral("en_US")
        << QStringLiteral("Call +49 30 1234567 now")
        << QStringList {QStringLiteral("tel:+49301234567")};
    // The leading 0 of the area code gives way to the country code: (089) 123456 becomes
    // +4989123456. The ö takes one UTF-16 unit but two UTF-8 bytes, so an offset counted in bytes
    // would land one place too far.
    QTest::newRow("German national number after umlauts")
        << QStringLiteral("Störung? (089) 123456") << QStringLiteral("de_DE")
        << QStringLiteral("Störung? (089) 123456")
        << QStringList {QStringLiteral("tel:+4989123456")};
    QTest::newRow("US number") << QStringLiteral("Hotline: (650) 253-0000.")
                               << QStringLiteral("en_US")
                               << QStringLiteral("Hotline: (650) 253-0000.")
                               << QStringList {QStringLiteral("tel:+16502530000")};
    // Alone, these ten digits would make a US number, as in the row above. Inside an address they
    // must not start a second link.
    QTest::newRow("digits of an address are no phone number")
        << QStringLiteral("https://example.com/6502530000") << QStringLiteral("en_US")
        << QStringLiteral("https://example.com/6502530000")
        << QStringList {QStringLiteral("https://example.com/6502530000")};
    // The links must follow their place in the text, not be grouped by kind.
    QTest::newRow("every kind in order")
        << QStringLiteral("a@example.com or +1 650-253-0000 or www.example.com")
        << QStringLiteral("en_US")
        << QStringLiteral("a@example.com or +1 650-253-0000 or www.example.com")
        << QStringList {QStringLiteral("mailto:a@example.com"), QStringLiteral("tel:+16502530000"),
               QStringLiteral("https://www.example.com")};
}

void tst_PassMarkup::plainText()
{
    QFETCH(QString, input);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QStringList, links);

    const QString html = PassMarkup::richTextFromPlain(input, QLocale(locale));
    // Checked on the raw HTML first, because Qt drops elements it does not know and shown() would
    // not reveal them. A failing QCOMPARE leaves the function, so the later checks do not run.
    QCOMPARE(tagNames(html), QStringList());
    const Shown result = shown(html);
    QCOMPARE(result.text, text);
    QCOMPARE(result.links, links);
}

// There is no text column, since phoneNumbers() expects the text to equal the input.
void tst_PassMarkup::phoneNumbers_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("links");

    // Dates, times and amounts whose digits some territory could dial
    QTest::newRow("German date and hour") << QStringLiteral("Ausgestellt 07.05.80 10 Uhr")
                                          << QStringLiteral("de_DE") << QStringList();
    // Run together the digits read 07058010, so length alone cannot tell this date from a number.
    QTest::newRow("the same date where it dials")
        << QStringLiteral("07.05.80 10") << QStringLiteral("fr_BF") << QStringList();
    QTest::newRow("ISO date") << QStringLiteral("Gyldig til 2026-12-24") << QStringLiteral("da_DK")
                              << QStringList();
    // The date alone gives eight digits, 24122026, the length of a Danish number, and the digits
    // after it must not be joined to part of it either.
    QTest::newRow("date before spaced digits")
        << QStringLiteral("24.12.2026 09 15") << QStringLiteral("da_DK") << QStringList();
    // Starting after the colon, "30 123456" would give eight digits, so the match has to notice
    // that it begins inside a time.
    QTest::newRow("time before digits")
        << QStringLiteral("Kl. 10:30 123456") << QStringLiteral("da_DK") << QStringList();
    QTest::newRow("grouped amount")
        << QStringLiteral("Total 12.345.678") << QStringLiteral("ar_SY") << QStringList();
    QTest::newRow("amount after a currency sign")
        << QStringLiteral("Pris \u20ac 89 123456") << QStringLiteral("da_DK") << QStringList();

    // Phone numbers beside them
    QTest::newRow("number after a date")
        << QStringLiteral("Am 24.12.2026 unter 089 123456") << QStringLiteral("de_DE")
        << QStringList {QStringLiteral("tel:+4989123456")};
    // Pairs with dots also look like a date, yet five of them form a whole French number. The
    // leading 0 is replaced by +33.
    QTest::newRow("French number with dots")
        << QStringLiteral("Appelez le 01.23.45.67.89") << QStringLiteral("fr_FR")
        << QStringList {QStringLiteral("tel:+33123456789")};
    QTest::newRow("US number before a time")
        << QStringLiteral("Call (650) 253-0000 before 5:00 PM") << QStringLiteral("en_US")
        << QStringList {QStringLiteral("tel:+16502530000")};

    // A country code makes a number callable from anywhere
    QTest::newRow("+49 in Japan") << QStringLiteral("Hotline +49 30 1234567")
                                  << QStringLiteral("ja_JP")
                                  << QStringList {QStringLiteral("tel:+49301234567")};
    // The C locale names no territory, so a national number could not be completed here; the +43
    // supplies what is needed.
    QTest::newRow("+43 without a territory")
        << QStringLiteral("Tel. +43 1 234 5678") << QStringLiteral("C")
        << QStringList {QStringLiteral("tel:+4312345678")};
    QTest::newRow("+49 grouped in pairs")
        << QStringLiteral("Service: +49 89 12 34 56") << QStringLiteral("en_US")
        << QStringList {QStringLiteral("tel:+4989123456")};
    // The number ends at the comma, and the time after it neither joins the number nor stops it
    // from being linked.
    QTest::newRow("+33 in Germany")
        << QStringLiteral("+33 1 23 45 67 89, 10:30") << QStringLiteral("de_DE")
        << QStringList {QStringLiteral("tel:+33123456789")};
}

void tst_PassMarkup::phoneNumbers()
{
    QFETCH(QString, input);
    QFETCH(QString, locale);
    QFETCH(QStringList, links);

    const Shown result = shown(PassMarkup::richTextFromPlain(input, QLocale(locale)));
    // Finding numbers may add links but must leave the visible text, including spaces and
    // punctuation, as it was.
    QCOMPARE(result.text, input);
    QCOMPARE(result.links, links);
}

// Unlike the plain text rows, tags and entities are interpreted here, so text and input differ in
// most rows.
void tst_PassMarkup::markup_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");

    QTest::newRow("link") << QStringLiteral("Read <a href=\"https://example.com/t\">the terms</a>.")
                          << QStringLiteral("Read the terms.")
                          << QStringList {QStringLiteral("https://example.com/t")};
    // The href is decoded before it is used: &amp; becomes &, which is then escaped again for the
    // output and decoded by Qt.
    QTest::newRow("single quotes, upper case, entity in href")
        << QStringLiteral("<A HREF='https://example.com/?a=1&amp;b=2'>x</A>") << QStringLiteral("x")
        << QStringList {QStringLiteral("https://example.com/?a=1&b=2")};
    // Decoding has to come before the mailto parameters are split, or attachment would be seen as
    // "amp;attachment" and not by its name.
    QTest::newRow("tel and mailto")
        << QStringLiteral("<a href=\"tel:+16502530000\">call</a> "
                          "<a href=\"mailto:a@example.com?subject=Hi&amp;attachment=x\">mail</a>")
        << QStringLiteral("call mail")
        << QStringList {QStringLiteral("tel:+16502530000"),
               QStringLiteral("mailto:a@example.com?subject=Hi")};
    // Dropped tags leave nothing in their place, neither a space nor a line break, so the three
    // words run together.
    QTest::newRow("other tags give their text")
        << QStringLiteral("<h1>Big</h1><b>bold</b><table><tr><td>cell</td></tr></table>")
        << QStringLiteral("Bigboldcell") << QStringList();
    // The image must vanish before Qt sees it, as reading /dev/zero would never reach an end.
    QTest::newRow("picture of /dev/zero")
        << QStringLiteral("<b>x</b><img src=\"file:///dev/zero\">") << QStringLiteral("x")
        << QStringList();
    QTest::newRow("style sheet and script")
        << QStringLiteral("<link rel=stylesheet href=\"/etc/passwd\"><style>p{}</style>ok")
        << QStringLiteral("p{}ok") << QStringList();
    // The four anchors have a script scheme, a file scheme, a web scheme without a host and no
    // href at all. Each loses its link but keeps its letter.
    QTest::newRow("refused links stay text") << QStringLiteral(
        "<a href=\"javascript:alert(1)\">a</a><a href=\"file:///etc/passwd\">b</a>"
        "<a href=\"https:/no-host\">c</a><a>d</a>")
                                             << QStringLiteral("abcd") << QStringList();
    // The second link ends the first. If "three" went back to the first address, shown() would
    // list a third entry.
    QTest::newRow("links do not nest")
        << QStringLiteral("<a href=\"https://a.example\">one <a href=\"https://b.example\">two</a> "
                          "three</a>")
        << QStringLiteral("one two three")
        << QStringList {QStringLiteral("https://a.example"), QStringLiteral("https://b.example")};
    // The end of a tag is looked for outside quotes; stopping at the first > would lose the href
    // and spill the rest as text.
    QTest::newRow("a quoted > inside a tag")
        << QStringLiteral("<a title=\"1 > 0\" href=\"https://example.com\">x</a>")
        << QStringLiteral("x") << QStringList {QStringLiteral("https://example.com")};
    // &#x41; is A and &#66; is B. The comment disappears with the tag inside it, and the newline
    // in the input counts as a line break just as br does.
    QTest::newRow("entities, comments and line breaks")
        << QStringLiteral("Tom &amp; Jerry&nbsp;&lt;3 &#x41;&#66;<!-- <b> -->\nnext<br/>last")
        << QStringLiteral("Tom & Jerry <3 AB\nnext\nlast") << QStringList();
    // Code 0 and the lone surrogate D800 are not valid characters, so those references stay as
    // written, like the unknown name and the tag without an end.
    QTest::newRow("what is no tag or entity is text")
        << QStringLiteral("3<5 & 4 > 2, <unclosed &bogus; &#0; &#xD800;")
        << QStringLiteral("3<5 & 4 > 2, <unclosed &bogus; &#0; &#xD800;") << QStringList();
}

void tst_PassMarkup::markup()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QStringList, links);

    const QString html = PassMarkup::richTextFromMarkup(input);
    QCOMPARE(tagNames(html), QStringList());
    const Shown result = shown(html);
    QCOMPARE(result.text, text);
    QCOMPARE(result.links, links);
}

void tst_PassMarkup::safeLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");

    // Surrounding blanks are trimmed; query and fragment are kept.
    QTest::newRow("https") << QStringLiteral(" https://example.com/a?b=c#d ")
                           << QStringLiteral("https://example.com/a?b=c#d");
    // Scheme and host are lowered to normal form, but no slash is added for the missing path.
    QTest::newRow("scheme case") << QStringLiteral("HTTP://Example.com")
                                 << QStringLiteral("http://example.com");
    QTest::newRow("tel") << QStringLiteral("tel:+1-650-253-0000")
                         << QStringLiteral("tel:+1-650-253-0000");
    // Parameter names match without regard to case, as Subject shows. The kept ones retain their
    // order, spelling and percent encoding.
    QTest::newRow("mailto keeps four parameters")
        << QStringLiteral("mailto:a@example.com?Subject=Hi%20you&body=x&cc=b@example.com"
                          "&bcc=c@example.com&attach=/etc/passwd&attachment=y&to=d@example.com")
        << QStringLiteral("mailto:a@example.com?Subject=Hi%20you&body=x&cc=b@example.com"
                          "&bcc=c@example.com");
    // When no parameter is left, the question mark goes too.
    QTest::newRow("mailto without parameters") << QStringLiteral("mailto:a@example.com?attach=x")
                                               << QStringLiteral("mailto:a@example.com");
    // Refused
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("relative path") << QStringLiteral("/etc/passwd") << QString();
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QString();
    QTest::newRow("data") << QStringLiteral("data:text/html,<b>x</b>") << QString();
    QTest::newRow("smb") << QStringLiteral("smb://host/share") << QString();
    QTest::newRow("http without host") << QStringLiteral("http:///path") << QString();
    // The hex escape stops at m, which is no hex digit, so the string holds the single character
    // 1B between "exa" and "mple".
    QTest::newRow("control character") << QStringLiteral("https://exa\x1bmple.com") << QString();
    // U+202E makes the text after it display right to left, so gnp.exe would read as exe.png.
    QTest::newRow("bidirectional override")
        << QStringLiteral("https://example.com/\u202egnp.exe") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void tst_PassMarkup::safeLink()
{
    QFETCH(QString, link);
    QFETCH(QString, expected);
    QCOMPARE(PassMarkup::safeLink(link), expected);
}

void tst_PassMarkup::hostileMarkup_data()
{
    QTest::addColumn<QString>("input");

    // None of these elements is closed, so each lies inside the one before. Layout of such depth
    // is what the flat output avoids.
    QTest::newRow("5000 nested tables") << repeated("<table><tr><td>", 5000);
    QTest::newRow("20000 nested lists") << repeated("<ul><li>", 20000) + QStringLiteral("x");
    QTest::newRow("20000 nested divisions") << repeated("<div>", 20000) + QStringLiteral("x");
    // No > ever comes, so nothing here is a complete tag. A search to the end from each < would
    // make the time grow with the square of the length.
    QTest::newRow("unclosed tags") << repeated("<a href=\"", 5000);
    QTest::newRow("20000 links") << repeated("<a href=\"https://example.com\">x</a>", 20000);
}

// Whatever the markup, what reaches Qt is flat and short enough to lay out at once.
void tst_PassMarkup::hostileMarkup()
{
    QFETCH(QString, input);
    for (const QString &html :
        {PassMarkup::richTextFromMarkup(input), PassMarkup::richTextFromPlain(input)}) {
        QCOMPARE(tagNames(html), QStringList());
        QVERIFY(!html.contains(QLatin1String("<a href=\"https://example.com\"><a")));
        QTextDocument document;
        document.setHtml(html);
        // A fixed width makes the text wrap, as it would in a narrow view, and has to be set
        // before the size is asked for.
        document.setTextWidth(300);
        // Asking for the size forces the whole layout to be done here; setHtml() alone would leave
        // that work undone.
        QVERIFY(document.documentLayout()->documentSize().height() > 0);
        // The two extra characters are the ellipsis that bounded() appends and the final paragraph
        // separator that characterCount() includes.
        QVERIFY(document.characterCount() <= PassMarkup::maximumTextLength + 2);
        QVERIFY(shown(html).links.size() <= PassMarkup::maximumLinks);
    }
}

void tst_PassMarkup::bounds()
{
    const QString a(3 * PassMarkup::maximumTextLength, u'A');
    // The limit applies to the kept text; the ellipsis, U+2026, comes on top of it.
    QCOMPARE(PassMarkup::bounded(a).size(), PassMarkup::maximumTextLength + 1);
    QVERIFY(PassMarkup::bounded(a).endsWith(QChar(0x2026)));
    QCOMPARE(PassMarkup::bounded(QStringLiteral("short")), QStringLiteral("short"));
    // Never half a surrogate pair
    const QString emoji
        = QString(PassMarkup::maximumTextLength - 1, u'A') + QStringLiteral("\U0001F600\U0001F600");
    const QString cut = PassMarkup::bounded(emoji);
    // The first emoji takes the units at maximumTextLength - 1 and maximumTextLength, so a cut at
    // the limit would keep just its first half. The cut moves back by one and the whole emoji
    // goes.
    QCOMPARE(cut, QString(PassMarkup::maximumTextLength - 1, u'A') + QChar(0x2026));
    // The conversion applies the same bound to its input, ellipsis included.
    QCOMPARE(shown(PassMarkup::richTextFromPlain(a)).text, PassMarkup::bounded(a));
}

// With Qt GUI in use this creates a QGuiApplication, which the fonts and layout of QTextDocument
// need. The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_PassMarkup)
#include "tst_passmarkup.moc"
