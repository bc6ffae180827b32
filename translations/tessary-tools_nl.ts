<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BarcodeScreen</name>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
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
        <translation>Laden…</translation>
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
        <translation>kan geen pagina beginnen</translation>
    </message>
    <message>
        <source>no pass to print</source>
        <translation>geen pas om af te drukken</translation>
    </message>
</context>
<context>
    <name>TessaryInfo</name>
    <message>
        <source>no problems found</source>
        <translation>geen problemen gevonden</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 fout</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 fouten</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 waarschuwing</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 waarschuwingen</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 opmerking</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 opmerkingen</translation>
    </message>
    <message>
        <source>no pass package to check</source>
        <translation>geen passpakket om te controleren</translation>
    </message>
    <message>
        <source>a CA file is given, but chain checking is off</source>
        <translation>er is een CA-bestand opgegeven, maar ketencontrole is uitgeschakeld</translation>
    </message>
    <message>
        <source>cannot be used as a CA file: </source>
        <translation>kan niet als CA-bestand worden gebruikt: </translation>
    </message>
    <message>
        <source>Image %1 does not decode</source>
        <translation>Afbeelding %1 kan niet worden gedecodeerd</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Kan map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>Image %1 not decoded: the pictures decoded from this file exceed %2 megapixels</source>
        <translation>Afbeelding %1 niet gedecodeerd: de uit dit bestand gedecodeerde afbeeldingen overschrijden %2 megapixels</translation>
    </message>
    <message>
        <source>Stopped after %1; the rest are not read</source>
        <translation>Gestopt na %1; de rest wordt niet gelezen</translation>
    </message>
    <message>
        <source>no %1 object</source>
        <translation>geen %1-object</translation>
    </message>
    <message>
        <source>semantics.%1 missing</source>
        <translation>semantics.%1 ontbreekt</translation>
    </message>
    <message>
        <source>semantics.%1 not a %2</source>
        <translation>semantics.%1 is geen %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <translation>%1 is niet %2</translation>
    </message>
    <message>
        <source>no pass has a relevant date; no calendar written</source>
        <translation>geen enkele pas heeft een relevante datum; geen agenda geschreven</translation>
    </message>
    <message>
        <source>Writes one JSON document instead of text: an object for one file, an array for several.</source>
        <translation>Schrijft één JSON-document in plaats van tekst: een object voor één bestand, een array voor meerdere.</translation>
    </message>
    <message>
        <source>Writes an iCalendar file instead of text: one event per pass that has a relevant date, for a calendar application to import.</source>
        <translation>Schrijft een iCalendar-bestand in plaats van tekst: één afspraak per pas met een relevante datum, om in een agenda-app te importeren.</translation>
    </message>
    <message>
        <source>Reads the passes as a user of language &lt;tag&gt; (such as de or pt-BR) would: translations and date formats.</source>
        <translation>Leest de passen zoals een gebruiker van taal &lt;tag&gt; (zoals de of pt-BR) dat zou doen: vertalingen en datumnotaties.</translation>
    </message>
    <message>
        <source>Shows only the member &lt;name&gt; of a bundle.</source>
        <translation>Toont alleen het onderdeel &lt;name&gt; van een bundel.</translation>
    </message>
    <message>
        <source>Writes the images of each pass as PNG files into &lt;dir&gt;; member n of a bundle goes into &lt;dir&gt;/n, and with several files file k into &lt;dir&gt;/k.</source>
        <translation>Schrijft de afbeeldingen van elke pas als PNG-bestanden naar &lt;dir&gt;; onderdeel n van een bundel gaat naar &lt;dir&gt;/n, en bij meerdere bestanden bestand k naar &lt;dir&gt;/k.</translation>
    </message>
    <message>
        <source>Device pixel ratio of the images shown and written, a whole number from 1 to %1 (default 1).</source>
        <translation>Pixelverhouding van het apparaat voor de getoonde en geschreven afbeeldingen, een geheel getal van 1 tot en met %1 (standaard 1).</translation>
    </message>
    <message>
        <source>Checks each package the way a wallet would and lists every problem found; exits with 1 when a package has an error.</source>
        <translation>Controleert elk pakket zoals een wallet-app dat zou doen en toont elk gevonden probleem; sluit af met 1 als een pakket een fout heeft.</translation>
    </message>
    <message>
        <source>With --check, checks the signer&apos;s certificate chain against the PEM certificates in &lt;file&gt; instead of Apple&apos;s root certificate.</source>
        <translation>Controleert met --check de certificaatketen van de ondertekenaar tegen de PEM-certificaten in &lt;file&gt; in plaats van tegen het rootcertificaat van Apple.</translation>
    </message>
    <message>
        <source>With --check, does not check the signer&apos;s certificate chain; a note says so.</source>
        <translation>Controleert met --check de certificaatketen van de ondertekenaar niet; een opmerking meldt dat.</translation>
    </message>
    <message>
        <source>Also shows the authentication token, which lets anyone who has it query the pass&apos;s web service.</source>
        <translation>Toont ook het authenticatietoken, waarmee iedereen die het heeft de webservice van de pas kan bevragen.</translation>
    </message>
    <message>
        <source>Try &apos;tessary-info --help&apos; for more information.</source>
        <translation>Probeer “tessary-info --help” voor meer informatie.</translation>
    </message>
    <message>
        <source>tessary-info %1 (Tessary library %2)</source>
        <translation>tessary-info %1 (Tessary-bibliotheek %2)</translation>
    </message>
    <message>
        <source>--ratio needs a whole number from 1 to %1</source>
        <translation>--ratio vereist een geheel getal van 1 tot en met %1</translation>
    </message>
    <message>
        <source>--lang: unknown language tag &apos;%1&apos;</source>
        <translation>--lang: onbekende taalcode “%1”</translation>
    </message>
    <message>
        <source>--json and --ics cannot be combined</source>
        <translation>--json en --ics kunnen niet worden gecombineerd</translation>
    </message>
    <message>
        <source>--member needs a name</source>
        <translation>--member vereist een naam</translation>
    </message>
    <message>
        <source>--ca needs --check</source>
        <translation>--ca vereist --check</translation>
    </message>
    <message>
        <source>--no-chain-check needs --check</source>
        <translation>--no-chain-check vereist --check</translation>
    </message>
    <message>
        <source>--ca and --no-chain-check exclude each other</source>
        <translation>--ca en --no-chain-check sluiten elkaar uit</translation>
    </message>
    <message>
        <source>No file given</source>
        <translation>Geen bestand opgegeven</translation>
    </message>
    <message>
        <source>Shows the contents of Apple Wallet passes and bundles of passes.

