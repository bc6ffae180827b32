<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BarcodeScreen</name>
    <message>
        <source>Done</source>
        <translation>Zrobione</translation>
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
        <translation>Wczytywanie…</translation>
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
        <translation>nie można rozpocząć strony</translation>
    </message>
    <message>
        <source>no pass to print</source>
        <translation>brak karty do wydruku</translation>
    </message>
</context>
<context>
    <name>TessaryInfo</name>
    <message>
        <source>no problems found</source>
        <translation>nie znaleziono problemów</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 błąd</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>Błędy: %1</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 ostrzeżenie</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>Ostrzeżenia: %1</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 uwaga</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>Uwagi: %1</translation>
    </message>
    <message>
        <source>no pass package to check</source>
        <translation>brak pakietu karty do sprawdzenia</translation>
    </message>
    <message>
        <source>a CA file is given, but chain checking is off</source>
        <translation>podano plik CA, ale sprawdzanie łańcucha jest wyłączone</translation>
    </message>
    <message>
        <source>cannot be used as a CA file: </source>
        <translation>nie nadaje się na plik CA: </translation>
    </message>
    <message>
        <source>Image %1 does not decode</source>
        <translation>Nie można zdekodować obrazu %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Nie można utworzyć katalogu %1</translation>
    </message>
    <message>
        <source>Image %1 not decoded: the pictures decoded from this file exceed %2 megapixels</source>
        <translation>Nie zdekodowano obrazu %1: obrazy zdekodowane z tego pliku przekraczają %2 megapikseli</translation>
    </message>
    <message>
        <source>Stopped after %1; the rest are not read</source>
        <translation>Zatrzymano po %1; reszta nie jest odczytywana</translation>
    </message>
    <message>
        <source>no %1 object</source>
        <translation>brak obiektu %1</translation>
    </message>
    <message>
        <source>semantics.%1 missing</source>
        <translation>brak semantics.%1</translation>
    </message>
    <message>
        <source>semantics.%1 not a %2</source>
        <translation>semantics.%1 to nie %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <translation>%1 to nie %2</translation>
    </message>
    <message>
        <source>no pass has a relevant date; no calendar written</source>
        <translation>żadna karta nie ma istotnej daty; nie zapisano kalendarza</translation>
    </message>
    <message>
        <source>Writes one JSON document instead of text: an object for one file, an array for several.</source>
        <translation>Zapisuje zamiast tekstu jeden dokument JSON: obiekt dla jednego pliku, tablicę dla kilku.</translation>
    </message>
    <message>
        <source>Writes an iCalendar file instead of text: one event per pass that has a relevant date, for a calendar application to import.</source>
        <translation>Zapisuje zamiast tekstu plik iCalendar do zaimportowania w aplikacji kalendarza: jedno wydarzenie na każdą kartę z istotną datą.</translation>
    </message>
    <message>
        <source>Reads the passes as a user of language &lt;tag&gt; (such as de or pt-BR) would: translations and date formats.</source>
        <translation>Odczytuje karty tak, jak zrobiłby to użytkownik języka &lt;tag&gt; (np. de lub pt-BR): tłumaczenia i formaty dat.</translation>
    </message>
    <message>
        <source>Shows only the member &lt;name&gt; of a bundle.</source>
        <translation>Pokazuje tylko element &lt;name&gt; zestawu.</translation>
    </message>
    <message>
        <source>Writes the images of each pass as PNG files into &lt;dir&gt;; member n of a bundle goes into &lt;dir&gt;/n, and with several files file k into &lt;dir&gt;/k.</source>
        <translation>Zapisuje obrazy każdej karty jako pliki PNG w &lt;dir&gt;; element n zestawu trafia do &lt;dir&gt;/n, a przy kilku plikach plik k do &lt;dir&gt;/k.</translation>
    </message>
    <message>
        <source>Device pixel ratio of the images shown and written, a whole number from 1 to %1 (default 1).</source>
        <translation>Współczynnik pikseli urządzenia dla pokazywanych i zapisywanych obrazów, liczba całkowita od 1 do %1 (domyślnie 1).</translation>
    </message>
    <message>
        <source>Checks each package the way a wallet would and lists every problem found; exits with 1 when a package has an error.</source>
        <translation>Sprawdza każdy pakiet tak, jak zrobiłaby to aplikacja portfela, i wypisuje każdy znaleziony problem; kończy działanie z kodem 1, gdy pakiet zawiera błąd.</translation>
    </message>
    <message>
        <source>With --check, checks the signer&apos;s certificate chain against the PEM certificates in &lt;file&gt; instead of Apple&apos;s root certificate.</source>
        <translation>Z --check sprawdza łańcuch certyfikatów podpisującego względem certyfikatów PEM z &lt;file&gt; zamiast certyfikatu głównego Apple.</translation>
    </message>
    <message>
        <source>With --check, does not check the signer&apos;s certificate chain; a note says so.</source>
        <translation>Z --check nie sprawdza łańcucha certyfikatów podpisującego; informuje o tym uwaga.</translation>
    </message>
    <message>
        <source>Also shows the authentication token, which lets anyone who has it query the pass&apos;s web service.</source>
        <translation>Pokazuje także token uwierzytelniający, za pomocą którego każdy, kto go ma, może odpytywać usługę sieciową karty.</translation>
    </message>
    <message>
        <source>Try &apos;tessary-info --help&apos; for more information.</source>
        <translation>Użyj „tessary-info --help”, aby uzyskać więcej informacji.</translation>
    </message>
    <message>
        <source>tessary-info %1 (Tessary library %2)</source>
        <translation>tessary-info %1 (biblioteka Tessary %2)</translation>
    </message>
    <message>
        <source>--ratio needs a whole number from 1 to %1</source>
        <translation>--ratio wymaga liczby całkowitej od 1 do %1</translation>
    </message>
    <message>
        <source>--lang: unknown language tag &apos;%1&apos;</source>
        <translation>--lang: nieznany kod języka „%1”</translation>
    </message>
    <message>
        <source>--json and --ics cannot be combined</source>
        <translation>--json i --ics nie mogą być użyte razem</translation>
    </message>
    <message>
        <source>--member needs a name</source>
        <translation>--member wymaga nazwy</translation>
    </message>
    <message>
        <source>--ca needs --check</source>
        <translation>--ca wymaga --check</translation>
    </message>
    <message>
        <source>--no-chain-check needs --check</source>
        <translation>--no-chain-check wymaga --check</translation>
    </message>
    <message>
        <source>--ca and --no-chain-check exclude each other</source>
        <translation>--ca i --no-chain-check wykluczają się wzajemnie</translation>
    </message>
    <message>
        <source>No file given</source>
        <translation>Nie podano pliku</translation>
    </message>
    <message>
        <source>Shows the contents of Apple Wallet passes and bundles of passes.

