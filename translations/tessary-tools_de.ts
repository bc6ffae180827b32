<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BarcodeScreen</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 – Tessary</source>
        <translation>%1 – Tessary</translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
</context>
<context>
    <name>PassPrinter</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>cannot start a page</source>
        <translation>eine Seite kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>no pass to print</source>
        <translation>kein Pass zum Drucken</translation>
    </message>
</context>
<context>
    <name>TessaryInfo</name>
    <message>
        <source>no problems found</source>
        <translation>keine Probleme gefunden</translation>
    </message>
    <message>
        <source>Image %1 does not decode</source>
        <translation>Bild %1 lässt sich nicht decodieren</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Image %1 not decoded: the pictures decoded from this file exceed %2 megapixels</source>
        <translation>Bild %1 nicht decodiert: Die aus dieser Datei decodierten Bilder überschreiten %2 Megapixel</translation>
    </message>
    <message>
        <source>Stopped after %1; the rest are not read</source>
        <translation>Nach %1 angehalten; der Rest wird nicht gelesen</translation>
    </message>
    <message>
        <source>no pass has a relevant date; no calendar written</source>
        <translation>kein Pass hat ein relevantes Datum; kein Kalender geschrieben</translation>
    </message>
    <message>
        <source>Writes one JSON document instead of text: an object for one file, an array for several.</source>
        <translation>Schreibt statt Text ein JSON-Dokument: ein Objekt für eine Datei, ein Array für mehrere.</translation>
    </message>
    <message>
        <source>Writes an iCalendar file instead of text: one event per pass that has a relevant date, for a calendar application to import.</source>
        <translation>Schreibt statt Text eine iCalendar-Datei zum Import in eine Kalenderanwendung: ein Termin je Pass mit relevantem Datum.</translation>
    </message>
    <message>
        <source>Reads the passes as a user of language &lt;tag&gt; (such as de or pt-BR) would: translations and date formats.</source>
        <translation>Liest die Pässe wie ein Benutzer der Sprache &lt;tag&gt; (etwa de oder pt-BR): Übersetzungen und Datumsformate.</translation>
    </message>
    <message>
        <source>Shows only the member &lt;name&gt; of a bundle.</source>
        <translation>Zeigt nur den Eintrag &lt;name&gt; eines Bündels.</translation>
    </message>
    <message>
        <source>Writes the images of each pass as PNG files into &lt;dir&gt;; member n of a bundle goes into &lt;dir&gt;/n, and with several files file k into &lt;dir&gt;/k.</source>
        <translation>Schreibt die Bilder jedes Passes als PNG-Dateien nach &lt;dir&gt;; Eintrag n eines Bündels kommt nach &lt;dir&gt;/n, und bei mehreren Dateien Datei k nach &lt;dir&gt;/k.</translation>
    </message>
    <message>
        <source>Device pixel ratio of the images shown and written, a whole number from 1 to %1 (default 1).</source>
        <translation>Pixelverhältnis des Geräts für die gezeigten und geschriebenen Bilder, eine ganze Zahl von 1 bis %1 (Vorgabe 1).</translation>
    </message>
    <message>
        <source>Checks each package the way a wallet would and lists every problem found; exits with 1 when a package has an error.</source>
        <translation>Prüft jedes Paket wie eine Wallet-App und listet jedes gefundene Problem auf; endet mit 1, wenn ein Paket einen Fehler hat.</translation>
    </message>
    <message>
        <source>With --check, checks the signer&apos;s certificate chain against the PEM certificates in &lt;file&gt; instead of Apple&apos;s root certificate.</source>
        <translation>Prüft mit --check die Zertifikatskette des Unterzeichners gegen die PEM-Zertifikate in &lt;file&gt; statt gegen Apples Stammzertifikat.</translation>
    </message>
    <message>
        <source>With --check, does not check the signer&apos;s certificate chain; a note says so.</source>
        <translation>Prüft mit --check die Zertifikatskette des Unterzeichners nicht; ein Hinweis sagt das.</translation>
    </message>
    <message>
        <source>Also shows the authentication token, which lets anyone who has it query the pass&apos;s web service.</source>
        <translation>Zeigt auch das Authentifizierungs-Token, mit dem jeder, der es hat, den Webdienst des Passes abfragen kann.</translation>
    </message>
    <message>
        <source>Try &apos;tessary-info --help&apos; for more information.</source>
        <translation>„tessary-info --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>tessary-info %1 (Tessary library %2)</source>
        <translation>tessary-info %1 (Tessary-Bibliothek %2)</translation>
    </message>
    <message>
        <source>--ratio needs a whole number from 1 to %1</source>
        <translation>--ratio braucht eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--lang: unknown language tag &apos;%1&apos;</source>
        <translation>--lang: unbekanntes Sprachkürzel „%1“</translation>
    </message>
    <message>
        <source>--json and --ics cannot be combined</source>
        <translation>--json und --ics können nicht kombiniert werden</translation>
    </message>
    <message>
        <source>--member needs a name</source>
        <translation>--member braucht einen Namen</translation>
    </message>
    <message>
        <source>--ca needs --check</source>
        <translation>--ca braucht --check</translation>
    </message>
    <message>
        <source>--no-chain-check needs --check</source>
        <translation>--no-chain-check braucht --check</translation>
    </message>
    <message>
        <source>--ca and --no-chain-check exclude each other</source>
        <translation>--ca und --no-chain-check schließen einander aus</translation>
    </message>
    <message>
        <source>No file given</source>
        <translation>Keine Datei angegeben</translation>
    </message>
    <message>
        <source>Shows the contents of Apple Wallet passes and bundles of passes.

