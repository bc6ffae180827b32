<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BarcodeScreen</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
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
        <translation>Cargando…</translation>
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
        <translation>no se puede empezar una página</translation>
    </message>
    <message>
        <source>no pass to print</source>
        <translation>no hay ningún pase que imprimir</translation>
    </message>
</context>
<context>
    <name>TessaryInfo</name>
    <message>
        <source>no problems found</source>
        <translation>no se encontraron problemas</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 error</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 errores</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 advertencia</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 advertencias</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 nota</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notas</translation>
    </message>
    <message>
        <source>no pass package to check</source>
        <translation>no hay ningún paquete de pase que comprobar</translation>
    </message>
    <message>
        <source>a CA file is given, but chain checking is off</source>
        <translation>se indicó un archivo CA, pero la comprobación de la cadena está desactivada</translation>
    </message>
    <message>
        <source>cannot be used as a CA file: </source>
        <translation>no se puede usar como archivo CA: </translation>
    </message>
    <message>
        <source>Image %1 does not decode</source>
        <translation>La imagen %1 no se puede decodificar</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Image %1 not decoded: the pictures decoded from this file exceed %2 megapixels</source>
        <translation>Imagen %1 no decodificada: las imágenes decodificadas de este archivo superan los %2 megapíxeles</translation>
    </message>
    <message>
        <source>Stopped after %1; the rest are not read</source>
        <translation>Detenido tras %1; el resto no se lee</translation>
    </message>
    <message>
        <source>no %1 object</source>
        <translation>sin objeto %1</translation>
    </message>
    <message>
        <source>semantics.%1 missing</source>
        <translation>falta semantics.%1</translation>
    </message>
    <message>
        <source>semantics.%1 not a %2</source>
        <translation>semantics.%1 no es de tipo %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <translation>%1 no es %2</translation>
    </message>
    <message>
        <source>no pass has a relevant date; no calendar written</source>
        <translation>ningún pase tiene una fecha relevante; no se escribió ningún calendario</translation>
    </message>
    <message>
        <source>Writes one JSON document instead of text: an object for one file, an array for several.</source>
        <translation>Escribe un documento JSON en lugar de texto: un objeto para un archivo, un array para varios.</translation>
    </message>
    <message>
        <source>Writes an iCalendar file instead of text: one event per pass that has a relevant date, for a calendar application to import.</source>
        <translation>Escribe un archivo iCalendar en lugar de texto: un evento por cada pase con fecha relevante, para importarlo en una aplicación de calendario.</translation>
    </message>
    <message>
        <source>Reads the passes as a user of language &lt;tag&gt; (such as de or pt-BR) would: translations and date formats.</source>
        <translation>Lee los pases como lo haría un usuario del idioma &lt;tag&gt; (como de o pt-BR): traducciones y formatos de fecha.</translation>
    </message>
    <message>
        <source>Shows only the member &lt;name&gt; of a bundle.</source>
        <translation>Muestra solo el elemento &lt;name&gt; de un lote.</translation>
    </message>
    <message>
        <source>Writes the images of each pass as PNG files into &lt;dir&gt;; member n of a bundle goes into &lt;dir&gt;/n, and with several files file k into &lt;dir&gt;/k.</source>
        <translation>Escribe las imágenes de cada pase como archivos PNG en &lt;dir&gt;; el elemento n de un lote va a &lt;dir&gt;/n y, con varios archivos, el archivo k a &lt;dir&gt;/k.</translation>
    </message>
    <message>
        <source>Device pixel ratio of the images shown and written, a whole number from 1 to %1 (default 1).</source>
        <translation>Relación de píxeles del dispositivo para las imágenes mostradas y escritas, un número entero de 1 a %1 (predeterminado: 1).</translation>
    </message>
    <message>
        <source>Checks each package the way a wallet would and lists every problem found; exits with 1 when a package has an error.</source>
        <translation>Comprueba cada paquete como lo haría una billetera y enumera cada problema encontrado; termina con 1 si un paquete tiene un error.</translation>
    </message>
    <message>
        <source>With --check, checks the signer&apos;s certificate chain against the PEM certificates in &lt;file&gt; instead of Apple&apos;s root certificate.</source>
        <translation>Con --check, comprueba la cadena de certificados del firmante con los certificados PEM de &lt;file&gt; en lugar del certificado raíz de Apple.</translation>
    </message>
    <message>
        <source>With --check, does not check the signer&apos;s certificate chain; a note says so.</source>
        <translation>Con --check, no comprueba la cadena de certificados del firmante; una nota lo indica.</translation>
    </message>
    <message>
        <source>Also shows the authentication token, which lets anyone who has it query the pass&apos;s web service.</source>
        <translation>Muestra también el token de autenticación, que permite a quien lo tenga consultar el servicio web del pase.</translation>
    </message>
    <message>
        <source>Try &apos;tessary-info --help&apos; for more information.</source>
        <translation>Pruebe «tessary-info --help» para más información.</translation>
    </message>
    <message>
        <source>tessary-info %1 (Tessary library %2)</source>
        <translation>tessary-info %1 (biblioteca Tessary %2)</translation>
    </message>
    <message>
        <source>--ratio needs a whole number from 1 to %1</source>
        <translation>--ratio requiere un número entero de 1 a %1</translation>
    </message>
    <message>
        <source>--lang: unknown language tag &apos;%1&apos;</source>
        <translation>--lang: etiqueta de idioma desconocida «%1»</translation>
    </message>
    <message>
        <source>--json and --ics cannot be combined</source>
        <translation>--json y --ics no se pueden combinar</translation>
    </message>
    <message>
        <source>--member needs a name</source>
        <translation>--member requiere un nombre</translation>
    </message>
    <message>
        <source>--ca needs --check</source>
        <translation>--ca requiere --check</translation>
    </message>
    <message>
        <source>--no-chain-check needs --check</source>
        <translation>--no-chain-check requiere --check</translation>
    </message>
    <message>
        <source>--ca and --no-chain-check exclude each other</source>
        <translation>--ca y --no-chain-check se excluyen mutuamente</translation>
    </message>
    <message>
        <source>No file given</source>
        <translation>No se indicó ningún archivo</translation>
    </message>
    <message>
        <source>Shows the contents of Apple Wallet passes and bundles of passes.