Exit status: 0 when every file was read (with --check: no package has an error), 1 when at least one could not be, 2 for wrong usage.</source>
        <translation>Pokazuje zawartość kart Apple Wallet i zestawów kart.

Kod wyjścia: 0, gdy odczytano każdy plik (z --check: żaden pakiet nie zawiera błędu), 1, gdy co najmniej jednego nie udało się odczytać, 2 przy błędnym użyciu.</translation>
    </message>
    <message>
        <source>The .pkpass files or .pkpasses bundles to read.</source>
        <translation>Pliki .pkpass lub zestawy .pkpasses do odczytania.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Bundle with %1 members</source>
        <translation>Zestaw (elementy: %1)</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>Nie do odczytania</translation>
    </message>
    <message>
        <source>Not read to the end</source>
        <translation>Nie odczytano do końca</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Transit type</source>
        <translation>Rodzaj transportu</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Not %1</source>
        <translation>Nie %1</translation>
    </message>
    <message>
        <source>Additional info fields</source>
        <translation>Pola dodatkowych informacji</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Nadchodzące wydarzenie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>to be announced</source>
        <translation>zostanie ogłoszone</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Miejsce wydarzenia</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywna</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Featured action</source>
        <translation>Wyróżniona akcja</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizacja</translation>
    </message>
    <message>
        <source>Logo text</source>
        <translation>Tekst logo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Pass type identifier</source>
        <translation>Identyfikator typu karty</translation>
    </message>
    <message>
        <source>Grouping identifier</source>
        <translation>Identyfikator grupowania</translation>
    </message>
    <message>
        <source>Relevant date</source>
        <translation>Istotna data</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Data ważności</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Unieważniona</translation>
    </message>
    <message>
        <source>Web service URL</source>
        <translation>Adres URL usługi sieciowej</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>Adres URL aktualizacji</translation>
    </message>
    <message>
        <source>Authentication token</source>
        <translation>Token uwierzytelniający</translation>
    </message>
    <message>
        <source>Header fields</source>
        <translation>Pola nagłówka</translation>
    </message>
    <message>
        <source>Primary fields</source>
        <translation>Pola główne</translation>
    </message>
    <message>
        <source>Secondary fields</source>
        <translation>Pola drugorzędne</translation>
    </message>
    <message>
        <source>Auxiliary fields</source>
        <translation>Pola pomocnicze</translation>
    </message>
    <message>
        <source>Back fields</source>
        <translation>Pola na odwrocie</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Treść</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Tekst alternatywny</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Kolor pierwszego planu</translation>
    </message>
    <message>
        <source>Label color</source>
        <translation>Kolor etykiet</translation>
    </message>
    <message>
        <source>Preferred style schemes</source>
        <translation>Preferowane schematy stylu</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Relevant text</source>
        <translation>Istotny tekst</translation>
    </message>
    <message>
        <source>Maximum distance</source>
        <translation>Maksymalna odległość</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rząd</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Przejście</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Wrote %1 (%2x%3, ratio %4)</source>
        <translation>Zapisano %1 (%2×%3, współczynnik %4)</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier</name>
    <message>
        <source>Reminds of Apple Wallet passes when they become relevant.</source>
        <translation>Przypomina o kartach Apple Wallet, gdy nadchodzi ich pora.</translation>
    </message>
    <message>
        <source>Remember the reminders sent in &lt;file&gt;.</source>
        <translation>Zapamiętuj wysłane przypomnienia w &lt;plik&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Open a pass with &lt;program&gt;.</source>
        <translation>Otwórz kartę za pomocą &lt;program&gt;.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>The folder of passes to watch; without one, the viewer&apos;s wallet.</source>
        <translation>Katalog kart do obserwowania; bez niego portfel przeglądarki.</translation>
    </message>
    <message>
        <source>tessary-notifier: cannot watch %1</source>
        <translation>tessary-notifier: nie można obserwować %1</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier::Notifier</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>TessaryUpdate</name>
    <message>
        <source>Try &apos;tessary-update --help&apos; for more information.</source>
        <translation>Użyj „tessary-update --help”, aby uzyskać więcej informacji.</translation>
    </message>
    <message>
        <source>Updates Apple Wallet pass files from their issuers&apos; web services, in place.

