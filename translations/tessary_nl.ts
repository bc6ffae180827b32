<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BackSections</name>
    <message>
        <source>Venue map</source>
        <translation>Plattegrond</translation>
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
        <translation>Vlucht</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>Instappen</translation>
    </message>
    <message>
        <source>Departs</source>
        <translation>Vertrek</translation>
    </message>
    <message>
        <source>Arrives</source>
        <translation>Aankomst</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Spoor</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Passagier</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Stoel</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Evenementlocatie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Bezoeker</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Toegang</translation>
    </message>
</context>
<context>
    <name>ErrorCard</name>
    <message>
        <source>This pass cannot be shown</source>
        <translation>Deze pas kan niet worden getoond</translation>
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
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Back of the pass</source>
        <translation>Achterkant van de pas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show front</source>
        <translation>Voorkant tonen</translation>
    </message>
</context>
<context>
    <name>PassFront</name>
    <message>
        <source>VOID</source>
        <translation>ONGELDIG</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>VERLOPEN</translation>
    </message>
</context>
<context>
    <name>PosterEventFront</name>
    <message>
        <source>VOID</source>
        <translation>ONGELDIG</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>VERLOPEN</translation>
    </message>
</context>
<context>
    <name>PosterGenericFront</name>
    <message>
        <source>VOID</source>
        <translation>ONGELDIG</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>VERLOPEN</translation>
    </message>
</context>
<context>
    <name>SemanticBoardingFront</name>
    <message>
        <source>Boarding</source>
        <translation>Instappen</translation>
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
        <translation>Groep</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Stoel</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Passagier</translation>
    </message>
    <message>
        <source>VOID</source>
        <translation>ONGELDIG</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>VERLOPEN</translation>
    </message>
</context>
<context>
    <name>Tessary::BarcodeImage</name>
    <message>
        <source>This barcode is too large to show at this size</source>
        <translation>Deze barcode is te groot om op dit formaat te tonen</translation>
    </message>
    <message>
        <source>This barcode type cannot be shown</source>
        <translation>Dit barcodetype kan niet worden getoond</translation>
    </message>
    <message>
        <source>The barcode message is too long for its barcode type</source>
        <translation>De barcode-inhoud is te lang voor het barcodetype</translation>
    </message>
    <message>
        <source>The barcode has no message</source>
        <translation>De barcode heeft geen inhoud</translation>
    </message>
    <message>
        <source>The barcode message cannot be encoded</source>
        <translation>De barcode-inhoud kan niet worden gecodeerd</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>PDF417 code</source>
        <translation>PDF417-code</translation>
    </message>
    <message>
        <source>Aztec code</source>
        <translation>Aztec-code</translation>
    </message>
    <message>
        <source>Code 128 barcode</source>
        <translation>Code 128-barcode</translation>
    </message>
    <message>
        <source>Code 39 barcode</source>
        <translation>Code 39-barcode</translation>
    </message>
    <message>
        <source>Codabar barcode</source>
        <translation>Codabar-barcode</translation>
    </message>
    <message>
        <source>EAN-13 barcode</source>
        <translation>EAN-13-barcode</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5 barcode</source>
        <translation>Interleaved 2 of 5-barcode</translation>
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
        <translation>Geen fout</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Kan het bestand niet openen</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Dit is geen gewoon bestand</translation>
    </message>
    <message>
        <source>This file is not a ZIP archive</source>
        <translation>Dit bestand is geen ZIP-archief</translation>
    </message>
    <message>
        <source>The data cannot be read as an archive because it does not allow seeking</source>
        <translation>De gegevens kunnen niet als archief worden gelezen, omdat ze geen willekeurige toegang toestaan</translation>
    </message>
    <message>
        <source>This archive is not a pass: it has no pass.json</source>
        <translation>Dit archief is geen pas: het bevat geen pass.json</translation>
    </message>
    <message>
        <source>A file in the archive is too large</source>
        <translation>Een bestand in het archief is te groot</translation>
    </message>
    <message>
        <source>A file in the archive is damaged</source>
        <translation>Een bestand in het archief is beschadigd</translation>
    </message>
    <message>
        <source>The pass description is not valid JSON</source>
        <translation>De pasbeschrijving is geen geldige JSON</translation>
    </message>
    <message>
        <source>The pass description is not a JSON object</source>
        <translation>De pasbeschrijving is geen JSON-object</translation>
    </message>
    <message>
        <source>The pass uses a format version this library does not support</source>
        <translation>De pas gebruikt een formaatversie die deze bibliotheek niet ondersteunt</translation>
    </message>
    <message>
        <source>The pass has no known style (boarding pass, coupon, event ticket, generic or store card)</source>
        <translation>De pas heeft geen bekende stijl (instapkaart, coupon, evenementticket, algemene pas of klantenkaart)</translation>
    </message>
    <message>
        <source>The bundle has no member of this name</source>
        <translation>De bundel heeft geen onderdeel met deze naam</translation>
    </message>
    <message>
        <source>The bundle is larger than this library reads of one bundle</source>
        <translation>De bundel is groter dan wat deze bibliotheek van één bundel leest</translation>
    </message>
    <message>
        <source>This member is itself a bundle; bundles inside bundles are not opened</source>
        <translation>Dit onderdeel is zelf een bundel; bundels in bundels worden niet geopend</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>Tessary::PassCalendar</name>
    <message>
        <source>No pass has a date to put in a calendar.</source>
        <translation>Geen enkele pas heeft een datum voor een agenda.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: alleen lokale bestanden kunnen worden geschreven</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