Exit status: 0 when every file was read (with --check: no package has an error), 1 when at least one could not be, 2 for wrong usage.</source>
        <translation>Muestra el contenido de pases de Apple Wallet y lotes de pases.

Estado de salida: 0 si se leyeron todos los archivos (con --check: ningún paquete tiene errores), 1 si al menos uno no se pudo leer, 2 si el uso es incorrecto.</translation>
    </message>
    <message>
        <source>The .pkpass files or .pkpasses bundles to read.</source>
        <translation>Los archivos .pkpass o lotes .pkpasses que leer.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Bundle with %1 members</source>
        <translation>Lote con %1 elementos</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>Elemento %1</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>Ilegible</translation>
    </message>
    <message>
        <source>Not read to the end</source>
        <translation>No leído hasta el final</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Transit type</source>
        <translation>Tipo de transporte</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Not %1</source>
        <translation>No %1</translation>
    </message>
    <message>
        <source>Additional info fields</source>
        <translation>Campos de información adicional</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Próximo evento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>to be announced</source>
        <translation>por anunciar</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Recinto</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Featured action</source>
        <translation>Acción destacada</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organización</translation>
    </message>
    <message>
        <source>Logo text</source>
        <translation>Texto del logotipo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Pass type identifier</source>
        <translation>Identificador del tipo de pase</translation>
    </message>
    <message>
        <source>Grouping identifier</source>
        <translation>Identificador de agrupación</translation>
    </message>
    <message>
        <source>Relevant date</source>
        <translation>Fecha relevante</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Fecha de expiración</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Anulado</translation>
    </message>
    <message>
        <source>Web service URL</source>
        <translation>URL del servicio web</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>URL de actualización</translation>
    </message>
    <message>
        <source>Authentication token</source>
        <translation>Token de autenticación</translation>
    </message>
    <message>
        <source>Header fields</source>
        <translation>Campos de encabezado</translation>
    </message>
    <message>
        <source>Primary fields</source>
        <translation>Campos principales</translation>
    </message>
    <message>
        <source>Secondary fields</source>
        <translation>Campos secundarios</translation>
    </message>
    <message>
        <source>Auxiliary fields</source>
        <translation>Campos auxiliares</translation>
    </message>
    <message>
        <source>Back fields</source>
        <translation>Campos del reverso</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Texto alternativo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Color de primer plano</translation>
    </message>
    <message>
        <source>Label color</source>
        <translation>Color de las etiquetas</translation>
    </message>
    <message>
        <source>Preferred style schemes</source>
        <translation>Esquemas de estilo preferidos</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Relevant text</source>
        <translation>Texto relevante</translation>
    </message>
    <message>
        <source>Maximum distance</source>
        <translation>Distancia máxima</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Asiento</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Wrote %1 (%2x%3, ratio %4)</source>
        <translation>%1 escrito (%2×%3, factor %4)</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier</name>
    <message>
        <source>Reminds of Apple Wallet passes when they become relevant.</source>
        <translation>Avisa de los pases de Apple Wallet cuando llega su momento.</translation>
    </message>
    <message>
        <source>Remember the reminders sent in &lt;file&gt;.</source>
        <translation>Recordar los avisos enviados en &lt;archivo&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Open a pass with &lt;program&gt;.</source>
        <translation>Abrir un pase con &lt;programa&gt;.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programa</translation>
    </message>
    <message>
        <source>The folder of passes to watch; without one, the viewer&apos;s wallet.</source>
        <translation>La carpeta de pases que vigilar; si no se indica, la cartera del visor.</translation>
    </message>
    <message>
        <source>tessary-notifier: cannot watch %1</source>
        <translation>tessary-notifier: no se puede vigilar %1</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier::Notifier</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>TessaryUpdate</name>
    <message>
        <source>Try &apos;tessary-update --help&apos; for more information.</source>
        <translation>Pruebe «tessary-update --help» para más información.</translation>
    </message>
    <message>
        <source>Updates Apple Wallet pass files from their issuers&apos; web services, in place.

