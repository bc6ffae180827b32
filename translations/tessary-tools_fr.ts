<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BarcodeScreen</name>
    <message>
        <source>Done</source>
        <translation>Terminer</translation>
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
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>PassPrinter</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>cannot start a page</source>
        <translation>impossible de commencer une page</translation>
    </message>
    <message>
        <source>no pass to print</source>
        <translation>aucun pass à imprimer</translation>
    </message>
</context>
<context>
    <name>TessaryInfo</name>
    <message>
        <source>no problems found</source>
        <translation>aucun problème trouvé</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 erreur</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 avertissement</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avertissements</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 remarque</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 remarques</translation>
    </message>
    <message>
        <source>no pass package to check</source>
        <translation>aucun paquet de carte à vérifier</translation>
    </message>
    <message>
        <source>a CA file is given, but chain checking is off</source>
        <translation>un fichier CA est indiqué, mais la vérification de chaîne est désactivée</translation>
    </message>
    <message>
        <source>cannot be used as a CA file: </source>
        <translation>ne peut pas servir de fichier CA&#xa0;: </translation>
    </message>
    <message>
        <source>Image %1 does not decode</source>
        <translation>Impossible de décoder l&apos;image %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Image %1 not decoded: the pictures decoded from this file exceed %2 megapixels</source>
        <translation>Image %1 non décodée&#xa0;: les images décodées de ce fichier dépassent %2 mégapixels</translation>
    </message>
    <message>
        <source>Stopped after %1; the rest are not read</source>
        <translation>Arrêt après %1&#xa0;; le reste n&apos;est pas lu</translation>
    </message>
    <message>
        <source>no %1 object</source>
        <translation>pas d&apos;objet %1</translation>
    </message>
    <message>
        <source>semantics.%1 missing</source>
        <translation>semantics.%1 absent</translation>
    </message>
    <message>
        <source>semantics.%1 not a %2</source>
        <translation>semantics.%1 pas de type %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <translation>%1 n&apos;est pas %2</translation>
    </message>
    <message>
        <source>no pass has a relevant date; no calendar written</source>
        <translation>aucune carte n&apos;a de date pertinente&#xa0;; aucun calendrier écrit</translation>
    </message>
    <message>
        <source>Writes one JSON document instead of text: an object for one file, an array for several.</source>
        <translation>Écrit un document JSON au lieu de texte&#xa0;: un objet pour un fichier, un tableau pour plusieurs.</translation>
    </message>
    <message>
        <source>Writes an iCalendar file instead of text: one event per pass that has a relevant date, for a calendar application to import.</source>
        <translation>Écrit un fichier iCalendar au lieu de texte&#xa0;: un événement par carte ayant une date pertinente, à importer dans une application de calendrier.</translation>
    </message>
    <message>
        <source>Reads the passes as a user of language &lt;tag&gt; (such as de or pt-BR) would: translations and date formats.</source>
        <translation>Lit les cartes comme le ferait un utilisateur de la langue &lt;tag&gt; (par exemple de ou pt-BR)&#xa0;: traductions et formats de date.</translation>
    </message>
    <message>
        <source>Shows only the member &lt;name&gt; of a bundle.</source>
        <translation>N&apos;affiche que l&apos;élément &lt;name&gt; d&apos;un lot.</translation>
    </message>
    <message>
        <source>Writes the images of each pass as PNG files into &lt;dir&gt;; member n of a bundle goes into &lt;dir&gt;/n, and with several files file k into &lt;dir&gt;/k.</source>
        <translation>Écrit les images de chaque carte en fichiers PNG dans &lt;dir&gt;&#xa0;; l&apos;élément n d&apos;un lot va dans &lt;dir&gt;/n et, avec plusieurs fichiers, le fichier k dans &lt;dir&gt;/k.</translation>
    </message>
    <message>
        <source>Device pixel ratio of the images shown and written, a whole number from 1 to %1 (default 1).</source>
        <translation>Rapport de pixels de l&apos;appareil pour les images affichées et écrites, un nombre entier de 1 à %1 (1 par défaut).</translation>
    </message>
    <message>
        <source>Checks each package the way a wallet would and lists every problem found; exits with 1 when a package has an error.</source>
        <translation>Vérifie chaque paquet comme le ferait un portefeuille et liste chaque problème trouvé&#xa0;; se termine avec le code 1 si un paquet contient une erreur.</translation>
    </message>
    <message>
        <source>With --check, checks the signer&apos;s certificate chain against the PEM certificates in &lt;file&gt; instead of Apple&apos;s root certificate.</source>
        <translation>Avec --check, vérifie la chaîne de certificats du signataire par rapport aux certificats PEM de &lt;file&gt; au lieu du certificat racine d&apos;Apple.</translation>
    </message>
    <message>
        <source>With --check, does not check the signer&apos;s certificate chain; a note says so.</source>
        <translation>Avec --check, ne vérifie pas la chaîne de certificats du signataire&#xa0;; une remarque le signale.</translation>
    </message>
    <message>
        <source>Also shows the authentication token, which lets anyone who has it query the pass&apos;s web service.</source>
        <translation>Affiche aussi le jeton d&apos;authentification, qui permet à quiconque le possède d&apos;interroger le service web de la carte.</translation>
    </message>
    <message>
        <source>Try &apos;tessary-info --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;tessary-info --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>tessary-info %1 (Tessary library %2)</source>
        <translation>tessary-info %1 (bibliothèque Tessary %2)</translation>
    </message>
    <message>
        <source>--ratio needs a whole number from 1 to %1</source>
        <translation>--ratio nécessite un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>--lang: unknown language tag &apos;%1&apos;</source>
        <translation>--lang&#xa0;: étiquette de langue inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--json and --ics cannot be combined</source>
        <translation>--json et --ics ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>--member needs a name</source>
        <translation>--member nécessite un nom</translation>
    </message>
    <message>
        <source>--ca needs --check</source>
        <translation>--ca nécessite --check</translation>
    </message>
    <message>
        <source>--no-chain-check needs --check</source>
        <translation>--no-chain-check nécessite --check</translation>
    </message>
    <message>
        <source>--ca and --no-chain-check exclude each other</source>
        <translation>--ca et --no-chain-check s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>No file given</source>
        <translation>Aucun fichier indiqué</translation>
    </message>
    <message>
        <source>Shows the contents of Apple Wallet passes and bundles of passes.

