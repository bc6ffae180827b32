<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BackSections</name>
    <message>
        <source>Venue map</source>
        <translation>Mappa della sede</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Gate</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Volo</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>Imbarco</translation>
    </message>
    <message>
        <source>Departs</source>
        <translation>Partenza</translation>
    </message>
    <message>
        <source>Arrives</source>
        <translation>Arrivo</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Passeggero</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Sede</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Partecipante</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Ingresso</translation>
    </message>
</context>
<context>
    <name>ErrorCard</name>
    <message>
        <source>This pass cannot be shown</source>
        <translation>Questo pass non può essere mostrato</translation>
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
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Back of the pass</source>
        <translation>Retro del pass</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show front</source>
        <translation>Mostra il fronte</translation>
    </message>
</context>
<context>
    <name>PassFront</name>
    <message>
        <source>VOID</source>
        <translation>ANNULLATO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>SCADUTO</translation>
    </message>
</context>
<context>
    <name>PosterEventFront</name>
    <message>
        <source>VOID</source>
        <translation>ANNULLATO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>SCADUTO</translation>
    </message>
</context>
<context>
    <name>PosterGenericFront</name>
    <message>
        <source>VOID</source>
        <translation>ANNULLATO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>SCADUTO</translation>
    </message>
</context>
<context>
    <name>SemanticBoardingFront</name>
    <message>
        <source>Boarding</source>
        <translation>Imbarco</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Passeggero</translation>
    </message>
    <message>
        <source>VOID</source>
        <translation>ANNULLATO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>SCADUTO</translation>
    </message>
</context>
<context>
    <name>Tessary::BarcodeImage</name>
    <message>
        <source>This barcode is too large to show at this size</source>
        <translation>Questo codice a barre è troppo grande per essere mostrato a questa dimensione</translation>
    </message>
    <message>
        <source>This barcode type cannot be shown</source>
        <translation>Questo tipo di codice a barre non può essere mostrato</translation>
    </message>
    <message>
        <source>The barcode message is too long for its barcode type</source>
        <translation>Il contenuto del codice a barre è troppo lungo per il suo tipo di codice a barre</translation>
    </message>
    <message>
        <source>The barcode has no message</source>
        <translation>Il codice a barre non ha contenuto</translation>
    </message>
    <message>
        <source>The barcode message cannot be encoded</source>
        <translation>Il contenuto del codice a barre non può essere codificato</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>PDF417 code</source>
        <translation>Codice PDF417</translation>
    </message>
    <message>
        <source>Aztec code</source>
        <translation>Codice Aztec</translation>
    </message>
    <message>
        <source>Code 128 barcode</source>
        <translation>Codice a barre Code 128</translation>
    </message>
    <message>
        <source>Code 39 barcode</source>
        <translation>Codice a barre Code 39</translation>
    </message>
    <message>
        <source>Codabar barcode</source>
        <translation>Codice a barre Codabar</translation>
    </message>
    <message>
        <source>EAN-13 barcode</source>
        <translation>Codice a barre EAN-13</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5 barcode</source>
        <translation>Codice a barre Interleaved 2 of 5</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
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
        <translation>Nessun errore</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>This file is not a ZIP archive</source>
        <translation>Questo file non è un archivio ZIP</translation>
    </message>
    <message>
        <source>The data cannot be read as an archive because it does not allow seeking</source>
        <translation>I dati non possono essere letti come archivio perché non consentono l&apos;accesso casuale</translation>
    </message>
    <message>
        <source>This archive is not a pass: it has no pass.json</source>
        <translation>Questo archivio non è un pass: non contiene pass.json</translation>
    </message>
    <message>
        <source>A file in the archive is too large</source>
        <translation>Un file nell&apos;archivio è troppo grande</translation>
    </message>
    <message>
        <source>A file in the archive is damaged</source>
        <translation>Un file nell&apos;archivio è danneggiato</translation>
    </message>
    <message>
        <source>The pass description is not valid JSON</source>
        <translation>La descrizione del pass non è JSON valido</translation>
    </message>
    <message>
        <source>The pass description is not a JSON object</source>
        <translation>La descrizione del pass non è un oggetto JSON</translation>
    </message>
    <message>
        <source>The pass uses a format version this library does not support</source>
        <translation>Il pass usa una versione di formato che questa libreria non supporta</translation>
    </message>
    <message>
        <source>The pass has no known style (boarding pass, coupon, event ticket, generic or store card)</source>
        <translation>Il pass non ha uno stile noto (carta d&apos;imbarco, coupon, biglietto per eventi, pass generico o carta fedeltà)</translation>
    </message>
    <message>
        <source>The bundle has no member of this name</source>
        <translation>La raccolta non ha nessun elemento con questo nome</translation>
    </message>
    <message>
        <source>The bundle is larger than this library reads of one bundle</source>
        <translation>La raccolta è più grande di quanto questa libreria legga di una raccolta</translation>
    </message>
    <message>
        <source>This member is itself a bundle; bundles inside bundles are not opened</source>
        <translation>Questo elemento è a sua volta una raccolta; le raccolte dentro raccolte non vengono aperte</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Tessary::PassCalendar</name>
    <message>
        <source>No pass has a date to put in a calendar.</source>
        <translation>Nessun pass ha una data da mettere in un calendario.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: si possono scrivere solo file locali</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pass</translation>
    </message>
