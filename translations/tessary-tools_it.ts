<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BarcodeScreen</name>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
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
        <translation>Caricamento…</translation>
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
        <translation>impossibile iniziare una pagina</translation>
    </message>
    <message>
        <source>no pass to print</source>
        <translation>nessun pass da stampare</translation>
    </message>
</context>
<context>
    <name>TessaryInfo</name>
    <message>
        <source>no problems found</source>
        <translation>nessun problema trovato</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 errore</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errori</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 avviso</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avvisi</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 note</translation>
    </message>
    <message>
        <source>no pass package to check</source>
        <translation>nessun pacchetto di pass da controllare</translation>
    </message>
    <message>
        <source>a CA file is given, but chain checking is off</source>
        <translation>è indicato un file CA, ma il controllo della catena è disattivato</translation>
    </message>
    <message>
        <source>cannot be used as a CA file: </source>
        <translation>non può essere usato come file CA: </translation>
    </message>
    <message>
        <source>Image %1 does not decode</source>
        <translation>Impossibile decodificare l&apos;immagine %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Image %1 not decoded: the pictures decoded from this file exceed %2 megapixels</source>
        <translation>Immagine %1 non decodificata: le immagini decodificate da questo file superano %2 megapixel</translation>
    </message>
    <message>
        <source>Stopped after %1; the rest are not read</source>
        <translation>Interrotto dopo %1; il resto non viene letto</translation>
    </message>
    <message>
        <source>no %1 object</source>
        <translation>nessun oggetto %1</translation>
    </message>
    <message>
        <source>semantics.%1 missing</source>
        <translation>manca semantics.%1</translation>
    </message>
    <message>
        <source>semantics.%1 not a %2</source>
        <translation>semantics.%1 non è di tipo %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <translation>%1 non è %2</translation>
    </message>
    <message>
        <source>no pass has a relevant date; no calendar written</source>
        <translation>nessun pass ha una data rilevante; nessun calendario scritto</translation>
    </message>
    <message>
        <source>Writes one JSON document instead of text: an object for one file, an array for several.</source>
        <translation>Scrive un documento JSON invece del testo: un oggetto per un file, un array per più file.</translation>
    </message>
    <message>
        <source>Writes an iCalendar file instead of text: one event per pass that has a relevant date, for a calendar application to import.</source>
        <translation>Scrive un file iCalendar invece del testo: un evento per ogni pass con una data rilevante, da importare in un&apos;applicazione di calendario.</translation>
    </message>
    <message>
        <source>Reads the passes as a user of language &lt;tag&gt; (such as de or pt-BR) would: translations and date formats.</source>
        <translation>Legge i pass come farebbe un utente della lingua &lt;tag&gt; (ad esempio de o pt-BR): traduzioni e formati di data.</translation>
    </message>
    <message>
        <source>Shows only the member &lt;name&gt; of a bundle.</source>
        <translation>Mostra solo l&apos;elemento &lt;name&gt; di una raccolta.</translation>
    </message>
    <message>
        <source>Writes the images of each pass as PNG files into &lt;dir&gt;; member n of a bundle goes into &lt;dir&gt;/n, and with several files file k into &lt;dir&gt;/k.</source>
        <translation>Scrive le immagini di ogni pass come file PNG in &lt;dir&gt;; l&apos;elemento n di una raccolta va in &lt;dir&gt;/n e, con più file, il file k in &lt;dir&gt;/k.</translation>
    </message>
    <message>
        <source>Device pixel ratio of the images shown and written, a whole number from 1 to %1 (default 1).</source>
        <translation>Rapporto pixel del dispositivo per le immagini mostrate e scritte, un numero intero da 1 a %1 (predefinito 1).</translation>
    </message>
    <message>
        <source>Checks each package the way a wallet would and lists every problem found; exits with 1 when a package has an error.</source>
        <translation>Controlla ogni pacchetto come farebbe un portafoglio ed elenca ogni problema trovato; esce con 1 se un pacchetto ha un errore.</translation>
    </message>
    <message>
        <source>With --check, checks the signer&apos;s certificate chain against the PEM certificates in &lt;file&gt; instead of Apple&apos;s root certificate.</source>
        <translation>Con --check, verifica la catena di certificati del firmatario rispetto ai certificati PEM in &lt;file&gt; invece che al certificato radice di Apple.</translation>
    </message>
    <message>
        <source>With --check, does not check the signer&apos;s certificate chain; a note says so.</source>
        <translation>Con --check, non verifica la catena di certificati del firmatario; una nota lo segnala.</translation>
    </message>
    <message>
        <source>Also shows the authentication token, which lets anyone who has it query the pass&apos;s web service.</source>
        <translation>Mostra anche il token di autenticazione, che permette a chiunque lo possieda di interrogare il servizio web del pass.</translation>
    </message>
    <message>
        <source>Try &apos;tessary-info --help&apos; for more information.</source>
        <translation>Prova «tessary-info --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>tessary-info %1 (Tessary library %2)</source>
        <translation>tessary-info %1 (libreria Tessary %2)</translation>
    </message>
    <message>
        <source>--ratio needs a whole number from 1 to %1</source>
        <translation>--ratio richiede un numero intero da 1 a %1</translation>
    </message>
    <message>
        <source>--lang: unknown language tag &apos;%1&apos;</source>
        <translation>--lang: tag di lingua sconosciuto «%1»</translation>
    </message>
    <message>
        <source>--json and --ics cannot be combined</source>
        <translation>--json e --ics non si possono combinare</translation>
    </message>
    <message>
        <source>--member needs a name</source>
        <translation>--member richiede un nome</translation>
    </message>
    <message>
        <source>--ca needs --check</source>
        <translation>--ca richiede --check</translation>
    </message>
    <message>
        <source>--no-chain-check needs --check</source>
        <translation>--no-chain-check richiede --check</translation>
    </message>
    <message>
        <source>--ca and --no-chain-check exclude each other</source>
        <translation>--ca e --no-chain-check si escludono a vicenda</translation>
    </message>
    <message>
        <source>No file given</source>
        <translation>Nessun file indicato</translation>
    </message>
    <message>
        <source>Shows the contents of Apple Wallet passes and bundles of passes.