Exit status: 0 when every file was read (with --check: no package has an error), 1 when at least one could not be, 2 for wrong usage.</source>
        <translation>Affiche le contenu de cartes Apple Wallet et de lots de cartes.

Code de sortie&#xa0;: 0 si chaque fichier a été lu (avec --check&#xa0;: aucun paquet ne contient d&apos;erreur), 1 si au moins un n&apos;a pas pu l&apos;être, 2 en cas d&apos;utilisation incorrecte.</translation>
    </message>
    <message>
        <source>The .pkpass files or .pkpasses bundles to read.</source>
        <translation>Les fichiers .pkpass ou lots .pkpasses à lire.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Bundle with %1 members</source>
        <translation>Lot de %1 éléments</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Élément %1</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>Not read to the end</source>
        <translation>Pas lu jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Transit type</source>
        <translation>Type de transport</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Not %1</source>
        <translation>Pas %1</translation>
    </message>
    <message>
        <source>Additional info fields</source>
        <translation>Champs d&apos;informations supplémentaires</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Événement à venir</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>to be announced</source>
        <translation>à préciser</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Featured action</source>
        <translation>Action mise en avant</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Logo text</source>
        <translation>Texte du logo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Pass type identifier</source>
        <translation>Identifiant du type de carte</translation>
    </message>
    <message>
        <source>Grouping identifier</source>
        <translation>Identifiant de regroupement</translation>
    </message>
    <message>
        <source>Relevant date</source>
        <translation>Date pertinente</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Date d&apos;expiration</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>Web service URL</source>
        <translation>URL du service web</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>URL de mise à jour</translation>
    </message>
    <message>
        <source>Authentication token</source>
        <translation>Jeton d&apos;authentification</translation>
    </message>
    <message>
        <source>Header fields</source>
        <translation>Champs d&apos;en-tête</translation>
    </message>
    <message>
        <source>Primary fields</source>
        <translation>Champs principaux</translation>
    </message>
    <message>
        <source>Secondary fields</source>
        <translation>Champs secondaires</translation>
    </message>
    <message>
        <source>Auxiliary fields</source>
        <translation>Champs auxiliaires</translation>
    </message>
    <message>
        <source>Back fields</source>
        <translation>Champs du verso</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Texte alternatif</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Couleur de premier plan</translation>
    </message>
    <message>
        <source>Label color</source>
        <translation>Couleur des libellés</translation>
    </message>
    <message>
        <source>Preferred style schemes</source>
        <translation>Schémas de style préférés</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Relevant text</source>
        <translation>Texte pertinent</translation>
    </message>
    <message>
        <source>Maximum distance</source>
        <translation>Distance maximale</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Siège</translation>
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
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Allée</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Wrote %1 (%2x%3, ratio %4)</source>
        <translation>%1 écrit (%2×%3, facteur %4)</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier</name>
    <message>
        <source>Reminds of Apple Wallet passes when they become relevant.</source>
        <translation>Rappelle les cartes Apple Wallet lorsque leur moment arrive.</translation>
    </message>
    <message>
        <source>Remember the reminders sent in &lt;file&gt;.</source>
        <translation>Mémoriser les rappels envoyés dans &lt;fichier&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Open a pass with &lt;program&gt;.</source>
        <translation>Ouvrir une carte avec &lt;programme&gt;.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programme</translation>
    </message>
    <message>
        <source>The folder of passes to watch; without one, the viewer&apos;s wallet.</source>
        <translation>Le dossier de cartes à surveiller ; à défaut, le portefeuille de la visionneuse.</translation>
    </message>
    <message>
        <source>tessary-notifier: cannot watch %1</source>
        <translation>tessary-notifier : impossible de surveiller %1</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier::Notifier</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>TessaryUpdate</name>
    <message>
        <source>Try &apos;tessary-update --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;tessary-update --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Updates Apple Wallet pass files from their issuers&apos; web services, in place.