Exit status: 0 when every file was read (with --check: no package has an error), 1 when at least one could not be, 2 for wrong usage.</source>
        <translation>Zeigt den Inhalt von Apple-Wallet-Pässen und Bündeln von Pässen.

Rückgabewert: 0, wenn jede Datei gelesen wurde (mit --check: kein Paket hat einen Fehler), 1, wenn mindestens eine nicht gelesen werden konnte, 2 bei falschem Aufruf.</translation>
    </message>
    <message>
        <source>The .pkpass files or .pkpasses bundles to read.</source>
        <translation>Die zu lesenden .pkpass-Dateien oder .pkpasses-Bündel.</translation>
    </message>
    <message>
        <source>no pass package to check</source>
        <translation>kein Passpaket zu prüfen</translation>
    </message>
    <message>
        <source>a CA file is given, but chain checking is off</source>
        <translation>eine CA-Datei ist angegeben, aber die Kettenprüfung ist ausgeschaltet</translation>
    </message>
    <message>
        <source>cannot be used as a CA file: </source>
        <translation>kann nicht als CA-Datei verwendet werden: </translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Bundle with %1 members</source>
        <translation>Bündel mit %1 Einträgen</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>Not read to the end</source>
        <translation>Nicht bis zum Ende gelesen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Transit type</source>
        <translation>Verkehrsmittel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Logo text</source>
        <translation>Logotext</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Pass type identifier</source>
        <translation>Passtyp-Kennung</translation>
    </message>
    <message>
        <source>Grouping identifier</source>
        <translation>Gruppierungskennung</translation>
    </message>
    <message>
        <source>Relevant date</source>
        <translation>Relevantes Datum</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Entwertet</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Web service URL</source>
        <translation>Webdienst-URL</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>Aktualisierungs-URL</translation>
    </message>
    <message>
        <source>Authentication token</source>
        <translation>Authentifizierungs-Token</translation>
    </message>
    <message>
        <source>Header fields</source>
        <translation>Kopffelder</translation>
    </message>
    <message>
        <source>Primary fields</source>
        <translation>Hauptfelder</translation>
    </message>
    <message>
        <source>Secondary fields</source>
        <translation>Nebenfelder</translation>
    </message>
    <message>
        <source>Auxiliary fields</source>
        <translation>Zusatzfelder</translation>
    </message>
    <message>
        <source>Back fields</source>
        <translation>Rückseitenfelder</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codierung</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Alternativtext</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Vordergrundfarbe</translation>
    </message>
    <message>
        <source>Label color</source>
        <translation>Beschriftungsfarbe</translation>
    </message>
    <message>
        <source>Preferred style schemes</source>
        <translation>Bevorzugte Darstellungsschemata</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Relevant text</source>
        <translation>Relevanter Text</translation>
    </message>
    <message>
        <source>Maximum distance</source>
        <translation>Höchste Entfernung</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Sitz</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Wrote %1 (%2x%3, ratio %4)</source>
        <translation>%1 geschrieben (%2×%3, Faktor %4)</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 Hinweis</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 Hinweise</translation>
    </message>
    <message>
        <source>no %1 object</source>
        <translation>kein %1-Objekt</translation>
    </message>
    <message>
        <source>semantics.%1 missing</source>
        <translation>semantics.%1 fehlt</translation>
    </message>
    <message>
        <source>semantics.%1 not a %2</source>
        <translation>semantics.%1 ist kein %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <translation>%1 ist nicht %2</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Not %1</source>
        <translation>Nicht %1</translation>
    </message>
    <message>
        <source>Additional info fields</source>
        <translation>Zusätzliche Infofelder</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Kommende Veranstaltung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>to be announced</source>
        <translation>wird noch bekannt gegeben</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Veranstaltungsort</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Featured action</source>
        <translation>Hervorgehobene Aktion</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier</name>
    <message>
        <source>Reminds of Apple Wallet passes when they become relevant.</source>
        <translation>Erinnert an Apple-Wallet-Pässe, wenn sie relevant werden.</translation>
    </message>
    <message>
        <source>Remember the reminders sent in &lt;file&gt;.</source>
        <translation>Die gesendeten Erinnerungen in &lt;Datei&gt; festhalten.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open a pass with &lt;program&gt;.</source>
        <translation>Einen Pass mit &lt;Programm&gt; öffnen.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>The folder of passes to watch; without one, the viewer&apos;s wallet.</source>
        <translation>Der zu beobachtende Ordner mit Pässen; ohne Angabe die Wallet des Viewers.</translation>
    </message>
    <message>
        <source>tessary-notifier: cannot watch %1</source>
        <translation>tessary-notifier: %1 kann nicht beobachtet werden</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier::Notifier</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>TessaryUpdate</name>
    <message>
        <source>Try &apos;tessary-update --help&apos; for more information.</source>
        <translation>„tessary-update --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>Updates Apple Wallet pass files from their issuers&apos; web services, in place.