</context>
<context>
    <name>Tessary::PassChecker</name>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 deve essere uno tra %2</translation>
    </message>
    <message>
        <source>The field has no value</source>
        <translation>Il campo non ha valore</translation>
    </message>
    <message>
        <source>A field value must be a string or a number, not </source>
        <translation>Il valore di un campo deve essere una stringa o un numero, non </translation>
    </message>
    <message>
        <source>is a number</source>
        <translation>è un numero</translation>
    </message>
    <message>
        <source>The field has a date style but its value </source>
        <translation>Il campo ha uno stile di data, ma il suo valore </translation>
    </message>
    <message>
        <source>The currency code must be three capital letters (ISO 4217), such as EUR</source>
        <translation>Il codice valuta deve essere di tre lettere maiuscole (ISO 4217), ad esempio EUR</translation>
    </message>
    <message>
        <source>The change message must contain %@, where the new value goes</source>
        <translation>Il messaggio di modifica deve contenere %@, nel punto del nuovo valore</translation>
    </message>
    <message>
        <source>A field must be an object, not </source>
        <translation>Un campo deve essere un oggetto, non </translation>
    </message>
    <message>
        <source>The field has no key string</source>
        <translation>Il campo non ha una chiave di tipo stringa</translation>
    </message>
    <message>
        <source>The key </source>
        <translation>La chiave </translation>
    </message>
    <message>
        <source> is used by another field of the pass</source>
        <translation> è usata da un altro campo del pass</translation>
    </message>
    <message>
        <source>A field group must be an array, not </source>
        <translation>Un gruppo di campi deve essere un array, non </translation>
    </message>
    <message>
        <source>%1 header fields; a wallet shows at most 3</source>
        <translation>%1 campi di intestazione; un portafoglio ne mostra al massimo 3</translation>
    </message>
    <message>
        <source>%1 more findings of the same kinds were left out</source>
        <translation>Altre %1 segnalazioni degli stessi tipi sono state omesse</translation>
    </message>
    <message>
        <source>it is a JPEG picture</source>
        <translation>è un&apos;immagine JPEG</translation>
    </message>
    <message>
        <source>it is a GIF picture</source>
        <translation>è un&apos;immagine GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture</source>
        <translation>è un&apos;immagine WebP</translation>
    </message>
    <message>
        <source>it is a PNG optimised for iOS (CgBI), which only Apple&apos;s decoder reads</source>
        <translation>è un PNG ottimizzato per iOS (CgBI), che solo il decodificatore di Apple legge</translation>
    </message>
    <message>
        <source>it does not start with a PNG header</source>
        <translation>non inizia con un&apos;intestazione PNG</translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: </source>
        <translation>L&apos;immagine non si decodifica come PNG: </translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels, too large to decode (at most %3 pixels)</source>
        <translation>L&apos;immagine è di %1×%2 pixel, troppo grande da decodificare (al massimo %3 pixel)</translation>
    </message>
    <message>
        <source>%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5</source>
        <translation>%1×%2 pixel; con il fattore %3 un portafoglio mostra al massimo %4×%5</translation>
    </message>
    <message>
        <source>A wallet refuses a pass without icon.png</source>
        <translation>Un portafoglio rifiuta un pass senza icon.png</translation>
    </message>
    <message>
        <source>%1 pictures were checked by their PNG header only: the package&apos;s pictures hold more than %2 pixels in all</source>
        <translation>Di %1 immagini è stata controllata solo l&apos;intestazione PNG: le immagini del pacchetto superano in totale %2 pixel</translation>
    </message>
    <message>
        <source>it has no %1 object</source>
        <translation>non ha alcun oggetto %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>manca %1</translation>
    </message>
    <message>
        <source>%1 is not a %2</source>
        <translation>%1 non è di tipo %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 non è %2</translation>
    </message>
    <message>
        <source>The pass asks for the %1 layout, but %2; it is drawn as %3</source>
        <translation>Il pass richiede il layout %1, ma %2; viene disegnato come %3</translation>
    </message>
    <message>
        <source>The pass has no classic style beside posterGeneric; wallets that do not know the poster layout cannot add it</source>
        <translation>Il pass non ha uno stile classico oltre a posterGeneric; i portafogli che non conoscono il layout poster non possono aggiungerlo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone; its times are shown in the viewer&apos;s zone</source>
        <translation>«%1» non è un fuso orario noto; i suoi orari sono mostrati nel fuso orario dell&apos;utente</translation>
    </message>
    <message>
        <source>%1 featured actions; a wallet shows only the first %2</source>
        <translation>%1 azioni in evidenza; un portafoglio mostra solo le prime %2</translation>
    </message>
    <message>
        <source>the entry is no object</source>
        <translation>la voce non è un oggetto</translation>
    </message>
    <message>
        <source>the entry has no date, nor a startDate and endDate</source>
        <translation>la voce non ha date, né startDate ed endDate</translation>
    </message>
    <message>
        <source>an interval needs both startDate and endDate as dates</source>
        <translation>un intervallo richiede startDate ed endDate come date</translation>
    </message>
    <message>
        <source>its endDate lies before its startDate</source>
        <translation>il suo endDate è precedente al suo startDate</translation>
    </message>
    <message>
        <source>A wallet ignores this relevant date: %1</source>
        <translation>Un portafoglio ignora questa data rilevante: %1</translation>
    </message>
    <message>
        <source>manifest.json cannot be read, so the package counts as having none</source>
        <translation>manifest.json non è leggibile, quindi il pacchetto è considerato senza manifesto</translation>
    </message>
    <message>
        <source>The package has no manifest.json</source>
        <translation>Il pacchetto non ha manifest.json</translation>
    </message>
    <message>
        <source>manifest.json has %1 bytes, too many for a manifest</source>
        <translation>manifest.json ha %1 byte, troppi per un manifesto</translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation>manifest.json non è un oggetto JSON</translation>
    </message>
    <message>
        <source>The manifest lists this file more than once; a wallet may use either checksum</source>
        <translation>Il manifesto elenca questo file più di una volta; un portafoglio può usare l&apos;una o l&apos;altra somma di controllo</translation>
    </message>
    <message>
        <source>The checksum must be a string of 40 hexadecimal digits</source>
        <translation>La somma di controllo deve essere una stringa di 40 cifre esadecimali</translation>
    </message>
    <message>
        <source>The manifest lists a file the package does not hold</source>
        <translation>Il manifesto elenca un file che il pacchetto non contiene</translation>
    </message>
    <message>
        <source>The file is not listed in manifest.json</source>
        <translation>Il file non è elencato in manifest.json</translation>
    </message>
    <message>
        <source>The SHA-1 of the file is %1, manifest.json says %2</source>
        <translation>Lo SHA-1 del file è %1, manifest.json indica %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>il nome è vuoto</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>il nome contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>the name is an absolute path</source>
        <translation>il nome è un percorso assoluto</translation>
    </message>
    <message>
        <source>the name contains a backslash</source>
        <translation>il nome contiene una barra rovesciata</translation>
    </message>
    <message>
        <source>the name starts with a drive letter</source>
        <translation>il nome inizia con una lettera di unità</translation>
    </message>
    <message>
        <source>the name contains a control character or invalid text</source>
        <translation>il nome contiene un carattere di controllo o testo non valido</translation>
    </message>
    <message>
        <source>the name has an empty, &quot;.&quot; or &quot;..&quot; part</source>
        <translation>il nome ha una parte vuota, «.» o «..»</translation>
    </message>
    <message>
        <source>The package is empty, not a ZIP archive</source>
        <translation>Il pacchetto è vuoto, non è un archivio ZIP</translation>
    </message>
    <message>
        <source>The package is not a readable ZIP archive: </source>
        <translation>Il pacchetto non è un archivio ZIP leggibile: </translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s headers contradict each other</source>
        <translation>Le intestazioni dell&apos;archivio ZIP si contraddicono</translation>
    </message>
    <message>
        <source>The archive has %1 entries; only the first %2 were read</source>
        <translation>L&apos;archivio ha %1 voci; sono state lette solo le prime %2</translation>
    </message>
    <message>
        <source>Unsafe entry name: </source>
        <translation>Nome di voce non sicuro: </translation>
    </message>
    <message>
        <source>The archive holds this name more than once</source>
        <translation>L&apos;archivio contiene questo nome più di una volta</translation>
    </message>
    <message>
        <source>A folder stands where a file belongs</source>
        <translation>Al posto di un file c&apos;è una cartella</translation>
    </message>
    <message>
        <source>The entry states no size</source>
        <translation>La voce non indica alcuna dimensione</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes; at most %2 for this file)</source>
        <translation>La voce è troppo grande per essere controllata (%1 byte; al massimo %2 per questo file)</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes)</source>
        <translation>La voce è troppo grande per essere controllata (%1 byte)</translation>
    </message>
    <message>
        <source>The entry cannot be read: </source>
        <translation>La voce non è leggibile: </translation>
    </message>
    <message>
        <source>The name is used both for a file and for a folder</source>
        <translation>Il nome è usato sia per un file sia per una cartella</translation>
    </message>
    <message>
        <source>A bundle holds only pass packages (.pkpass); a wallet ignores this file</source>
        <translation>Una raccolta contiene solo pacchetti di pass (.pkpass); un portafoglio ignora questo file</translation>
    </message>
    <message>
        <source>The member is a bundle itself; a wallet opens no bundle inside a bundle</source>
        <translation>L&apos;elemento è a sua volta una raccolta; un portafoglio non apre raccolte dentro una raccolta</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, too large to be a pass package</source>
        <translation>Il file supera %1 MiB, troppo per un pacchetto di pass</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>un booleano</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un numero</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>una stringa</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un oggetto</translation>
    </message>
    <message>
        <source>is not a W3C date-time such as 2026-05-01T18:30:00+02:00</source>
        <translation>non è una data e ora W3C come 2026-05-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>has no time zone</source>
        <translation>non ha un fuso orario</translation>
    </message>
    <message>
        <source>is not a real date and time</source>
        <translation>non è una data e ora reali</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>The required key is missing</source>
        <translation>Manca la chiave obbligatoria</translation>
    </message>
    <message>
        <source>The value is %1, not %2</source>
        <translation>Il valore è %1, non %2</translation>
    </message>
    <message>
        <source>formatVersion must be 1</source>
        <translation>formatVersion deve essere 1</translation>
    </message>
    <message>
        <source>None of boardingPass, coupon, eventTicket, generic and storeCard is present</source>
        <translation>Non è presente nessuna delle chiavi boardingPass, coupon, eventTicket, generic e storeCard</translation>
    </message>
    <message>
        <source>More than one style key: </source>
        <translation>Più di una chiave di stile: </translation>
    </message>
    <message>
        <source>A boarding pass needs a transitType</source>
        <translation>Una carta d&apos;imbarco richiede un transitType</translation>
    </message>
    <message>
        <source>The transitType must be one of </source>
        <translation>Il transitType deve essere uno tra: </translation>
    </message>
    <message>
        <source>The date </source>
        <translation>La data </translation>
    </message>
    <message>
        <source>The colour </source>
        <translation>Il colore </translation>
    </message>
    <message>
        <source> is not in the rgb(r, g, b) form a wallet documents</source>
        <translation> non è nella forma rgb(r, g, b) documentata per i portafogli</translation>
    </message>
    <message>
        <source> is not a colour</source>
        <translation> non è un colore</translation>
    </message>
    <message>
        <source>Code 39 holds only digits, capital letters, space and -.$/+%; scanners read the full-ASCII pairs of other characters as the pairs</source>
        <translation>Code 39 contiene solo cifre, lettere maiuscole, spazio e -.$/+%; gli scanner leggono gli altri caratteri come le coppie Full ASCII con cui sono scritti</translation>
    </message>
    <message>
        <source>Codabar holds only digits and -$:/.+, between start and stop characters A to D when the message gives them</source>
        <translation>Codabar contiene solo cifre e -$:/.+, tra caratteri di inizio e fine da A a D se il contenuto li indica</translation>
    </message>
    <message>
        <source>EAN-13 holds 12 digits, or 13 whose last is their check digit</source>
        <translation>EAN-13 contiene 12 cifre, oppure 13 di cui l&apos;ultima è la cifra di controllo</translation>
    </message>
    <message>
        <source>ITF holds only an even number of digits</source>
        <translation>ITF contiene solo un numero pari di cifre</translation>
    </message>
    <message>
        <source>The message is longer than the %1 characters a linear barcode holds</source>
        <translation>Il contenuto supera i %1 caratteri che un codice a barre lineare può contenere</translation>
    </message>
    <message>
        <source>A barcode must be an object, not </source>
        <translation>Un codice a barre deve essere un oggetto, non </translation>
    </message>
    <message>
        <source>The barcode format must be one of </source>
        <translation>Il formato del codice a barre deve essere uno tra: </translation>
    </message>
    <message>
        <source>The barcode needs a message string</source>
        <translation>Il codice a barre richiede un contenuto di tipo stringa (message)</translation>
    </message>
    <message>
        <source>The barcode needs a messageEncoding such as iso-8859-1</source>
        <translation>Il codice a barre richiede un messageEncoding come iso-8859-1</translation>
    </message>
    <message>
        <source>; a wallet skips this barcode and shows </source>
        <translation>; un portafoglio salta questo codice a barre e mostra </translation>
    </message>
    <message>
        <source>webServiceURL and authenticationToken go together</source>
        <translation>webServiceURL e authenticationToken vanno insieme</translation>
    </message>
    <message>
        <source>The web service URL </source>
        <translation>L&apos;URL del servizio web </translation>
    </message>
    <message>
        <source> is not a valid URL</source>
        <translation> non è un URL valido</translation>
    </message>
    <message>
        <source>A wallet only talks to an https web service</source>
        <translation>Un portafoglio comunica solo con un servizio web https</translation>
    </message>
    <message>
        <source>The authentication token must be at least 16 characters long</source>
        <translation>Il token di autenticazione deve essere lungo almeno 16 caratteri</translation>
    </message>
    <message>
        <source>The coordinate is out of range</source>
        <translation>La coordinata è fuori intervallo</translation>
    </message>
    <message>
        <source>The coordinate must be a number, not </source>
        <translation>La coordinata deve essere un numero, non </translation>
    </message>
    <message>
        <source>%1 locations; a wallet uses only the first 10</source>
        <translation>%1 posizioni; un portafoglio usa solo le prime 10</translation>
    </message>
    <message>
        <source>A location must be an object</source>
        <translation>Una posizione deve essere un oggetto</translation>
    </message>
    <message>
        <source>%1 beacons; a wallet uses only the first 10</source>
        <translation>%1 beacon; un portafoglio usa solo i primi 10</translation>
    </message>
    <message>
        <source>A beacon needs a proximityUUID string</source>
        <translation>Un beacon richiede una stringa proximityUUID</translation>
    </message>
    <message>
        <source>The package has no pass.json at its top level</source>
        <translation>Il pacchetto non ha pass.json al livello principale</translation>
    </message>
    <message>
        <source>pass.json is not valid JSON (</source>
        <translation>pass.json non è JSON valido (</translation>
    </message>
    <message>
        <source> at </source>
        <translation> a </translation>
    </message>
    <message>
        <source>pass.json has a trailing comma at </source>
        <translation>pass.json ha una virgola finale a </translation>
    </message>
    <message>
        <source>; it is not strict JSON</source>
        <translation>; non è JSON rigoroso</translation>
    </message>
    <message>
        <source>; it is not strict JSON, and this library cannot read the pass</source>
        <translation>; non è JSON rigoroso, e questa libreria non può leggere il pass</translation>
    </message>
    <message>
        <source>pass.json must hold a JSON object</source>
        <translation>pass.json deve contenere un oggetto JSON</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>an unreadable time</source>
        <translation>un orario illeggibile</translation>
    </message>
    <message>
        <source>The signing certificate&apos;s %1 is %2, pass.json says %3</source>
        <translation>Nel certificato di firma %1 è %2, pass.json indica %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>The signature does not say when it was made, so the certificate&apos;s validity was judged at the present time</source>
        <translation>La firma non indica quando è stata creata, quindi la validità del certificato è stata valutata al momento attuale</translation>
    </message>
    <message>
        <source>The signature states no signing time, and the signing certificate is valid only </source>
        <translation>La firma non indica l&apos;ora della firma, e il certificato di firma è valido solo </translation>
    </message>
    <message>
        <source>, not now</source>
        <translation>, non ora</translation>
    </message>
    <message>
        <source>The signature says it was made at %1, which is still to come; the certificate and its chain were judged at the present time</source>
        <translation>La firma dichiara di essere stata creata il %1, data ancora futura; il certificato e la sua catena sono stati valutati al momento attuale</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now</source>
        <translation>Il certificato di firma è valido solo %1, non ora</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now; it and its chain were judged at the signing time the signature states, %2</source>
        <translation>Il certificato di firma è valido solo %1, non ora; il certificato e la sua catena sono stati valutati all&apos;ora di firma indicata dalla firma, %2</translation>
    </message>
    <message>
        <source>Signed at %1, but the signing certificate is valid only %2</source>
        <translation>Firmato il %1, ma il certificato di firma è valido solo %2</translation>
    </message>
    <message>
        <source>Signed at %1, when the signing certificate was not valid (it is valid %2); it and its chain were judged at the present time</source>
        <translation>Firmato il %1, quando il certificato di firma non era valido (è valido %2); il certificato e la sua catena sono stati valutati al momento attuale</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: it lacks the pass type ID extension (%1)</source>
        <translation>Il certificato di firma non è un certificato Pass Type ID: gli manca l&apos;estensione Pass Type ID (%1)</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: its extended key usage lacks pass signing (%1)</source>
        <translation>Il certificato di firma non è un certificato Pass Type ID: il suo utilizzo esteso della chiave non include la firma di pass (%1)</translation>
    </message>
    <message>
        <source>an unreadable name</source>
        <translation>un nome illeggibile</translation>
    </message>
    <message>
        <source>Chain checking is turned off, so the signer&apos;s certificate chain was not checked</source>
        <translation>Il controllo della catena è disattivato, quindi la catena di certificati del firmatario non è stata controllata</translation>
    </message>
    <message>
        <source>The CA file </source>
        <translation>Il file CA </translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> non è leggibile: </translation>
    </message>
    <message>
        <source>Apple&apos;s root certificate</source>
        <translation>il certificato radice di Apple</translation>
    </message>
    <message>
        <source>the CA file</source>
        <translation>il file CA</translation>
    </message>
    <message>
        <source>The certificate chain does not lead to </source>
        <translation>La catena di certificati non raggiunge </translation>
    </message>
    <message>
        <source> (neither the signature nor </source>
        <translation> (né la firma né </translation>
    </message>
    <message>
        <source> holds the issuer </source>
        <translation> contiene l&apos;emittente </translation>
    </message>
    <message>
        <source>The intermediate certificate %1 is not in the signature; a wallet trusts only the root certificate</source>
        <translation>Il certificato intermedio %1 non è nella firma; un portafoglio si fida solo del certificato radice</translation>
    </message>
    <message>
        <source>it is not a PEM file: </source>
        <translation>non è un file PEM: </translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>non contiene alcun certificato PEM</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is too large to be a CA file</source>
        <translation>è troppo grande per essere un file CA</translation>
    </message>
    <message>
        <source>the built-in root certificate does not load</source>
        <translation>il certificato radice integrato non si carica</translation>
    </message>
    <message>
        <source>The signature cannot be read, so the package counts as unsigned</source>
        <translation>La firma non è leggibile, quindi il pacchetto è considerato non firmato</translation>
    </message>
    <message>
        <source>The package has no signature</source>
        <translation>Il pacchetto non ha una firma</translation>
    </message>
    <message>
        <source>The signature is not a PKCS #7 / CMS signed-data structure</source>
        <translation>La firma non è una struttura signed-data PKCS #7 / CMS</translation>
    </message>
    <message>
        <source>The signature embeds its content; it must be detached from manifest.json</source>
        <translation>La firma incorpora il suo contenuto; deve essere separata da manifest.json</translation>
    </message>
    <message>
        <source>The signature carries no signing certificate</source>
        <translation>La firma non contiene alcun certificato di firma</translation>
    </message>
    <message>
        <source>The signature does not verify over manifest.json: </source>
        <translation>La firma non è verificabile su manifest.json: </translation>
    </message>
    <message>
        <source>The strings file is not valid in the encoding its first bytes show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)</source>
        <translation>Il file strings non è valido nella codifica indicata dai suoi primi byte (UTF-8, oppure UTF-16 in base all&apos;indicatore dell&apos;ordine dei byte o ai byte nulli)</translation>
    </message>
    <message>
        <source>The strings file does not parse: </source>
        <translation>Impossibile analizzare il file strings: </translation>
    </message>
    <message>
        <source>The text is translated in another language but not here</source>
        <translation>Il testo è tradotto in un&apos;altra lingua, ma non in questa</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLayout</name>
    <message>
        <source>To be announced</source>
        <translation>Da annunciare</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Posti</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Corridoio</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Indicazioni</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parcheggio</translation>
    </message>
    <message>
        <source>Buy parking</source>
        <translation>Paga il parcheggio</translation>
    </message>
    <message>
        <source>Public transport</source>
        <translation>Trasporto pubblico</translation>
    </message>
    <message>
        <source>Bag policy</source>
        <translation>Regole sulle borse</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Merchandise</source>
        <translation>Prodotti ufficiali</translation>
    </message>
    <message>
        <source>Order food</source>
        <translation>Ordina da mangiare</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Transfer the ticket</source>
        <translation>Trasferisci il biglietto</translation>
    </message>
    <message>
        <source>Sell the ticket</source>
        <translation>Vendi il biglietto</translation>
    </message>
    <message>
        <source>Venue website</source>
        <translation>Sito web della sede</translation>
    </message>
    <message>
        <source>Email the venue</source>
        <translation>Invia un&apos;email alla sede</translation>
    </message>
    <message>
        <source>Call the venue</source>
        <translation>Chiama la sede</translation>
    </message>
    <message>
        <source>View the schedule</source>
        <translation>Vedi il programma</translation>
    </message>
    <message>
        <source>Watch the trailer</source>
        <translation>Guarda il trailer</translation>
    </message>
    <message>
        <source>Listen to the music</source>
        <translation>Ascolta la musica</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Show the place</source>
        <translation>Mostra il luogo</translation>
    </message>
    <message>
        <source>Add to the balance</source>
        <translation>Ricarica il saldo</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Negozio</translation>
    </message>
    <message>
        <source>Membership benefits</source>
        <translation>Vantaggi per i soci</translation>
    </message>
    <message>
        <source>Book an appointment</source>
        <translation>Prenota un appuntamento</translation>
    </message>
    <message>
        <source>Book a car</source>
        <translation>Prenota un&apos;auto</translation>
    </message>
    <message>
        <source>Book a flight</source>
        <translation>Prenota un volo</translation>
    </message>
    <message>
        <source>Book a stay</source>
        <translation>Prenota un soggiorno</translation>
    </message>
    <message>
        <source>Offers and rewards</source>
        <translation>Offerte e premi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Sede</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Not active</source>
        <translation>Non attivo</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Entrata</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>it has no %1 style</source>
        <translation>non ha lo stile %1</translation>
    </message>
    <message>
        <source>it is not for air travel</source>
        <translation>non è per viaggi aerei</translation>
    </message>
    <message>
        <source>the tag %1 is missing</source>
        <translation>manca il tag %1</translation>
    </message>
    <message>
        <source>the tag %1 is not a %2</source>
        <translation>il tag %1 non è di tipo %2</translation>
    </message>
    <message>
        <source>%1 is not drawn: %2</source>
        <translation>%1 non viene mostrato: %2</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Event Guide</source>
        <translation>Guida all&apos;evento</translation>
    </message>
    <message>
        <source>Airline Services</source>
        <translation>Servizi della compagnia aerea</translation>
    </message>
    <message>
        <source>Manage the booking</source>
        <translation>Gestisci la prenotazione</translation>
    </message>
    <message>
        <source>Change the seat</source>
        <translation>Cambia posto</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Passaggio di classe</translation>
    </message>
    <message>
        <source>Add baggage</source>
        <translation>Aggiungi bagaglio</translation>
    </message>
    <message>
        <source>Track bags</source>
        <translation>Traccia i bagagli</translation>
    </message>
    <message>
        <source>Report a lost bag</source>
        <translation>Segnala un bagaglio smarrito</translation>
    </message>
    <message>
        <source>Lounge access</source>
        <translation>Accesso alla sala VIP</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Intrattenimento</translation>
    </message>
    <message>
        <source>Request a wheelchair</source>
        <translation>Richiedi una sedia a rotelle</translation>
    </message>
    <message>
        <source>Register a service animal</source>
        <translation>Registra un animale di servizio</translation>
    </message>
    <message>
        <source>Airline website</source>
        <translation>Sito web della compagnia aerea</translation>
    </message>
    <message>
        <source>Email the airline</source>
        <translation>Invia un&apos;email alla compagnia aerea</translation>
    </message>
    <message>
        <source>Call the airline</source>
        <translation>Chiama la compagnia aerea</translation>
    </message>
</context>
<context>
    <name>Tessary::PassListModel</name>
    <message>
        <source>Only local folders can be listed.</source>
        <translation>Si possono elencare solo cartelle locali.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLoader</name>
    <message>
        <source>The file does not exist (looked for in %1)</source>
        <translation>Il file non esiste (cercato in %1)</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Il file supera %1 MiB.</translation>
    </message>
    <message>
        <source>Only local files can be opened.</source>
        <translation>Si possono aprire solo file locali.</translation>
    </message>
    <message>
        <source>No pass in the bundle can be read: %1</source>
        <translation>Nessun pass della raccolta è leggibile: %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdate</name>
    <message>
        <source>The source is not a local file</source>
        <translation>L&apos;origine non è un file locale</translation>
    </message>
    <message>
        <source>The CA file is not a local file</source>
        <translation>Il file CA non è un file locale</translation>
    </message>
    <message>
        <source>No certificate in %1</source>
        <translation>Nessun certificato in %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdateReply</name>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>La connessione si è chiusa prima che la risposta fosse completa</translation>
    </message>
    <message>
        <source>The answer&apos;s headers are larger than %1 bytes</source>
        <translation>Le intestazioni della risposta superano i %1 byte</translation>
    </message>
    <message>
        <source>The web service&apos;s answer is not HTTP</source>
        <translation>La risposta del servizio web non è HTTP</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>La risposta supera %1 byte</translation>
    </message>
    <message>
        <source>The package does not load as a pass: </source>
        <translation>Il pacchetto non si carica come pass: </translation>
    </message>
    <message>
        <source>The pass names no web service</source>
        <translation>Il pass non indica alcun servizio web</translation>
    </message>
    <message>
        <source>The pass has no authentication token</source>
        <translation>Il pass non ha un token di autenticazione</translation>
    </message>
    <message>
        <source>The authentication token holds control characters</source>
        <translation>Il token di autenticazione contiene caratteri di controllo</translation>
    </message>
    <message>
        <source>The pass type identifier or serial number is . or .., which no request path can hold</source>
        <translation>L&apos;identificatore del tipo di pass o il numero di serie è . o .., che nessun percorso di richiesta può contenere</translation>
    </message>
    <message>
        <source>The web service URL is not valid</source>
        <translation>L&apos;URL del servizio web non è valido</translation>
    </message>
    <message>
        <source>The web service does not use HTTPS</source>
        <translation>Il servizio web non usa HTTPS</translation>
    </message>
    <message>
        <source>The web service uses the unsupported scheme </source>
        <translation>Il servizio web usa lo schema non supportato </translation>
    </message>
    <message>
        <source>No complete answer within %1 ms</source>
        <translation>Nessuna risposta completa entro %1 ms</translation>
    </message>
    <message>
        <source>The server&apos;s TLS certificate does not verify: </source>
        <translation>Impossibile verificare il certificato TLS del server: </translation>
    </message>
    <message>
        <source>The web service answered %1 without a location</source>
        <translation>Il servizio web ha risposto %1 senza indirizzo di destinazione</translation>
    </message>
    <message>
        <source>More than %1 redirects</source>
        <translation>Più di %1 reindirizzamenti</translation>
    </message>
    <message>
        <source>The redirects go round in a loop</source>
        <translation>I reindirizzamenti girano in tondo</translation>
    </message>
    <message>
        <source>Redirected from HTTPS to </source>
        <translation>Reindirizzato da HTTPS a </translation>
    </message>
    <message>
        <source>Redirected: </source>
        <translation>Reindirizzato: </translation>
    </message>
    <message>
        <source>The pass is up to date</source>
        <translation>Il pass è aggiornato</translation>
    </message>
    <message>
        <source>The web service refused the authentication token</source>
        <translation>Il servizio web ha rifiutato il token di autenticazione</translation>
    </message>
    <message>
        <source>The web service does not know the pass</source>
        <translation>Il servizio web non conosce il pass</translation>
    </message>
    <message>
        <source>The web service no longer has the pass</source>
        <translation>Il servizio web non ha più il pass</translation>
    </message>
    <message>
        <source>The web service answered HTTP %1</source>
        <translation>Il servizio web ha risposto HTTP %1</translation>
    </message>
    <message>
        <source>The update was cancelled</source>
        <translation>L&apos;aggiornamento è stato annullato</translation>
    </message>
    <message>
        <source>pass.json does not name the pass type and team of its signer</source>
        <translation>pass.json non indica il tipo di pass e il team del suo firmatario</translation>
    </message>
    <message>
        <source>The update of a signed pass is not soundly signed: </source>
        <translation>L&apos;aggiornamento di un pass firmato non è firmato correttamente: </translation>
    </message>
    <message>
        <source>The update is signed by another team</source>
        <translation>L&apos;aggiornamento è firmato da un altro team</translation>
    </message>
    <message>
        <source>The answer is not a pass: </source>
        <translation>La risposta non è un pass: </translation>
    </message>
    <message>
        <source>The answer is a pass of another pass type</source>
        <translation>La risposta è un pass di un altro tipo di pass</translation>
    </message>
    <message>
        <source>The answer is a pass with another serial number</source>
        <translation>La risposta è un pass con un altro numero di serie</translation>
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
        <translation>il backup contiene più di quanto ammetta un pacchetto</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; choose the file itself</source>
        <translation>%1 è un collegamento simbolico; scegli il file stesso</translation>
    </message>
    <message>
        <source>%1 is a folder; choose a file name</source>
        <translation>%1 è una cartella; scegli un nome di file</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 è di sola lettura</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: la cartella %2 non esiste</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: impossibile scrivere nella cartella %2</translation>
    </message>
    <message>
        <source>%1: cannot write there: %2</source>
        <translation>%1: impossibile scrivere lì: %2</translation>
    </message>
    <message>
        <source>%1: cannot put the file in place: %2</source>
        <translation>%1: impossibile mettere il file al suo posto: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Il file supera %1 MiB.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>%1: larger than a bundle may hold (%2 MiB)</source>
        <translation>%1: più grande di quanto ammetta un pacchetto (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: left out, since it kept changing while it was read</source>
        <translation>%1: tralasciato, perché continuava a cambiare durante la lettura</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: file o cartella inesistente</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: cannot copy into %2: %3</source>
        <translation>%1: impossibile copiare in %2: %3</translation>
    </message>
    <message>
        <source>%1: no free name for it in %2</source>
        <translation>%1: nessun nome libero in %2</translation>
    </message>
    <message>
        <source>The wallet has no local folder.</source>
        <translation>Il portafoglio non ha una cartella locale.</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: impossibile creare la cartella</translation>
    </message>
    <message>
        <source>%1 is not in the wallet</source>
        <translation>%1 non è nel portafoglio</translation>
    </message>
    <message>
        <source>%1: cannot be put in place; the older copy is in the trash: %2</source>
        <translation>%1: impossibile metterlo al suo posto; la copia precedente è nel cestino: %2</translation>
    </message>
    <message>
        <source>%1: cannot move it to the trash</source>
        <translation>%1: impossibile spostarlo nel cestino</translation>
    </message>
    <message>
        <source>%1: the wallet folder does not exist</source>
        <translation>%1: la cartella del portafoglio non esiste</translation>
    </message>
    <message>
        <source>%1: there are no files to export</source>
        <translation>%1: nessun file da esportare</translation>
    </message>
    <message>
        <source>%1: only local files can be added</source>
        <translation>%1: si possono aggiungere solo file locali</translation>
    </message>
    <message>
        <source>No pass is chosen.</source>
        <translation>Nessun pass scelto.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: si possono scrivere solo file locali</translation>
    </message>
</context>
<context>
    <name>TessaryCalendar</name>
    <message>
        <source>The pass&apos;s date lies after the year 3000, which calendars do not keep; no event was made.</source>
        <translation>La data del pass è successiva all&apos;anno 3000, che i calendari non conservano; nessun evento è stato creato.</translation>
    </message>
</context>
<context>
    <name>TessaryFiles::FileUpdate</name>
    <message>
        <source>This is not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>The file is too large for a pass</source>
        <translation>Il file è troppo grande per un pass</translation>
    </message>
    <message>
        <source>Cannot keep a backup: </source>
        <translation>Impossibile conservare una copia di backup: </translation>
    </message>
    <message>
        <source>Cannot write the new pass: </source>
        <translation>Impossibile scrivere il nuovo pass: </translation>
    </message>
</context>
<context>
    <name>TurnOverButton</name>
    <message>
        <source>Show back</source>
        <translation>Mostra il retro</translation>
    </message>
</context>
</TS>