Exit status: 0 when every file was updated, up to date or has no web service, 1 when at least one update failed, 2 for wrong usage.</source>
        <translation>Met à jour sur place des fichiers de carte Apple Wallet via les services web de leurs émetteurs.

Code de sortie&#xa0;: 0 si chaque fichier a été mis à jour, est à jour ou n&apos;a pas de service web, 1 si au moins une mise à jour a échoué, 2 en cas d&apos;utilisation incorrecte.</translation>
    </message>
    <message>
        <source>Ask the web services, but change no file.</source>
        <translation>Interroger les services web, sans modifier aucun fichier.</translation>
    </message>
    <message>
        <source>Keep each replaced file as FILE~.</source>
        <translation>Conserver chaque fichier remplacé sous le nom FILE~.</translation>
    </message>
    <message>
        <source>Trust the certificates in FILE (PEM) besides the system&apos;s.</source>
        <translation>Faire confiance aux certificats de FILE (PEM), en plus de ceux du système.</translation>
    </message>
    <message>
        <source>Tell the issuer&apos;s web service about failed updates, as wallets do.</source>
        <translation>Signaler au service web de l&apos;émetteur les mises à jour échouées, comme le font les portefeuilles.</translation>
    </message>
    <message>
        <source>The .pkpass files to update.</source>
        <translation>Les fichiers .pkpass à mettre à jour.</translation>
    </message>
    <message>
        <source>no pass file given</source>
        <translation>aucun fichier de carte indiqué</translation>
    </message>
    <message>
        <source>no certificate in </source>
        <translation>aucun certificat dans </translation>
    </message>
    <message>
        <source>: would be updated</source>
        <translation>: serait mis à jour</translation>
    </message>
    <message>
        <source>: updated</source>
        <translation>: mis à jour</translation>
    </message>
    <message>
        <source>: up to date</source>
        <translation>: à jour</translation>
    </message>
    <message>
        <source>: skipped: </source>
        <translation>: ignoré&#xa0;: </translation>
    </message>
</context>
<context>
    <name>TessaryViewer</name>
    <message>
        <source>cannot create the window: %1</source>
        <translation>impossible de créer la fenêtre&#xa0;: %1</translation>
    </message>
    <message>
        <source>loading the files took too long</source>
        <translation>le chargement des fichiers a pris trop de temps</translation>
    </message>
    <message>
        <source>there is no pass %1; the files hold %2</source>
        <translation>il n&apos;y a pas de carte %1&#xa0;; les fichiers en contiennent %2</translation>
    </message>
    <message>
        <source>drawing the pass took too long</source>
        <translation>le dessin de la carte a pris trop de temps</translation>
    </message>