Exit status: 0 when every file was read (with --check: no package has an error), 1 when at least one could not be, 2 for wrong usage.</source>
        <translation>Mostra il contenuto dei pass di Apple Wallet e delle raccolte di pass.

Stato di uscita: 0 se ogni file è stato letto (con --check: nessun pacchetto ha errori), 1 se almeno uno non è stato letto, 2 per uso errato.</translation>
    </message>
    <message>
        <source>The .pkpass files or .pkpasses bundles to read.</source>
        <translation>I file .pkpass o le raccolte .pkpasses da leggere.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bundle with %1 members</source>
        <translation>Raccolta con %1 elementi</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Elemento %1</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>Non leggibile</translation>
    </message>
    <message>
        <source>Not read to the end</source>
        <translation>Non letto fino alla fine</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Transit type</source>
        <translation>Tipo di trasporto</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Not %1</source>
        <translation>Non %1</translation>
    </message>
    <message>
        <source>Additional info fields</source>
        <translation>Campi di informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Prossimo evento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>to be announced</source>
        <translation>da annunciare</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Sede</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Featured action</source>
        <translation>Azione in evidenza</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizzazione</translation>
    </message>
    <message>
        <source>Logo text</source>
        <translation>Testo del logo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Pass type identifier</source>
        <translation>Identificatore del tipo di pass</translation>
    </message>
    <message>
        <source>Grouping identifier</source>
        <translation>Identificatore di raggruppamento</translation>
    </message>
    <message>
        <source>Relevant date</source>
        <translation>Data rilevante</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Web service URL</source>
        <translation>URL del servizio web</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>URL di aggiornamento</translation>
    </message>
    <message>
        <source>Authentication token</source>
        <translation>Token di autenticazione</translation>
    </message>
    <message>
        <source>Header fields</source>
        <translation>Campi di intestazione</translation>
    </message>
    <message>
        <source>Primary fields</source>
        <translation>Campi principali</translation>
    </message>
    <message>
        <source>Secondary fields</source>
        <translation>Campi secondari</translation>
    </message>
    <message>
        <source>Auxiliary fields</source>
        <translation>Campi ausiliari</translation>
    </message>
    <message>
        <source>Back fields</source>
        <translation>Campi del retro</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Testo alternativo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Colore di primo piano</translation>
    </message>
    <message>
        <source>Label color</source>
        <translation>Colore delle etichette</translation>
    </message>
    <message>
        <source>Preferred style schemes</source>
        <translation>Schemi di stile preferiti</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitudine</translation>
    </message>
    <message>
        <source>Relevant text</source>
        <translation>Testo rilevante</translation>
    </message>
    <message>
        <source>Maximum distance</source>
        <translation>Distanza massima</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Posto</translation>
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
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Corridoio</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Wrote %1 (%2x%3, ratio %4)</source>
        <translation>Scritto %1 (%2×%3, fattore %4)</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier</name>
    <message>
        <source>Reminds of Apple Wallet passes when they become relevant.</source>
        <translation>Ricorda i pass di Apple Wallet quando arriva il loro momento.</translation>
    </message>
    <message>
        <source>Remember the reminders sent in &lt;file&gt;.</source>
        <translation>Memorizza i promemoria inviati in &lt;file&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Open a pass with &lt;program&gt;.</source>
        <translation>Apri un pass con &lt;programma&gt;.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programma</translation>
    </message>
    <message>
        <source>The folder of passes to watch; without one, the viewer&apos;s wallet.</source>
        <translation>La cartella di pass da sorvegliare; se assente, il portafoglio del visualizzatore.</translation>
    </message>
    <message>
        <source>tessary-notifier: cannot watch %1</source>
        <translation>tessary-notifier: impossibile sorvegliare %1</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier::Notifier</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>TessaryUpdate</name>
    <message>
        <source>Try &apos;tessary-update --help&apos; for more information.</source>
        <translation>Prova «tessary-update --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>Updates Apple Wallet pass files from their issuers&apos; web services, in place.

