<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BackSections</name>
    <message>
        <source>Venue map</source>
        <translation>Saalplan</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Flug</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>Einstieg</translation>
    </message>
    <message>
        <source>Departs</source>
        <translation>Abflug</translation>
    </message>
    <message>
        <source>Arrives</source>
        <translation>Ankunft</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Gleis</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Fahrgast</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Sitz</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Besucher</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Einlass</translation>
    </message>
</context>
<context>
    <name>ErrorCard</name>
    <message>
        <source>This pass cannot be shown</source>
        <translation>Dieser Pass kann nicht angezeigt werden</translation>
    </message>
</context>
<context>
    <name>FieldView</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PassBack</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Back of the pass</source>
        <translation>Rückseite des Passes</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show front</source>
        <translation>Vorderseite zeigen</translation>
    </message>
</context>
<context>
    <name>PassFront</name>
    <message>
        <source>VOID</source>
        <translation>UNGÜLTIG</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>ABGELAUFEN</translation>
    </message>
</context>
<context>
    <name>PosterEventFront</name>
    <message>
        <source>VOID</source>
        <translation>UNGÜLTIG</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>ABGELAUFEN</translation>
    </message>
</context>
<context>
    <name>PosterGenericFront</name>
    <message>
        <source>VOID</source>
        <translation>UNGÜLTIG</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>ABGELAUFEN</translation>
    </message>
</context>
<context>
    <name>SemanticBoardingFront</name>
    <message>
        <source>Boarding</source>
        <translation>Boarding</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Sitz</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Passagier</translation>
    </message>
    <message>
        <source>VOID</source>
        <translation>UNGÜLTIG</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>ABGELAUFEN</translation>
    </message>
</context>
<context>
    <name>Tessary::BarcodeImage</name>
    <message>
        <source>This barcode is too large to show at this size</source>
        <translation>Dieser Barcode ist zu groß, um in dieser Größe angezeigt zu werden</translation>
    </message>
    <message>
        <source>This barcode type cannot be shown</source>
        <translation>Diese Barcode-Art kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>The barcode message is too long for its barcode type</source>
        <translation>Der Barcode-Inhalt ist für seine Barcode-Art zu lang</translation>
    </message>
    <message>
        <source>The barcode has no message</source>
        <translation>Der Barcode hat keinen Inhalt</translation>
    </message>
    <message>
        <source>The barcode message cannot be encoded</source>
        <translation>Der Barcode-Inhalt lässt sich nicht codieren</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>PDF417 code</source>
        <translation>PDF417-Code</translation>
    </message>
    <message>
        <source>Aztec code</source>
        <translation>Aztec-Code</translation>
    </message>
    <message>
        <source>Code 128 barcode</source>
        <translation>Code-128-Barcode</translation>
    </message>
    <message>
        <source>Code 39 barcode</source>
        <translation>Code-39-Barcode</translation>
    </message>
    <message>
        <source>Codabar barcode</source>
        <translation>Codabar-Barcode</translation>
    </message>
    <message>
        <source>EAN-13 barcode</source>
        <translation>EAN-13-Barcode</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5 barcode</source>
        <translation>Interleaved-2-of-5-Barcode</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A barcode&apos;s kind, then its alternative text, as a screen reader says them</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Tessary::LoadError</name>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Dies ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>This file is not a ZIP archive</source>
        <translation>Diese Datei ist kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>The data cannot be read as an archive because it does not allow seeking</source>
        <translation>Die Daten können nicht als Archiv gelesen werden, weil sie keinen wahlfreien Zugriff erlauben</translation>
    </message>
    <message>
        <source>This archive is not a pass: it has no pass.json</source>
        <translation>Dieses Archiv ist kein Pass: Es enthält keine pass.json</translation>
    </message>
    <message>
        <source>A file in the archive is too large</source>
        <translation>Eine Datei im Archiv ist zu groß</translation>
    </message>
    <message>
        <source>A file in the archive is damaged</source>
        <translation>Eine Datei im Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>The pass description is not valid JSON</source>
        <translation>Die Passbeschreibung ist kein gültiges JSON</translation>
    </message>
    <message>
        <source>The pass description is not a JSON object</source>
        <translation>Die Passbeschreibung ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>The pass uses a format version this library does not support</source>
        <translation>Der Pass verwendet eine Formatversion, die diese Bibliothek nicht unterstützt</translation>
    </message>
    <message>
        <source>The pass has no known style (boarding pass, coupon, event ticket, generic or store card)</source>
        <translation>Der Pass hat keine bekannte Art (Bordkarte, Gutschein, Eintrittskarte, allgemeiner Pass oder Kundenkarte)</translation>
    </message>
    <message>
        <source>The bundle has no member of this name</source>
        <translation>Das Bündel enthält keinen Pass dieses Namens</translation>
    </message>
    <message>
        <source>The bundle is larger than this library reads of one bundle</source>
        <translation>Das Bündel ist größer, als diese Bibliothek von einem Bündel liest</translation>
    </message>
    <message>
        <source>This member is itself a bundle; bundles inside bundles are not opened</source>
        <translation>Dieser Eintrag ist selbst ein Bündel; Bündel in Bündeln werden nicht geöffnet</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Tessary::PassCalendar</name>
    <message>
        <source>No pass has a date to put in a calendar.</source>
        <translation>Kein Pass hat ein Datum, das in einen Kalender eingetragen werden könnte.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: Nur lokale Dateien können geschrieben werden</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>Pass</translation>
    </message>