Exit status: 0 when every file was updated, up to date or has no web service, 1 when at least one update failed, 2 for wrong usage.</source>
        <translation>Actualiza en su sitio archivos de pases de Apple Wallet desde los servicios web de sus emisores.

Estado de salida: 0 si todos los archivos se actualizaron, están al día o no tienen servicio web, 1 si al menos una actualización falló, 2 si el uso es incorrecto.</translation>
    </message>
    <message>
        <source>Ask the web services, but change no file.</source>
        <translation>Consultar los servicios web, sin cambiar ningún archivo.</translation>
    </message>
    <message>
        <source>Keep each replaced file as FILE~.</source>
        <translation>Conservar cada archivo reemplazado como FILE~.</translation>
    </message>
    <message>
        <source>Trust the certificates in FILE (PEM) besides the system&apos;s.</source>
        <translation>Confiar en los certificados de FILE (PEM), además de los del sistema.</translation>
    </message>
    <message>
        <source>Tell the issuer&apos;s web service about failed updates, as wallets do.</source>
        <translation>Informar al servicio web del emisor de las actualizaciones fallidas, como hacen las billeteras.</translation>
    </message>
    <message>
        <source>The .pkpass files to update.</source>
        <translation>Los archivos .pkpass que actualizar.</translation>
    </message>
    <message>
        <source>no pass file given</source>
        <translation>no se indicó ningún archivo de pase</translation>
    </message>
    <message>
        <source>no certificate in </source>
        <translation>no hay ningún certificado en </translation>
    </message>
    <message>
        <source>: would be updated</source>
        <translation>: se actualizaría</translation>
    </message>
    <message>
        <source>: updated</source>
        <translation>: actualizado</translation>
    </message>
    <message>
        <source>: up to date</source>
        <translation>: al día</translation>
    </message>
    <message>
        <source>: skipped: </source>
        <translation>: omitido: </translation>
    </message>
</context>
<context>
    <name>TessaryViewer</name>
    <message>
        <source>cannot create the window: %1</source>
        <translation>no se puede crear la ventana: %1</translation>
    </message>
    <message>
        <source>loading the files took too long</source>
        <translation>cargar los archivos tardó demasiado</translation>
    </message>
    <message>
        <source>there is no pass %1; the files hold %2</source>
        <translation>no existe el pase %1; los archivos contienen %2</translation>
    </message>
    <message>
        <source>drawing the pass took too long</source>
        <translation>dibujar el pase tardó demasiado</translation>
    </message>