Exit status: 0 when every file was updated, up to date or has no web service, 1 when at least one update failed, 2 for wrong usage.</source>
        <translation>Aggiorna sul posto i file di pass di Apple Wallet tramite i servizi web dei loro emittenti.

Stato di uscita: 0 se ogni file è stato aggiornato, è già aggiornato o non ha un servizio web, 1 se almeno un aggiornamento non è riuscito, 2 per uso errato.</translation>
    </message>
    <message>
        <source>Ask the web services, but change no file.</source>
        <translation>Interrogare i servizi web, senza modificare alcun file.</translation>
    </message>
    <message>
        <source>Keep each replaced file as FILE~.</source>
        <translation>Conservare ogni file sostituito come FILE~.</translation>
    </message>
    <message>
        <source>Trust the certificates in FILE (PEM) besides the system&apos;s.</source>
        <translation>Considerare attendibili, oltre a quelli del sistema, i certificati in FILE (PEM).</translation>
    </message>
    <message>
        <source>Tell the issuer&apos;s web service about failed updates, as wallets do.</source>
        <translation>Segnalare al servizio web dell&apos;emittente gli aggiornamenti non riusciti, come fanno i portafogli.</translation>
    </message>
    <message>
        <source>The .pkpass files to update.</source>
        <translation>I file .pkpass da aggiornare.</translation>
    </message>
    <message>
        <source>no pass file given</source>
        <translation>nessun file di pass indicato</translation>
    </message>
    <message>
        <source>no certificate in </source>
        <translation>nessun certificato in </translation>
    </message>
    <message>
        <source>: would be updated</source>
        <translation>: verrebbe aggiornato</translation>
    </message>
    <message>
        <source>: updated</source>
        <translation>: aggiornato</translation>
    </message>
    <message>
        <source>: up to date</source>
        <translation>: già aggiornato</translation>
    </message>
    <message>
        <source>: skipped: </source>
        <translation>: ignorato: </translation>
    </message>
</context>
<context>
    <name>TessaryViewer</name>
    <message>
        <source>cannot create the window: %1</source>
        <translation>impossibile creare la finestra: %1</translation>
    </message>
    <message>
        <source>loading the files took too long</source>
        <translation>il caricamento dei file ha richiesto troppo tempo</translation>
    </message>
    <message>
        <source>there is no pass %1; the files hold %2</source>
        <translation>non esiste il pass %1; i file contengono %2</translation>
    </message>
    <message>
        <source>drawing the pass took too long</source>
        <translation>il disegno del pass ha richiesto troppo tempo</translation>
    </message>