</context>
<context>
    <name>Tessary::PassChecker</name>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 muss eines von %2 sein</translation>
    </message>
    <message>
        <source>The field has no value</source>
        <translation>Das Feld hat keinen Wert</translation>
    </message>
    <message>
        <source>A field value must be a string or a number, not </source>
        <translation>Ein Feldwert muss ein Text oder eine Zahl sein, nicht </translation>
    </message>
    <message>
        <source>is a number</source>
        <translation>ist eine Zahl</translation>
    </message>
    <message>
        <source>The field has a date style but its value </source>
        <translation>Das Feld hat einen Datumsstil, aber sein Wert </translation>
    </message>
    <message>
        <source>The currency code must be three capital letters (ISO 4217), such as EUR</source>
        <translation>Der Währungscode muss aus drei Großbuchstaben bestehen (ISO 4217), etwa EUR</translation>
    </message>
    <message>
        <source>The change message must contain %@, where the new value goes</source>
        <translation>Die Änderungsmeldung muss %@ enthalten, wo der neue Wert stehen soll</translation>
    </message>
    <message>
        <source>A field must be an object, not </source>
        <translation>Ein Feld muss ein Objekt sein, nicht </translation>
    </message>
    <message>
        <source>The field has no key string</source>
        <translation>Das Feld hat keinen Schlüssel als Text</translation>
    </message>
    <message>
        <source>The key </source>
        <translation>Der Schlüssel </translation>
    </message>
    <message>
        <source> is used by another field of the pass</source>
        <translation> wird von einem anderen Feld des Passes verwendet</translation>
    </message>
    <message>
        <source>A field group must be an array, not </source>
        <translation>Eine Feldgruppe muss ein Array sein, nicht </translation>
    </message>
    <message>
        <source>%1 header fields; a wallet shows at most 3</source>
        <translation>%1 Kopffelder; eine Wallet-App zeigt höchstens 3</translation>
    </message>
    <message>
        <source>%1 more findings of the same kinds were left out</source>
        <translation>%1 weitere Befunde derselben Arten wurden ausgelassen</translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels, too large to decode (at most %3 pixels)</source>
        <translation>Das Bild hat %1×%2 Pixel und ist zu groß zum Decodieren (höchstens %3 Pixel)</translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: </source>
        <translation>Das Bild lässt sich nicht als PNG decodieren: </translation>
    </message>
    <message>
        <source>%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5</source>
        <translation>%1×%2 Pixel; beim Faktor %3 zeigt eine Wallet-App höchstens %4×%5</translation>
    </message>
    <message>
        <source>A wallet refuses a pass without icon.png</source>
        <translation>Eine Wallet-App lehnt einen Pass ohne icon.png ab</translation>
    </message>
    <message>
        <source>%1 pictures were checked by their PNG header only: the package&apos;s pictures hold more than %2 pixels in all</source>
        <translation>%1 Bilder wurden nur anhand ihres PNG-Kopfs geprüft: Die Bilder des Pakets haben zusammen mehr als %2 Pixel</translation>
    </message>
    <message>
        <source>The package has no manifest.json</source>
        <translation>Das Paket enthält keine manifest.json</translation>
    </message>
    <message>
        <source>manifest.json has %1 bytes, too many for a manifest</source>
        <translation>manifest.json hat %1 Bytes, zu viele für ein Manifest</translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation>manifest.json ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>The manifest lists this file more than once; a wallet may use either checksum</source>
        <translation>Das Manifest führt diese Datei mehrfach auf; eine Wallet-App kann jede der Prüfsummen verwenden</translation>
    </message>
    <message>
        <source>The checksum must be a string of 40 hexadecimal digits</source>
        <translation>Die Prüfsumme muss ein Text aus 40 Hexadezimalziffern sein</translation>
    </message>
    <message>
        <source>The manifest lists a file the package does not hold</source>
        <translation>Das Manifest führt eine Datei auf, die das Paket nicht enthält</translation>
    </message>
    <message>
        <source>The file is not listed in manifest.json</source>
        <translation>Die Datei ist nicht in manifest.json aufgeführt</translation>
    </message>
    <message>
        <source>The SHA-1 of the file is %1, manifest.json says %2</source>
        <translation>Der SHA-1-Wert der Datei ist %1, manifest.json nennt %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>the name is an absolute path</source>
        <translation>der Name ist ein absoluter Pfad</translation>
    </message>
    <message>
        <source>the name contains a backslash</source>
        <translation>der Name enthält einen umgekehrten Schrägstrich</translation>
    </message>
    <message>
        <source>the name starts with a drive letter</source>
        <translation>der Name beginnt mit einem Laufwerksbuchstaben</translation>
    </message>
    <message>
        <source>the name contains a control character or invalid text</source>
        <translation>der Name enthält ein Steuerzeichen oder ungültigen Text</translation>
    </message>
    <message>
        <source>the name has an empty, &quot;.&quot; or &quot;..&quot; part</source>
        <translation>der Name hat einen leeren Teil, „.“ oder „..“</translation>
    </message>
    <message>
        <source>The package is empty, not a ZIP archive</source>
        <translation>Das Paket ist leer und kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>The package is not a readable ZIP archive: </source>
        <translation>Das Paket ist kein lesbares ZIP-Archiv: </translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s headers contradict each other</source>
        <translation>Die Kopfdaten des ZIP-Archivs widersprechen sich</translation>
    </message>
    <message>
        <source>The archive has %1 entries; only the first %2 were read</source>
        <translation>Das Archiv hat %1 Einträge; nur die ersten %2 wurden gelesen</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>der Name enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>Unsafe entry name: </source>
        <translation>Unsicherer Eintragsname: </translation>
    </message>
    <message>
        <source>The archive holds this name more than once</source>
        <translation>Das Archiv enthält diesen Namen mehrfach</translation>
    </message>
    <message>
        <source>A folder stands where a file belongs</source>
        <translation>An der Stelle einer Datei steht ein Ordner</translation>
    </message>
    <message>
        <source>The entry states no size</source>
        <translation>Der Eintrag nennt keine Größe</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes; at most %2 for this file)</source>
        <translation>Der Eintrag ist zu groß zum Prüfen (%1 Bytes; höchstens %2 für diese Datei)</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes)</source>
        <translation>Der Eintrag ist zu groß zum Prüfen (%1 Bytes)</translation>
    </message>
    <message>
        <source>The entry cannot be read: </source>
        <translation>Der Eintrag kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The name is used both for a file and for a folder</source>
        <translation>Der Name wird sowohl für eine Datei als auch für einen Ordner verwendet</translation>
    </message>
    <message>
        <source>A bundle holds only pass packages (.pkpass); a wallet ignores this file</source>
        <translation>Ein Bündel enthält nur Passpakete (.pkpass); eine Wallet-App übergeht diese Datei</translation>
    </message>
    <message>
        <source>The member is a bundle itself; a wallet opens no bundle inside a bundle</source>
        <translation>Der Eintrag ist selbst ein Bündel; eine Wallet-App öffnet kein Bündel in einem Bündel</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Dies ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, too large to be a pass package</source>
        <translation>Die Datei ist größer als %1 MiB, zu groß für ein Passpaket</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>ein Wahrheitswert</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>is not a W3C date-time such as 2026-05-01T18:30:00+02:00</source>
        <translation>ist keine W3C-Zeitangabe wie 2026-05-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>has no time zone</source>
        <translation>hat keine Zeitzone</translation>
    </message>
    <message>
        <source>is not a real date and time</source>
        <translation>ist kein tatsächliches Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>The required key is missing</source>
        <translation>Der erforderliche Schlüssel fehlt</translation>
    </message>
    <message>
        <source>The value is %1, not %2</source>
        <translation>Der Wert ist %1, nicht %2</translation>
    </message>
    <message>
        <source>formatVersion must be 1</source>
        <translation>formatVersion muss 1 sein</translation>
    </message>
    <message>
        <source>None of boardingPass, coupon, eventTicket, generic and storeCard is present</source>
        <translation>Keiner der Schlüssel boardingPass, coupon, eventTicket, generic und storeCard ist vorhanden</translation>
    </message>
    <message>
        <source>More than one style key: </source>
        <translation>Mehr als ein Schlüssel für die Passart: </translation>
    </message>
    <message>
        <source>A boarding pass needs a transitType</source>
        <translation>Eine Bordkarte braucht einen transitType</translation>
    </message>
    <message>
        <source>The transitType must be one of </source>
        <translation>Der transitType muss einer der folgenden sein: </translation>
    </message>
    <message>
        <source>The date </source>
        <translation>Das Datum </translation>
    </message>
    <message>
        <source>The colour </source>
        <translation>Die Farbe </translation>
    </message>
    <message>
        <source> is not in the rgb(r, g, b) form a wallet documents</source>
        <translation> hat nicht die Form rgb(r, g, b), die für Wallet-Apps beschrieben ist</translation>
    </message>
    <message>
        <source> is not a colour</source>
        <translation> ist keine Farbe</translation>
    </message>
    <message>
        <source>A barcode must be an object, not </source>
        <translation>Ein Barcode muss ein Objekt sein, nicht </translation>
    </message>
    <message>
        <source>The barcode format must be one of </source>
        <translation>Das Barcode-Format muss eines der folgenden sein: </translation>
    </message>
    <message>
        <source>The barcode needs a message string</source>
        <translation>Der Barcode braucht einen Inhalt als Text (message)</translation>
    </message>
    <message>
        <source>The barcode needs a messageEncoding such as iso-8859-1</source>
        <translation>Der Barcode braucht eine messageEncoding wie iso-8859-1</translation>
    </message>
    <message>
        <source>; a wallet skips this barcode and shows </source>
        <translation>; eine Wallet-App überspringt diesen Barcode und zeigt </translation>
    </message>
    <message>
        <source>webServiceURL and authenticationToken go together</source>
        <translation>webServiceURL und authenticationToken gehören zusammen</translation>
    </message>
    <message>
        <source>The web service URL </source>
        <translation>Die Webdienst-URL </translation>
    </message>
    <message>
        <source> is not a valid URL</source>
        <translation> ist keine gültige URL</translation>
    </message>
    <message>
        <source>A wallet only talks to an https web service</source>
        <translation>Eine Wallet-App spricht nur mit einem Webdienst über https</translation>
    </message>
    <message>
        <source>The authentication token must be at least 16 characters long</source>
        <translation>Das Authentifizierungs-Token muss mindestens 16 Zeichen lang sein</translation>
    </message>
    <message>
        <source>The coordinate is out of range</source>
        <translation>Die Koordinate liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>The coordinate must be a number, not </source>
        <translation>Die Koordinate muss eine Zahl sein, nicht </translation>
    </message>
    <message>
        <source>%1 locations; a wallet uses only the first 10</source>
        <translation>%1 Orte; eine Wallet-App verwendet nur die ersten 10</translation>
    </message>
    <message>
        <source>A location must be an object</source>
        <translation>Ein Ort muss ein Objekt sein</translation>
    </message>
    <message>
        <source>%1 beacons; a wallet uses only the first 10</source>
        <translation>%1 Beacons; eine Wallet-App verwendet nur die ersten 10</translation>
    </message>
    <message>
        <source>A beacon needs a proximityUUID string</source>
        <translation>Ein Beacon braucht eine proximityUUID als Text</translation>
    </message>
    <message>
        <source>The package has no pass.json at its top level</source>
        <translation>Das Paket enthält auf oberster Ebene keine pass.json</translation>
    </message>
    <message>
        <source>pass.json is not valid JSON (</source>
        <translation>pass.json ist kein gültiges JSON (</translation>
    </message>
    <message>
        <source> at </source>
        <translation> bei </translation>
    </message>
    <message>
        <source>pass.json has a trailing comma at </source>
        <translation>pass.json hat ein überzähliges Komma bei </translation>
    </message>
    <message>
        <source>; it is not strict JSON</source>
        <translation>; das ist kein striktes JSON</translation>
    </message>
    <message>
        <source>; it is not strict JSON, and this library cannot read the pass</source>
        <translation>; das ist kein striktes JSON, und diese Bibliothek kann den Pass nicht lesen</translation>
    </message>
    <message>
        <source>pass.json must hold a JSON object</source>
        <translation>pass.json muss ein JSON-Objekt enthalten</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>an unreadable time</source>
        <translation>eine unlesbare Zeitangabe</translation>
    </message>
    <message>
        <source>The signing certificate&apos;s %1 is %2, pass.json says %3</source>
        <translation>Im Signaturzertifikat ist %1 gleich %2, pass.json nennt %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>vom %1 bis %2</translation>
    </message>
    <message>
        <source>The signature does not say when it was made, so the certificate&apos;s validity was judged at the present time</source>
        <translation>Die Signatur nennt keinen Zeitpunkt ihrer Erstellung, daher wurde die Gültigkeit des Zertifikats zum jetzigen Zeitpunkt beurteilt</translation>
    </message>
    <message>
        <source>The signature states no signing time, and the signing certificate is valid only </source>
        <translation>Die Signatur nennt keinen Signaturzeitpunkt, und das Signaturzertifikat gilt nur </translation>
    </message>
    <message>
        <source>, not now</source>
        <translation>, nicht jetzt</translation>
    </message>
    <message>
        <source>Signed at %1, but the signing certificate is valid only %2</source>
        <translation>Signiert am %1, aber das Signaturzertifikat gilt nur %2</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: it lacks the pass type ID extension (%1)</source>
        <translation>Das Signaturzertifikat ist kein Pass-Type-ID-Zertifikat: Ihm fehlt die Pass-Type-ID-Erweiterung (%1)</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: its extended key usage lacks pass signing (%1)</source>
        <translation>Das Signaturzertifikat ist kein Pass-Type-ID-Zertifikat: Seiner erweiterten Schlüsselverwendung fehlt das Signieren von Pässen (%1)</translation>
    </message>
    <message>
        <source>an unreadable name</source>
        <translation>ein unlesbarer Name</translation>
    </message>
    <message>
        <source>Chain checking is turned off, so the signer&apos;s certificate chain was not checked</source>
        <translation>Die Kettenprüfung ist ausgeschaltet, daher wurde die Zertifikatskette des Unterzeichners nicht geprüft</translation>
    </message>
    <message>
        <source>The CA file </source>
        <translation>Die CA-Datei </translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Apple&apos;s root certificate</source>
        <translation>Apples Stammzertifikat</translation>
    </message>
    <message>
        <source>the CA file</source>
        <translation>die CA-Datei</translation>
    </message>
    <message>
        <source>The certificate chain does not lead to </source>
        <translation>Die Zertifikatskette erreicht nicht </translation>
    </message>
    <message>
        <source>The intermediate certificate %1 is not in the signature; a wallet trusts only the root certificate</source>
        <translation>Das Zwischenzertifikat %1 ist nicht in der Signatur enthalten; eine Wallet-App vertraut nur dem Stammzertifikat</translation>
    </message>
    <message>
        <source>it is not a PEM file: </source>
        <translation>sie ist keine PEM-Datei: </translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>sie enthält kein PEM-Zertifikat</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is too large to be a CA file</source>
        <translation>sie ist zu groß für eine CA-Datei</translation>
    </message>
    <message>
        <source>the built-in root certificate does not load</source>
        <translation>das eingebaute Stammzertifikat lässt sich nicht laden</translation>
    </message>
    <message>
        <source>The package has no signature</source>
        <translation>Das Paket hat keine Signatur</translation>
    </message>
    <message>
        <source>The signature is not a PKCS #7 / CMS signed-data structure</source>
        <translation>Die Signatur ist keine signierte Datenstruktur nach PKCS #7 / CMS</translation>
    </message>
    <message>
        <source>The signature embeds its content; it must be detached from manifest.json</source>
        <translation>Die Signatur bettet ihren Inhalt ein; sie muss von manifest.json getrennt sein</translation>
    </message>
    <message>
        <source>The signature carries no signing certificate</source>
        <translation>Die Signatur enthält kein Signaturzertifikat</translation>
    </message>
    <message>
        <source>The signature does not verify over manifest.json: </source>
        <translation>Die Signatur über manifest.json lässt sich nicht bestätigen: </translation>
    </message>
    <message>
        <source>The strings file is not valid in the encoding its first bytes show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)</source>
        <translation>Die Strings-Datei ist in der Codierung, die ihre ersten Bytes anzeigen, nicht gültig (UTF-8, oder UTF-16 nach Byte-Order-Mark oder Null-Bytes)</translation>
    </message>
    <message>
        <source>The strings file does not parse: </source>
        <translation>Die Strings-Datei lässt sich nicht einlesen: </translation>
    </message>
    <message>
        <source>The text is translated in another language but not here</source>
        <translation>Der Text ist in einer anderen Sprache übersetzt, aber nicht in dieser</translation>
    </message>
    <message>
        <source>it is a JPEG picture</source>
        <translation>Es ist ein JPEG-Bild</translation>
    </message>
    <message>
        <source>it is a GIF picture</source>
        <translation>Es ist ein GIF-Bild</translation>
    </message>
    <message>
        <source>it is a WebP picture</source>
        <translation>Es ist ein WebP-Bild</translation>
    </message>
    <message>
        <source>it is a PNG optimised for iOS (CgBI), which only Apple&apos;s decoder reads</source>
        <translation>Es ist ein für iOS optimiertes PNG (CgBI), das nur Apples Decoder liest</translation>
    </message>
    <message>
        <source>it does not start with a PNG header</source>
        <translation>Es beginnt nicht mit einem PNG-Kopf</translation>
    </message>
    <message>
        <source> (neither the signature nor </source>
        <translation> (weder die Signatur noch </translation>
    </message>
    <message>
        <source> holds the issuer </source>
        <translation> enthält den Aussteller </translation>
    </message>
    <message>
        <source>The signature says it was made at %1, which is still to come; the certificate and its chain were judged at the present time</source>
        <translation>Die Signatur gibt an, am %1 erstellt worden zu sein, was noch bevorsteht; das Zertifikat und seine Kette wurden zum jetzigen Zeitpunkt beurteilt</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now</source>
        <translation>Das Signaturzertifikat gilt nur %1, nicht jetzt</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now; it and its chain were judged at the signing time the signature states, %2</source>
        <translation>Das Signaturzertifikat gilt nur %1, nicht jetzt; es und seine Kette wurden zu dem Signaturzeitpunkt beurteilt, den die Signatur nennt: %2</translation>
    </message>
    <message>
        <source>Signed at %1, when the signing certificate was not valid (it is valid %2); it and its chain were judged at the present time</source>
        <translation>Signiert am %1, als das Signaturzertifikat nicht galt (es gilt %2); es und seine Kette wurden zum jetzigen Zeitpunkt beurteilt</translation>
    </message>
    <message>
        <source>Code 39 holds only digits, capital letters, space and -.$/+%; scanners read the full-ASCII pairs of other characters as the pairs</source>
        <translation>Code 39 fasst nur Ziffern, Großbuchstaben, Leerzeichen und -.$/+%; andere Zeichen liest ein Scanner als die Full-ASCII-Paare, mit denen sie geschrieben werden</translation>
    </message>
    <message>
        <source>Codabar holds only digits and -$:/.+, between start and stop characters A to D when the message gives them</source>
        <translation>Codabar fasst nur Ziffern und -$:/.+, zwischen Start- und Stoppzeichen A bis D, wenn die Nachricht sie angibt</translation>
    </message>
    <message>
        <source>EAN-13 holds 12 digits, or 13 whose last is their check digit</source>
        <translation>EAN-13 fasst 12 Ziffern, oder 13, deren letzte ihre Prüfziffer ist</translation>
    </message>
    <message>
        <source>ITF holds only an even number of digits</source>
        <translation>ITF fasst nur eine gerade Anzahl von Ziffern</translation>
    </message>
    <message>
        <source>The message is longer than the %1 characters a linear barcode holds</source>
        <translation>Die Nachricht ist länger als die %1 Zeichen, die ein Strichcode fasst</translation>
    </message>
    <message>
        <source>it has no %1 object</source>
        <translation>es hat kein %1-Objekt</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is not a %2</source>
        <translation>%1 ist kein %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 ist nicht %2</translation>
    </message>
    <message>
        <source>The pass asks for the %1 layout, but %2; it is drawn as %3</source>
        <translation>Der Pass verlangt das Layout %1, aber %2; er wird als %3 gezeichnet</translation>
    </message>
    <message>
        <source>The pass has no classic style beside posterGeneric; wallets that do not know the poster layout cannot add it</source>
        <translation>Der Pass hat neben posterGeneric keinen klassischen Stil; Wallets, die das Poster-Layout nicht kennen, können ihn nicht hinzufügen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone; its times are shown in the viewer&apos;s zone</source>
        <translation>„%1“ ist keine bekannte Zeitzone; ihre Zeiten werden in der Zeitzone des Betrachters angezeigt</translation>
    </message>
    <message>
        <source>%1 featured actions; a wallet shows only the first %2</source>
        <translation>%1 hervorgehobene Aktionen; eine Wallet zeigt nur die ersten %2</translation>
    </message>
    <message>
        <source>the entry is no object</source>
        <translation>der Eintrag ist kein Objekt</translation>
    </message>
    <message>
        <source>the entry has no date, nor a startDate and endDate</source>
        <translation>der Eintrag hat weder date noch startDate und endDate</translation>
    </message>
    <message>
        <source>an interval needs both startDate and endDate as dates</source>
        <translation>ein Zeitraum braucht startDate und endDate als Datumsangaben</translation>
    </message>
    <message>
        <source>its endDate lies before its startDate</source>
        <translation>sein endDate liegt vor seinem startDate</translation>
    </message>
    <message>
        <source>A wallet ignores this relevant date: %1</source>
        <translation>Eine Wallet ignoriert dieses relevante Datum: %1</translation>
    </message>
    <message>
        <source>manifest.json cannot be read, so the package counts as having none</source>
        <translation>manifest.json kann nicht gelesen werden, das Paket gilt daher als ohne Manifest</translation>
    </message>
    <message>
        <source>The signature cannot be read, so the package counts as unsigned</source>
        <translation>Die Signatur kann nicht gelesen werden, das Paket gilt daher als nicht signiert</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLayout</name>
    <message>
        <source>To be announced</source>
        <translation>Wird noch bekannt gegeben</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Sitze</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Sitz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Einlass</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Veranstaltungsort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Not active</source>
        <translation>Nicht aktiv</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>it has no %1 style</source>
        <translation>er hat keinen Stil %1</translation>
    </message>
    <message>
        <source>it is not for air travel</source>
        <translation>er gilt nicht für eine Flugreise</translation>
    </message>
    <message>
        <source>the tag %1 is missing</source>
        <translation>das Tag %1 fehlt</translation>
    </message>
    <message>
        <source>the tag %1 is not a %2</source>
        <translation>das Tag %1 ist kein %2</translation>
    </message>
    <message>
        <source>%1 is not drawn: %2</source>
        <translation>%1 wird nicht gezeichnet: %2</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Event Guide</source>
        <translation>Veranstaltungsführer</translation>
    </message>
    <message>
        <source>Airline Services</source>
        <translation>Services der Fluggesellschaft</translation>
    </message>
    <message>
        <source>Manage the booking</source>
        <translation>Buchung verwalten</translation>
    </message>
    <message>
        <source>Change the seat</source>
        <translation>Sitzplatz ändern</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Add baggage</source>
        <translation>Gepäck hinzufügen</translation>
    </message>
    <message>
        <source>Track bags</source>
        <translation>Gepäck verfolgen</translation>
    </message>
    <message>
        <source>Report a lost bag</source>
        <translation>Verlorenes Gepäck melden</translation>
    </message>
    <message>
        <source>Lounge access</source>
        <translation>Lounge-Zugang</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Order food</source>
        <translation>Essen bestellen</translation>
    </message>
    <message>
        <source>Request a wheelchair</source>
        <translation>Rollstuhl anfordern</translation>
    </message>
    <message>
        <source>Register a service animal</source>
        <translation>Assistenztier anmelden</translation>
    </message>
    <message>
        <source>Airline website</source>
        <translation>Website der Fluggesellschaft</translation>
    </message>
    <message>
        <source>Email the airline</source>
        <translation>E-Mail an die Fluggesellschaft</translation>
    </message>
    <message>
        <source>Call the airline</source>
        <translation>Fluggesellschaft anrufen</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Anfahrt</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parken</translation>
    </message>
    <message>
        <source>Buy parking</source>
        <translation>Parkplatz kaufen</translation>
    </message>
    <message>
        <source>Public transport</source>
        <translation>Öffentliche Verkehrsmittel</translation>
    </message>
    <message>
        <source>Bag policy</source>
        <translation>Taschenregeln</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Merchandise</source>
        <translation>Fanartikel</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Zusatzleistungen</translation>
    </message>
    <message>
        <source>Transfer the ticket</source>
        <translation>Ticket übertragen</translation>
    </message>
    <message>
        <source>Sell the ticket</source>
        <translation>Ticket verkaufen</translation>
    </message>
    <message>
        <source>Venue website</source>
        <translation>Website des Veranstaltungsorts</translation>
    </message>
    <message>
        <source>Email the venue</source>
        <translation>E-Mail an den Veranstaltungsort</translation>
    </message>
    <message>
        <source>Call the venue</source>
        <translation>Veranstaltungsort anrufen</translation>
    </message>
    <message>
        <source>View the schedule</source>
        <translation>Programm ansehen</translation>
    </message>
    <message>
        <source>Watch the trailer</source>
        <translation>Trailer ansehen</translation>
    </message>
    <message>
        <source>Listen to the music</source>
        <translation>Musik anhören</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Show the place</source>
        <translation>Ort zeigen</translation>
    </message>
    <message>
        <source>Add to the balance</source>
        <translation>Guthaben aufladen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Bestellen</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Einkaufen</translation>
    </message>
    <message>
        <source>Membership benefits</source>
        <translation>Mitgliedervorteile</translation>
    </message>
    <message>
        <source>Book an appointment</source>
        <translation>Termin buchen</translation>
    </message>
    <message>
        <source>Book a car</source>
        <translation>Auto buchen</translation>
    </message>
    <message>
        <source>Book a flight</source>
        <translation>Flug buchen</translation>
    </message>
    <message>
        <source>Book a stay</source>
        <translation>Unterkunft buchen</translation>
    </message>
    <message>
        <source>Offers and rewards</source>
        <translation>Angebote und Prämien</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Saal</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>Tessary::PassListModel</name>
    <message>
        <source>Only local folders can be listed.</source>
        <translation>Nur lokale Ordner können aufgelistet werden.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Den Ordner gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLoader</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Die Datei ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>Only local files can be opened.</source>
        <translation>Nur lokale Dateien können geöffnet werden.</translation>
    </message>
    <message>
        <source>No pass in the bundle can be read: %1</source>
        <translation>Kein Pass im Bündel kann gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file does not exist (looked for in %1)</source>
        <translation>Die Datei existiert nicht (gesucht in %1)</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdate</name>
    <message>
        <source>The source is not a local file</source>
        <translation>Die Quelle ist keine lokale Datei</translation>
    </message>
    <message>
        <source>The CA file is not a local file</source>
        <translation>Die CA-Datei ist keine lokale Datei</translation>
    </message>
    <message>
        <source>No certificate in %1</source>
        <translation>Kein Zertifikat in %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdateReply</name>
    <message>
        <source>The update was cancelled</source>
        <translation>Die Aktualisierung wurde abgebrochen</translation>
    </message>
    <message>
        <source>The package does not load as a pass: </source>
        <translation>Das Paket lässt sich nicht als Pass laden: </translation>
    </message>
    <message>
        <source>The pass names no web service</source>
        <translation>Der Pass nennt keinen Webdienst</translation>
    </message>
    <message>
        <source>The pass has no authentication token</source>
        <translation>Der Pass hat kein Authentifizierungs-Token</translation>
    </message>
    <message>
        <source>The authentication token holds control characters</source>
        <translation>Das Authentifizierungs-Token enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>The web service URL is not valid</source>
        <translation>Die Webdienst-URL ist ungültig</translation>
    </message>
    <message>
        <source>The web service does not use HTTPS</source>
        <translation>Der Webdienst verwendet kein HTTPS</translation>
    </message>
    <message>
        <source>The web service uses the unsupported scheme </source>
        <translation>Der Webdienst verwendet das nicht unterstützte Schema </translation>
    </message>
    <message>
        <source>No complete answer within %1 ms</source>
        <translation>Keine vollständige Antwort innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>Die Antwort ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>The server&apos;s TLS certificate does not verify: </source>
        <translation>Das TLS-Zertifikat des Servers lässt sich nicht bestätigen: </translation>
    </message>
    <message>
        <source>The web service answered %1 without a location</source>
        <translation>Der Webdienst antwortete %1 ohne Zieladresse</translation>
    </message>
    <message>
        <source>More than %1 redirects</source>
        <translation>Mehr als %1 Weiterleitungen</translation>
    </message>
    <message>
        <source>The redirects go round in a loop</source>
        <translation>Die Weiterleitungen drehen sich im Kreis</translation>
    </message>
    <message>
        <source>Redirected from HTTPS to </source>
        <translation>Von HTTPS weitergeleitet nach </translation>
    </message>
    <message>
        <source>Redirected: </source>
        <translation>Weitergeleitet: </translation>
    </message>
    <message>
        <source>The pass is up to date</source>
        <translation>Der Pass ist aktuell</translation>
    </message>
    <message>
        <source>The web service refused the authentication token</source>
        <translation>Der Webdienst hat das Authentifizierungs-Token abgelehnt</translation>
    </message>
    <message>
        <source>The web service does not know the pass</source>
        <translation>Der Webdienst kennt den Pass nicht</translation>
    </message>
    <message>
        <source>The web service no longer has the pass</source>
        <translation>Der Webdienst hat den Pass nicht mehr</translation>
    </message>
    <message>
        <source>The web service answered HTTP %1</source>
        <translation>Der Webdienst antwortete mit HTTP %1</translation>
    </message>
    <message>
        <source>The answer is not a pass: </source>
        <translation>Die Antwort ist kein Pass: </translation>
    </message>
    <message>
        <source>The answer is a pass of another pass type</source>
        <translation>Die Antwort ist ein Pass eines anderen Passtyps</translation>
    </message>
    <message>
        <source>The answer is a pass with another serial number</source>
        <translation>Die Antwort ist ein Pass mit einer anderen Seriennummer</translation>
    </message>
    <message>
        <source>The update of a signed pass is not soundly signed: </source>
        <translation>Die Aktualisierung eines signierten Passes ist nicht einwandfrei signiert: </translation>
    </message>
    <message>
        <source>The update is signed by another team</source>
        <translation>Die Aktualisierung ist von einem anderen Team signiert</translation>
    </message>
    <message>
        <source>The answer&apos;s headers are larger than %1 bytes</source>
        <translation>Die Kopfzeilen der Antwort sind größer als %1 Bytes</translation>
    </message>
    <message>
        <source>The web service&apos;s answer is not HTTP</source>
        <translation>Die Antwort des Webdienstes ist kein HTTP</translation>
    </message>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>Die Verbindung wurde geschlossen, bevor die Antwort vollständig war</translation>
    </message>
    <message>
        <source>The pass type identifier or serial number is . or .., which no request path can hold</source>
        <translation>Die Pass-Typ-Kennung oder die Seriennummer ist . oder .., was kein Anfragepfad aufnehmen kann</translation>
    </message>
    <message>
        <source>pass.json does not name the pass type and team of its signer</source>
        <translation>pass.json nennt nicht den Pass-Typ und das Team seines Unterzeichners</translation>
    </message>
</context>
<context>
    <name>Tessary::WalletFolder</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the backup holds more than a bundle may</source>
        <translation>die Sicherung enthält mehr, als ein Bündel enthalten darf</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; choose the file itself</source>
        <translation>%1 ist ein symbolischer Link; wählen Sie die Datei selbst</translation>
    </message>
    <message>
        <source>%1 is a folder; choose a file name</source>
        <translation>%1 ist ein Ordner; wählen Sie einen Dateinamen</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: Der Ordner %2 existiert nicht</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: In den Ordner %2 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1: cannot write there: %2</source>
        <translation>%1: Schreiben dort nicht möglich: %2</translation>
    </message>
    <message>
        <source>%1: cannot put the file in place: %2</source>
        <translation>%1: Die Datei kann nicht an ihre Stelle gesetzt werden: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Die Datei ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>%1: larger than a bundle may hold (%2 MiB)</source>
        <translation>%1: Größer, als ein Bündel enthalten darf (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: left out, since it kept changing while it was read</source>
        <translation>%1: Ausgelassen, da sich die Datei beim Lesen immer wieder änderte</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: cannot copy into %2: %3</source>
        <translation>%1: Kopieren nach %2 nicht möglich: %3</translation>
    </message>
    <message>
        <source>%1: no free name for it in %2</source>
        <translation>%1: In %2 ist kein freier Name dafür vorhanden</translation>
    </message>
    <message>
        <source>The wallet has no local folder.</source>
        <translation>Die Wallet hat keinen lokalen Ordner.</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: Der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is not in the wallet</source>
        <translation>%1 ist nicht in der Wallet</translation>
    </message>
    <message>
        <source>%1: cannot be put in place; the older copy is in the trash: %2</source>
        <translation>%1: Kann nicht an seine Stelle gesetzt werden; die ältere Kopie liegt im Papierkorb: %2</translation>
    </message>
    <message>
        <source>%1: cannot move it to the trash</source>
        <translation>%1: Kann nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>%1: the wallet folder does not exist</source>
        <translation>%1: Der Wallet-Ordner existiert nicht</translation>
    </message>
    <message>
        <source>%1: there are no files to export</source>
        <translation>%1: Es gibt keine Dateien zu exportieren</translation>
    </message>
    <message>
        <source>%1: only local files can be added</source>
        <translation>%1: Nur lokale Dateien können hinzugefügt werden</translation>
    </message>
    <message>
        <source>No pass is chosen.</source>
        <translation>Es ist kein Pass ausgewählt.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: Nur lokale Dateien können geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TessaryCalendar</name>
    <message>
        <source>The pass&apos;s date lies after the year 3000, which calendars do not keep; no event was made.</source>
        <translation>Das Datum des Passes liegt nach dem Jahr 3000, das Kalender nicht aufnehmen; es wurde kein Termin angelegt.</translation>
    </message>
</context>
<context>
    <name>TessaryFiles::FileUpdate</name>
    <message>
        <source>The file is too large for a pass</source>
        <translation>Die Datei ist zu groß für einen Pass</translation>
    </message>
    <message>
        <source>Cannot keep a backup: </source>
        <translation>Die Sicherungskopie kann nicht angelegt werden: </translation>
    </message>
    <message>
        <source>Cannot write the new pass: </source>
        <translation>Der neue Pass kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Dies ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>TurnOverButton</name>
    <message>
        <source>Show back</source>
        <translation>Rückseite zeigen</translation>
    </message>
</context>
</TS>