Exit status: 0 when every file was updated, up to date or has no web service, 1 when at least one update failed, 2 for wrong usage.</source>
        <translation>Aktualizuje pliki kart Apple Wallet na miejscu, korzystając z usług sieciowych ich wystawców.

Kod wyjścia: 0, gdy każdy plik został zaktualizowany, jest aktualny lub nie ma usługi sieciowej, 1, gdy co najmniej jedna aktualizacja się nie powiodła, 2 przy błędnym użyciu.</translation>
    </message>
    <message>
        <source>Ask the web services, but change no file.</source>
        <translation>Odpytaj usługi sieciowe, ale nie zmieniaj żadnego pliku.</translation>
    </message>
    <message>
        <source>Keep each replaced file as FILE~.</source>
        <translation>Zachowaj każdy zastąpiony plik jako FILE~.</translation>
    </message>
    <message>
        <source>Trust the certificates in FILE (PEM) besides the system&apos;s.</source>
        <translation>Ufaj oprócz certyfikatów systemowych także certyfikatom z FILE (PEM).</translation>
    </message>
    <message>
        <source>Tell the issuer&apos;s web service about failed updates, as wallets do.</source>
        <translation>Zgłaszaj usłudze sieciowej wystawcy nieudane aktualizacje, tak jak robią to aplikacje portfela.</translation>
    </message>
    <message>
        <source>The .pkpass files to update.</source>
        <translation>Pliki .pkpass do zaktualizowania.</translation>
    </message>
    <message>
        <source>no pass file given</source>
        <translation>nie podano pliku karty</translation>
    </message>
    <message>
        <source>no certificate in </source>
        <translation>brak certyfikatu w </translation>
    </message>
    <message>
        <source>: would be updated</source>
        <translation>: zostałby zaktualizowany</translation>
    </message>
    <message>
        <source>: updated</source>
        <translation>: zaktualizowano</translation>
    </message>
    <message>
        <source>: up to date</source>
        <translation>: aktualny</translation>
    </message>
    <message>
        <source>: skipped: </source>
        <translation>: pominięto: </translation>
    </message>