</context>
<context>
    <name>UpdateAction</name>
    <message>
        <source>Wallet</source>
        <translation>Billetera</translation>
    </message>
    <message>
        <source>No pass in the wallet has a web service to update from.</source>
        <translation>Ningún pase de la billetera tiene un servicio web desde el que actualizarse.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Al día</translation>
    </message>
    <message>
        <source>1 pass is up to date.</source>
        <translation>1 pase está al día.</translation>
    </message>
    <message>
        <source>%1 passes are up to date.</source>
        <translation>%1 pases están al día.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Ask the issuer for a newer version of this pass</source>
        <translation>Pedir al emisor una versión más reciente de este pase</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Actualizar todo</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>%1 is in the trash.</source>
        <translation>%1 está en la papelera.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>%1 – Tessary</source>
        <translation>%1 – Tessary</translation>
    </message>
    <message>
        <source>Wallet – Tessary</source>
        <translation>Billetera – Tessary</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>No pass holds “%1”.</source>
        <translation>Ningún pase contiene «%1».</translation>
    </message>
    <message>
        <source>No passes yet. Drop .pkpass files here to add them.</source>
        <translation>Todavía no hay pases. Suelte aquí archivos .pkpass para añadirlos.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Añadir al calendario</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Archivos de calendario (*.ics)</translation>
    </message>
    <message>
        <source>Move the bundle %1 to the trash? This pass is one of its passes, and every pass in it goes.</source>
        <translation>¿Mover el lote %1 a la papelera? Este pase es uno de sus pases, y todos los pases que contiene se van con él.</translation>
    </message>
    <message>
        <source>Replace the pass?</source>
        <translation>¿Reemplazar el pase?</translation>
    </message>
    <message>
        <source>The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.</source>
        <translation>La billetera contiene otra copia de «%1» (%2). ¿Reemplazarla por la de %3? La copia anterior irá a la papelera.</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>¿Mover %1 a la papelera?</translation>
    </message>
    <message>
        <source>The wallet is larger than one bundle holds: %1 files in %2 numbered bundles, from %3</source>
        <translation>La cartera no cabe en un solo paquete: %1 archivos en %2 paquetes numerados, desde %3</translation>
    </message>
    <message>
        <source>1 file exported into %1</source>
        <translation>1 archivo exportado a %1</translation>
    </message>
    <message>
        <source>%1 files exported into %2</source>
        <translation>%1 archivos exportados a %2</translation>
    </message>
    <message>
        <source>Printing %1…</source>
        <translation>Imprimiendo %1…</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>Guardando %1…</translation>
    </message>
    <message>
        <source>Export Wallet…</source>
        <translation>Exportar cartera…</translation>
    </message>
    <message>
        <source>Wallet backup</source>
        <translation>Copia de seguridad de la cartera</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Export Wallet</source>
        <translation>Exportar cartera</translation>
    </message>
    <message>
        <source>Pass bundles (*.pkpasses)</source>
        <translation>Paquetes de pases (*.pkpasses)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>One page for each pass of %1, on:</source>
        <translation>Una página por cada pase de %1, en:</translation>
    </message>
    <message>
        <source>No printer is set up. Save the pages as a PDF file instead.</source>
        <translation>No hay ninguna impresora configurada. Guarde las páginas como archivo PDF.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pase</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
</context>
<context>
    <name>WalletList</name>
    <message>
        <source>Passes</source>
        <translation>Pases</translation>
    </message>
    <message>
        <source>%1, could not be loaded: %2</source>
        <translation>%1, no se pudo cargar: %2</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>anulado</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirado</translation>
    </message>