Exit status: 0 when every file was read (with --check: no package has an error), 1 when at least one could not be, 2 for wrong usage.</source>
        <translation>Toont de inhoud van Apple Wallet-passen en bundels van passen.

Afsluitstatus: 0 als elk bestand is gelezen (met --check: geen enkel pakket heeft een fout), 1 als ten minste één niet kon worden gelezen, 2 bij verkeerd gebruik.</translation>
    </message>
    <message>
        <source>The .pkpass files or .pkpasses bundles to read.</source>
        <translation>De te lezen .pkpass-bestanden of .pkpasses-bundels.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Bundle with %1 members</source>
        <translation>Bundel met %1 onderdelen</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Onderdeel %1</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>Niet leesbaar</translation>
    </message>
    <message>
        <source>Not read to the end</source>
        <translation>Niet tot het einde gelezen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Transit type</source>
        <translation>Vervoerstype</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Lay-out</translation>
    </message>
    <message>
        <source>Not %1</source>
        <translation>Niet %1</translation>
    </message>
    <message>
        <source>Additional info fields</source>
        <translation>Aanvullende infovelden</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Komend evenement</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>to be announced</source>
        <translation>wordt nog bekendgemaakt</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Evenementlocatie</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Featured action</source>
        <translation>Uitgelichte actie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisatie</translation>
    </message>
    <message>
        <source>Logo text</source>
        <translation>Logotekst</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Pass type identifier</source>
        <translation>Passtype-ID</translation>
    </message>
    <message>
        <source>Grouping identifier</source>
        <translation>Groeperings-ID</translation>
    </message>
    <message>
        <source>Relevant date</source>
        <translation>Relevante datum</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Ongeldig gemaakt</translation>
    </message>
    <message>
        <source>Web service URL</source>
        <translation>Webservice-URL</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>Update-URL</translation>
    </message>
    <message>
        <source>Authentication token</source>
        <translation>Authenticatietoken</translation>
    </message>
    <message>
        <source>Header fields</source>
        <translation>Kopvelden</translation>
    </message>
    <message>
        <source>Primary fields</source>
        <translation>Hoofdvelden</translation>
    </message>
    <message>
        <source>Secondary fields</source>
        <translation>Secundaire velden</translation>
    </message>
    <message>
        <source>Auxiliary fields</source>
        <translation>Extra velden</translation>
    </message>
    <message>
        <source>Back fields</source>
        <translation>Velden achterkant</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codering</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Alternatieve tekst</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Voorgrondkleur</translation>
    </message>
    <message>
        <source>Label color</source>
        <translation>Labelkleur</translation>
    </message>
    <message>
        <source>Preferred style schemes</source>
        <translation>Voorkeursstijlschema&apos;s</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Relevant text</source>
        <translation>Relevante tekst</translation>
    </message>
    <message>
        <source>Maximum distance</source>
        <translation>Maximale afstand</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Stoel</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Vak</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Gangpad</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Wrote %1 (%2x%3, ratio %4)</source>
        <translation>%1 geschreven (%2×%3, factor %4)</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier</name>
    <message>
        <source>Reminds of Apple Wallet passes when they become relevant.</source>
        <translation>Herinnert aan Apple Wallet-passen wanneer ze relevant worden.</translation>
    </message>
    <message>
        <source>Remember the reminders sent in &lt;file&gt;.</source>
        <translation>De verzonden herinneringen bijhouden in &lt;bestand&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Open a pass with &lt;program&gt;.</source>
        <translation>Een pas openen met &lt;programma&gt;.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programma</translation>
    </message>
    <message>
        <source>The folder of passes to watch; without one, the viewer&apos;s wallet.</source>
        <translation>De map met passen om in de gaten te houden; zonder map de wallet van de viewer.</translation>
    </message>
    <message>
        <source>tessary-notifier: cannot watch %1</source>
        <translation>tessary-notifier: %1 kan niet in de gaten worden gehouden</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier::Notifier</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>TessaryUpdate</name>
    <message>
        <source>Try &apos;tessary-update --help&apos; for more information.</source>
        <translation>Probeer “tessary-update --help” voor meer informatie.</translation>
    </message>
    <message>
        <source>Updates Apple Wallet pass files from their issuers&apos; web services, in place.