</context>
<context>
    <name>TessaryViewer</name>
    <message>
        <source>cannot create the window: %1</source>
        <translation>nie można utworzyć okna: %1</translation>
    </message>
    <message>
        <source>loading the files took too long</source>
        <translation>wczytywanie plików trwało za długo</translation>
    </message>
    <message>
        <source>there is no pass %1; the files hold %2</source>
        <translation>nie ma karty %1; pliki zawierają %2</translation>
    </message>
    <message>
        <source>drawing the pass took too long</source>
        <translation>rysowanie karty trwało za długo</translation>
    </message>
</context>
<context>
    <name>UpdateAction</name>
    <message>
        <source>Wallet</source>
        <translation>Portfel</translation>
    </message>
    <message>
        <source>No pass in the wallet has a web service to update from.</source>
        <translation>Żadna karta w portfelu nie ma usługi sieciowej, z której można by ją zaktualizować.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Zaktualizowano</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktualna</translation>
    </message>
    <message>
        <source>1 pass is up to date.</source>
        <translation>1 karta jest aktualna.</translation>
    </message>
    <message>
        <source>%1 passes are up to date.</source>
        <translation>Aktualne karty: %1.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Ask the issuer for a newer version of this pass</source>
        <translation>Poproś wystawcę o nowszą wersję tej karty</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Aktualizuj wszystko</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>%1 is in the trash.</source>
        <translation>%1 jest w koszu.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zachowano %1</translation>
    </message>
    <message>
        <source>%1 – Tessary</source>
        <translation>%1 – Tessary</translation>
    </message>
    <message>
        <source>Wallet – Tessary</source>
        <translation>Portfel – Tessary</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>No pass holds “%1”.</source>
        <translation>Żadna karta nie zawiera „%1”.</translation>
    </message>
    <message>
        <source>No passes yet. Drop .pkpass files here to add them.</source>
        <translation>Brak kart. Przeciągnij tutaj pliki .pkpass, aby je dodać.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Przenieś do kosza</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Dodaj do kalendarza</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Pliki kalendarza (*.ics)</translation>
    </message>
    <message>
        <source>Move the bundle %1 to the trash? This pass is one of its passes, and every pass in it goes.</source>
        <translation>Przenieść zestaw %1 do kosza? Ta karta jest jedną z jego kart, a do kosza trafią wszystkie karty z tego zestawu.</translation>
    </message>
    <message>
        <source>Replace the pass?</source>
        <translation>Zastąpić kartę?</translation>
    </message>
    <message>
        <source>The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.</source>
        <translation>Portfel zawiera już inną kopię „%1” (%2). Zastąpić ją kopią z %3? Starsza kopia trafi do kosza.</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>Przenieść %1 do kosza?</translation>
    </message>
    <message>
        <source>The wallet is larger than one bundle holds: %1 files in %2 numbered bundles, from %3</source>
        <translation>Portfel nie mieści się w jednym pakiecie: %1 plików w %2 numerowanych pakietach, od %3</translation>
    </message>
    <message>
        <source>1 file exported into %1</source>
        <translation>Wyeksportowano 1 plik do %1</translation>
    </message>
    <message>
        <source>%1 files exported into %2</source>
        <translation>Wyeksportowano pliki (%1) do %2</translation>
    </message>
    <message>
        <source>Printing %1…</source>
        <translation>Drukowanie %1…</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>Zapisywanie %1…</translation>
    </message>
    <message>
        <source>Export Wallet…</source>
        <translation>Eksportuj portfel…</translation>
    </message>
    <message>
        <source>Wallet backup</source>
        <translation>Kopia zapasowa portfela</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Export Wallet</source>
        <translation>Eksportuj portfel</translation>
    </message>
    <message>
        <source>Pass bundles (*.pkpasses)</source>
        <translation>Pakiety kart (*.pkpasses)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>One page for each pass of %1, on:</source>
        <translation>Jedna strona na każdą kartę z %1, na drukarce:</translation>
    </message>
    <message>
        <source>No printer is set up. Save the pages as a PDF file instead.</source>
        <translation>Nie skonfigurowano drukarki. Zapisz zamiast tego strony jako plik PDF.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Zapisz jako PDF…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>karta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