</context>
<context>
    <name>UpdateAction</name>
    <message>
        <source>Wallet</source>
        <translation>Portefeuille</translation>
    </message>
    <message>
        <source>No pass in the wallet has a web service to update from.</source>
        <translation>Aucune carte du portefeuille n&apos;a de service web pour se mettre à jour.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>1 pass is up to date.</source>
        <translation>1 carte est à jour.</translation>
    </message>
    <message>
        <source>%1 passes are up to date.</source>
        <translation>%1 cartes sont à jour.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Ask the issuer for a newer version of this pass</source>
        <translation>Demander à l&apos;émetteur une version plus récente de cette carte</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Tout mettre à jour</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>%1 is in the trash.</source>
        <translation>%1 est dans la corbeille.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>%1 – Tessary</source>
        <translation>%1 – Tessary</translation>
    </message>
    <message>
        <source>Wallet – Tessary</source>
        <translation>Portefeuille – Tessary</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>No pass holds “%1”.</source>
        <translation>Aucune carte ne contient «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No passes yet. Drop .pkpass files here to add them.</source>
        <translation>Pas encore de cartes. Déposez ici des fichiers .pkpass pour les ajouter.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Ajouter au calendrier</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Fichiers de calendrier (*.ics)</translation>
    </message>
    <message>
        <source>Move the bundle %1 to the trash? This pass is one of its passes, and every pass in it goes.</source>
        <translation>Mettre le lot %1 à la corbeille&#xa0;? Cette carte en fait partie, et toutes les cartes du lot partent avec lui.</translation>
    </message>
    <message>
        <source>Replace the pass?</source>
        <translation>Remplacer la carte&#xa0;?</translation>
    </message>
    <message>
        <source>The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.</source>
        <translation>Le portefeuille contient une autre copie de «&#xa0;%1&#xa0;» (%2). La remplacer par celle de %3&#xa0;? L&apos;ancienne copie ira à la corbeille.</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>Mettre %1 à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>The wallet is larger than one bundle holds: %1 files in %2 numbered bundles, from %3</source>
        <translation>Le portefeuille dépasse la taille d’un lot : %1 fichiers dans %2 lots numérotés, à partir de %3</translation>
    </message>
    <message>
        <source>1 file exported into %1</source>
        <translation>1 fichier exporté dans %1</translation>
    </message>
    <message>
        <source>%1 files exported into %2</source>
        <translation>%1 fichiers exportés dans %2</translation>
    </message>
    <message>
        <source>Printing %1…</source>
        <translation>Impression de %1…</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>Enregistrement de %1…</translation>
    </message>
    <message>
        <source>Export Wallet…</source>
        <translation>Exporter le portefeuille…</translation>
    </message>
    <message>
        <source>Wallet backup</source>
        <translation>Sauvegarde du portefeuille</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Export Wallet</source>
        <translation>Exporter le portefeuille</translation>
    </message>
    <message>
        <source>Pass bundles (*.pkpasses)</source>
        <translation>Lots de pass (*.pkpasses)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>One page for each pass of %1, on:</source>
        <translation>Une page pour chaque pass de %1, sur :</translation>
    </message>
    <message>
        <source>No printer is set up. Save the pages as a PDF file instead.</source>
        <translation>Aucune imprimante n’est configurée. Enregistrez plutôt les pages dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
</context>
<context>
    <name>WalletList</name>
    <message>
        <source>Passes</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>%1, could not be loaded: %2</source>
        <translation>%1, chargement impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>annulée</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirée</translation>
    </message>