Exit status: 0 when every file was updated, up to date or has no web service, 1 when at least one update failed, 2 for wrong usage.</source>
        <translation>Aktualisiert Apple-Wallet-Passdateien an Ort und Stelle über die Webdienste ihrer Aussteller.

Rückgabewert: 0, wenn jede Datei aktualisiert wurde, aktuell ist oder keinen Webdienst hat, 1, wenn mindestens eine Aktualisierung fehlschlug, 2 bei falschem Aufruf.</translation>
    </message>
    <message>
        <source>Ask the web services, but change no file.</source>
        <translation>Die Webdienste fragen, aber keine Datei ändern.</translation>
    </message>
    <message>
        <source>Keep each replaced file as FILE~.</source>
        <translation>Jede ersetzte Datei als FILE~ behalten.</translation>
    </message>
    <message>
        <source>Trust the certificates in FILE (PEM) besides the system&apos;s.</source>
        <translation>Neben denen des Systems auch den Zertifikaten in FILE (PEM) vertrauen.</translation>
    </message>
    <message>
        <source>Tell the issuer&apos;s web service about failed updates, as wallets do.</source>
        <translation>Dem Webdienst des Ausstellers fehlgeschlagene Aktualisierungen melden, wie es Wallet-Apps tun.</translation>
    </message>
    <message>
        <source>The .pkpass files to update.</source>
        <translation>Die zu aktualisierenden .pkpass-Dateien.</translation>
    </message>
    <message>
        <source>no pass file given</source>
        <translation>keine Passdatei angegeben</translation>
    </message>
    <message>
        <source>no certificate in </source>
        <translation>kein Zertifikat in </translation>
    </message>
    <message>
        <source>: would be updated</source>
        <translation>: würde aktualisiert</translation>
    </message>
    <message>
        <source>: updated</source>
        <translation>: aktualisiert</translation>
    </message>
    <message>
        <source>: up to date</source>
        <translation>: aktuell</translation>
    </message>
    <message>
        <source>: skipped: </source>
        <translation>: übersprungen: </translation>
    </message>