Exit status: 0 when every file was updated, up to date or has no web service, 1 when at least one update failed, 2 for wrong usage.</source>
        <translation>Werkt Apple Wallet-pasbestanden ter plekke bij via de webservices van hun uitgevers.

Afsluitstatus: 0 als elk bestand is bijgewerkt, actueel is of geen webservice heeft, 1 als ten minste één update is mislukt, 2 bij verkeerd gebruik.</translation>
    </message>
    <message>
        <source>Ask the web services, but change no file.</source>
        <translation>De webservices bevragen, maar geen bestand wijzigen.</translation>
    </message>
    <message>
        <source>Keep each replaced file as FILE~.</source>
        <translation>Elk vervangen bestand bewaren als FILE~.</translation>
    </message>
    <message>
        <source>Trust the certificates in FILE (PEM) besides the system&apos;s.</source>
        <translation>Naast die van het systeem ook de certificaten in FILE (PEM) vertrouwen.</translation>
    </message>
    <message>
        <source>Tell the issuer&apos;s web service about failed updates, as wallets do.</source>
        <translation>De webservice van de uitgever over mislukte updates informeren, zoals wallet-apps doen.</translation>
    </message>
    <message>
        <source>The .pkpass files to update.</source>
        <translation>De bij te werken .pkpass-bestanden.</translation>
    </message>
    <message>
        <source>no pass file given</source>
        <translation>geen pasbestand opgegeven</translation>
    </message>
    <message>
        <source>no certificate in </source>
        <translation>geen certificaat in </translation>
    </message>
    <message>
        <source>: would be updated</source>
        <translation>: zou worden bijgewerkt</translation>
    </message>
    <message>
        <source>: updated</source>
        <translation>: bijgewerkt</translation>
    </message>
    <message>
        <source>: up to date</source>
        <translation>: actueel</translation>
    </message>
    <message>
        <source>: skipped: </source>
        <translation>: overgeslagen: </translation>
    </message>
