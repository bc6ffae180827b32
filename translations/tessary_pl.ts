<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BackSections</name>
    <message>
        <source>Venue map</source>
        <translation>Plan obiektu</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Gate</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>Wejście na pokład</translation>
    </message>
    <message>
        <source>Departs</source>
        <translation>Odlot</translation>
    </message>
    <message>
        <source>Arrives</source>
        <translation>Przylot</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Peron</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Pasażer</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Miejsce wydarzenia</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Uczestnik</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Wstęp</translation>
    </message>
</context>
<context>
    <name>ErrorCard</name>
    <message>
        <source>This pass cannot be shown</source>
        <translation>Nie można pokazać tej karty</translation>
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
        <translation>Zrobione</translation>
    </message>
    <message>
        <source>Back of the pass</source>
        <translation>Tył karty</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show front</source>
        <translation>Pokaż przód</translation>
    </message>
</context>
<context>
    <name>PassFront</name>
    <message>
        <source>VOID</source>
        <translation>UNIEWAŻNIONA</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>WYGASŁA</translation>
    </message>
</context>
<context>
    <name>PosterEventFront</name>
    <message>
        <source>VOID</source>
        <translation>UNIEWAŻNIONA</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>WYGASŁA</translation>
    </message>
</context>
<context>
    <name>PosterGenericFront</name>
    <message>
        <source>VOID</source>
        <translation>UNIEWAŻNIONA</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>WYGASŁA</translation>
    </message>
</context>
<context>
    <name>SemanticBoardingFront</name>
    <message>
        <source>Boarding</source>
        <translation>Wejście na pokład</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Pasażer</translation>
    </message>
    <message>
        <source>VOID</source>
        <translation>UNIEWAŻNIONA</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>WYGASŁA</translation>
    </message>
</context>
<context>
    <name>Tessary::BarcodeImage</name>
    <message>
        <source>This barcode is too large to show at this size</source>
        <translation>Ten kod kreskowy jest za duży, by pokazać go w tym rozmiarze</translation>
    </message>
    <message>
        <source>This barcode type cannot be shown</source>
        <translation>Nie można pokazać tego typu kodu kreskowego</translation>
    </message>
    <message>
        <source>The barcode message is too long for its barcode type</source>
        <translation>Treść kodu kreskowego jest za długa dla jego typu</translation>
    </message>
    <message>
        <source>The barcode has no message</source>
        <translation>Kod kreskowy nie ma treści</translation>
    </message>
    <message>
        <source>The barcode message cannot be encoded</source>
        <translation>Nie można zakodować treści kodu kreskowego</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>PDF417 code</source>
        <translation>Kod PDF417</translation>
    </message>
    <message>
        <source>Aztec code</source>
        <translation>Kod Aztec</translation>
    </message>
    <message>
        <source>Code 128 barcode</source>
        <translation>Kod kreskowy Code 128</translation>
    </message>
    <message>
        <source>Code 39 barcode</source>
        <translation>Kod kreskowy Code 39</translation>
    </message>
    <message>
        <source>Codabar barcode</source>
        <translation>Kod kreskowy Codabar</translation>
    </message>
    <message>
        <source>EAN-13 barcode</source>
        <translation>Kod kreskowy EAN-13</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5 barcode</source>
        <translation>Kod kreskowy Interleaved 2 of 5</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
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
        <translation>Brak błędu</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>This file is not a ZIP archive</source>
        <translation>Ten plik nie jest archiwum ZIP</translation>
    </message>
    <message>
        <source>The data cannot be read as an archive because it does not allow seeking</source>
        <translation>Danych nie można odczytać jako archiwum, ponieważ nie pozwalają na swobodny dostęp</translation>
    </message>
    <message>
        <source>This archive is not a pass: it has no pass.json</source>
        <translation>To archiwum nie jest kartą: nie zawiera pass.json</translation>
    </message>
    <message>
        <source>A file in the archive is too large</source>
        <translation>Plik w archiwum jest za duży</translation>
    </message>
    <message>
        <source>A file in the archive is damaged</source>
        <translation>Plik w archiwum jest uszkodzony</translation>
    </message>
    <message>
        <source>The pass description is not valid JSON</source>
        <translation>Opis karty nie jest prawidłowym JSON-em</translation>
    </message>
    <message>
        <source>The pass description is not a JSON object</source>
        <translation>Opis karty nie jest obiektem JSON</translation>
    </message>
    <message>
        <source>The pass uses a format version this library does not support</source>
        <translation>Karta używa wersji formatu, której ta biblioteka nie obsługuje</translation>
    </message>
    <message>
        <source>The pass has no known style (boarding pass, coupon, event ticket, generic or store card)</source>
        <translation>Karta nie ma znanego stylu (karta pokładowa, kupon, bilet na wydarzenie, karta ogólna lub karta sklepowa)</translation>
    </message>
    <message>
        <source>The bundle has no member of this name</source>
        <translation>Zestaw nie ma elementu o tej nazwie</translation>
    </message>
    <message>
        <source>The bundle is larger than this library reads of one bundle</source>
        <translation>Zestaw jest większy, niż ta biblioteka odczytuje z jednego zestawu</translation>
    </message>
    <message>
        <source>This member is itself a bundle; bundles inside bundles are not opened</source>
        <translation>Ten element sam jest zestawem; zestawy w zestawach nie są otwierane</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>Tessary::PassCalendar</name>
    <message>
        <source>No pass has a date to put in a calendar.</source>
        <translation>Żadna karta nie ma daty do wpisania w kalendarz.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: można zapisywać tylko pliki lokalne</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>karta</translation>
    </message>