</context>
<context>
    <name>TessaryViewer</name>
    <message>
        <source>cannot create the window: %1</source>
        <translation>das Fenster kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>loading the files took too long</source>
        <translation>das Laden der Dateien dauerte zu lange</translation>
    </message>
    <message>
        <source>drawing the pass took too long</source>
        <translation>das Zeichnen des Passes dauerte zu lange</translation>
    </message>
    <message>
        <source>there is no pass %1; the files hold %2</source>
        <translation>es gibt keinen Pass %1; die Dateien enthalten %2</translation>
    </message>
</context>
<context>
    <name>UpdateAction</name>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>No pass in the wallet has a web service to update from.</source>
        <translation>Kein Pass im Wallet hat einen Webdienst, von dem er aktualisiert werden kann.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>1 pass is up to date.</source>
        <translation>1 Pass ist aktuell.</translation>
    </message>
    <message>
        <source>%1 passes are up to date.</source>
        <translation>%1 Pässe sind aktuell.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Ask the issuer for a newer version of this pass</source>
        <translation>Beim Aussteller nach einer neueren Fassung dieses Passes fragen</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Alle aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>%1 is in the trash.</source>
        <translation>%1 liegt im Papierkorb.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>%1 – Tessary</source>
        <translation>%1 – Tessary</translation>
    </message>
    <message>
        <source>Wallet – Tessary</source>
        <translation>Wallet – Tessary</translation>
    </message>
    <message>
        <source>No passes yet. Drop .pkpass files here to add them.</source>
        <translation>Noch keine Pässe. Ziehen Sie .pkpass-Dateien hierher, um sie hinzuzufügen.</translation>
    </message>
    <message>
        <source>No pass holds “%1”.</source>
        <translation>Kein Pass enthält „%1“.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderdateien (*.ics)</translation>
    </message>
    <message>
        <source>Replace the pass?</source>
        <translation>Pass ersetzen?</translation>
    </message>
    <message>
        <source>The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.</source>
        <translation>Die Wallet enthält bereits eine Kopie von „%1“ (%2). Soll sie durch die aus %3 ersetzt werden? Die ältere Kopie kommt in den Papierkorb.</translation>
    </message>
    <message>
        <source>Move the bundle %1 to the trash? This pass is one of its passes, and every pass in it goes.</source>
        <translation>Das Bündel %1 in den Papierkorb verschieben? Dieser Pass ist einer seiner Pässe, und alle Pässe darin kommen mit.</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>%1 in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>The wallet is larger than one bundle holds: %1 files in %2 numbered bundles, from %3</source>
        <translation>Die Wallet ist größer, als ein Bündel fasst: %1 Dateien in %2 nummerierten Bündeln, ab %3</translation>
    </message>
    <message>
        <source>1 file exported into %1</source>
        <translation>1 Datei nach %1 exportiert</translation>
    </message>
    <message>
        <source>%1 files exported into %2</source>
        <translation>%1 Dateien nach %2 exportiert</translation>
    </message>
    <message>
        <source>Printing %1…</source>
        <translation>%1 wird gedruckt …</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>%1 wird gespeichert …</translation>
    </message>
    <message>
        <source>Export Wallet…</source>
        <translation>Wallet exportieren …</translation>
    </message>
    <message>
        <source>Wallet backup</source>
        <translation>Wallet-Sicherung</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Export Wallet</source>
        <translation>Wallet exportieren</translation>
    </message>
    <message>
        <source>Pass bundles (*.pkpasses)</source>
        <translation>Pass-Bündel (*.pkpasses)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>One page for each pass of %1, on:</source>
        <translation>Eine Seite für jeden Pass aus %1, auf:</translation>
    </message>
    <message>
        <source>No printer is set up. Save the pages as a PDF file instead.</source>
        <translation>Es ist kein Drucker eingerichtet. Speichern Sie die Seiten stattdessen als PDF-Datei.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern …</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