</context>
<context>
    <name>TessaryViewer</name>
    <message>
        <source>cannot create the window: %1</source>
        <translation>kan het venster niet aanmaken: %1</translation>
    </message>
    <message>
        <source>loading the files took too long</source>
        <translation>het laden van de bestanden duurde te lang</translation>
    </message>
    <message>
        <source>there is no pass %1; the files hold %2</source>
        <translation>er is geen pas %1; de bestanden bevatten %2</translation>
    </message>
    <message>
        <source>drawing the pass took too long</source>
        <translation>het tekenen van de pas duurde te lang</translation>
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
        <translation>Geen enkele pas in de wallet heeft een webservice om van bij te werken.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actueel</translation>
    </message>
    <message>
        <source>1 pass is up to date.</source>
        <translation>1 pas is actueel.</translation>
    </message>
    <message>
        <source>%1 passes are up to date.</source>
        <translation>%1 passen zijn actueel.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Ask the issuer for a newer version of this pass</source>
        <translation>De uitgever om een nieuwere versie van deze pas vragen</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Alles bijwerken</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>%1 is in the trash.</source>
        <translation>%1 staat in de prullenbak.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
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
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>No pass holds “%1”.</source>
        <translation>Geen enkele pas bevat “%1”.</translation>
    </message>
    <message>
        <source>No passes yet. Drop .pkpass files here to add them.</source>
        <translation>Nog geen passen. Sleep .pkpass-bestanden hierheen om ze toe te voegen.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Aan agenda toevoegen</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Agendabestanden (*.ics)</translation>
    </message>
    <message>
        <source>Move the bundle %1 to the trash? This pass is one of its passes, and every pass in it goes.</source>
        <translation>De bundel %1 naar de prullenbak verplaatsen? Deze pas is een van de passen erin, en alle passen erin gaan mee.</translation>
    </message>
    <message>
        <source>Replace the pass?</source>
        <translation>Pas vervangen?</translation>
    </message>
    <message>
        <source>The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.</source>
        <translation>De wallet bevat al een kopie van “%1” (%2). Vervangen door die uit %3? De oudere kopie gaat naar de prullenbak.</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>%1 naar de prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>The wallet is larger than one bundle holds: %1 files in %2 numbered bundles, from %3</source>
        <translation>De portemonnee past niet in één bundel: %1 bestanden in %2 genummerde bundels, vanaf %3</translation>
    </message>
    <message>
        <source>1 file exported into %1</source>
        <translation>1 bestand geëxporteerd naar %1</translation>
    </message>
    <message>
        <source>%1 files exported into %2</source>
        <translation>%1 bestanden geëxporteerd naar %2</translation>
    </message>
    <message>
        <source>Printing %1…</source>
        <translation>%1 wordt afgedrukt…</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>%1 wordt opgeslagen…</translation>
    </message>
    <message>
        <source>Export Wallet…</source>
        <translation>Portemonnee exporteren…</translation>
    </message>
    <message>
        <source>Wallet backup</source>
        <translation>Reservekopie van de portemonnee</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Export Wallet</source>
        <translation>Portemonnee exporteren</translation>
    </message>
    <message>
        <source>Pass bundles (*.pkpasses)</source>
        <translation>Passenbundels (*.pkpasses)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>One page for each pass of %1, on:</source>
        <translation>Eén pagina voor elke pas van %1, op:</translation>
    </message>
    <message>
        <source>No printer is set up. Save the pages as a PDF file instead.</source>
        <translation>Er is geen printer ingesteld. Sla de pagina&apos;s in plaats daarvan op als PDF-bestand.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Opslaan als PDF…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Klaar.</translation>
    </message>