</context>
<context>
    <name>Tessary::PassChecker</name>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 musi być jednym z: %2</translation>
    </message>
    <message>
        <source>The field has no value</source>
        <translation>Pole nie ma wartości</translation>
    </message>
    <message>
        <source>A field value must be a string or a number, not </source>
        <translation>Wartość pola musi być tekstem lub liczbą, a nie: </translation>
    </message>
    <message>
        <source>is a number</source>
        <translation>jest liczbą</translation>
    </message>
    <message>
        <source>The field has a date style but its value </source>
        <translation>Pole ma styl daty, ale jego wartość </translation>
    </message>
    <message>
        <source>The currency code must be three capital letters (ISO 4217), such as EUR</source>
        <translation>Kod waluty musi składać się z trzech wielkich liter (ISO 4217), np. EUR</translation>
    </message>
    <message>
        <source>The change message must contain %@, where the new value goes</source>
        <translation>Komunikat o zmianie musi zawierać %@ w miejscu nowej wartości</translation>
    </message>
    <message>
        <source>A field must be an object, not </source>
        <translation>Pole musi być obiektem, a nie: </translation>
    </message>
    <message>
        <source>The field has no key string</source>
        <translation>Pole nie ma klucza jako tekstu</translation>
    </message>
    <message>
        <source>The key </source>
        <translation>Klucz </translation>
    </message>
    <message>
        <source> is used by another field of the pass</source>
        <translation> jest używany przez inne pole karty</translation>
    </message>
    <message>
        <source>A field group must be an array, not </source>
        <translation>Grupa pól musi być tablicą, a nie: </translation>
    </message>
    <message>
        <source>%1 header fields; a wallet shows at most 3</source>
        <translation>Pola nagłówka: %1; aplikacja portfela pokazuje najwyżej 3</translation>
    </message>
    <message>
        <source>%1 more findings of the same kinds were left out</source>
        <translation>Pominięto dalsze wyniki tych samych rodzajów: %1</translation>
    </message>
    <message>
        <source>it is a JPEG picture</source>
        <translation>to obraz JPEG</translation>
    </message>
    <message>
        <source>it is a GIF picture</source>
        <translation>to obraz GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture</source>
        <translation>to obraz WebP</translation>
    </message>
    <message>
        <source>it is a PNG optimised for iOS (CgBI), which only Apple&apos;s decoder reads</source>
        <translation>to PNG zoptymalizowany dla iOS (CgBI), który odczytuje tylko dekoder Apple</translation>
    </message>
    <message>
        <source>it does not start with a PNG header</source>
        <translation>nie zaczyna się od nagłówka PNG</translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: </source>
        <translation>Nie można zdekodować obrazu jako PNG: </translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels, too large to decode (at most %3 pixels)</source>
        <translation>Obraz ma %1×%2 pikseli – za dużo do zdekodowania (najwyżej %3 pikseli)</translation>
    </message>
    <message>
        <source>%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5</source>
        <translation>%1×%2 pikseli; przy współczynniku %3 aplikacja portfela pokazuje najwyżej %4×%5</translation>
    </message>
    <message>
        <source>A wallet refuses a pass without icon.png</source>
        <translation>Aplikacja portfela odrzuca kartę bez icon.png</translation>
    </message>
    <message>
        <source>%1 pictures were checked by their PNG header only: the package&apos;s pictures hold more than %2 pixels in all</source>
        <translation>Obrazy sprawdzone tylko na podstawie nagłówka PNG: %1; obrazy pakietu mają łącznie ponad %2 pikseli</translation>
    </message>
    <message>
        <source>it has no %1 object</source>
        <translation>nie ma obiektu %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>Brak: %1</translation>
    </message>
    <message>
        <source>%1 is not a %2</source>
        <translation>%1 to nie %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 to nie %2</translation>
    </message>
    <message>
        <source>The pass asks for the %1 layout, but %2; it is drawn as %3</source>
        <translation>Karta wymaga układu %1, ale %2; jest rysowana jako %3</translation>
    </message>
    <message>
        <source>The pass has no classic style beside posterGeneric; wallets that do not know the poster layout cannot add it</source>
        <translation>Karta nie ma klasycznego stylu obok posterGeneric; aplikacje portfela, które nie znają układu plakatowego, nie mogą jej dodać</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone; its times are shown in the viewer&apos;s zone</source>
        <translation>„%1” nie jest znaną strefą czasową; godziny są pokazywane w strefie czasowej oglądającego</translation>
    </message>
    <message>
        <source>%1 featured actions; a wallet shows only the first %2</source>
        <translation>Wyróżnione akcje: %1; aplikacja portfela pokazuje tylko pierwsze %2</translation>
    </message>
    <message>
        <source>the entry is no object</source>
        <translation>wpis nie jest obiektem</translation>
    </message>
    <message>
        <source>the entry has no date, nor a startDate and endDate</source>
        <translation>wpis nie ma ani date, ani startDate i endDate</translation>
    </message>
    <message>
        <source>an interval needs both startDate and endDate as dates</source>
        <translation>przedział wymaga zarówno startDate, jak i endDate jako dat</translation>
    </message>
    <message>
        <source>its endDate lies before its startDate</source>
        <translation>endDate przypada przed startDate</translation>
    </message>
    <message>
        <source>A wallet ignores this relevant date: %1</source>
        <translation>Aplikacja portfela ignoruje tę istotną datę: %1</translation>
    </message>
    <message>
        <source>manifest.json cannot be read, so the package counts as having none</source>
        <translation>nie można odczytać manifest.json, więc pakiet uznaje się za pozbawiony manifestu</translation>
    </message>
    <message>
        <source>The package has no manifest.json</source>
        <translation>Pakiet nie zawiera manifest.json</translation>
    </message>
    <message>
        <source>manifest.json has %1 bytes, too many for a manifest</source>
        <translation>manifest.json ma %1 bajtów – za dużo jak na manifest</translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation>manifest.json nie jest obiektem JSON</translation>
    </message>
    <message>
        <source>The manifest lists this file more than once; a wallet may use either checksum</source>
        <translation>Manifest wymienia ten plik więcej niż raz; aplikacja portfela może użyć dowolnej z sum kontrolnych</translation>
    </message>
    <message>
        <source>The checksum must be a string of 40 hexadecimal digits</source>
        <translation>Suma kontrolna musi być tekstem z 40 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>The manifest lists a file the package does not hold</source>
        <translation>Manifest wymienia plik, którego pakiet nie zawiera</translation>
    </message>
    <message>
        <source>The file is not listed in manifest.json</source>
        <translation>Pliku nie ma w manifest.json</translation>
    </message>
    <message>
        <source>The SHA-1 of the file is %1, manifest.json says %2</source>
        <translation>SHA-1 pliku to %1, a manifest.json podaje %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>nazwa jest pusta</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>nazwa zawiera znak sterujący</translation>
    </message>
    <message>
        <source>the name is an absolute path</source>
        <translation>nazwa jest ścieżką bezwzględną</translation>
    </message>
    <message>
        <source>the name contains a backslash</source>
        <translation>nazwa zawiera ukośnik wsteczny</translation>
    </message>
    <message>
        <source>the name starts with a drive letter</source>
        <translation>nazwa zaczyna się od litery dysku</translation>
    </message>
    <message>
        <source>the name contains a control character or invalid text</source>
        <translation>nazwa zawiera znak sterujący lub nieprawidłowy tekst</translation>
    </message>
    <message>
        <source>the name has an empty, &quot;.&quot; or &quot;..&quot; part</source>
        <translation>nazwa ma pustą część, „.” lub „..”</translation>
    </message>
    <message>
        <source>The package is empty, not a ZIP archive</source>
        <translation>Pakiet jest pusty – to nie jest archiwum ZIP</translation>
    </message>
    <message>
        <source>The package is not a readable ZIP archive: </source>
        <translation>Pakiet nie jest czytelnym archiwum ZIP: </translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s headers contradict each other</source>
        <translation>Nagłówki archiwum ZIP są ze sobą sprzeczne</translation>
    </message>
    <message>
        <source>The archive has %1 entries; only the first %2 were read</source>
        <translation>Liczba wpisów w archiwum: %1; odczytano tylko pierwsze %2</translation>
    </message>
    <message>
        <source>Unsafe entry name: </source>
        <translation>Niebezpieczna nazwa wpisu: </translation>
    </message>
    <message>
        <source>The archive holds this name more than once</source>
        <translation>Archiwum zawiera tę nazwę więcej niż raz</translation>
    </message>
    <message>
        <source>A folder stands where a file belongs</source>
        <translation>W miejscu pliku znajduje się katalog</translation>
    </message>
    <message>
        <source>The entry states no size</source>
        <translation>Wpis nie podaje rozmiaru</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes; at most %2 for this file)</source>
        <translation>Wpis jest za duży do sprawdzenia (%1 bajtów; dla tego pliku najwyżej %2)</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes)</source>
        <translation>Wpis jest za duży do sprawdzenia (%1 bajtów)</translation>
    </message>
    <message>
        <source>The entry cannot be read: </source>
        <translation>Nie można odczytać wpisu: </translation>
    </message>
    <message>
        <source>The name is used both for a file and for a folder</source>
        <translation>Nazwa jest używana zarówno dla pliku, jak i dla katalogu</translation>
    </message>
    <message>
        <source>A bundle holds only pass packages (.pkpass); a wallet ignores this file</source>
        <translation>Zestaw zawiera tylko pakiety kart (.pkpass); aplikacja portfela pomija ten plik</translation>
    </message>
    <message>
        <source>The member is a bundle itself; a wallet opens no bundle inside a bundle</source>
        <translation>Element sam jest zestawem; aplikacja portfela nie otwiera zestawu w zestawie</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, too large to be a pass package</source>
        <translation>Plik jest większy niż %1 MiB – za duży na pakiet karty</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>wartość logiczna</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>liczba</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>tablica</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>obiekt</translation>
    </message>
    <message>
        <source>is not a W3C date-time such as 2026-05-01T18:30:00+02:00</source>
        <translation>nie jest datą i godziną W3C, taką jak 2026-05-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>has no time zone</source>
        <translation>nie ma strefy czasowej</translation>
    </message>
    <message>
        <source>is not a real date and time</source>
        <translation>nie jest rzeczywistą datą i godziną</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>The required key is missing</source>
        <translation>Brak wymaganego klucza</translation>
    </message>
    <message>
        <source>The value is %1, not %2</source>
        <translation>Wartość to %1, a nie %2</translation>
    </message>
    <message>
        <source>formatVersion must be 1</source>
        <translation>formatVersion musi wynosić 1</translation>
    </message>
    <message>
        <source>None of boardingPass, coupon, eventTicket, generic and storeCard is present</source>
        <translation>Nie ma żadnego z kluczy boardingPass, coupon, eventTicket, generic ani storeCard</translation>
    </message>
    <message>
        <source>More than one style key: </source>
        <translation>Więcej niż jeden klucz stylu: </translation>
    </message>
    <message>
        <source>A boarding pass needs a transitType</source>
        <translation>Karta pokładowa wymaga pola transitType</translation>
    </message>
    <message>
        <source>The transitType must be one of </source>
        <translation>transitType musi być jednym z: </translation>
    </message>
    <message>
        <source>The date </source>
        <translation>Data </translation>
    </message>
    <message>
        <source>The colour </source>
        <translation>Kolor </translation>
    </message>
    <message>
        <source> is not in the rgb(r, g, b) form a wallet documents</source>
        <translation> nie ma postaci rgb(r, g, b) opisanej dla aplikacji portfela</translation>
    </message>
    <message>
        <source> is not a colour</source>
        <translation> nie jest kolorem</translation>
    </message>
    <message>
        <source>Code 39 holds only digits, capital letters, space and -.$/+%; scanners read the full-ASCII pairs of other characters as the pairs</source>
        <translation>Code 39 mieści tylko cyfry, wielkie litery, spację i -.$/+%; inne znaki skaner odczytuje jako pary full-ASCII, którymi są zapisane</translation>
    </message>
    <message>
        <source>Codabar holds only digits and -$:/.+, between start and stop characters A to D when the message gives them</source>
        <translation>Codabar mieści tylko cyfry i -$:/.+, między znakami startu i stopu od A do D, jeśli treść je podaje</translation>
    </message>
    <message>
        <source>EAN-13 holds 12 digits, or 13 whose last is their check digit</source>
        <translation>EAN-13 mieści 12 cyfr lub 13, z których ostatnia jest cyfrą kontrolną</translation>
    </message>
    <message>
        <source>ITF holds only an even number of digits</source>
        <translation>ITF mieści tylko parzystą liczbę cyfr</translation>
    </message>
    <message>
        <source>The message is longer than the %1 characters a linear barcode holds</source>
        <translation>Treść przekracza limit znaków kodu liniowego (%1)</translation>
    </message>
    <message>
        <source>A barcode must be an object, not </source>
        <translation>Kod kreskowy musi być obiektem, a nie: </translation>
    </message>
    <message>
        <source>The barcode format must be one of </source>
        <translation>Format kodu kreskowego musi być jednym z: </translation>
    </message>
    <message>
        <source>The barcode needs a message string</source>
        <translation>Kod kreskowy wymaga treści jako tekstu (message)</translation>
    </message>
    <message>
        <source>The barcode needs a messageEncoding such as iso-8859-1</source>
        <translation>Kod kreskowy wymaga pola messageEncoding, np. iso-8859-1</translation>
    </message>
    <message>
        <source>; a wallet skips this barcode and shows </source>
        <translation>; aplikacja portfela pomija ten kod kreskowy i pokazuje zamiast niego: </translation>
    </message>
    <message>
        <source>webServiceURL and authenticationToken go together</source>
        <translation>webServiceURL i authenticationToken muszą występować razem</translation>
    </message>
    <message>
        <source>The web service URL </source>
        <translation>Adres URL usługi sieciowej </translation>
    </message>
    <message>
        <source> is not a valid URL</source>
        <translation> nie jest prawidłowym adresem URL</translation>
    </message>
    <message>
        <source>A wallet only talks to an https web service</source>
        <translation>Aplikacja portfela komunikuje się z usługą sieciową tylko przez https</translation>
    </message>
    <message>
        <source>The authentication token must be at least 16 characters long</source>
        <translation>Token uwierzytelniający musi mieć co najmniej 16 znaków</translation>
    </message>
    <message>
        <source>The coordinate is out of range</source>
        <translation>Współrzędna jest poza zakresem</translation>
    </message>
    <message>
        <source>The coordinate must be a number, not </source>
        <translation>Współrzędna musi być liczbą, a nie: </translation>
    </message>
    <message>
        <source>%1 locations; a wallet uses only the first 10</source>
        <translation>Lokalizacje: %1; aplikacja portfela używa tylko pierwszych 10</translation>
    </message>
    <message>
        <source>A location must be an object</source>
        <translation>Lokalizacja musi być obiektem</translation>
    </message>
    <message>
        <source>%1 beacons; a wallet uses only the first 10</source>
        <translation>Beacony: %1; aplikacja portfela używa tylko pierwszych 10</translation>
    </message>
    <message>
        <source>A beacon needs a proximityUUID string</source>
        <translation>Beacon wymaga pola proximityUUID jako tekstu</translation>
    </message>
    <message>
        <source>The package has no pass.json at its top level</source>
        <translation>Pakiet nie zawiera pass.json na najwyższym poziomie</translation>
    </message>
    <message>
        <source>pass.json is not valid JSON (</source>
        <translation>pass.json nie jest prawidłowym JSON-em (</translation>
    </message>
    <message>
        <source> at </source>
        <translation> przy </translation>
    </message>
    <message>
        <source>pass.json has a trailing comma at </source>
        <translation>pass.json ma zbędny przecinek w miejscu: </translation>
    </message>
    <message>
        <source>; it is not strict JSON</source>
        <translation>; to nie jest ścisły JSON</translation>
    </message>
    <message>
        <source>; it is not strict JSON, and this library cannot read the pass</source>
        <translation>; to nie jest ścisły JSON i ta biblioteka nie może odczytać karty</translation>
    </message>
    <message>
        <source>pass.json must hold a JSON object</source>
        <translation>pass.json musi zawierać obiekt JSON</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>an unreadable time</source>
        <translation>nieczytelny czas</translation>
    </message>
    <message>
        <source>The signing certificate&apos;s %1 is %2, pass.json says %3</source>
        <translation>W certyfikacie podpisującym %1 ma wartość %2, a pass.json podaje %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>The signature does not say when it was made, so the certificate&apos;s validity was judged at the present time</source>
        <translation>Podpis nie podaje, kiedy został złożony, więc ważność certyfikatu oceniono według bieżącego czasu</translation>
    </message>
    <message>
        <source>The signature states no signing time, and the signing certificate is valid only </source>
        <translation>Podpis nie podaje czasu podpisania, a certyfikat podpisujący jest ważny tylko </translation>
    </message>
    <message>
        <source>, not now</source>
        <translation>, nie teraz</translation>
    </message>
    <message>
        <source>The signature says it was made at %1, which is still to come; the certificate and its chain were judged at the present time</source>
        <translation>Według podpisu został on złożony %1, co jeszcze nie nastąpiło; certyfikat i jego łańcuch oceniono według bieżącego czasu</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now</source>
        <translation>Certyfikat podpisujący jest ważny tylko %1, nie teraz</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now; it and its chain were judged at the signing time the signature states, %2</source>
        <translation>Certyfikat podpisujący jest ważny tylko %1, nie teraz; certyfikat i jego łańcuch oceniono według czasu podpisania podanego w podpisie: %2</translation>
    </message>
    <message>
        <source>Signed at %1, but the signing certificate is valid only %2</source>
        <translation>Podpisano %1, ale certyfikat podpisujący jest ważny tylko %2</translation>
    </message>
    <message>
        <source>Signed at %1, when the signing certificate was not valid (it is valid %2); it and its chain were judged at the present time</source>
        <translation>Podpisano %1, gdy certyfikat podpisujący nie był ważny (jest ważny %2); certyfikat i jego łańcuch oceniono według bieżącego czasu</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: it lacks the pass type ID extension (%1)</source>
        <translation>Certyfikat podpisujący nie jest certyfikatem Pass Type ID: brak rozszerzenia Pass Type ID (%1)</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: its extended key usage lacks pass signing (%1)</source>
        <translation>Certyfikat podpisujący nie jest certyfikatem Pass Type ID: jego rozszerzone użycie klucza nie obejmuje podpisywania kart (%1)</translation>
    </message>
    <message>
        <source>an unreadable name</source>
        <translation>nieczytelna nazwa</translation>
    </message>
    <message>
        <source>Chain checking is turned off, so the signer&apos;s certificate chain was not checked</source>
        <translation>Sprawdzanie łańcucha jest wyłączone, więc łańcuch certyfikatów podpisującego nie został sprawdzony</translation>
    </message>
    <message>
        <source>The CA file </source>
        <translation>Plik CA </translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> nie daje się odczytać: </translation>
    </message>
    <message>
        <source>Apple&apos;s root certificate</source>
        <translation>certyfikat główny Apple</translation>
    </message>
    <message>
        <source>the CA file</source>
        <translation>plik CA</translation>
    </message>
    <message>
        <source>The certificate chain does not lead to </source>
        <translation>Łańcuch certyfikatów nie prowadzi do: </translation>
    </message>
    <message>
        <source> (neither the signature nor </source>
        <translation> (ani podpis, ani </translation>
    </message>
    <message>
        <source> holds the issuer </source>
        <translation> nie zawiera wystawcy </translation>
    </message>
    <message>
        <source>The intermediate certificate %1 is not in the signature; a wallet trusts only the root certificate</source>
        <translation>Certyfikatu pośredniego %1 nie ma w podpisie; aplikacja portfela ufa tylko certyfikatowi głównemu</translation>
    </message>
    <message>
        <source>it is not a PEM file: </source>
        <translation>to nie jest plik PEM: </translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>nie zawiera certyfikatu PEM</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is too large to be a CA file</source>
        <translation>jest za duży na plik CA</translation>
    </message>
    <message>
        <source>the built-in root certificate does not load</source>
        <translation>nie można wczytać wbudowanego certyfikatu głównego</translation>
    </message>
    <message>
        <source>The signature cannot be read, so the package counts as unsigned</source>
        <translation>Nie można odczytać podpisu, więc pakiet uznaje się za niepodpisany</translation>
    </message>
    <message>
        <source>The package has no signature</source>
        <translation>Pakiet nie ma podpisu</translation>
    </message>
    <message>
        <source>The signature is not a PKCS #7 / CMS signed-data structure</source>
        <translation>Podpis nie jest strukturą signed-data PKCS #7 / CMS</translation>
    </message>
    <message>
        <source>The signature embeds its content; it must be detached from manifest.json</source>
        <translation>Podpis zawiera swoją treść; musi być odłączony od manifest.json</translation>
    </message>
    <message>
        <source>The signature carries no signing certificate</source>
        <translation>Podpis nie zawiera certyfikatu podpisującego</translation>
    </message>
    <message>
        <source>The signature does not verify over manifest.json: </source>
        <translation>Nie można zweryfikować podpisu manifest.json: </translation>
    </message>
    <message>
        <source>The strings file is not valid in the encoding its first bytes show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)</source>
        <translation>Plik strings jest nieprawidłowy w kodowaniu wskazanym przez jego pierwsze bajty (UTF-8 lub UTF-16 według znacznika kolejności bajtów albo bajtów zerowych)</translation>
    </message>
    <message>
        <source>The strings file does not parse: </source>
        <translation>Nie można przetworzyć pliku strings: </translation>
    </message>
    <message>
        <source>The text is translated in another language but not here</source>
        <translation>Tekst jest przetłumaczony na inny język, ale nie na ten</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLayout</name>
    <message>
        <source>To be announced</source>
        <translation>Zostanie ogłoszone</translation>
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
        <source>Seats</source>
        <translation>Miejsca</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Przejście</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Wstęp</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Dojazd</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parking</translation>
    </message>
    <message>
        <source>Buy parking</source>
        <translation>Opłać parking</translation>
    </message>
    <message>
        <source>Public transport</source>
        <translation>Transport publiczny</translation>
    </message>
    <message>
        <source>Bag policy</source>
        <translation>Zasady dotyczące toreb</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Merchandise</source>
        <translation>Gadżety</translation>
    </message>
    <message>
        <source>Order food</source>
        <translation>Zamów jedzenie</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>Transfer the ticket</source>
        <translation>Przekaż bilet</translation>
    </message>
    <message>
        <source>Sell the ticket</source>
        <translation>Sprzedaj bilet</translation>
    </message>
    <message>
        <source>Venue website</source>
        <translation>Witryna miejsca wydarzenia</translation>
    </message>
    <message>
        <source>Email the venue</source>
        <translation>Napisz do miejsca wydarzenia</translation>
    </message>
    <message>
        <source>Call the venue</source>
        <translation>Zadzwoń do miejsca wydarzenia</translation>
    </message>
    <message>
        <source>View the schedule</source>
        <translation>Zobacz program</translation>
    </message>
    <message>
        <source>Watch the trailer</source>
        <translation>Obejrzyj zwiastun</translation>
    </message>
    <message>
        <source>Listen to the music</source>
        <translation>Posłuchaj muzyki</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <source>Show the place</source>
        <translation>Pokaż miejsce</translation>
    </message>
    <message>
        <source>Add to the balance</source>
        <translation>Doładuj saldo</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Zamów</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Zakupy</translation>
    </message>
    <message>
        <source>Membership benefits</source>
        <translation>Korzyści członkowskie</translation>
    </message>
    <message>
        <source>Book an appointment</source>
        <translation>Umów wizytę</translation>
    </message>
    <message>
        <source>Book a car</source>
        <translation>Zarezerwuj samochód</translation>
    </message>
    <message>
        <source>Book a flight</source>
        <translation>Zarezerwuj lot</translation>
    </message>
    <message>
        <source>Book a stay</source>
        <translation>Zarezerwuj nocleg</translation>
    </message>
    <message>
        <source>Offers and rewards</source>
        <translation>Oferty i nagrody</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Miejsce wydarzenia</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywna</translation>
    </message>
    <message>
        <source>Not active</source>
        <translation>Nieaktywna</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>it has no %1 style</source>
        <translation>nie ma stylu %1</translation>
    </message>
    <message>
        <source>it is not for air travel</source>
        <translation>nie jest przeznaczona do podróży lotniczych</translation>
    </message>
    <message>
        <source>the tag %1 is missing</source>
        <translation>brak tagu %1</translation>
    </message>
    <message>
        <source>the tag %1 is not a %2</source>
        <translation>tag %1 to nie %2</translation>
    </message>
    <message>
        <source>%1 is not drawn: %2</source>
        <translation>Nie narysowano %1: %2</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Dodatkowe informacje</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Event Guide</source>
        <translation>Przewodnik po wydarzeniu</translation>
    </message>
    <message>
        <source>Airline Services</source>
        <translation>Usługi linii lotniczej</translation>
    </message>
    <message>
        <source>Manage the booking</source>
        <translation>Zarządzaj rezerwacją</translation>
    </message>
    <message>
        <source>Change the seat</source>
        <translation>Zmień miejsce</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Ulepsz</translation>
    </message>
    <message>
        <source>Add baggage</source>
        <translation>Dodaj bagaż</translation>
    </message>
    <message>
        <source>Track bags</source>
        <translation>Śledź bagaż</translation>
    </message>
    <message>
        <source>Report a lost bag</source>
        <translation>Zgłoś zagubiony bagaż</translation>
    </message>
    <message>
        <source>Lounge access</source>
        <translation>Dostęp do saloniku</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Rozrywka</translation>
    </message>
    <message>
        <source>Request a wheelchair</source>
        <translation>Zamów wózek inwalidzki</translation>
    </message>
    <message>
        <source>Register a service animal</source>
        <translation>Zgłoś zwierzę asystujące</translation>
    </message>
    <message>
        <source>Airline website</source>
        <translation>Witryna linii lotniczej</translation>
    </message>
    <message>
        <source>Email the airline</source>
        <translation>Napisz do linii lotniczej</translation>
    </message>
    <message>
        <source>Call the airline</source>
        <translation>Zadzwoń do linii lotniczej</translation>
    </message>
</context>
<context>
    <name>Tessary::PassListModel</name>
    <message>
        <source>Only local folders can be listed.</source>
        <translation>Można wyświetlać zawartość tylko lokalnych katalogów.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Katalog nie istnieje.</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLoader</name>
    <message>
        <source>The file does not exist (looked for in %1)</source>
        <translation>Plik nie istnieje (szukano w %1)</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Plik jest większy niż %1 MiB.</translation>
    </message>
    <message>
        <source>Only local files can be opened.</source>
        <translation>Można otwierać tylko pliki lokalne.</translation>
    </message>
    <message>
        <source>No pass in the bundle can be read: %1</source>
        <translation>Nie można odczytać żadnej karty z zestawu: %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdate</name>
    <message>
        <source>The source is not a local file</source>
        <translation>Źródło nie jest plikiem lokalnym</translation>
    </message>
    <message>
        <source>The CA file is not a local file</source>
        <translation>Plik CA nie jest plikiem lokalnym</translation>
    </message>
    <message>
        <source>No certificate in %1</source>
        <translation>Brak certyfikatu w %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdateReply</name>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>Połączenie zostało zamknięte, zanim odpowiedź była kompletna</translation>
    </message>
    <message>
        <source>The answer&apos;s headers are larger than %1 bytes</source>
        <translation>Nagłówki odpowiedzi przekraczają %1 bajtów</translation>
    </message>
    <message>
        <source>The web service&apos;s answer is not HTTP</source>
        <translation>Odpowiedź usługi sieciowej nie jest odpowiedzią HTTP</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>Odpowiedź jest większa niż %1 bajtów</translation>
    </message>
    <message>
        <source>The package does not load as a pass: </source>
        <translation>Pakietu nie można wczytać jako karty: </translation>
    </message>
    <message>
        <source>The pass names no web service</source>
        <translation>Karta nie podaje usługi sieciowej</translation>
    </message>
    <message>
        <source>The pass has no authentication token</source>
        <translation>Karta nie ma tokenu uwierzytelniającego</translation>
    </message>
    <message>
        <source>The authentication token holds control characters</source>
        <translation>Token uwierzytelniający zawiera znaki sterujące</translation>
    </message>
    <message>
        <source>The pass type identifier or serial number is . or .., which no request path can hold</source>
        <translation>Identyfikator typu karty lub numer seryjny to . lub .., czego żadna ścieżka żądania nie może zawierać</translation>
    </message>
    <message>
        <source>The web service URL is not valid</source>
        <translation>Adres URL usługi sieciowej jest nieprawidłowy</translation>
    </message>
    <message>
        <source>The web service does not use HTTPS</source>
        <translation>Usługa sieciowa nie używa HTTPS</translation>
    </message>
    <message>
        <source>The web service uses the unsupported scheme </source>
        <translation>Usługa sieciowa używa nieobsługiwanego schematu: </translation>
    </message>
    <message>
        <source>No complete answer within %1 ms</source>
        <translation>Brak pełnej odpowiedzi w ciągu %1 ms</translation>
    </message>
    <message>
        <source>The server&apos;s TLS certificate does not verify: </source>
        <translation>Nie można zweryfikować certyfikatu TLS serwera: </translation>
    </message>
    <message>
        <source>The web service answered %1 without a location</source>
        <translation>Usługa sieciowa odpowiedziała kodem %1 bez adresu docelowego</translation>
    </message>
    <message>
        <source>More than %1 redirects</source>
        <translation>Ponad %1 przekierowań</translation>
    </message>
    <message>
        <source>The redirects go round in a loop</source>
        <translation>Przekierowania tworzą pętlę</translation>
    </message>
    <message>
        <source>Redirected from HTTPS to </source>
        <translation>Przekierowano z HTTPS do </translation>
    </message>
    <message>
        <source>Redirected: </source>
        <translation>Przekierowano: </translation>
    </message>
    <message>
        <source>The pass is up to date</source>
        <translation>Karta jest aktualna</translation>
    </message>
    <message>
        <source>The web service refused the authentication token</source>
        <translation>Usługa sieciowa odrzuciła token uwierzytelniający</translation>
    </message>
    <message>
        <source>The web service does not know the pass</source>
        <translation>Usługa sieciowa nie zna tej karty</translation>
    </message>
    <message>
        <source>The web service no longer has the pass</source>
        <translation>Usługa sieciowa nie ma już tej karty</translation>
    </message>
    <message>
        <source>The web service answered HTTP %1</source>
        <translation>Usługa sieciowa odpowiedziała kodem HTTP %1</translation>
    </message>
    <message>
        <source>The update was cancelled</source>
        <translation>Aktualizacja została anulowana</translation>
    </message>
    <message>
        <source>pass.json does not name the pass type and team of its signer</source>
        <translation>pass.json nie podaje typu karty ani zespołu podpisującego</translation>
    </message>
    <message>
        <source>The update of a signed pass is not soundly signed: </source>
        <translation>Aktualizacja podpisanej karty nie jest poprawnie podpisana: </translation>
    </message>
    <message>
        <source>The update is signed by another team</source>
        <translation>Aktualizacja jest podpisana przez inny zespół</translation>
    </message>
    <message>
        <source>The answer is not a pass: </source>
        <translation>Odpowiedź nie jest kartą: </translation>
    </message>
    <message>
        <source>The answer is a pass of another pass type</source>
        <translation>Odpowiedź jest kartą innego typu</translation>
    </message>
    <message>
        <source>The answer is a pass with another serial number</source>
        <translation>Odpowiedź jest kartą z innym numerem seryjnym</translation>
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
        <translation>kopia zapasowa zawiera więcej, niż pozwala pakiet</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; choose the file itself</source>
        <translation>%1 to dowiązanie symboliczne; wybierz sam plik</translation>
    </message>
    <message>
        <source>%1 is a folder; choose a file name</source>
        <translation>%1 to folder; wybierz nazwę pliku</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 jest tylko do odczytu</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: folder %2 nie istnieje</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: nie można zapisywać w folderze %2</translation>
    </message>
    <message>
        <source>%1: cannot write there: %2</source>
        <translation>%1: nie można tam zapisać: %2</translation>
    </message>
    <message>
        <source>%1: cannot put the file in place: %2</source>
        <translation>%1: nie można umieścić pliku na miejscu: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Plik jest większy niż %1 MiB.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>karta</translation>
    </message>
    <message>
        <source>%1: larger than a bundle may hold (%2 MiB)</source>
        <translation>%1: większy, niż mieści pakiet (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: left out, since it kept changing while it was read</source>
        <translation>%1: pominięty, bo zmieniał się podczas odczytu</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: cannot copy into %2: %3</source>
        <translation>%1: nie można skopiować do %2: %3</translation>
    </message>
    <message>
        <source>%1: no free name for it in %2</source>
        <translation>%1: brak wolnej nazwy w %2</translation>
    </message>
    <message>
        <source>The wallet has no local folder.</source>
        <translation>Portfel nie ma folderu lokalnego.</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: nie można utworzyć katalogu</translation>
    </message>
    <message>
        <source>%1 is not in the wallet</source>
        <translation>%1 nie ma w portfelu</translation>
    </message>
    <message>
        <source>%1: cannot be put in place; the older copy is in the trash: %2</source>
        <translation>%1: nie można umieścić na miejscu; starsza kopia jest w koszu: %2</translation>
    </message>
    <message>
        <source>%1: cannot move it to the trash</source>
        <translation>%1: nie można przenieść do kosza</translation>
    </message>
    <message>
        <source>%1: the wallet folder does not exist</source>
        <translation>%1: folder portfela nie istnieje</translation>
    </message>
    <message>
        <source>%1: there are no files to export</source>
        <translation>%1: brak plików do eksportu</translation>
    </message>
    <message>
        <source>%1: only local files can be added</source>
        <translation>%1: można dodawać tylko pliki lokalne</translation>
    </message>
    <message>
        <source>No pass is chosen.</source>
        <translation>Nie wybrano karty.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: można zapisywać tylko pliki lokalne</translation>
    </message>
</context>
<context>
    <name>TessaryCalendar</name>
    <message>
        <source>The pass&apos;s date lies after the year 3000, which calendars do not keep; no event was made.</source>
        <translation>Data karty przypada po roku 3000, którego kalendarze nie przechowują; nie utworzono wydarzenia.</translation>
    </message>
</context>
<context>
    <name>TessaryFiles::FileUpdate</name>
    <message>
        <source>This is not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>The file is too large for a pass</source>
        <translation>Plik jest za duży na kartę</translation>
    </message>
    <message>
        <source>Cannot keep a backup: </source>
        <translation>Nie można zachować kopii zapasowej: </translation>
    </message>
    <message>
        <source>Cannot write the new pass: </source>
        <translation>Nie można zapisać nowej karty: </translation>
    </message>
</context>
<context>
    <name>TurnOverButton</name>
    <message>
        <source>Show back</source>
        <translation>Pokaż tył</translation>
    </message>
</context>
</TS>
