<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BackSections</name>
    <message>
        <source>Venue map</source>
        <translation>Plan du lieu</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Gate</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>Embarquement</translation>
    </message>
    <message>
        <source>Departs</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Arrives</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Voie</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Passager</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Siège</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Admission</translation>
    </message>
</context>
<context>
    <name>ErrorCard</name>
    <message>
        <source>This pass cannot be shown</source>
        <translation>Cette carte ne peut pas être affichée</translation>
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
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Back of the pass</source>
        <translation>Verso de la carte</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show front</source>
        <translation>Afficher le recto</translation>
    </message>
</context>
<context>
    <name>PassFront</name>
    <message>
        <source>VOID</source>
        <translation>ANNULÉE</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRÉE</translation>
    </message>
</context>
<context>
    <name>PosterEventFront</name>
    <message>
        <source>VOID</source>
        <translation>ANNULÉE</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRÉE</translation>
    </message>
</context>
<context>
    <name>PosterGenericFront</name>
    <message>
        <source>VOID</source>
        <translation>ANNULÉE</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRÉE</translation>
    </message>
</context>
<context>
    <name>SemanticBoardingFront</name>
    <message>
        <source>Boarding</source>
        <translation>Embarquement</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Siège</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Passager</translation>
    </message>
    <message>
        <source>VOID</source>
        <translation>ANNULÉE</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRÉE</translation>
    </message>
</context>
<context>
    <name>Tessary::BarcodeImage</name>
    <message>
        <source>This barcode is too large to show at this size</source>
        <translation>Ce code-barres est trop grand pour être affiché à cette taille</translation>
    </message>
    <message>
        <source>This barcode type cannot be shown</source>
        <translation>Ce type de code-barres ne peut pas être affiché</translation>
    </message>
    <message>
        <source>The barcode message is too long for its barcode type</source>
        <translation>Le contenu du code-barres est trop long pour son type de code-barres</translation>
    </message>
    <message>
        <source>The barcode has no message</source>
        <translation>Le code-barres n&apos;a pas de contenu</translation>
    </message>
    <message>
        <source>The barcode message cannot be encoded</source>
        <translation>Le contenu du code-barres ne peut pas être encodé</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>PDF417 code</source>
        <translation>Code PDF417</translation>
    </message>
    <message>
        <source>Aztec code</source>
        <translation>Code Aztec</translation>
    </message>
    <message>
        <source>Code 128 barcode</source>
        <translation>Code-barres Code 128</translation>
    </message>
    <message>
        <source>Code 39 barcode</source>
        <translation>Code-barres Code 39</translation>
    </message>
    <message>
        <source>Codabar barcode</source>
        <translation>Code-barres Codabar</translation>
    </message>
    <message>
        <source>EAN-13 barcode</source>
        <translation>Code-barres EAN-13</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5 barcode</source>
        <translation>Code-barres 2 parmi 5 entrelacé</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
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
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>This file is not a ZIP archive</source>
        <translation>Ce fichier n&apos;est pas une archive ZIP</translation>
    </message>
    <message>
        <source>The data cannot be read as an archive because it does not allow seeking</source>
        <translation>Les données ne peuvent pas être lues comme archive, car elles ne permettent pas l&apos;accès aléatoire</translation>
    </message>
    <message>
        <source>This archive is not a pass: it has no pass.json</source>
        <translation>Cette archive n&apos;est pas une carte&#xa0;: elle ne contient pas de pass.json</translation>
    </message>
    <message>
        <source>A file in the archive is too large</source>
        <translation>Un fichier de l&apos;archive est trop volumineux</translation>
    </message>
    <message>
        <source>A file in the archive is damaged</source>
        <translation>Un fichier de l&apos;archive est endommagé</translation>
    </message>
    <message>
        <source>The pass description is not valid JSON</source>
        <translation>La description de la carte n&apos;est pas du JSON valide</translation>
    </message>
    <message>
        <source>The pass description is not a JSON object</source>
        <translation>La description de la carte n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>The pass uses a format version this library does not support</source>
        <translation>La carte utilise une version de format que cette bibliothèque ne prend pas en charge</translation>
    </message>
    <message>
        <source>The pass has no known style (boarding pass, coupon, event ticket, generic or store card)</source>
        <translation>La carte n&apos;a pas de style connu (carte d&apos;embarquement, coupon, billet d&apos;événement, carte générique ou carte de fidélité)</translation>
    </message>
    <message>
        <source>The bundle has no member of this name</source>
        <translation>Le lot ne contient aucun élément de ce nom</translation>
    </message>
    <message>
        <source>The bundle is larger than this library reads of one bundle</source>
        <translation>Le lot dépasse ce que cette bibliothèque lit d&apos;un lot</translation>
    </message>
    <message>
        <source>This member is itself a bundle; bundles inside bundles are not opened</source>
        <translation>Cet élément est lui-même un lot&#xa0;; les lots contenus dans des lots ne sont pas ouverts</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Tessary::PassCalendar</name>
    <message>
        <source>No pass has a date to put in a calendar.</source>
        <translation>Aucun pass n’a de date à mettre dans un agenda.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1&#xa0;: seuls des fichiers locaux peuvent être écrits</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>carte</translation>
    </message>