</context>
<context>
    <name>UpdateAction</name>
    <message>
        <source>Wallet</source>
        <translation>Portafoglio</translation>
    </message>
    <message>
        <source>No pass in the wallet has a web service to update from.</source>
        <translation>Nessun pass del portafoglio ha un servizio web da cui aggiornarsi.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Già aggiornato</translation>
    </message>
    <message>
        <source>1 pass is up to date.</source>
        <translation>1 pass è aggiornato.</translation>
    </message>
    <message>
        <source>%1 passes are up to date.</source>
        <translation>%1 pass sono aggiornati.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Ask the issuer for a newer version of this pass</source>
        <translation>Chiedi all&apos;emittente una versione più recente di questo pass</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Aggiorna tutto</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>%1 is in the trash.</source>
        <translation>%1 è nel cestino.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>%1 – Tessary</source>
        <translation>%1 – Tessary</translation>
    </message>
    <message>
        <source>Wallet – Tessary</source>
        <translation>Portafoglio – Tessary</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>No pass holds “%1”.</source>
        <translation>Nessun pass contiene «%1».</translation>
    </message>
    <message>
        <source>No passes yet. Drop .pkpass files here to add them.</source>
        <translation>Ancora nessun pass. Trascina qui i file .pkpass per aggiungerli.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Aggiungi al calendario</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>File di calendario (*.ics)</translation>
    </message>
    <message>
        <source>Move the bundle %1 to the trash? This pass is one of its passes, and every pass in it goes.</source>
        <translation>Spostare la raccolta %1 nel cestino? Questo pass è uno dei suoi pass, e tutti i pass che contiene verranno spostati.</translation>
    </message>
    <message>
        <source>Replace the pass?</source>
        <translation>Sostituire il pass?</translation>
    </message>
    <message>
        <source>The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.</source>
        <translation>Il portafoglio contiene un&apos;altra copia di «%1» (%2). Sostituirla con quella di %3? La copia precedente finirà nel cestino.</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>Spostare %1 nel cestino?</translation>
    </message>
    <message>
        <source>The wallet is larger than one bundle holds: %1 files in %2 numbered bundles, from %3</source>
        <translation>Il portafoglio non entra in un solo pacchetto: %1 file in %2 pacchetti numerati, a partire da %3</translation>
    </message>
    <message>
        <source>1 file exported into %1</source>
        <translation>1 file esportato in %1</translation>
    </message>
    <message>
        <source>%1 files exported into %2</source>
        <translation>%1 file esportati in %2</translation>
    </message>
    <message>
        <source>Printing %1…</source>
        <translation>Stampa di %1…</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>Salvataggio di %1…</translation>
    </message>
    <message>
        <source>Export Wallet…</source>
        <translation>Esporta portafoglio…</translation>
    </message>
    <message>
        <source>Wallet backup</source>
        <translation>Backup del portafoglio</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Export Wallet</source>
        <translation>Esporta portafoglio</translation>
    </message>
    <message>
        <source>Pass bundles (*.pkpasses)</source>
        <translation>Pacchetti di pass (*.pkpasses)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>One page for each pass of %1, on:</source>
        <translation>Una pagina per ogni pass di %1, su:</translation>
    </message>
    <message>
        <source>No printer is set up. Save the pages as a PDF file instead.</source>
        <translation>Nessuna stampante configurata. Salva invece le pagine come file PDF.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
</context>
<context>
    <name>WalletList</name>
    <message>
        <source>Passes</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>%1, could not be loaded: %2</source>
        <translation>%1, impossibile caricare: %2</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>scaduto</translation>
    </message>