</context>
<context>
    <name>Tessary::PassChecker</name>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 moet een van %2 zijn</translation>
    </message>
    <message>
        <source>The field has no value</source>
        <translation>Het veld heeft geen waarde</translation>
    </message>
    <message>
        <source>A field value must be a string or a number, not </source>
        <translation>Een veldwaarde moet een tekst of een getal zijn, niet </translation>
    </message>
    <message>
        <source>is a number</source>
        <translation>is een getal</translation>
    </message>
    <message>
        <source>The field has a date style but its value </source>
        <translation>Het veld heeft een datumstijl, maar de waarde </translation>
    </message>
    <message>
        <source>The currency code must be three capital letters (ISO 4217), such as EUR</source>
        <translation>De valutacode moet uit drie hoofdletters bestaan (ISO 4217), zoals EUR</translation>
    </message>
    <message>
        <source>The change message must contain %@, where the new value goes</source>
        <translation>De wijzigingsmelding moet %@ bevatten, waar de nieuwe waarde komt</translation>
    </message>
    <message>
        <source>A field must be an object, not </source>
        <translation>Een veld moet een object zijn, niet </translation>
    </message>
    <message>
        <source>The field has no key string</source>
        <translation>Het veld heeft geen sleutel als tekst</translation>
    </message>
    <message>
        <source>The key </source>
        <translation>De sleutel </translation>
    </message>
    <message>
        <source> is used by another field of the pass</source>
        <translation> wordt door een ander veld van de pas gebruikt</translation>
    </message>
    <message>
        <source>A field group must be an array, not </source>
        <translation>Een veldgroep moet een array zijn, niet </translation>
    </message>
    <message>
        <source>%1 header fields; a wallet shows at most 3</source>
        <translation>%1 kopvelden; een wallet-app toont er hoogstens 3</translation>
    </message>
    <message>
        <source>%1 more findings of the same kinds were left out</source>
        <translation>%1 andere bevindingen van dezelfde soorten zijn weggelaten</translation>
    </message>
    <message>
        <source>it is a JPEG picture</source>
        <translation>het is een JPEG-afbeelding</translation>
    </message>
    <message>
        <source>it is a GIF picture</source>
        <translation>het is een GIF-afbeelding</translation>
    </message>
    <message>
        <source>it is a WebP picture</source>
        <translation>het is een WebP-afbeelding</translation>
    </message>
    <message>
        <source>it is a PNG optimised for iOS (CgBI), which only Apple&apos;s decoder reads</source>
        <translation>het is een voor iOS geoptimaliseerde PNG (CgBI), die alleen de decoder van Apple kan lezen</translation>
    </message>
    <message>
        <source>it does not start with a PNG header</source>
        <translation>het bestand begint niet met een PNG-header</translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: </source>
        <translation>De afbeelding kan niet als PNG worden gedecodeerd: </translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels, too large to decode (at most %3 pixels)</source>
        <translation>De afbeelding is %1×%2 pixels, te groot om te decoderen (hoogstens %3 pixels)</translation>
    </message>
    <message>
        <source>%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5</source>
        <translation>%1×%2 pixels; bij factor %3 toont een wallet-app hoogstens %4×%5</translation>
    </message>
    <message>
        <source>A wallet refuses a pass without icon.png</source>
        <translation>Een wallet-app weigert een pas zonder icon.png</translation>
    </message>
    <message>
        <source>%1 pictures were checked by their PNG header only: the package&apos;s pictures hold more than %2 pixels in all</source>
        <translation>%1 afbeeldingen zijn alleen aan de hand van hun PNG-header gecontroleerd: de afbeeldingen van het pakket hebben samen meer dan %2 pixels</translation>
    </message>
    <message>
        <source>it has no %1 object</source>
        <translation>hij heeft geen %1-object</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 ontbreekt</translation>
    </message>
    <message>
        <source>%1 is not a %2</source>
        <translation>%1 is geen %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 is niet %2</translation>
    </message>
    <message>
        <source>The pass asks for the %1 layout, but %2; it is drawn as %3</source>
        <translation>De pas vraagt om de lay-out %1, maar %2; hij wordt getekend als %3</translation>
    </message>
    <message>
        <source>The pass has no classic style beside posterGeneric; wallets that do not know the poster layout cannot add it</source>
        <translation>De pas heeft naast posterGeneric geen klassieke stijl; wallets die de posterlay-out niet kennen, kunnen hem niet toevoegen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone; its times are shown in the viewer&apos;s zone</source>
        <translation>“%1” is geen bekende tijdzone; de tijden worden in de tijdzone van de kijker getoond</translation>
    </message>
    <message>
        <source>%1 featured actions; a wallet shows only the first %2</source>
        <translation>%1 uitgelichte acties; een wallet-app toont alleen de eerste %2</translation>
    </message>
    <message>
        <source>the entry is no object</source>
        <translation>het item is geen object</translation>
    </message>
    <message>
        <source>the entry has no date, nor a startDate and endDate</source>
        <translation>het item heeft geen date, noch een startDate en endDate</translation>
    </message>
    <message>
        <source>an interval needs both startDate and endDate as dates</source>
        <translation>een interval vereist zowel startDate als endDate als datums</translation>
    </message>
    <message>
        <source>its endDate lies before its startDate</source>
        <translation>de endDate ligt vóór de startDate</translation>
    </message>
    <message>
        <source>A wallet ignores this relevant date: %1</source>
        <translation>Een wallet-app negeert deze relevante datum: %1</translation>
    </message>
    <message>
        <source>manifest.json cannot be read, so the package counts as having none</source>
        <translation>manifest.json kan niet worden gelezen, dus het pakket geldt als zonder manifest</translation>
    </message>
    <message>
        <source>The package has no manifest.json</source>
        <translation>Het pakket heeft geen manifest.json</translation>
    </message>
    <message>
        <source>manifest.json has %1 bytes, too many for a manifest</source>
        <translation>manifest.json heeft %1 bytes, te veel voor een manifest</translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation>manifest.json is geen JSON-object</translation>
    </message>
    <message>
        <source>The manifest lists this file more than once; a wallet may use either checksum</source>
        <translation>Het manifest vermeldt dit bestand meer dan eens; een wallet-app kan elk van de controlesommen gebruiken</translation>
    </message>
    <message>
        <source>The checksum must be a string of 40 hexadecimal digits</source>
        <translation>De controlesom moet een tekst van 40 hexadecimale cijfers zijn</translation>
    </message>
    <message>
        <source>The manifest lists a file the package does not hold</source>
        <translation>Het manifest vermeldt een bestand dat het pakket niet bevat</translation>
    </message>
    <message>
        <source>The file is not listed in manifest.json</source>
        <translation>Het bestand staat niet in manifest.json</translation>
    </message>
    <message>
        <source>The SHA-1 of the file is %1, manifest.json says %2</source>
        <translation>De SHA-1 van het bestand is %1, manifest.json noemt %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>de naam is leeg</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>de naam bevat een stuurteken</translation>
    </message>
    <message>
        <source>the name is an absolute path</source>
        <translation>de naam is een absoluut pad</translation>
    </message>
    <message>
        <source>the name contains a backslash</source>
        <translation>de naam bevat een backslash</translation>
    </message>
    <message>
        <source>the name starts with a drive letter</source>
        <translation>de naam begint met een stationsletter</translation>
    </message>
    <message>
        <source>the name contains a control character or invalid text</source>
        <translation>de naam bevat een stuurteken of ongeldige tekst</translation>
    </message>
    <message>
        <source>the name has an empty, &quot;.&quot; or &quot;..&quot; part</source>
        <translation>de naam heeft een leeg deel, “.” of “..”</translation>
    </message>
    <message>
        <source>The package is empty, not a ZIP archive</source>
        <translation>Het pakket is leeg en geen ZIP-archief</translation>
    </message>
    <message>
        <source>The package is not a readable ZIP archive: </source>
        <translation>Het pakket is geen leesbaar ZIP-archief: </translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s headers contradict each other</source>
        <translation>De headers van het ZIP-archief spreken elkaar tegen</translation>
    </message>
    <message>
        <source>The archive has %1 entries; only the first %2 were read</source>
        <translation>Het archief heeft %1 items; alleen de eerste %2 zijn gelezen</translation>
    </message>
    <message>
        <source>Unsafe entry name: </source>
        <translation>Onveilige itemnaam: </translation>
    </message>
    <message>
        <source>The archive holds this name more than once</source>
        <translation>Het archief bevat deze naam meer dan eens</translation>
    </message>
    <message>
        <source>A folder stands where a file belongs</source>
        <translation>Op de plaats van een bestand staat een map</translation>
    </message>
    <message>
        <source>The entry states no size</source>
        <translation>Het item vermeldt geen grootte</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes; at most %2 for this file)</source>
        <translation>Het item is te groot om te controleren (%1 bytes; hoogstens %2 voor dit bestand)</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes)</source>
        <translation>Het item is te groot om te controleren (%1 bytes)</translation>
    </message>
    <message>
        <source>The entry cannot be read: </source>
        <translation>Het item kan niet worden gelezen: </translation>
    </message>
    <message>
        <source>The name is used both for a file and for a folder</source>
        <translation>De naam wordt zowel voor een bestand als voor een map gebruikt</translation>
    </message>
    <message>
        <source>A bundle holds only pass packages (.pkpass); a wallet ignores this file</source>
        <translation>Een bundel bevat alleen passpakketten (.pkpass); een wallet-app negeert dit bestand</translation>
    </message>
    <message>
        <source>The member is a bundle itself; a wallet opens no bundle inside a bundle</source>
        <translation>Het onderdeel is zelf een bundel; een wallet-app opent geen bundel binnen een bundel</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Dit is geen gewoon bestand</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, too large to be a pass package</source>
        <translation>Het bestand is groter dan %1 MiB, te groot voor een passpakket</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>een booleaanse waarde</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>een getal</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>een tekst</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>een array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>een object</translation>
    </message>
    <message>
        <source>is not a W3C date-time such as 2026-05-01T18:30:00+02:00</source>
        <translation>is geen W3C-datum-tijd zoals 2026-05-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>has no time zone</source>
        <translation>heeft geen tijdzone</translation>
    </message>
    <message>
        <source>is not a real date and time</source>
        <translation>is geen bestaande datum en tijd</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>regel %1, kolom %2</translation>
    </message>
    <message>
        <source>The required key is missing</source>
        <translation>De vereiste sleutel ontbreekt</translation>
    </message>
    <message>
        <source>The value is %1, not %2</source>
        <translation>De waarde is %1, niet %2</translation>
    </message>
    <message>
        <source>formatVersion must be 1</source>
        <translation>formatVersion moet 1 zijn</translation>
    </message>
    <message>
        <source>None of boardingPass, coupon, eventTicket, generic and storeCard is present</source>
        <translation>Geen van boardingPass, coupon, eventTicket, generic en storeCard is aanwezig</translation>
    </message>
    <message>
        <source>More than one style key: </source>
        <translation>Meer dan één stijlsleutel: </translation>
    </message>
    <message>
        <source>A boarding pass needs a transitType</source>
        <translation>Een instapkaart vereist een transitType</translation>
    </message>
    <message>
        <source>The transitType must be one of </source>
        <translation>Het transitType moet een van de volgende zijn: </translation>
    </message>
    <message>
        <source>The date </source>
        <translation>De datum </translation>
    </message>
    <message>
        <source>The colour </source>
        <translation>De kleur </translation>
    </message>
    <message>
        <source> is not in the rgb(r, g, b) form a wallet documents</source>
        <translation> heeft niet de vorm rgb(r, g, b) die voor wallet-apps is beschreven</translation>
    </message>
    <message>
        <source> is not a colour</source>
        <translation> is geen kleur</translation>
    </message>
    <message>
        <source>Code 39 holds only digits, capital letters, space and -.$/+%; scanners read the full-ASCII pairs of other characters as the pairs</source>
        <translation>Code 39 bevat alleen cijfers, hoofdletters, spatie en -.$/+%; andere tekens leest een scanner als de full-ASCII-paren waarmee ze worden geschreven</translation>
    </message>
    <message>
        <source>Codabar holds only digits and -$:/.+, between start and stop characters A to D when the message gives them</source>
        <translation>Codabar bevat alleen cijfers en -$:/.+, tussen start- en stoptekens A tot en met D als de inhoud die opgeeft</translation>
    </message>
    <message>
        <source>EAN-13 holds 12 digits, or 13 whose last is their check digit</source>
        <translation>EAN-13 bevat 12 cijfers, of 13 waarvan het laatste het controlecijfer is</translation>
    </message>
    <message>
        <source>ITF holds only an even number of digits</source>
        <translation>ITF bevat alleen een even aantal cijfers</translation>
    </message>
    <message>
        <source>The message is longer than the %1 characters a linear barcode holds</source>
        <translation>De inhoud is langer dan de %1 tekens die een lineaire barcode kan bevatten</translation>
    </message>
    <message>
        <source>A barcode must be an object, not </source>
        <translation>Een barcode moet een object zijn, niet </translation>
    </message>
    <message>
        <source>The barcode format must be one of </source>
        <translation>Het barcodeformaat moet een van de volgende zijn: </translation>
    </message>
    <message>
        <source>The barcode needs a message string</source>
        <translation>De barcode vereist een inhoud als tekst (message)</translation>
    </message>
    <message>
        <source>The barcode needs a messageEncoding such as iso-8859-1</source>
        <translation>De barcode vereist een messageEncoding zoals iso-8859-1</translation>
    </message>
    <message>
        <source>; a wallet skips this barcode and shows </source>
        <translation>; een wallet-app slaat deze barcode over en toont </translation>
    </message>
    <message>
        <source>webServiceURL and authenticationToken go together</source>
        <translation>webServiceURL en authenticationToken horen bij elkaar</translation>
    </message>
    <message>
        <source>The web service URL </source>
        <translation>De webservice-URL </translation>
    </message>
    <message>
        <source> is not a valid URL</source>
        <translation> is geen geldige URL</translation>
    </message>
    <message>
        <source>A wallet only talks to an https web service</source>
        <translation>Een wallet-app communiceert alleen via https met een webservice</translation>
    </message>
    <message>
        <source>The authentication token must be at least 16 characters long</source>
        <translation>Het authenticatietoken moet minstens 16 tekens lang zijn</translation>
    </message>
    <message>
        <source>The coordinate is out of range</source>
        <translation>De coördinaat ligt buiten het geldige bereik</translation>
    </message>
    <message>
        <source>The coordinate must be a number, not </source>
        <translation>De coördinaat moet een getal zijn, niet </translation>
    </message>
    <message>
        <source>%1 locations; a wallet uses only the first 10</source>
        <translation>%1 locaties; een wallet-app gebruikt alleen de eerste 10</translation>
    </message>
    <message>
        <source>A location must be an object</source>
        <translation>Een locatie moet een object zijn</translation>
    </message>
    <message>
        <source>%1 beacons; a wallet uses only the first 10</source>
        <translation>%1 beacons; een wallet-app gebruikt alleen de eerste 10</translation>
    </message>
    <message>
        <source>A beacon needs a proximityUUID string</source>
        <translation>Een beacon vereist een proximityUUID als tekst</translation>
    </message>
    <message>
        <source>The package has no pass.json at its top level</source>
        <translation>Het pakket heeft geen pass.json op het hoogste niveau</translation>
    </message>
    <message>
        <source>pass.json is not valid JSON (</source>
        <translation>pass.json is geen geldige JSON (</translation>
    </message>
    <message>
        <source> at </source>
        <translation> bij </translation>
    </message>
    <message>
        <source>pass.json has a trailing comma at </source>
        <translation>pass.json heeft een overbodige komma bij </translation>
    </message>
    <message>
        <source>; it is not strict JSON</source>
        <translation>; dit is geen strikte JSON</translation>
    </message>
    <message>
        <source>; it is not strict JSON, and this library cannot read the pass</source>
        <translation>; dit is geen strikte JSON, en deze bibliotheek kan de pas niet lezen</translation>
    </message>
    <message>
        <source>pass.json must hold a JSON object</source>
        <translation>pass.json moet een JSON-object bevatten</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>an unreadable time</source>
        <translation>een onleesbare tijd</translation>
    </message>
    <message>
        <source>The signing certificate&apos;s %1 is %2, pass.json says %3</source>
        <translation>In het ondertekeningscertificaat is %1 gelijk aan %2, pass.json noemt %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>van %1 tot %2</translation>
    </message>
    <message>
        <source>The signature does not say when it was made, so the certificate&apos;s validity was judged at the present time</source>
        <translation>De handtekening vermeldt niet wanneer ze is gemaakt, dus de geldigheid van het certificaat is op het huidige tijdstip beoordeeld</translation>
    </message>
    <message>
        <source>The signature states no signing time, and the signing certificate is valid only </source>
        <translation>De handtekening vermeldt geen ondertekeningstijdstip, en het ondertekeningscertificaat is alleen geldig </translation>
    </message>
    <message>
        <source>, not now</source>
        <translation>, niet nu</translation>
    </message>
    <message>
        <source>The signature says it was made at %1, which is still to come; the certificate and its chain were judged at the present time</source>
        <translation>Volgens de handtekening is ze gemaakt op %1, wat nog moet komen; het certificaat en zijn keten zijn op het huidige tijdstip beoordeeld</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now</source>
        <translation>Het ondertekeningscertificaat is alleen geldig %1, niet nu</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now; it and its chain were judged at the signing time the signature states, %2</source>
        <translation>Het ondertekeningscertificaat is alleen geldig %1, niet nu; het certificaat en zijn keten zijn beoordeeld op het ondertekeningstijdstip dat de handtekening vermeldt: %2</translation>
    </message>
    <message>
        <source>Signed at %1, but the signing certificate is valid only %2</source>
        <translation>Ondertekend op %1, maar het ondertekeningscertificaat is alleen geldig %2</translation>
    </message>
    <message>
        <source>Signed at %1, when the signing certificate was not valid (it is valid %2); it and its chain were judged at the present time</source>
        <translation>Ondertekend op %1, toen het ondertekeningscertificaat niet geldig was (het is geldig %2); het certificaat en zijn keten zijn op het huidige tijdstip beoordeeld</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: it lacks the pass type ID extension (%1)</source>
        <translation>Het ondertekeningscertificaat is geen Pass Type ID-certificaat: de Pass Type ID-extensie ontbreekt (%1)</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: its extended key usage lacks pass signing (%1)</source>
        <translation>Het ondertekeningscertificaat is geen Pass Type ID-certificaat: in het uitgebreide sleutelgebruik ontbreekt het ondertekenen van passen (%1)</translation>
    </message>
    <message>
        <source>an unreadable name</source>
        <translation>een onleesbare naam</translation>
    </message>
    <message>
        <source>Chain checking is turned off, so the signer&apos;s certificate chain was not checked</source>
        <translation>Ketencontrole is uitgeschakeld, dus de certificaatketen van de ondertekenaar is niet gecontroleerd</translation>
    </message>
    <message>
        <source>The CA file </source>
        <translation>Het CA-bestand </translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> kan niet worden gelezen: </translation>
    </message>
    <message>
        <source>Apple&apos;s root certificate</source>
        <translation>het rootcertificaat van Apple</translation>
    </message>
    <message>
        <source>the CA file</source>
        <translation>het CA-bestand</translation>
    </message>
    <message>
        <source>The certificate chain does not lead to </source>
        <translation>De certificaatketen leidt niet naar </translation>
    </message>
    <message>
        <source> (neither the signature nor </source>
        <translation> (noch de handtekening noch </translation>
    </message>
    <message>
        <source> holds the issuer </source>
        <translation> bevat de uitgever </translation>
    </message>
    <message>
        <source>The intermediate certificate %1 is not in the signature; a wallet trusts only the root certificate</source>
        <translation>Het tussencertificaat %1 zit niet in de handtekening; een wallet-app vertrouwt alleen het rootcertificaat</translation>
    </message>
    <message>
        <source>it is not a PEM file: </source>
        <translation>het is geen PEM-bestand: </translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>het bevat geen PEM-certificaat</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is too large to be a CA file</source>
        <translation>het is te groot voor een CA-bestand</translation>
    </message>
    <message>
        <source>the built-in root certificate does not load</source>
        <translation>het ingebouwde rootcertificaat kan niet worden geladen</translation>
    </message>
    <message>
        <source>The signature cannot be read, so the package counts as unsigned</source>
        <translation>De handtekening kan niet worden gelezen, dus het pakket geldt als niet ondertekend</translation>
    </message>
    <message>
        <source>The package has no signature</source>
        <translation>Het pakket heeft geen handtekening</translation>
    </message>
    <message>
        <source>The signature is not a PKCS #7 / CMS signed-data structure</source>
        <translation>De handtekening is geen PKCS #7 / CMS signed-data-structuur</translation>
    </message>
    <message>
        <source>The signature embeds its content; it must be detached from manifest.json</source>
        <translation>De handtekening bevat haar inhoud zelf; ze moet los van manifest.json staan</translation>
    </message>
    <message>
        <source>The signature carries no signing certificate</source>
        <translation>De handtekening bevat geen ondertekeningscertificaat</translation>
    </message>
    <message>
        <source>The signature does not verify over manifest.json: </source>
        <translation>De handtekening over manifest.json kan niet worden geverifieerd: </translation>
    </message>
    <message>
        <source>The strings file is not valid in the encoding its first bytes show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)</source>
        <translation>Het strings-bestand is niet geldig in de codering die de eerste bytes aangeven (UTF-8, of UTF-16 volgens byte-order mark of nulbytes)</translation>
    </message>
    <message>
        <source>The strings file does not parse: </source>
        <translation>Het strings-bestand kan niet worden ingelezen: </translation>
    </message>
    <message>
        <source>The text is translated in another language but not here</source>
        <translation>De tekst is in een andere taal vertaald, maar niet in deze</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLayout</name>
    <message>
        <source>To be announced</source>
        <translation>Wordt nog bekendgemaakt</translation>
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
        <source>Seats</source>
        <translation>Stoelen</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Stoel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Gangpad</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Routebeschrijving</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parkeren</translation>
    </message>
    <message>
        <source>Buy parking</source>
        <translation>Parkeren betalen</translation>
    </message>
    <message>
        <source>Public transport</source>
        <translation>Openbaar vervoer</translation>
    </message>
    <message>
        <source>Bag policy</source>
        <translation>Tassenbeleid</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Merchandise</source>
        <translation>Merchandise</translation>
    </message>
    <message>
        <source>Order food</source>
        <translation>Eten bestellen</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Extra&apos;s</translation>
    </message>
    <message>
        <source>Transfer the ticket</source>
        <translation>Ticket overdragen</translation>
    </message>
    <message>
        <source>Sell the ticket</source>
        <translation>Ticket verkopen</translation>
    </message>
    <message>
        <source>Venue website</source>
        <translation>Website van de locatie</translation>
    </message>
    <message>
        <source>Email the venue</source>
        <translation>Evenementlocatie e-mailen</translation>
    </message>
    <message>
        <source>Call the venue</source>
        <translation>Evenementlocatie bellen</translation>
    </message>
    <message>
        <source>View the schedule</source>
        <translation>Programma bekijken</translation>
    </message>
    <message>
        <source>Watch the trailer</source>
        <translation>Trailer bekijken</translation>
    </message>
    <message>
        <source>Listen to the music</source>
        <translation>Naar de muziek luisteren</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Show the place</source>
        <translation>Plaats tonen</translation>
    </message>
    <message>
        <source>Add to the balance</source>
        <translation>Saldo opwaarderen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Bestellen</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Winkelen</translation>
    </message>
    <message>
        <source>Membership benefits</source>
        <translation>Ledenvoordelen</translation>
    </message>
    <message>
        <source>Book an appointment</source>
        <translation>Afspraak maken</translation>
    </message>
    <message>
        <source>Book a car</source>
        <translation>Auto boeken</translation>
    </message>
    <message>
        <source>Book a flight</source>
        <translation>Vlucht boeken</translation>
    </message>
    <message>
        <source>Book a stay</source>
        <translation>Verblijf boeken</translation>
    </message>
    <message>
        <source>Offers and rewards</source>
        <translation>Aanbiedingen en beloningen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Evenementlocatie</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Not active</source>
        <translation>Niet actief</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regio</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Zaal</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Ingang</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>it has no %1 style</source>
        <translation>hij heeft geen stijl %1</translation>
    </message>
    <message>
        <source>it is not for air travel</source>
        <translation>hij is niet voor een vliegreis</translation>
    </message>
    <message>
        <source>the tag %1 is missing</source>
        <translation>de tag %1 ontbreekt</translation>
    </message>
    <message>
        <source>the tag %1 is not a %2</source>
        <translation>de tag %1 is geen %2</translation>
    </message>
    <message>
        <source>%1 is not drawn: %2</source>
        <translation>%1 wordt niet getekend: %2</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Event Guide</source>
        <translation>Evenementengids</translation>
    </message>
    <message>
        <source>Airline Services</source>
        <translation>Services van de luchtvaartmaatschappij</translation>
    </message>
    <message>
        <source>Manage the booking</source>
        <translation>Boeking beheren</translation>
    </message>
    <message>
        <source>Change the seat</source>
        <translation>Stoel wijzigen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Add baggage</source>
        <translation>Bagage toevoegen</translation>
    </message>
    <message>
        <source>Track bags</source>
        <translation>Bagage volgen</translation>
    </message>
    <message>
        <source>Report a lost bag</source>
        <translation>Verloren bagage melden</translation>
    </message>
    <message>
        <source>Lounge access</source>
        <translation>Loungetoegang</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entertainment</translation>
    </message>
    <message>
        <source>Request a wheelchair</source>
        <translation>Rolstoel aanvragen</translation>
    </message>
    <message>
        <source>Register a service animal</source>
        <translation>Hulpdier aanmelden</translation>
    </message>
    <message>
        <source>Airline website</source>
        <translation>Website van de luchtvaartmaatschappij</translation>
    </message>
    <message>
        <source>Email the airline</source>
        <translation>Luchtvaartmaatschappij e-mailen</translation>
    </message>
    <message>
        <source>Call the airline</source>
        <translation>Luchtvaartmaatschappij bellen</translation>
    </message>
</context>
<context>
    <name>Tessary::PassListModel</name>
    <message>
        <source>Only local folders can be listed.</source>
        <translation>Alleen lokale mappen kunnen worden weergegeven.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>De map bestaat niet.</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLoader</name>
    <message>
        <source>The file does not exist (looked for in %1)</source>
        <translation>Het bestand bestaat niet (gezocht in %1)</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Het bestand is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>Only local files can be opened.</source>
        <translation>Alleen lokale bestanden kunnen worden geopend.</translation>
    </message>
    <message>
        <source>No pass in the bundle can be read: %1</source>
        <translation>Geen enkele pas in de bundel kan worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdate</name>
    <message>
        <source>The source is not a local file</source>
        <translation>De bron is geen lokaal bestand</translation>
    </message>
    <message>
        <source>The CA file is not a local file</source>
        <translation>Het CA-bestand is geen lokaal bestand</translation>
    </message>
    <message>
        <source>No certificate in %1</source>
        <translation>Geen certificaat in %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdateReply</name>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>De verbinding werd gesloten voordat het antwoord volledig was</translation>
    </message>
    <message>
        <source>The answer&apos;s headers are larger than %1 bytes</source>
        <translation>De headers van het antwoord zijn groter dan %1 bytes</translation>
    </message>
    <message>
        <source>The web service&apos;s answer is not HTTP</source>
        <translation>Het antwoord van de webservice is geen HTTP</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>Het antwoord is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>The package does not load as a pass: </source>
        <translation>Het pakket laadt niet als pas: </translation>
    </message>
    <message>
        <source>The pass names no web service</source>
        <translation>De pas noemt geen webservice</translation>
    </message>
    <message>
        <source>The pass has no authentication token</source>
        <translation>De pas heeft geen authenticatietoken</translation>
    </message>
    <message>
        <source>The authentication token holds control characters</source>
        <translation>Het authenticatietoken bevat stuurtekens</translation>
    </message>
    <message>
        <source>The pass type identifier or serial number is . or .., which no request path can hold</source>
        <translation>De identificatie van het pastype of het serienummer is . of .., wat geen verzoekpad kan bevatten</translation>
    </message>
    <message>
        <source>The web service URL is not valid</source>
        <translation>De webservice-URL is ongeldig</translation>
    </message>
    <message>
        <source>The web service does not use HTTPS</source>
        <translation>De webservice gebruikt geen HTTPS</translation>
    </message>
    <message>
        <source>The web service uses the unsupported scheme </source>
        <translation>De webservice gebruikt het niet-ondersteunde schema </translation>
    </message>
    <message>
        <source>No complete answer within %1 ms</source>
        <translation>Geen volledig antwoord binnen %1 ms</translation>
    </message>
    <message>
        <source>The server&apos;s TLS certificate does not verify: </source>
        <translation>Het TLS-certificaat van de server kan niet worden geverifieerd: </translation>
    </message>
    <message>
        <source>The web service answered %1 without a location</source>
        <translation>De webservice antwoordde %1 zonder doeladres</translation>
    </message>
    <message>
        <source>More than %1 redirects</source>
        <translation>Meer dan %1 omleidingen</translation>
    </message>
    <message>
        <source>The redirects go round in a loop</source>
        <translation>De omleidingen draaien in een kringetje rond</translation>
    </message>
    <message>
        <source>Redirected from HTTPS to </source>
        <translation>Van HTTPS omgeleid naar </translation>
    </message>
    <message>
        <source>Redirected: </source>
        <translation>Omgeleid: </translation>
    </message>
    <message>
        <source>The pass is up to date</source>
        <translation>De pas is actueel</translation>
    </message>
    <message>
        <source>The web service refused the authentication token</source>
        <translation>De webservice heeft het authenticatietoken geweigerd</translation>
    </message>
    <message>
        <source>The web service does not know the pass</source>
        <translation>De webservice kent de pas niet</translation>
    </message>
    <message>
        <source>The web service no longer has the pass</source>
        <translation>De webservice heeft de pas niet meer</translation>
    </message>
    <message>
        <source>The web service answered HTTP %1</source>
        <translation>De webservice antwoordde met HTTP %1</translation>
    </message>
    <message>
        <source>The update was cancelled</source>
        <translation>De update is geannuleerd</translation>
    </message>
    <message>
        <source>pass.json does not name the pass type and team of its signer</source>
        <translation>pass.json noemt niet het passtype en het team van de ondertekenaar</translation>
    </message>
    <message>
        <source>The update of a signed pass is not soundly signed: </source>
        <translation>De update van een ondertekende pas is niet deugdelijk ondertekend: </translation>
    </message>
    <message>
        <source>The update is signed by another team</source>
        <translation>De update is door een ander team ondertekend</translation>
    </message>
    <message>
        <source>The answer is not a pass: </source>
        <translation>Het antwoord is geen pas: </translation>
    </message>
    <message>
        <source>The answer is a pass of another pass type</source>
        <translation>Het antwoord is een pas van een ander passtype</translation>
    </message>
    <message>
        <source>The answer is a pass with another serial number</source>
        <translation>Het antwoord is een pas met een ander serienummer</translation>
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
        <translation>de reservekopie bevat meer dan een bundel mag</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; choose the file itself</source>
        <translation>%1 is een symbolische koppeling; kies het bestand zelf</translation>
    </message>
    <message>
        <source>%1 is a folder; choose a file name</source>
        <translation>%1 is een map; kies een bestandsnaam</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 is alleen-lezen</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: de map %2 bestaat niet</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: in de map %2 kan niet worden geschreven</translation>
    </message>
    <message>
        <source>%1: cannot write there: %2</source>
        <translation>%1: kan daar niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1: cannot put the file in place: %2</source>
        <translation>%1: kan het bestand niet op zijn plaats zetten: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Het bestand is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>%1: larger than a bundle may hold (%2 MiB)</source>
        <translation>%1: groter dan een bundel mag bevatten (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: left out, since it kept changing while it was read</source>
        <translation>%1: weggelaten, omdat het steeds veranderde terwijl het werd gelezen</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: cannot copy into %2: %3</source>
        <translation>%1: kan niet naar %2 kopiëren: %3</translation>
    </message>
    <message>
        <source>%1: no free name for it in %2</source>
        <translation>%1: geen vrije naam ervoor in %2</translation>
    </message>
    <message>
        <source>The wallet has no local folder.</source>
        <translation>De portemonnee heeft geen lokale map.</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: kan de map niet aanmaken</translation>
    </message>
    <message>
        <source>%1 is not in the wallet</source>
        <translation>%1 staat niet in de wallet</translation>
    </message>
    <message>
        <source>%1: cannot be put in place; the older copy is in the trash: %2</source>
        <translation>%1: kan niet op zijn plaats worden gezet; de oudere kopie staat in de prullenbak: %2</translation>
    </message>
    <message>
        <source>%1: cannot move it to the trash</source>
        <translation>%1: kan niet naar de prullenbak worden verplaatst</translation>
    </message>
    <message>
        <source>%1: the wallet folder does not exist</source>
        <translation>%1: de map van de portemonnee bestaat niet</translation>
    </message>
    <message>
        <source>%1: there are no files to export</source>
        <translation>%1: er zijn geen bestanden om te exporteren</translation>
    </message>
    <message>
        <source>%1: only local files can be added</source>
        <translation>%1: alleen lokale bestanden kunnen worden toegevoegd</translation>
    </message>
    <message>
        <source>No pass is chosen.</source>
        <translation>Er is geen pas gekozen.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: alleen lokale bestanden kunnen worden geschreven</translation>
    </message>
</context>
<context>
    <name>TessaryCalendar</name>
    <message>
        <source>The pass&apos;s date lies after the year 3000, which calendars do not keep; no event was made.</source>
        <translation>De datum van de pas ligt na het jaar 3000, dat agenda&apos;s niet bewaren; er is geen afspraak gemaakt.</translation>
    </message>
</context>
<context>
    <name>TessaryFiles::FileUpdate</name>
    <message>
        <source>This is not a regular file</source>
        <translation>Dit is geen gewoon bestand</translation>
    </message>
    <message>
        <source>The file is too large for a pass</source>
        <translation>Het bestand is te groot voor een pas</translation>
    </message>
    <message>
        <source>Cannot keep a backup: </source>
        <translation>Kan geen reservekopie maken: </translation>
    </message>
    <message>
        <source>Cannot write the new pass: </source>
        <translation>Kan de nieuwe pas niet schrijven: </translation>
    </message>
</context>
<context>
    <name>TurnOverButton</name>
    <message>
        <source>Show back</source>
        <translation>Achterkant tonen</translation>
    </message>
</context>
</TS>