</context>
<context>
    <name>Tessary::PassChecker</name>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 doit être l&apos;une des valeurs %2</translation>
    </message>
    <message>
        <source>The field has no value</source>
        <translation>Le champ n&apos;a pas de valeur</translation>
    </message>
    <message>
        <source>A field value must be a string or a number, not </source>
        <translation>La valeur d&apos;un champ doit être une chaîne ou un nombre, pas </translation>
    </message>
    <message>
        <source>is a number</source>
        <translation>est un nombre</translation>
    </message>
    <message>
        <source>The field has a date style but its value </source>
        <translation>Le champ a un style de date, mais sa valeur </translation>
    </message>
    <message>
        <source>The currency code must be three capital letters (ISO 4217), such as EUR</source>
        <translation>Le code de devise doit comporter trois lettres majuscules (ISO 4217), comme EUR</translation>
    </message>
    <message>
        <source>The change message must contain %@, where the new value goes</source>
        <translation>Le message de modification doit contenir %@, à l&apos;endroit de la nouvelle valeur</translation>
    </message>
    <message>
        <source>A field must be an object, not </source>
        <translation>Un champ doit être un objet, pas </translation>
    </message>
    <message>
        <source>The field has no key string</source>
        <translation>Le champ n&apos;a pas de clé sous forme de chaîne</translation>
    </message>
    <message>
        <source>The key </source>
        <translation>La clé </translation>
    </message>
    <message>
        <source> is used by another field of the pass</source>
        <translation> est utilisée par un autre champ de la carte</translation>
    </message>
    <message>
        <source>A field group must be an array, not </source>
        <translation>Un groupe de champs doit être un tableau, pas </translation>
    </message>
    <message>
        <source>%1 header fields; a wallet shows at most 3</source>
        <translation>%1 champs d&apos;en-tête&#xa0;; un portefeuille en affiche au plus 3</translation>
    </message>
    <message>
        <source>%1 more findings of the same kinds were left out</source>
        <translation>%1 autres constats des mêmes types ont été omis</translation>
    </message>
    <message>
        <source>it is a JPEG picture</source>
        <translation>c&apos;est une image JPEG</translation>
    </message>
    <message>
        <source>it is a GIF picture</source>
        <translation>c&apos;est une image GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture</source>
        <translation>c&apos;est une image WebP</translation>
    </message>
    <message>
        <source>it is a PNG optimised for iOS (CgBI), which only Apple&apos;s decoder reads</source>
        <translation>c&apos;est un PNG optimisé pour iOS (CgBI), que seul le décodeur d&apos;Apple sait lire</translation>
    </message>
    <message>
        <source>it does not start with a PNG header</source>
        <translation>elle ne commence pas par un en-tête PNG</translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: </source>
        <translation>L&apos;image ne se décode pas en PNG&#xa0;: </translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels, too large to decode (at most %3 pixels)</source>
        <translation>L&apos;image fait %1×%2 pixels, trop pour être décodée (au plus %3 pixels)</translation>
    </message>
    <message>
        <source>%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5</source>
        <translation>%1×%2 pixels&#xa0;; au facteur %3, un portefeuille affiche au plus %4×%5</translation>
    </message>
    <message>
        <source>A wallet refuses a pass without icon.png</source>
        <translation>Un portefeuille refuse une carte sans icon.png</translation>
    </message>
    <message>
        <source>%1 pictures were checked by their PNG header only: the package&apos;s pictures hold more than %2 pixels in all</source>
        <translation>%1 images n&apos;ont été vérifiées que par leur en-tête PNG&#xa0;: les images du paquet dépassent au total %2 pixels</translation>
    </message>
    <message>
        <source>it has no %1 object</source>
        <translation>elle n&apos;a pas d&apos;objet %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est absent</translation>
    </message>
    <message>
        <source>%1 is not a %2</source>
        <translation>%1 n&apos;est pas de type %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 n&apos;est pas %2</translation>
    </message>
    <message>
        <source>The pass asks for the %1 layout, but %2; it is drawn as %3</source>
        <translation>La carte demande la mise en page %1, mais %2&#xa0;; elle est affichée en %3</translation>
    </message>
    <message>
        <source>The pass has no classic style beside posterGeneric; wallets that do not know the poster layout cannot add it</source>
        <translation>La carte n&apos;a pas de style classique à côté de posterGeneric&#xa0;; les portefeuilles qui ne connaissent pas la mise en page poster ne peuvent pas l&apos;ajouter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone; its times are shown in the viewer&apos;s zone</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fuseau horaire connu&#xa0;; ses heures sont affichées dans le fuseau de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>%1 featured actions; a wallet shows only the first %2</source>
        <translation>%1 actions mises en avant&#xa0;; un portefeuille n&apos;affiche que les %2 premières</translation>
    </message>
    <message>
        <source>the entry is no object</source>
        <translation>l&apos;entrée n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>the entry has no date, nor a startDate and endDate</source>
        <translation>l&apos;entrée n&apos;a ni date, ni startDate et endDate</translation>
    </message>
    <message>
        <source>an interval needs both startDate and endDate as dates</source>
        <translation>un intervalle nécessite startDate et endDate sous forme de dates</translation>
    </message>
    <message>
        <source>its endDate lies before its startDate</source>
        <translation>son endDate est antérieure à son startDate</translation>
    </message>
    <message>
        <source>A wallet ignores this relevant date: %1</source>
        <translation>Un portefeuille ignore cette date pertinente&#xa0;: %1</translation>
    </message>
    <message>
        <source>manifest.json cannot be read, so the package counts as having none</source>
        <translation>manifest.json est illisible&#xa0;; le paquet est donc considéré comme sans manifeste</translation>
    </message>
    <message>
        <source>The package has no manifest.json</source>
        <translation>Le paquet n&apos;a pas de manifest.json</translation>
    </message>
    <message>
        <source>manifest.json has %1 bytes, too many for a manifest</source>
        <translation>manifest.json fait %1 octets, trop pour un manifeste</translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation>manifest.json n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>The manifest lists this file more than once; a wallet may use either checksum</source>
        <translation>Le manifeste liste ce fichier plus d&apos;une fois&#xa0;; un portefeuille peut utiliser l&apos;une ou l&apos;autre somme de contrôle</translation>
    </message>
    <message>
        <source>The checksum must be a string of 40 hexadecimal digits</source>
        <translation>La somme de contrôle doit être une chaîne de 40 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>The manifest lists a file the package does not hold</source>
        <translation>Le manifeste liste un fichier que le paquet ne contient pas</translation>
    </message>
    <message>
        <source>The file is not listed in manifest.json</source>
        <translation>Le fichier ne figure pas dans manifest.json</translation>
    </message>
    <message>
        <source>The SHA-1 of the file is %1, manifest.json says %2</source>
        <translation>Le SHA-1 du fichier est %1, manifest.json indique %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>le nom contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>the name is an absolute path</source>
        <translation>le nom est un chemin absolu</translation>
    </message>
    <message>
        <source>the name contains a backslash</source>
        <translation>le nom contient une barre oblique inverse</translation>
    </message>
    <message>
        <source>the name starts with a drive letter</source>
        <translation>le nom commence par une lettre de lecteur</translation>
    </message>
    <message>
        <source>the name contains a control character or invalid text</source>
        <translation>le nom contient un caractère de contrôle ou du texte invalide</translation>
    </message>
    <message>
        <source>the name has an empty, &quot;.&quot; or &quot;..&quot; part</source>
        <translation>le nom a une partie vide, «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;»</translation>
    </message>
    <message>
        <source>The package is empty, not a ZIP archive</source>
        <translation>Le paquet est vide, ce n&apos;est pas une archive ZIP</translation>
    </message>
    <message>
        <source>The package is not a readable ZIP archive: </source>
        <translation>Le paquet n&apos;est pas une archive ZIP lisible&#xa0;: </translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s headers contradict each other</source>
        <translation>Les en-têtes de l&apos;archive ZIP se contredisent</translation>
    </message>
    <message>
        <source>The archive has %1 entries; only the first %2 were read</source>
        <translation>L&apos;archive contient %1 entrées&#xa0;; seules les %2 premières ont été lues</translation>
    </message>
    <message>
        <source>Unsafe entry name: </source>
        <translation>Nom d&apos;entrée dangereux&#xa0;: </translation>
    </message>
    <message>
        <source>The archive holds this name more than once</source>
        <translation>L&apos;archive contient ce nom plus d&apos;une fois</translation>
    </message>
    <message>
        <source>A folder stands where a file belongs</source>
        <translation>Un dossier se trouve à la place d&apos;un fichier</translation>
    </message>
    <message>
        <source>The entry states no size</source>
        <translation>L&apos;entrée n&apos;indique pas de taille</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes; at most %2 for this file)</source>
        <translation>L&apos;entrée est trop volumineuse pour être vérifiée (%1 octets&#xa0;; au plus %2 pour ce fichier)</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes)</source>
        <translation>L&apos;entrée est trop volumineuse pour être vérifiée (%1 octets)</translation>
    </message>
    <message>
        <source>The entry cannot be read: </source>
        <translation>L&apos;entrée est illisible&#xa0;: </translation>
    </message>
    <message>
        <source>The name is used both for a file and for a folder</source>
        <translation>Le nom est utilisé à la fois pour un fichier et pour un dossier</translation>
    </message>
    <message>
        <source>A bundle holds only pass packages (.pkpass); a wallet ignores this file</source>
        <translation>Un lot ne contient que des paquets de carte (.pkpass)&#xa0;; un portefeuille ignore ce fichier</translation>
    </message>
    <message>
        <source>The member is a bundle itself; a wallet opens no bundle inside a bundle</source>
        <translation>L&apos;élément est lui-même un lot&#xa0;; un portefeuille n&apos;ouvre aucun lot contenu dans un lot</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, too large to be a pass package</source>
        <translation>Le fichier dépasse %1 MiB, trop pour un paquet de carte</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>un booléen</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>une chaîne</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>is not a W3C date-time such as 2026-05-01T18:30:00+02:00</source>
        <translation>n&apos;est pas une date-heure W3C comme 2026-05-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>has no time zone</source>
        <translation>n&apos;a pas de fuseau horaire</translation>
    </message>
    <message>
        <source>is not a real date and time</source>
        <translation>n&apos;est pas une date et une heure réelles</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>The required key is missing</source>
        <translation>La clé requise est absente</translation>
    </message>
    <message>
        <source>The value is %1, not %2</source>
        <translation>La valeur est %1, pas %2</translation>
    </message>
    <message>
        <source>formatVersion must be 1</source>
        <translation>formatVersion doit valoir 1</translation>
    </message>
    <message>
        <source>None of boardingPass, coupon, eventTicket, generic and storeCard is present</source>
        <translation>Aucune des clés boardingPass, coupon, eventTicket, generic et storeCard n&apos;est présente</translation>
    </message>
    <message>
        <source>More than one style key: </source>
        <translation>Plus d&apos;une clé de style&#xa0;: </translation>
    </message>
    <message>
        <source>A boarding pass needs a transitType</source>
        <translation>Une carte d&apos;embarquement nécessite un transitType</translation>
    </message>
    <message>
        <source>The transitType must be one of </source>
        <translation>Le transitType doit être l&apos;un des suivants&#xa0;: </translation>
    </message>
    <message>
        <source>The date </source>
        <translation>La date </translation>
    </message>
    <message>
        <source>The colour </source>
        <translation>La couleur </translation>
    </message>
    <message>
        <source> is not in the rgb(r, g, b) form a wallet documents</source>
        <translation> n&apos;est pas au format rgb(r, g, b) documenté pour les portefeuilles</translation>
    </message>
    <message>
        <source> is not a colour</source>
        <translation> n&apos;est pas une couleur</translation>
    </message>
    <message>
        <source>Code 39 holds only digits, capital letters, space and -.$/+%; scanners read the full-ASCII pairs of other characters as the pairs</source>
        <translation>Code 39 ne contient que des chiffres, des majuscules, l&apos;espace et -.$/+%&#xa0;; un scanner lit les autres caractères comme les paires Full ASCII qui les codent</translation>
    </message>
    <message>
        <source>Codabar holds only digits and -$:/.+, between start and stop characters A to D when the message gives them</source>
        <translation>Codabar ne contient que des chiffres et -$:/.+, entre des caractères de début et de fin A à D si le contenu les indique</translation>
    </message>
    <message>
        <source>EAN-13 holds 12 digits, or 13 whose last is their check digit</source>
        <translation>EAN-13 contient 12 chiffres, ou 13 dont le dernier est leur chiffre de contrôle</translation>
    </message>
    <message>
        <source>ITF holds only an even number of digits</source>
        <translation>ITF ne contient qu&apos;un nombre pair de chiffres</translation>
    </message>
    <message>
        <source>The message is longer than the %1 characters a linear barcode holds</source>
        <translation>Le contenu dépasse les %1 caractères que peut contenir un code-barres linéaire</translation>
    </message>
    <message>
        <source>A barcode must be an object, not </source>
        <translation>Un code-barres doit être un objet, pas </translation>
    </message>
    <message>
        <source>The barcode format must be one of </source>
        <translation>Le format du code-barres doit être l&apos;un des suivants&#xa0;: </translation>
    </message>
    <message>
        <source>The barcode needs a message string</source>
        <translation>Le code-barres nécessite un contenu sous forme de chaîne (message)</translation>
    </message>
    <message>
        <source>The barcode needs a messageEncoding such as iso-8859-1</source>
        <translation>Le code-barres nécessite un messageEncoding tel que iso-8859-1</translation>
    </message>
    <message>
        <source>; a wallet skips this barcode and shows </source>
        <translation>; un portefeuille ignore ce code-barres et affiche </translation>
    </message>
    <message>
        <source>webServiceURL and authenticationToken go together</source>
        <translation>webServiceURL et authenticationToken vont ensemble</translation>
    </message>
    <message>
        <source>The web service URL </source>
        <translation>L&apos;URL du service web </translation>
    </message>
    <message>
        <source> is not a valid URL</source>
        <translation> n&apos;est pas une URL valide</translation>
    </message>
    <message>
        <source>A wallet only talks to an https web service</source>
        <translation>Un portefeuille ne communique qu&apos;avec un service web en https</translation>
    </message>
    <message>
        <source>The authentication token must be at least 16 characters long</source>
        <translation>Le jeton d&apos;authentification doit comporter au moins 16 caractères</translation>
    </message>
    <message>
        <source>The coordinate is out of range</source>
        <translation>La coordonnée est hors limites</translation>
    </message>
    <message>
        <source>The coordinate must be a number, not </source>
        <translation>La coordonnée doit être un nombre, pas </translation>
    </message>
    <message>
        <source>%1 locations; a wallet uses only the first 10</source>
        <translation>%1 emplacements&#xa0;; un portefeuille n&apos;utilise que les 10 premiers</translation>
    </message>
    <message>
        <source>A location must be an object</source>
        <translation>Un emplacement doit être un objet</translation>
    </message>
    <message>
        <source>%1 beacons; a wallet uses only the first 10</source>
        <translation>%1 beacons&#xa0;; un portefeuille n&apos;utilise que les 10 premiers</translation>
    </message>
    <message>
        <source>A beacon needs a proximityUUID string</source>
        <translation>Un beacon nécessite une chaîne proximityUUID</translation>
    </message>
    <message>
        <source>The package has no pass.json at its top level</source>
        <translation>Le paquet n&apos;a pas de pass.json à sa racine</translation>
    </message>
    <message>
        <source>pass.json is not valid JSON (</source>
        <translation>pass.json n&apos;est pas du JSON valide (</translation>
    </message>
    <message>
        <source> at </source>
        <translation> à </translation>
    </message>
    <message>
        <source>pass.json has a trailing comma at </source>
        <translation>pass.json contient une virgule finale à </translation>
    </message>
    <message>
        <source>; it is not strict JSON</source>
        <translation>; ce n&apos;est pas du JSON strict</translation>
    </message>
    <message>
        <source>; it is not strict JSON, and this library cannot read the pass</source>
        <translation>; ce n&apos;est pas du JSON strict, et cette bibliothèque ne peut pas lire la carte</translation>
    </message>
    <message>
        <source>pass.json must hold a JSON object</source>
        <translation>pass.json doit contenir un objet JSON</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>an unreadable time</source>
        <translation>une heure illisible</translation>
    </message>
    <message>
        <source>The signing certificate&apos;s %1 is %2, pass.json says %3</source>
        <translation>Dans le certificat de signature, %1 vaut %2, pass.json indique %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>The signature does not say when it was made, so the certificate&apos;s validity was judged at the present time</source>
        <translation>La signature n&apos;indique pas quand elle a été faite&#xa0;; la validité du certificat a donc été évaluée à l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>The signature states no signing time, and the signing certificate is valid only </source>
        <translation>La signature n&apos;indique pas d&apos;heure de signature, et le certificat de signature n&apos;est valide que </translation>
    </message>
    <message>
        <source>, not now</source>
        <translation>, pas maintenant</translation>
    </message>
    <message>
        <source>The signature says it was made at %1, which is still to come; the certificate and its chain were judged at the present time</source>
        <translation>La signature indique avoir été faite le %1, date encore à venir&#xa0;; le certificat et sa chaîne ont été évalués à l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now</source>
        <translation>Le certificat de signature n&apos;est valide que %1, pas maintenant</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now; it and its chain were judged at the signing time the signature states, %2</source>
        <translation>Le certificat de signature n&apos;est valide que %1, pas maintenant&#xa0;; lui et sa chaîne ont été évalués à l&apos;heure de signature indiquée par la signature, %2</translation>
    </message>
    <message>
        <source>Signed at %1, but the signing certificate is valid only %2</source>
        <translation>Signée le %1, mais le certificat de signature n&apos;est valide que %2</translation>
    </message>
    <message>
        <source>Signed at %1, when the signing certificate was not valid (it is valid %2); it and its chain were judged at the present time</source>
        <translation>Signée le %1, alors que le certificat de signature n&apos;était pas valide (il est valide %2)&#xa0;; lui et sa chaîne ont été évalués à l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: it lacks the pass type ID extension (%1)</source>
        <translation>Le certificat de signature n&apos;est pas un certificat Pass Type ID&#xa0;: il lui manque l&apos;extension Pass Type ID (%1)</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: its extended key usage lacks pass signing (%1)</source>
        <translation>Le certificat de signature n&apos;est pas un certificat Pass Type ID&#xa0;: son utilisation étendue de la clé ne comprend pas la signature de cartes (%1)</translation>
    </message>
    <message>
        <source>an unreadable name</source>
        <translation>un nom illisible</translation>
    </message>
    <message>
        <source>Chain checking is turned off, so the signer&apos;s certificate chain was not checked</source>
        <translation>La vérification de chaîne est désactivée&#xa0;; la chaîne de certificats du signataire n&apos;a donc pas été vérifiée</translation>
    </message>
    <message>
        <source>The CA file </source>
        <translation>Le fichier CA </translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> est illisible&#xa0;: </translation>
    </message>
    <message>
        <source>Apple&apos;s root certificate</source>
        <translation>le certificat racine d&apos;Apple</translation>
    </message>
    <message>
        <source>the CA file</source>
        <translation>le fichier CA</translation>
    </message>
    <message>
        <source>The certificate chain does not lead to </source>
        <translation>La chaîne de certificats n&apos;atteint pas </translation>
    </message>
    <message>
        <source> (neither the signature nor </source>
        <translation> (ni la signature ni </translation>
    </message>
    <message>
        <source> holds the issuer </source>
        <translation> ne contient l&apos;émetteur </translation>
    </message>
    <message>
        <source>The intermediate certificate %1 is not in the signature; a wallet trusts only the root certificate</source>
        <translation>Le certificat intermédiaire %1 ne figure pas dans la signature&#xa0;; un portefeuille ne fait confiance qu&apos;au certificat racine</translation>
    </message>
    <message>
        <source>it is not a PEM file: </source>
        <translation>ce n&apos;est pas un fichier PEM&#xa0;: </translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>il ne contient aucun certificat PEM</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is too large to be a CA file</source>
        <translation>il est trop volumineux pour un fichier CA</translation>
    </message>
    <message>
        <source>the built-in root certificate does not load</source>
        <translation>le certificat racine intégré ne se charge pas</translation>
    </message>
    <message>
        <source>The signature cannot be read, so the package counts as unsigned</source>
        <translation>La signature est illisible&#xa0;; le paquet est donc considéré comme non signé</translation>
    </message>
    <message>
        <source>The package has no signature</source>
        <translation>Le paquet n&apos;a pas de signature</translation>
    </message>
    <message>
        <source>The signature is not a PKCS #7 / CMS signed-data structure</source>
        <translation>La signature n&apos;est pas une structure signed-data PKCS #7 / CMS</translation>
    </message>
    <message>
        <source>The signature embeds its content; it must be detached from manifest.json</source>
        <translation>La signature intègre son contenu&#xa0;; elle doit être détachée de manifest.json</translation>
    </message>
    <message>
        <source>The signature carries no signing certificate</source>
        <translation>La signature ne contient aucun certificat de signature</translation>
    </message>
    <message>
        <source>The signature does not verify over manifest.json: </source>
        <translation>La signature ne se vérifie pas sur manifest.json&#xa0;: </translation>
    </message>
    <message>
        <source>The strings file is not valid in the encoding its first bytes show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)</source>
        <translation>Le fichier strings n&apos;est pas valide dans l&apos;encodage qu&apos;indiquent ses premiers octets (UTF-8, ou UTF-16 d&apos;après sa marque d&apos;ordre des octets ou ses octets nuls)</translation>
    </message>
    <message>
        <source>The strings file does not parse: </source>
        <translation>Impossible d&apos;analyser le fichier strings&#xa0;: </translation>
    </message>
    <message>
        <source>The text is translated in another language but not here</source>
        <translation>Le texte est traduit dans une autre langue, mais pas dans celle-ci</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLayout</name>
    <message>
        <source>To be announced</source>
        <translation>À préciser</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Sièges</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Siège</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Allée</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Admission</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Itinéraire</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parking</translation>
    </message>
    <message>
        <source>Buy parking</source>
        <translation>Payer le parking</translation>
    </message>
    <message>
        <source>Public transport</source>
        <translation>Transports en commun</translation>
    </message>
    <message>
        <source>Bag policy</source>
        <translation>Règles sur les sacs</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Merchandise</source>
        <translation>Produits dérivés</translation>
    </message>
    <message>
        <source>Order food</source>
        <translation>Commander à manger</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Options supplémentaires</translation>
    </message>
    <message>
        <source>Transfer the ticket</source>
        <translation>Transférer le billet</translation>
    </message>
    <message>
        <source>Sell the ticket</source>
        <translation>Vendre le billet</translation>
    </message>
    <message>
        <source>Venue website</source>
        <translation>Site web du lieu</translation>
    </message>
    <message>
        <source>Email the venue</source>
        <translation>Écrire au lieu</translation>
    </message>
    <message>
        <source>Call the venue</source>
        <translation>Appeler le lieu</translation>
    </message>
    <message>
        <source>View the schedule</source>
        <translation>Voir le programme</translation>
    </message>
    <message>
        <source>Watch the trailer</source>
        <translation>Regarder la bande-annonce</translation>
    </message>
    <message>
        <source>Listen to the music</source>
        <translation>Écouter la musique</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Show the place</source>
        <translation>Afficher le lieu</translation>
    </message>
    <message>
        <source>Add to the balance</source>
        <translation>Recharger le solde</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commander</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>Membership benefits</source>
        <translation>Avantages membres</translation>
    </message>
    <message>
        <source>Book an appointment</source>
        <translation>Prendre rendez-vous</translation>
    </message>
    <message>
        <source>Book a car</source>
        <translation>Réserver une voiture</translation>
    </message>
    <message>
        <source>Book a flight</source>
        <translation>Réserver un vol</translation>
    </message>
    <message>
        <source>Book a stay</source>
        <translation>Réserver un séjour</translation>
    </message>
    <message>
        <source>Offers and rewards</source>
        <translation>Offres et récompenses</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Not active</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>it has no %1 style</source>
        <translation>elle n&apos;a pas de style %1</translation>
    </message>
    <message>
        <source>it is not for air travel</source>
        <translation>elle n&apos;est pas destinée au transport aérien</translation>
    </message>
    <message>
        <source>the tag %1 is missing</source>
        <translation>la balise %1 est absente</translation>
    </message>
    <message>
        <source>the tag %1 is not a %2</source>
        <translation>la balise %1 n&apos;est pas de type %2</translation>
    </message>
    <message>
        <source>%1 is not drawn: %2</source>
        <translation>%1 n&apos;est pas affiché&#xa0;: %2</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Informations supplémentaires</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Event Guide</source>
        <translation>Guide de l&apos;événement</translation>
    </message>
    <message>
        <source>Airline Services</source>
        <translation>Services de la compagnie aérienne</translation>
    </message>
    <message>
        <source>Manage the booking</source>
        <translation>Gérer la réservation</translation>
    </message>
    <message>
        <source>Change the seat</source>
        <translation>Changer de siège</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Surclassement</translation>
    </message>
    <message>
        <source>Add baggage</source>
        <translation>Ajouter des bagages</translation>
    </message>
    <message>
        <source>Track bags</source>
        <translation>Suivre les bagages</translation>
    </message>
    <message>
        <source>Report a lost bag</source>
        <translation>Déclarer un bagage perdu</translation>
    </message>
    <message>
        <source>Lounge access</source>
        <translation>Accès au salon</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Divertissement</translation>
    </message>
    <message>
        <source>Request a wheelchair</source>
        <translation>Demander un fauteuil roulant</translation>
    </message>
    <message>
        <source>Register a service animal</source>
        <translation>Déclarer un animal d&apos;assistance</translation>
    </message>
    <message>
        <source>Airline website</source>
        <translation>Site web de la compagnie aérienne</translation>
    </message>
    <message>
        <source>Email the airline</source>
        <translation>Écrire à la compagnie aérienne</translation>
    </message>
    <message>
        <source>Call the airline</source>
        <translation>Appeler la compagnie aérienne</translation>
    </message>
</context>
<context>
    <name>Tessary::PassListModel</name>
    <message>
        <source>Only local folders can be listed.</source>
        <translation>Seuls les dossiers locaux peuvent être listés.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLoader</name>
    <message>
        <source>The file does not exist (looked for in %1)</source>
        <translation>Le fichier n&apos;existe pas (recherché dans %1)</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Le fichier dépasse %1 MiB.</translation>
    </message>
    <message>
        <source>Only local files can be opened.</source>
        <translation>Seuls les fichiers locaux peuvent être ouverts.</translation>
    </message>
    <message>
        <source>No pass in the bundle can be read: %1</source>
        <translation>Aucune carte du lot n&apos;est lisible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdate</name>
    <message>
        <source>The source is not a local file</source>
        <translation>La source n&apos;est pas un fichier local</translation>
    </message>
    <message>
        <source>The CA file is not a local file</source>
        <translation>Le fichier CA n&apos;est pas un fichier local</translation>
    </message>
    <message>
        <source>No certificate in %1</source>
        <translation>Aucun certificat dans %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdateReply</name>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>La connexion s’est fermée avant que la réponse soit complète</translation>
    </message>
    <message>
        <source>The answer&apos;s headers are larger than %1 bytes</source>
        <translation>Les en-têtes de la réponse dépassent %1 octets</translation>
    </message>
    <message>
        <source>The web service&apos;s answer is not HTTP</source>
        <translation>La réponse du service web n’est pas du HTTP</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>La réponse dépasse %1 octets</translation>
    </message>
    <message>
        <source>The package does not load as a pass: </source>
        <translation>Le paquet ne se charge pas comme une carte&#xa0;: </translation>
    </message>
    <message>
        <source>The pass names no web service</source>
        <translation>La carte n&apos;indique aucun service web</translation>
    </message>
    <message>
        <source>The pass has no authentication token</source>
        <translation>La carte n&apos;a pas de jeton d&apos;authentification</translation>
    </message>
    <message>
        <source>The authentication token holds control characters</source>
        <translation>Le jeton d&apos;authentification contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>The pass type identifier or serial number is . or .., which no request path can hold</source>
        <translation>L’identifiant du type de carte ou le numéro de série est . ou .., qu’aucun chemin de requête ne peut contenir</translation>
    </message>
    <message>
        <source>The web service URL is not valid</source>
        <translation>L&apos;URL du service web n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The web service does not use HTTPS</source>
        <translation>Le service web n&apos;utilise pas HTTPS</translation>
    </message>
    <message>
        <source>The web service uses the unsupported scheme </source>
        <translation>Le service web utilise le schéma non pris en charge </translation>
    </message>
    <message>
        <source>No complete answer within %1 ms</source>
        <translation>Aucune réponse complète en %1 ms</translation>
    </message>
    <message>
        <source>The server&apos;s TLS certificate does not verify: </source>
        <translation>Impossible de vérifier le certificat TLS du serveur&#xa0;: </translation>
    </message>
    <message>
        <source>The web service answered %1 without a location</source>
        <translation>Le service web a répondu %1 sans adresse de destination</translation>
    </message>
    <message>
        <source>More than %1 redirects</source>
        <translation>Plus de %1 redirections</translation>
    </message>
    <message>
        <source>The redirects go round in a loop</source>
        <translation>Les redirections tournent en boucle</translation>
    </message>
    <message>
        <source>Redirected from HTTPS to </source>
        <translation>Redirigé de HTTPS vers </translation>
    </message>
    <message>
        <source>Redirected: </source>
        <translation>Redirigé&#xa0;: </translation>
    </message>
    <message>
        <source>The pass is up to date</source>
        <translation>La carte est à jour</translation>
    </message>
    <message>
        <source>The web service refused the authentication token</source>
        <translation>Le service web a refusé le jeton d&apos;authentification</translation>
    </message>
    <message>
        <source>The web service does not know the pass</source>
        <translation>Le service web ne connaît pas la carte</translation>
    </message>
    <message>
        <source>The web service no longer has the pass</source>
        <translation>Le service web n&apos;a plus la carte</translation>
    </message>
    <message>
        <source>The web service answered HTTP %1</source>
        <translation>Le service web a répondu HTTP %1</translation>
    </message>
    <message>
        <source>The update was cancelled</source>
        <translation>La mise à jour a été annulée</translation>
    </message>
    <message>
        <source>pass.json does not name the pass type and team of its signer</source>
        <translation>pass.json n&apos;indique pas le type de carte et l&apos;équipe de son signataire</translation>
    </message>
    <message>
        <source>The update of a signed pass is not soundly signed: </source>
        <translation>La mise à jour d&apos;une carte signée n&apos;est pas correctement signée&#xa0;: </translation>
    </message>
    <message>
        <source>The update is signed by another team</source>
        <translation>La mise à jour est signée par une autre équipe</translation>
    </message>
    <message>
        <source>The answer is not a pass: </source>
        <translation>La réponse n&apos;est pas une carte&#xa0;: </translation>
    </message>
    <message>
        <source>The answer is a pass of another pass type</source>
        <translation>La réponse est une carte d&apos;un autre type de carte</translation>
    </message>
    <message>
        <source>The answer is a pass with another serial number</source>
        <translation>La réponse est une carte avec un autre numéro de série</translation>
    </message>
</context>
<context>
    <name>Tessary::WalletFolder</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the backup holds more than a bundle may</source>
        <translation>la sauvegarde contient plus qu’un lot ne peut contenir</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; choose the file itself</source>
        <translation>%1 est un lien symbolique ; choisissez le fichier lui-même</translation>
    </message>
    <message>
        <source>%1 is a folder; choose a file name</source>
        <translation>%1 est un dossier ; choisissez un nom de fichier</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1 : le dossier %2 n’existe pas</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1 : impossible d’écrire dans le dossier %2</translation>
    </message>
    <message>
        <source>%1: cannot write there: %2</source>
        <translation>%1 : impossible d’écrire à cet endroit : %2</translation>
    </message>
    <message>
        <source>%1: cannot put the file in place: %2</source>
        <translation>%1 : impossible de mettre le fichier en place : %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Le fichier dépasse %1 MiB.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>%1: larger than a bundle may hold (%2 MiB)</source>
        <translation>%1 : plus grand que ce qu’un lot peut contenir (%2 Mio)</translation>
    </message>
    <message>
        <source>%1: left out, since it kept changing while it was read</source>
        <translation>%1 : laissé de côté, car il changeait sans cesse pendant sa lecture</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1 : fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>%1: cannot copy into %2: %3</source>
        <translation>%1&#xa0;: copie dans %2 impossible&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: no free name for it in %2</source>
        <translation>%1&#xa0;: aucun nom disponible pour lui dans %2</translation>
    </message>
    <message>
        <source>The wallet has no local folder.</source>
        <translation>Le portefeuille n’a pas de dossier local.</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1&#xa0;: impossible de créer le dossier</translation>
    </message>
    <message>
        <source>%1 is not in the wallet</source>
        <translation>%1 n&apos;est pas dans le portefeuille</translation>
    </message>
    <message>
        <source>%1: cannot be put in place; the older copy is in the trash: %2</source>
        <translation>%1&#xa0;: mise en place impossible&#xa0;; l&apos;ancienne copie est dans la corbeille&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: cannot move it to the trash</source>
        <translation>%1&#xa0;: mise à la corbeille impossible</translation>
    </message>
    <message>
        <source>%1: the wallet folder does not exist</source>
        <translation>%1 : le dossier du portefeuille n’existe pas</translation>
    </message>
    <message>
        <source>%1: there are no files to export</source>
        <translation>%1 : aucun fichier à exporter</translation>
    </message>
    <message>
        <source>%1: only local files can be added</source>
        <translation>%1&#xa0;: seuls des fichiers locaux peuvent être ajoutés</translation>
    </message>
    <message>
        <source>No pass is chosen.</source>
        <translation>Aucun pass n’est choisi.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1&#xa0;: seuls des fichiers locaux peuvent être écrits</translation>
    </message>
</context>
<context>
    <name>TessaryCalendar</name>
    <message>
        <source>The pass&apos;s date lies after the year 3000, which calendars do not keep; no event was made.</source>
        <translation>La date de la carte est postérieure à l’an 3000, que les calendriers ne conservent pas ; aucun événement n’a été créé.</translation>
    </message>
</context>
<context>
    <name>TessaryFiles::FileUpdate</name>
    <message>
        <source>This is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is too large for a pass</source>
        <translation>Le fichier est trop volumineux pour une carte</translation>
    </message>
    <message>
        <source>Cannot keep a backup: </source>
        <translation>Impossible de conserver une sauvegarde&#xa0;: </translation>
    </message>
    <message>
        <source>Cannot write the new pass: </source>
        <translation>Impossible d&apos;écrire la nouvelle carte&#xa0;: </translation>
    </message>
</context>
<context>
    <name>TurnOverButton</name>
    <message>
        <source>Show back</source>
        <translation>Afficher le verso</translation>
    </message>
</context>
</TS>