</context>
<context>
    <name>WalletPrinting</name>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: solo se pueden escribir archivos locales</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>La impresión ha fallado.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>La impresión ha fallado: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Writes a PNG picture of a pass&apos;s front that fits in a square of the given size.</source>
        <translation>Escribe una imagen PNG del anverso de un pase que cabe en un cuadrado del tamaño indicado.</translation>
    </message>
    <message>
        <source>Largest side of the picture, in pixels.</source>
        <translation>Lado más largo de la imagen, en píxeles.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file.</source>
        <translation>Un archivo .pkpass o .pkpasses.</translation>
    </message>
    <message>
        <source>The PNG file to write.</source>
        <translation>El archivo PNG que escribir.</translation>
    </message>
    <message>
        <source>the size must be from 1 to 4096</source>
        <translation>el tamaño debe estar entre 1 y 4096</translation>
    </message>
    <message>
        <source>needs an input and an output file</source>
        <translation>requiere un archivo de entrada y uno de salida</translation>
    </message>
    <message>
        <source>%1: not a pass</source>
        <translation>%1: no es un pase</translation>
    </message>
    <message>
        <source>%1: cannot write the picture: %2</source>
        <translation>%1: no se puede escribir la imagen: %2</translation>
    </message>
    <message>
        <source>Shows Apple Wallet passes and bundles of passes.</source>
        <translation>Muestra pases de Apple Wallet y lotes de pases.</translation>
    </message>
    <message>
        <source>Render offscreen and write the picture to &lt;file&gt;.</source>
        <translation>Dibujar fuera de pantalla y escribir la imagen en &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Show the back of the pass.</source>
        <translation>Mostrar el reverso del pase.</translation>
    </message>
    <message>
        <source>Start at pass &lt;n&gt; (1 is the first) of the files.</source>
        <translation>Empezar por el pase &lt;n&gt; (1 es el primero) de los archivos.</translation>
    </message>
    <message>
        <source>Copy the files into the wallet folder and show it.</source>
        <translation>Copiar los archivos en la carpeta de la billetera y mostrarla.</translation>
    </message>
    <message>
        <source>Trust the certificates in &lt;file&gt; (PEM) besides the system&apos;s when updating passes.</source>
        <translation>Confiar en los certificados de &lt;file&gt; (PEM), además de los del sistema, al actualizar pases.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without one, the wallet in the user&apos;s data folder.</source>
        <translation>Un archivo .pkpass o .pkpasses, o una carpeta de ellos para mostrar como billetera; sin él, la billetera de la carpeta de datos del usuario.</translation>
    </message>
    <message>
        <source>--member needs a number from 1 up</source>
        <translation>--member requiere un número a partir de 1</translation>
    </message>
    <message>
        <source>--import needs the files to add</source>
        <translation>--import requiere los archivos que añadir</translation>
    </message>
    <message>
        <source>no certificate in %1</source>
        <translation>no hay ningún certificado en %1</translation>
    </message>
    <message>
        <source>%1: cannot write the picture</source>
        <translation>%1: no se puede escribir la imagen</translation>
    </message>
    <message>
        <source>Show the barcode of the pass alone, large enough to scan.</source>
        <translation>Muestra solo el código de barras del pase, lo bastante grande para escanearlo.</translation>
    </message>
    <message>
        <source>%1 files are more than one bundle holds; they are in %2 numbered bundles:</source>
        <translation>%1 archivos no caben en un solo paquete; están en %2 paquetes numerados:</translation>
    </message>
    <message>
        <source>1 file written into %1</source>
        <translation>1 archivo escrito en %1</translation>
    </message>
    <message>
        <source>%1 files written into %2</source>
        <translation>%1 archivos escritos en %2</translation>
    </message>
    <message>
        <source>no printer is set up</source>
        <translation>no hay ninguna impresora configurada</translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation>%1: no existe esa impresora</translation>
    </message>
    <message>
        <source>Write the wallet, or the files and folders given, into the bundle &lt;file&gt; as they are, for --import to restore; a larger wallet goes into numbered bundles.</source>
        <translation>Escribir la cartera, o los archivos y carpetas indicados, tal cual en el paquete &lt;file&gt;, para restaurarla con --import; una cartera mayor va en paquetes numerados.</translation>
    </message>
    <message>
        <source>Write the passes of the files into the PDF file &lt;file&gt;, one page each.</source>
        <translation>Escribir los pases de los archivos en el archivo PDF &lt;file&gt;, uno por página.</translation>
    </message>
    <message>
        <source>Print the passes of the files, one page each, on the default printer.</source>
        <translation>Imprimir los pases de los archivos, uno por página, en la impresora predeterminada.</translation>
    </message>
    <message>
        <source>With --print, print on the printer &lt;name&gt;.</source>
        <translation>Con --print, imprimir en la impresora &lt;name&gt;.</translation>
    </message>
    <message>
        <source>--pdf and --print need the files to print, and go with no other of --pdf, --print, --import, --export and --screenshot</source>
        <translation>--pdf y --print necesitan los archivos que imprimir y no se combinan con ninguna otra de --pdf, --print, --import, --export y --screenshot</translation>
    </message>
    <message>
        <source>--export goes with neither --import nor --screenshot</source>
        <translation>--export no se combina con --import ni con --screenshot</translation>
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
        <translation>Teclas:
  Izquierda, Derecha, Inicio, Fin  el pase anterior, siguiente, primero o último
  Arriba, Abajo                    el pase anterior o siguiente de la lista de una billetera
  Intro                            girar el pase; en una billetera, ir a los controles del pase
  F, Espacio                       girar el pase
  B                                mostrar solo el código de barras, lo bastante grande para escanearlo
  Supr                             mover el pase de la billetera a la papelera, tras una pregunta
  Ctrl+F                           buscar en la billetera; Escape vacía la búsqueda
  Ctrl+P                           imprimir el pase de la billetera
  F5, Ctrl+R                       actualizar el pase de la billetera desde su emisor
  Tab, Mayús+Tab                   el control siguiente o anterior; Espacio o Intro lo pulsa
  Escape                           cerrar el código de barras, mostrar el anverso, volver a la lista; salir
  Ctrl+Q                           salir</translation>
    </message>
</context>
</TS>