</context>
<context>
    <name>WalletList</name>
    <message>
        <source>Passes</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>%1, could not be loaded: %2</source>
        <translation>%1, nie można wczytać: %2</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>unieważniona</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>wygasła</translation>
    </message>
</context>
<context>
    <name>WalletPrinting</name>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: można zapisywać tylko pliki lokalne</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Drukowanie nie powiodło się.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Drukowanie nie powiodło się: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>to dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Writes a PNG picture of a pass&apos;s front that fits in a square of the given size.</source>
        <translation>Zapisuje obraz PNG przodu karty mieszczący się w kwadracie o podanym rozmiarze.</translation>
    </message>
    <message>
        <source>Largest side of the picture, in pixels.</source>
        <translation>Najdłuższy bok obrazu, w pikselach.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file.</source>
        <translation>Plik .pkpass lub .pkpasses.</translation>
    </message>
    <message>
        <source>The PNG file to write.</source>
        <translation>Plik PNG do zapisania.</translation>
    </message>
    <message>
        <source>the size must be from 1 to 4096</source>
        <translation>rozmiar musi wynosić od 1 do 4096</translation>
    </message>
    <message>
        <source>needs an input and an output file</source>
        <translation>wymaga pliku wejściowego i wyjściowego</translation>
    </message>
    <message>
        <source>%1: not a pass</source>
        <translation>%1: to nie jest karta</translation>
    </message>
    <message>
        <source>%1: cannot write the picture: %2</source>
        <translation>%1: nie można zapisać obrazu: %2</translation>
    </message>
    <message>
        <source>Shows Apple Wallet passes and bundles of passes.</source>
        <translation>Pokazuje karty Apple Wallet i zestawy kart.</translation>
    </message>
    <message>
        <source>Render offscreen and write the picture to &lt;file&gt;.</source>
        <translation>Renderuj poza ekranem i zapisz obraz do &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Show the back of the pass.</source>
        <translation>Pokaż tył karty.</translation>
    </message>
    <message>
        <source>Start at pass &lt;n&gt; (1 is the first) of the files.</source>
        <translation>Zacznij od karty &lt;n&gt; (1 to pierwsza) spośród plików.</translation>
    </message>
    <message>
        <source>Copy the files into the wallet folder and show it.</source>
        <translation>Skopiuj pliki do katalogu portfela i pokaż go.</translation>
    </message>
    <message>
        <source>Trust the certificates in &lt;file&gt; (PEM) besides the system&apos;s when updating passes.</source>
        <translation>Podczas aktualizacji kart ufaj oprócz certyfikatów systemowych także certyfikatom z &lt;file&gt; (PEM).</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without one, the wallet in the user&apos;s data folder.</source>
        <translation>Plik .pkpass lub .pkpasses albo katalog z takimi plikami do pokazania jako portfel; bez podania – portfel w katalogu danych użytkownika.</translation>
    </message>
    <message>
        <source>--member needs a number from 1 up</source>
        <translation>--member wymaga liczby od 1 wzwyż</translation>
    </message>
    <message>
        <source>--import needs the files to add</source>
        <translation>--import wymaga plików do dodania</translation>
    </message>
    <message>
        <source>no certificate in %1</source>
        <translation>brak certyfikatu w %1</translation>
    </message>
    <message>
        <source>%1: cannot write the picture</source>
        <translation>%1: nie można zapisać obrazu</translation>
    </message>
    <message>
        <source>Show the barcode of the pass alone, large enough to scan.</source>
        <translation>Pokazuje sam kod kreskowy karty, dość duży, by go zeskanować.</translation>
    </message>
    <message>
        <source>%1 files are more than one bundle holds; they are in %2 numbered bundles:</source>
        <translation>Pliki (%1) nie mieszczą się w jednym pakiecie; są w %2 numerowanych pakietach:</translation>
    </message>
    <message>
        <source>1 file written into %1</source>
        <translation>Zapisano 1 plik w %1</translation>
    </message>
    <message>
        <source>%1 files written into %2</source>
        <translation>Zapisano pliki (%1) w %2</translation>
    </message>
    <message>
        <source>no printer is set up</source>
        <translation>nie skonfigurowano drukarki</translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation>%1: nie ma takiej drukarki</translation>
    </message>
    <message>
        <source>Write the wallet, or the files and folders given, into the bundle &lt;file&gt; as they are, for --import to restore; a larger wallet goes into numbered bundles.</source>
        <translation>Zapisz portfel albo podane pliki i foldery bez zmian w pakiecie &lt;file&gt;, który przywraca --import; większy portfel trafia do numerowanych pakietów.</translation>
    </message>
    <message>
        <source>Write the passes of the files into the PDF file &lt;file&gt;, one page each.</source>
        <translation>Zapisz karty z plików w pliku PDF &lt;file&gt;, po jednej na stronę.</translation>
    </message>
    <message>
        <source>Print the passes of the files, one page each, on the default printer.</source>
        <translation>Drukuj karty z plików, po jednej na stronę, na drukarce domyślnej.</translation>
    </message>
    <message>
        <source>With --print, print on the printer &lt;name&gt;.</source>
        <translation>Z --print drukuj na drukarce &lt;name&gt;.</translation>
    </message>
    <message>
        <source>--pdf and --print need the files to print, and go with no other of --pdf, --print, --import, --export and --screenshot</source>
        <translation>--pdf i --print wymagają plików do wydruku i nie łączą się z żadną inną z opcji --pdf, --print, --import, --export i --screenshot</translation>
    </message>
    <message>
        <source>--export goes with neither --import nor --screenshot</source>
        <translation>--export nie łączy się ani z --import, ani z --screenshot</translation>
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
        <translation>Klawisze:
  W lewo, W prawo, Home, End  poprzednia, następna, pierwsza lub ostatnia karta
  W górę, W dół               poprzednia lub następna karta na liście portfela
  Enter                       obróć kartę; w portfelu przejdź do elementów sterujących karty
  F, Spacja                   obróć kartę
  B                           pokaż sam kod kreskowy, dość duży, by go zeskanować
  Delete                      przenieś kartę portfela do kosza, po pytaniu
  Ctrl+F                      szukaj w portfelu; Escape czyści wyszukiwanie
  Ctrl+P                      wydrukuj kartę z portfela
  F5, Ctrl+R                  zaktualizuj kartę portfela u jej wystawcy
  Tab, Shift+Tab              następny lub poprzedni element sterujący; Spacja lub Enter go naciska
  Escape                      zamknij kod kreskowy, pokaż przód, wróć do listy; zakończ
  Ctrl+Q                      zakończ</translation>
    </message>
</context>
</TS>