</context>
<context>
    <name>WalletList</name>
    <message>
        <source>Passes</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>%1, could not be loaded: %2</source>
        <translation>%1, kon niet worden geladen: %2</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>ongeldig</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>verlopen</translation>
    </message>
</context>
<context>
    <name>WalletPrinting</name>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: alleen lokale bestanden kunnen worden geschreven</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Afdrukken mislukt.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Afdrukken mislukt: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>het is een symbolische koppeling</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Writes a PNG picture of a pass&apos;s front that fits in a square of the given size.</source>
        <translation>Schrijft een PNG-afbeelding van de voorkant van een pas die in een vierkant van de opgegeven grootte past.</translation>
    </message>
    <message>
        <source>Largest side of the picture, in pixels.</source>
        <translation>Langste zijde van de afbeelding, in pixels.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file.</source>
        <translation>Een .pkpass- of .pkpasses-bestand.</translation>
    </message>
    <message>
        <source>The PNG file to write.</source>
        <translation>Het te schrijven PNG-bestand.</translation>
    </message>
    <message>
        <source>the size must be from 1 to 4096</source>
        <translation>de grootte moet tussen 1 en 4096 liggen</translation>
    </message>
    <message>
        <source>needs an input and an output file</source>
        <translation>vereist een invoer- en een uitvoerbestand</translation>
    </message>
    <message>
        <source>%1: not a pass</source>
        <translation>%1: geen pas</translation>
    </message>
    <message>
        <source>%1: cannot write the picture: %2</source>
        <translation>%1: kan de afbeelding niet schrijven: %2</translation>
    </message>
    <message>
        <source>Shows Apple Wallet passes and bundles of passes.</source>
        <translation>Toont Apple Wallet-passen en bundels van passen.</translation>
    </message>
    <message>
        <source>Render offscreen and write the picture to &lt;file&gt;.</source>
        <translation>Buiten beeld renderen en de afbeelding naar &lt;file&gt; schrijven.</translation>
    </message>
    <message>
        <source>Show the back of the pass.</source>
        <translation>De achterkant van de pas tonen.</translation>
    </message>
    <message>
        <source>Start at pass &lt;n&gt; (1 is the first) of the files.</source>
        <translation>Beginnen bij pas &lt;n&gt; (1 is de eerste) van de bestanden.</translation>
    </message>
    <message>
        <source>Copy the files into the wallet folder and show it.</source>
        <translation>De bestanden naar de wallet-map kopiëren en die tonen.</translation>
    </message>
    <message>
        <source>Trust the certificates in &lt;file&gt; (PEM) besides the system&apos;s when updating passes.</source>
        <translation>Bij het bijwerken van passen naast die van het systeem ook de certificaten in &lt;file&gt; (PEM) vertrouwen.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without one, the wallet in the user&apos;s data folder.</source>
        <translation>Een .pkpass- of .pkpasses-bestand, of een map met zulke bestanden, die als wallet wordt getoond; zonder opgave de wallet in de gegevensmap van de gebruiker.</translation>
    </message>
    <message>
        <source>--member needs a number from 1 up</source>
        <translation>--member vereist een getal vanaf 1</translation>
    </message>
    <message>
        <source>--import needs the files to add</source>
        <translation>--import vereist de toe te voegen bestanden</translation>
    </message>
    <message>
        <source>no certificate in %1</source>
        <translation>geen certificaat in %1</translation>
    </message>
    <message>
        <source>%1: cannot write the picture</source>
        <translation>%1: kan de afbeelding niet schrijven</translation>
    </message>
    <message>
        <source>Show the barcode of the pass alone, large enough to scan.</source>
        <translation>Toont alleen de barcode van de pas, groot genoeg om te scannen.</translation>
    </message>
    <message>
        <source>%1 files are more than one bundle holds; they are in %2 numbered bundles:</source>
        <translation>%1 bestanden passen niet in één bundel; ze staan in %2 genummerde bundels:</translation>
    </message>
    <message>
        <source>1 file written into %1</source>
        <translation>1 bestand geschreven naar %1</translation>
    </message>
    <message>
        <source>%1 files written into %2</source>
        <translation>%1 bestanden geschreven naar %2</translation>
    </message>
    <message>
        <source>no printer is set up</source>
        <translation>er is geen printer ingesteld</translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation>%1: printer bestaat niet</translation>
    </message>
    <message>
        <source>Write the wallet, or the files and folders given, into the bundle &lt;file&gt; as they are, for --import to restore; a larger wallet goes into numbered bundles.</source>
        <translation>De portemonnee, of de opgegeven bestanden en mappen, ongewijzigd naar de bundel &lt;file&gt; schrijven, die --import terugzet; een grotere portemonnee gaat in genummerde bundels.</translation>
    </message>
    <message>
        <source>Write the passes of the files into the PDF file &lt;file&gt;, one page each.</source>
        <translation>De passen van de bestanden naar het PDF-bestand &lt;file&gt; schrijven, één per pagina.</translation>
    </message>
    <message>
        <source>Print the passes of the files, one page each, on the default printer.</source>
        <translation>De passen van de bestanden afdrukken, één per pagina, op de standaardprinter.</translation>
    </message>
    <message>
        <source>With --print, print on the printer &lt;name&gt;.</source>
        <translation>Met --print afdrukken op de printer &lt;name&gt;.</translation>
    </message>
    <message>
        <source>--pdf and --print need the files to print, and go with no other of --pdf, --print, --import, --export and --screenshot</source>
        <translation>--pdf en --print hebben de af te drukken bestanden nodig en gaan niet samen met een andere van --pdf, --print, --import, --export en --screenshot</translation>
    </message>
    <message>
        <source>--export goes with neither --import nor --screenshot</source>
        <translation>--export gaat niet samen met --import of --screenshot</translation>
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
        <translation>Toetsen:
  Links, Rechts, Home, End  de vorige, volgende, eerste of laatste pas
  Omhoog, Omlaag            de vorige of volgende pas in de lijst van een wallet
  Enter                     de pas omdraaien; in een wallet naar de bediening van de pas
  F, Spatie                 de pas omdraaien
  B                         alleen de barcode tonen, groot genoeg om te scannen
  Delete                    de pas van de wallet na een vraag naar de prullenbak verplaatsen
  Ctrl+F                    in de wallet zoeken; Escape maakt de zoekopdracht leeg
  Ctrl+P                    de pas van de wallet afdrukken
  F5, Ctrl+R                de pas van de wallet bij de uitgever bijwerken
  Tab, Shift+Tab            het volgende of vorige bedieningselement; Spatie of Enter drukt het in
  Escape                    de barcode sluiten, de voorkant tonen, terug naar de lijst; afsluiten
  Ctrl+Q                    afsluiten</translation>
    </message>
</context>
</TS>