</context>
<context>
    <name>WalletList</name>
    <message>
        <source>Passes</source>
        <translation>Pässe</translation>
    </message>
    <message>
        <source>%1, could not be loaded: %2</source>
        <translation>%1, konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>abgelaufen</translation>
    </message>
</context>
<context>
    <name>WalletPrinting</name>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: Nur lokale Dateien können geschrieben werden</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Das Drucken ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Das Drucken ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Writes a PNG picture of a pass&apos;s front that fits in a square of the given size.</source>
        <translation>Schreibt ein PNG-Bild der Vorderseite eines Passes, das in ein Quadrat der angegebenen Größe passt.</translation>
    </message>
    <message>
        <source>Largest side of the picture, in pixels.</source>
        <translation>Längste Seite des Bildes in Pixeln.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file.</source>
        <translation>Eine .pkpass- oder .pkpasses-Datei.</translation>
    </message>
    <message>
        <source>The PNG file to write.</source>
        <translation>Die zu schreibende PNG-Datei.</translation>
    </message>
    <message>
        <source>the size must be from 1 to 4096</source>
        <translation>die Größe muss zwischen 1 und 4096 liegen</translation>
    </message>
    <message>
        <source>needs an input and an output file</source>
        <translation>braucht eine Eingabe- und eine Ausgabedatei</translation>
    </message>
    <message>
        <source>%1: not a pass</source>
        <translation>%1: kein Pass</translation>
    </message>
    <message>
        <source>%1: cannot write the picture</source>
        <translation>%1: Das Bild kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1: cannot write the picture: %2</source>
        <translation>%1: Das Bild kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>Es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Shows Apple Wallet passes and bundles of passes.</source>
        <translation>Zeigt Apple-Wallet-Pässe und Bündel von Pässen.</translation>
    </message>
    <message>
        <source>Render offscreen and write the picture to &lt;file&gt;.</source>
        <translation>Ohne Bildschirm zeichnen und das Bild nach &lt;file&gt; schreiben.</translation>
    </message>
    <message>
        <source>Show the back of the pass.</source>
        <translation>Die Rückseite des Passes zeigen.</translation>
    </message>
    <message>
        <source>Start at pass &lt;n&gt; (1 is the first) of the files.</source>
        <translation>Mit Pass &lt;n&gt; der Dateien beginnen (1 ist der erste).</translation>
    </message>
    <message>
        <source>Copy the files into the wallet folder and show it.</source>
        <translation>Die Dateien in den Wallet-Ordner kopieren und ihn zeigen.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without one, the wallet in the user&apos;s data folder.</source>
        <translation>Eine .pkpass- oder .pkpasses-Datei oder ein Ordner solcher Dateien, der als Wallet gezeigt wird; ohne Angabe die Wallet im Datenordner des Benutzers.</translation>
    </message>
    <message>
        <source>--member needs a number from 1 up</source>
        <translation>--member braucht eine Zahl ab 1</translation>
    </message>
    <message>
        <source>--import needs the files to add</source>
        <translation>--import braucht die hinzuzufügenden Dateien</translation>
    </message>
    <message>
        <source>Trust the certificates in &lt;file&gt; (PEM) besides the system&apos;s when updating passes.</source>
        <translation>Beim Aktualisieren von Pässen außer denen des Systems auch den Zertifikaten in &lt;file&gt; (PEM) vertrauen.</translation>
    </message>
    <message>
        <source>no certificate in %1</source>
        <translation>kein Zertifikat in %1</translation>
    </message>
    <message>
        <source>Show the barcode of the pass alone, large enough to scan.</source>
        <translation>Zeigt den Barcode des Passes allein, groß genug zum Scannen.</translation>
    </message>
    <message>
        <source>%1 files are more than one bundle holds; they are in %2 numbered bundles:</source>
        <translation>%1 Dateien sind mehr, als ein Bündel fasst; sie liegen in %2 nummerierten Bündeln:</translation>
    </message>
    <message>
        <source>1 file written into %1</source>
        <translation>1 Datei nach %1 geschrieben</translation>
    </message>
    <message>
        <source>%1 files written into %2</source>
        <translation>%1 Dateien nach %2 geschrieben</translation>
    </message>
    <message>
        <source>no printer is set up</source>
        <translation>es ist kein Drucker eingerichtet</translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation>%1: Diesen Drucker gibt es nicht</translation>
    </message>
    <message>
        <source>Write the wallet, or the files and folders given, into the bundle &lt;file&gt; as they are, for --import to restore; a larger wallet goes into numbered bundles.</source>
        <translation>Die Wallet oder die angegebenen Dateien und Ordner unverändert in das Bündel &lt;file&gt; schreiben, das --import wiederherstellt; eine größere Wallet kommt in nummerierte Bündel.</translation>
    </message>
    <message>
        <source>Write the passes of the files into the PDF file &lt;file&gt;, one page each.</source>
        <translation>Die Pässe der Dateien in die PDF-Datei &lt;file&gt; schreiben, jeden auf eine Seite.</translation>
    </message>
    <message>
        <source>Print the passes of the files, one page each, on the default printer.</source>
        <translation>Die Pässe der Dateien auf dem Standarddrucker drucken, jeden auf eine Seite.</translation>
    </message>
    <message>
        <source>With --print, print on the printer &lt;name&gt;.</source>
        <translation>Mit --print auf dem Drucker &lt;name&gt; drucken.</translation>
    </message>
    <message>
        <source>--pdf and --print need the files to print, and go with no other of --pdf, --print, --import, --export and --screenshot</source>
        <translation>--pdf und --print brauchen die zu druckenden Dateien und gehen mit keiner anderen von --pdf, --print, --import, --export und --screenshot</translation>
    </message>
    <message>
        <source>--export goes with neither --import nor --screenshot</source>
        <translation>--export geht weder mit --import noch mit --screenshot</translation>
    </message>
    <message>
        <source>Keys:
  Left, Right, Home, End  the previous, next, first or last pass
  Up, Down                the previous or next pass of a wallet&apos;s list
  Enter                   turn the pass; in a wallet, go to the pass&apos;s controls
  F, Space                turn the pass over
  B                       show the barcode alone, large enough to scan
  Delete                  move the wallet&apos;s pass to the trash, after a question
  Ctrl+F                  search the wallet; Escape empties the search
  Ctrl+P                  print the wallet&apos;s pass
  F5, Ctrl+R              update the wallet&apos;s pass from its issuer
  Tab, Shift+Tab          the next or previous control; Space or Enter presses it
  Escape                  close the barcode, show the front, back to the list; quit
  Ctrl+Q                  quit</source>
        <translation>Tasten:
  Links, Rechts, Pos1, Ende  der vorige, nächste, erste oder letzte Pass
  Hoch, Runter               der vorige oder nächste Pass der Liste einer Wallet
  Eingabe                    den Pass umdrehen; in einer Wallet zu seinen Bedienelementen
  F, Leertaste               den Pass umdrehen
  B                          den Barcode allein zeigen, groß genug zum Scannen
  Entf                       den Pass der Wallet nach einer Rückfrage in den Papierkorb
  Strg+F                     in der Wallet suchen; Escape leert die Suche
  Strg+P                     den Pass der Wallet drucken
  F5, Strg+R                 den Pass der Wallet beim Aussteller aktualisieren
  Tab, Umschalt+Tab          nächstes oder voriges Bedienelement; Leertaste oder Eingabe drückt es
  Escape                     Barcode schließen, Vorderseite zeigen, zurück zur Liste; beenden
  Strg+Q                     beenden</translation>
    </message>
</context>
</TS>