</context>
<context>
    <name>WalletPrinting</name>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: si possono scrivere solo file locali</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Stampa non riuscita.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Stampa non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Writes a PNG picture of a pass&apos;s front that fits in a square of the given size.</source>
        <translation>Scrive un&apos;immagine PNG del fronte di un pass che sta in un quadrato della dimensione indicata.</translation>
    </message>
    <message>
        <source>Largest side of the picture, in pixels.</source>
        <translation>Lato più lungo dell&apos;immagine, in pixel.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file.</source>
        <translation>Un file .pkpass o .pkpasses.</translation>
    </message>
    <message>
        <source>The PNG file to write.</source>
        <translation>Il file PNG da scrivere.</translation>
    </message>
    <message>
        <source>the size must be from 1 to 4096</source>
        <translation>la dimensione deve essere compresa tra 1 e 4096</translation>
    </message>
    <message>
        <source>needs an input and an output file</source>
        <translation>richiede un file di input e uno di output</translation>
    </message>
    <message>
        <source>%1: not a pass</source>
        <translation>%1: non è un pass</translation>
    </message>
    <message>
        <source>%1: cannot write the picture: %2</source>
        <translation>%1: impossibile scrivere l&apos;immagine: %2</translation>
    </message>
    <message>
        <source>Shows Apple Wallet passes and bundles of passes.</source>
        <translation>Mostra i pass di Apple Wallet e le raccolte di pass.</translation>
    </message>
    <message>
        <source>Render offscreen and write the picture to &lt;file&gt;.</source>
        <translation>Disegnare fuori schermo e scrivere l&apos;immagine in &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Show the back of the pass.</source>
        <translation>Mostrare il retro del pass.</translation>
    </message>
    <message>
        <source>Start at pass &lt;n&gt; (1 is the first) of the files.</source>
        <translation>Iniziare dal pass &lt;n&gt; (1 è il primo) dei file.</translation>
    </message>
    <message>
        <source>Copy the files into the wallet folder and show it.</source>
        <translation>Copiare i file nella cartella del portafoglio e mostrarlo.</translation>
    </message>
    <message>
        <source>Trust the certificates in &lt;file&gt; (PEM) besides the system&apos;s when updating passes.</source>
        <translation>Considerare attendibili, oltre a quelli del sistema, i certificati in &lt;file&gt; (PEM) durante l&apos;aggiornamento dei pass.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without one, the wallet in the user&apos;s data folder.</source>
        <translation>Un file .pkpass o .pkpasses, o una cartella di tali file da mostrare come portafoglio; senza, il portafoglio nella cartella dati dell&apos;utente.</translation>
    </message>
    <message>
        <source>--member needs a number from 1 up</source>
        <translation>--member richiede un numero a partire da 1</translation>
    </message>
    <message>
        <source>--import needs the files to add</source>
        <translation>--import richiede i file da aggiungere</translation>
    </message>
    <message>
        <source>no certificate in %1</source>
        <translation>nessun certificato in %1</translation>
    </message>
    <message>
        <source>%1: cannot write the picture</source>
        <translation>%1: impossibile scrivere l&apos;immagine</translation>
    </message>
    <message>
        <source>Show the barcode of the pass alone, large enough to scan.</source>
        <translation>Mostra solo il codice a barre del pass, grande abbastanza da essere scansionato.</translation>
    </message>
    <message>
        <source>%1 files are more than one bundle holds; they are in %2 numbered bundles:</source>
        <translation>%1 file non entrano in un solo pacchetto; sono in %2 pacchetti numerati:</translation>
    </message>
    <message>
        <source>1 file written into %1</source>
        <translation>1 file scritto in %1</translation>
    </message>
    <message>
        <source>%1 files written into %2</source>
        <translation>%1 file scritti in %2</translation>
    </message>
    <message>
        <source>no printer is set up</source>
        <translation>nessuna stampante configurata</translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation>%1: stampante inesistente</translation>
    </message>
    <message>
        <source>Write the wallet, or the files and folders given, into the bundle &lt;file&gt; as they are, for --import to restore; a larger wallet goes into numbered bundles.</source>
        <translation>Scrive il portafoglio, o i file e le cartelle indicati, così come sono nel pacchetto &lt;file&gt;, da ripristinare con --import; un portafoglio più grande va in pacchetti numerati.</translation>
    </message>
    <message>
        <source>Write the passes of the files into the PDF file &lt;file&gt;, one page each.</source>
        <translation>Scrive i pass dei file nel file PDF &lt;file&gt;, uno per pagina.</translation>
    </message>
    <message>
        <source>Print the passes of the files, one page each, on the default printer.</source>
        <translation>Stampa i pass dei file, uno per pagina, sulla stampante predefinita.</translation>
    </message>
    <message>
        <source>With --print, print on the printer &lt;name&gt;.</source>
        <translation>Con --print, stampa sulla stampante &lt;name&gt;.</translation>
    </message>
    <message>
        <source>--pdf and --print need the files to print, and go with no other of --pdf, --print, --import, --export and --screenshot</source>
        <translation>--pdf e --print richiedono i file da stampare e non si usano con nessun&apos;altra tra --pdf, --print, --import, --export e --screenshot</translation>
    </message>
    <message>
        <source>--export goes with neither --import nor --screenshot</source>
        <translation>--export non si usa né con --import né con --screenshot</translation>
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
        <translation>Tasti:
  Sinistra, Destra, Inizio, Fine  il pass precedente, successivo, primo o ultimo
  Su, Giù                         il pass precedente o successivo dell’elenco di un portafoglio
  Invio                           girare il pass; in un portafoglio, andare ai controlli del pass
  F, Spazio                       girare il pass
  B                               mostrare solo il codice a barre, grande abbastanza da essere scansionato
  Canc                            spostare il pass del portafoglio nel cestino, dopo una domanda
  Ctrl+F                          cercare nel portafoglio; Esc svuota la ricerca
  Ctrl+P                          stampare il pass del portafoglio
  F5, Ctrl+R                      aggiornare il pass del portafoglio dal suo emittente
  Tab, Maiusc+Tab                 il controllo successivo o precedente; Spazio o Invio lo preme
  Esc                             chiudere il codice a barre, mostrare il fronte, tornare all’elenco; uscire
  Ctrl+Q                          uscire</translation>
    </message>
</context>
</TS>