</context>
<context>
    <name>WalletPrinting</name>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1&#xa0;: seuls des fichiers locaux peuvent être écrits</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>L’impression a échoué.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>L’impression a échoué : %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Writes a PNG picture of a pass&apos;s front that fits in a square of the given size.</source>
        <translation>Écrit une image PNG du recto d&apos;une carte, qui tient dans un carré de la taille indiquée.</translation>
    </message>
    <message>
        <source>Largest side of the picture, in pixels.</source>
        <translation>Plus grand côté de l&apos;image, en pixels.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file.</source>
        <translation>Un fichier .pkpass ou .pkpasses.</translation>
    </message>
    <message>
        <source>The PNG file to write.</source>
        <translation>Le fichier PNG à écrire.</translation>
    </message>
    <message>
        <source>the size must be from 1 to 4096</source>
        <translation>la taille doit être comprise entre 1 et 4096</translation>
    </message>
    <message>
        <source>needs an input and an output file</source>
        <translation>nécessite un fichier d&apos;entrée et un fichier de sortie</translation>
    </message>
    <message>
        <source>%1: not a pass</source>
        <translation>%1&#xa0;: ce n&apos;est pas une carte</translation>
    </message>
    <message>
        <source>%1: cannot write the picture: %2</source>
        <translation>%1&#xa0;: impossible d&apos;écrire l&apos;image&#xa0;: %2</translation>
    </message>
    <message>
        <source>Shows Apple Wallet passes and bundles of passes.</source>
        <translation>Affiche des cartes Apple Wallet et des lots de cartes.</translation>
    </message>
    <message>
        <source>Render offscreen and write the picture to &lt;file&gt;.</source>
        <translation>Dessiner hors écran et écrire l&apos;image dans &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Show the back of the pass.</source>
        <translation>Afficher le verso de la carte.</translation>
    </message>
    <message>
        <source>Start at pass &lt;n&gt; (1 is the first) of the files.</source>
        <translation>Commencer à la carte &lt;n&gt; (1 est la première) des fichiers.</translation>
    </message>
    <message>
        <source>Copy the files into the wallet folder and show it.</source>
        <translation>Copier les fichiers dans le dossier du portefeuille et l&apos;afficher.</translation>
    </message>
    <message>
        <source>Trust the certificates in &lt;file&gt; (PEM) besides the system&apos;s when updating passes.</source>
        <translation>Faire confiance aux certificats de &lt;file&gt; (PEM), en plus de ceux du système, lors de la mise à jour des cartes.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without one, the wallet in the user&apos;s data folder.</source>
        <translation>Un fichier .pkpass ou .pkpasses, ou un dossier de tels fichiers à afficher comme portefeuille&#xa0;; sans argument, le portefeuille du dossier de données de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>--member needs a number from 1 up</source>
        <translation>--member nécessite un nombre à partir de 1</translation>
    </message>
    <message>
        <source>--import needs the files to add</source>
        <translation>--import nécessite les fichiers à ajouter</translation>
    </message>
    <message>
        <source>no certificate in %1</source>
        <translation>aucun certificat dans %1</translation>
    </message>
    <message>
        <source>%1: cannot write the picture</source>
        <translation>%1&#xa0;: impossible d&apos;écrire l&apos;image</translation>
    </message>
    <message>
        <source>Show the barcode of the pass alone, large enough to scan.</source>
        <translation>Affiche le code-barres de la carte seul, assez grand pour être scanné.</translation>
    </message>
    <message>
        <source>%1 files are more than one bundle holds; they are in %2 numbered bundles:</source>
        <translation>%1 fichiers dépassent la taille d’un lot ; ils sont dans %2 lots numérotés :</translation>
    </message>
    <message>
        <source>1 file written into %1</source>
        <translation>1 fichier écrit dans %1</translation>
    </message>
    <message>
        <source>%1 files written into %2</source>
        <translation>%1 fichiers écrits dans %2</translation>
    </message>
    <message>
        <source>no printer is set up</source>
        <translation>aucune imprimante n’est configurée</translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation>%1 : imprimante inconnue</translation>
    </message>
    <message>
        <source>Write the wallet, or the files and folders given, into the bundle &lt;file&gt; as they are, for --import to restore; a larger wallet goes into numbered bundles.</source>
        <translation>Écrire le portefeuille, ou les fichiers et dossiers indiqués, tels quels dans le lot &lt;file&gt;, que --import restaure ; un portefeuille plus grand va dans des lots numérotés.</translation>
    </message>
    <message>
        <source>Write the passes of the files into the PDF file &lt;file&gt;, one page each.</source>
        <translation>Écrire les pass des fichiers dans le fichier PDF &lt;file&gt;, un par page.</translation>
    </message>
    <message>
        <source>Print the passes of the files, one page each, on the default printer.</source>
        <translation>Imprimer les pass des fichiers, un par page, sur l’imprimante par défaut.</translation>
    </message>
    <message>
        <source>With --print, print on the printer &lt;name&gt;.</source>
        <translation>Avec --print, imprimer sur l’imprimante &lt;name&gt;.</translation>
    </message>
    <message>
        <source>--pdf and --print need the files to print, and go with no other of --pdf, --print, --import, --export and --screenshot</source>
        <translation>--pdf et --print demandent les fichiers à imprimer et ne vont avec aucune autre option parmi --pdf, --print, --import, --export et --screenshot</translation>
    </message>
    <message>
        <source>--export goes with neither --import nor --screenshot</source>
        <translation>--export ne va ni avec --import ni avec --screenshot</translation>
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
        <translation>Touches :
  Gauche, Droite, Début, Fin  la carte précédente, suivante, première ou dernière
  Haut, Bas                   la carte précédente ou suivante de la liste d’un portefeuille
  Entrée                      retourner la carte ; dans un portefeuille, aller aux commandes de la carte
  F, Espace                   retourner la carte
  B                           afficher le code-barres seul, assez grand pour être scanné
  Suppr                       mettre la carte du portefeuille à la corbeille, après une question
  Ctrl+F                      chercher dans le portefeuille ; Échap vide la recherche
  Ctrl+P                      imprimer la carte du portefeuille
  F5, Ctrl+R                  mettre à jour la carte du portefeuille auprès de son émetteur
  Tab, Maj+Tab                la commande suivante ou précédente ; Espace ou Entrée l’active
  Échap                       fermer le code-barres, afficher le recto, revenir à la liste ; quitter
  Ctrl+Q                      quitter</translation>
    </message>
</context>
</TS>
