<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BackSections</name>
    <message>
        <source>Venue map</source>
        <translation>Mapa del recinto</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Gate</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <source>Departs</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Arrives</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Andén</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Pasajero</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Asiento</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Recinto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Admisión</translation>
    </message>
</context>
<context>
    <name>ErrorCard</name>
    <message>
        <source>This pass cannot be shown</source>
        <translation>Este pase no se puede mostrar</translation>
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
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Back of the pass</source>
        <translation>Reverso del pase</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show front</source>
        <translation>Mostrar el anverso</translation>
    </message>
</context>
<context>
    <name>PassFront</name>
    <message>
        <source>VOID</source>
        <translation>ANULADO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRADO</translation>
    </message>
</context>
<context>
    <name>PosterEventFront</name>
    <message>
        <source>VOID</source>
        <translation>ANULADO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRADO</translation>
    </message>
</context>
<context>
    <name>PosterGenericFront</name>
    <message>
        <source>VOID</source>
        <translation>ANULADO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRADO</translation>
    </message>
</context>
<context>
    <name>SemanticBoardingFront</name>
    <message>
        <source>Boarding</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Asiento</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>Pasajero</translation>
    </message>
    <message>
        <source>VOID</source>
        <translation>ANULADO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRADO</translation>
    </message>
</context>
<context>
    <name>Tessary::BarcodeImage</name>
    <message>
        <source>This barcode is too large to show at this size</source>
        <translation>Este código de barras es demasiado grande para mostrarlo a este tamaño</translation>
    </message>
    <message>
        <source>This barcode type cannot be shown</source>
        <translation>Este tipo de código de barras no se puede mostrar</translation>
    </message>
    <message>
        <source>The barcode message is too long for its barcode type</source>
        <translation>El contenido del código de barras es demasiado largo para su tipo de código de barras</translation>
    </message>
    <message>
        <source>The barcode has no message</source>
        <translation>El código de barras no tiene contenido</translation>
    </message>
    <message>
        <source>The barcode message cannot be encoded</source>
        <translation>El contenido del código de barras no se puede codificar</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>PDF417 code</source>
        <translation>Código PDF417</translation>
    </message>
    <message>
        <source>Aztec code</source>
        <translation>Código Aztec</translation>
    </message>
    <message>
        <source>Code 128 barcode</source>
        <translation>Código de barras Code 128</translation>
    </message>
    <message>
        <source>Code 39 barcode</source>
        <translation>Código de barras Code 39</translation>
    </message>
    <message>
        <source>Codabar barcode</source>
        <translation>Código de barras Codabar</translation>
    </message>
    <message>
        <source>EAN-13 barcode</source>
        <translation>Código de barras EAN-13</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5 barcode</source>
        <translation>Código de barras Interleaved 2 of 5</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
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
        <translation>No hay errores</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>This file is not a ZIP archive</source>
        <translation>Este archivo no es un archivo ZIP</translation>
    </message>
    <message>
        <source>The data cannot be read as an archive because it does not allow seeking</source>
        <translation>Los datos no se pueden leer como archivo comprimido porque no permiten el acceso aleatorio</translation>
    </message>
    <message>
        <source>This archive is not a pass: it has no pass.json</source>
        <translation>Este archivo comprimido no es un pase: no tiene pass.json</translation>
    </message>
    <message>
        <source>A file in the archive is too large</source>
        <translation>Un archivo dentro del archivo comprimido es demasiado grande</translation>
    </message>
    <message>
        <source>A file in the archive is damaged</source>
        <translation>Un archivo dentro del archivo comprimido está dañado</translation>
    </message>
    <message>
        <source>The pass description is not valid JSON</source>
        <translation>La descripción del pase no es JSON válido</translation>
    </message>
    <message>
        <source>The pass description is not a JSON object</source>
        <translation>La descripción del pase no es un objeto JSON</translation>
    </message>
    <message>
        <source>The pass uses a format version this library does not support</source>
        <translation>El pase usa una versión de formato que esta biblioteca no admite</translation>
    </message>
    <message>
        <source>The pass has no known style (boarding pass, coupon, event ticket, generic or store card)</source>
        <translation>El pase no tiene ningún estilo conocido (tarjeta de embarque, cupón, entrada para eventos, pase genérico o tarjeta de fidelidad)</translation>
    </message>
    <message>
        <source>The bundle has no member of this name</source>
        <translation>El lote no tiene ningún elemento con este nombre</translation>
    </message>
    <message>
        <source>The bundle is larger than this library reads of one bundle</source>
        <translation>El lote es mayor de lo que esta biblioteca lee de un lote</translation>
    </message>
    <message>
        <source>This member is itself a bundle; bundles inside bundles are not opened</source>
        <translation>Este elemento es a su vez un lote; no se abren lotes dentro de lotes</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Tessary::PassCalendar</name>
    <message>
        <source>No pass has a date to put in a calendar.</source>
        <translation>Ningún pase tiene una fecha que poner en un calendario.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: solo se pueden escribir archivos locales</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pase</translation>
    </message>
</context>
<context>
    <name>Tessary::PassChecker</name>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 debe ser uno de %2</translation>
    </message>
    <message>
        <source>The field has no value</source>
        <translation>El campo no tiene valor</translation>
    </message>
    <message>
        <source>A field value must be a string or a number, not </source>
        <translation>El valor de un campo debe ser una cadena o un número, no </translation>
    </message>
    <message>
        <source>is a number</source>
        <translation>es un número</translation>
    </message>
    <message>
        <source>The field has a date style but its value </source>
        <translation>El campo tiene un estilo de fecha, pero su valor </translation>
    </message>
    <message>
        <source>The currency code must be three capital letters (ISO 4217), such as EUR</source>
        <translation>El código de moneda debe tener tres letras mayúsculas (ISO 4217), como EUR</translation>
    </message>
    <message>
        <source>The change message must contain %@, where the new value goes</source>
        <translation>El mensaje de cambio debe contener %@, donde va el nuevo valor</translation>
    </message>
    <message>
        <source>A field must be an object, not </source>
        <translation>Un campo debe ser un objeto, no </translation>
    </message>
    <message>
        <source>The field has no key string</source>
        <translation>El campo no tiene una clave de tipo cadena</translation>
    </message>
    <message>
        <source>The key </source>
        <translation>La clave </translation>
    </message>
    <message>
        <source> is used by another field of the pass</source>
        <translation> se usa en otro campo del pase</translation>
    </message>
    <message>
        <source>A field group must be an array, not </source>
        <translation>Un grupo de campos debe ser un array, no </translation>
    </message>
    <message>
        <source>%1 header fields; a wallet shows at most 3</source>
        <translation>%1 campos de encabezado; una billetera muestra como máximo 3</translation>
    </message>
    <message>
        <source>%1 more findings of the same kinds were left out</source>
        <translation>Se omitieron otros %1 hallazgos de los mismos tipos</translation>
    </message>
    <message>
        <source>it is a JPEG picture</source>
        <translation>es una imagen JPEG</translation>
    </message>
    <message>
        <source>it is a GIF picture</source>
        <translation>es una imagen GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture</source>
        <translation>es una imagen WebP</translation>
    </message>
    <message>
        <source>it is a PNG optimised for iOS (CgBI), which only Apple&apos;s decoder reads</source>
        <translation>es un PNG optimizado para iOS (CgBI), que solo lee el decodificador de Apple</translation>
    </message>
    <message>
        <source>it does not start with a PNG header</source>
        <translation>no empieza con un encabezado PNG</translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: </source>
        <translation>La imagen no se decodifica como PNG: </translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels, too large to decode (at most %3 pixels)</source>
        <translation>La imagen tiene %1×%2 píxeles, demasiado grande para decodificarla (como máximo %3 píxeles)</translation>
    </message>
    <message>
        <source>%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5</source>
        <translation>%1×%2 píxeles; con el factor %3, una billetera muestra como máximo %4×%5</translation>
    </message>
    <message>
        <source>A wallet refuses a pass without icon.png</source>
        <translation>Una billetera rechaza un pase sin icon.png</translation>
    </message>
    <message>
        <source>%1 pictures were checked by their PNG header only: the package&apos;s pictures hold more than %2 pixels in all</source>
        <translation>Solo se comprobó el encabezado PNG de %1 imágenes: las imágenes del paquete suman más de %2 píxeles</translation>
    </message>
    <message>
        <source>it has no %1 object</source>
        <translation>no tiene ningún objeto %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 is not a %2</source>
        <translation>%1 no es de tipo %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 no es %2</translation>
    </message>
    <message>
        <source>The pass asks for the %1 layout, but %2; it is drawn as %3</source>
        <translation>El pase pide el diseño %1, pero %2; se dibuja como %3</translation>
    </message>
    <message>
        <source>The pass has no classic style beside posterGeneric; wallets that do not know the poster layout cannot add it</source>
        <translation>El pase no tiene ningún estilo clásico además de posterGeneric; las billeteras que no conocen el diseño de póster no pueden añadirlo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone; its times are shown in the viewer&apos;s zone</source>
        <translation>«%1» no es una zona horaria conocida; sus horas se muestran en la zona horaria del usuario</translation>
    </message>
    <message>
        <source>%1 featured actions; a wallet shows only the first %2</source>
        <translation>%1 acciones destacadas; una billetera solo muestra las %2 primeras</translation>
    </message>
    <message>
        <source>the entry is no object</source>
        <translation>la entrada no es un objeto</translation>
    </message>
    <message>
        <source>the entry has no date, nor a startDate and endDate</source>
        <translation>la entrada no tiene date, ni startDate y endDate</translation>
    </message>
    <message>
        <source>an interval needs both startDate and endDate as dates</source>
        <translation>un intervalo requiere startDate y endDate como fechas</translation>
    </message>
    <message>
        <source>its endDate lies before its startDate</source>
        <translation>su endDate es anterior a su startDate</translation>
    </message>
    <message>
        <source>A wallet ignores this relevant date: %1</source>
        <translation>Una billetera ignora esta fecha relevante: %1</translation>
    </message>
    <message>
        <source>manifest.json cannot be read, so the package counts as having none</source>
        <translation>manifest.json no se puede leer, así que el paquete se considera sin manifiesto</translation>
    </message>
    <message>
        <source>The package has no manifest.json</source>
        <translation>El paquete no tiene manifest.json</translation>
    </message>
    <message>
        <source>manifest.json has %1 bytes, too many for a manifest</source>
        <translation>manifest.json tiene %1 bytes, demasiados para un manifiesto</translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation>manifest.json no es un objeto JSON</translation>
    </message>
    <message>
        <source>The manifest lists this file more than once; a wallet may use either checksum</source>
        <translation>El manifiesto incluye este archivo más de una vez; una billetera puede usar cualquiera de las sumas de comprobación</translation>
    </message>
    <message>
        <source>The checksum must be a string of 40 hexadecimal digits</source>
        <translation>La suma de comprobación debe ser una cadena de 40 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>The manifest lists a file the package does not hold</source>
        <translation>El manifiesto incluye un archivo que el paquete no contiene</translation>
    </message>
    <message>
        <source>The file is not listed in manifest.json</source>
        <translation>El archivo no figura en manifest.json</translation>
    </message>
    <message>
        <source>The SHA-1 of the file is %1, manifest.json says %2</source>
        <translation>El SHA-1 del archivo es %1, manifest.json indica %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>el nombre contiene un carácter de control</translation>
    </message>
    <message>
        <source>the name is an absolute path</source>
        <translation>el nombre es una ruta absoluta</translation>
    </message>
    <message>
        <source>the name contains a backslash</source>
        <translation>el nombre contiene una barra invertida</translation>
    </message>
    <message>
        <source>the name starts with a drive letter</source>
        <translation>el nombre empieza con una letra de unidad</translation>
    </message>
    <message>
        <source>the name contains a control character or invalid text</source>
        <translation>el nombre contiene un carácter de control o texto no válido</translation>
    </message>
    <message>
        <source>the name has an empty, &quot;.&quot; or &quot;..&quot; part</source>
        <translation>el nombre tiene una parte vacía, «.» o «..»</translation>
    </message>
    <message>
        <source>The package is empty, not a ZIP archive</source>
        <translation>El paquete está vacío, no es un archivo ZIP</translation>
    </message>
    <message>
        <source>The package is not a readable ZIP archive: </source>
        <translation>El paquete no es un archivo ZIP legible: </translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s headers contradict each other</source>
        <translation>Los encabezados del archivo ZIP se contradicen</translation>
    </message>
    <message>
        <source>The archive has %1 entries; only the first %2 were read</source>
        <translation>El archivo comprimido tiene %1 entradas; solo se leyeron las %2 primeras</translation>
    </message>
    <message>
        <source>Unsafe entry name: </source>
        <translation>Nombre de entrada no seguro: </translation>
    </message>
    <message>
        <source>The archive holds this name more than once</source>
        <translation>El archivo comprimido contiene este nombre más de una vez</translation>
    </message>
    <message>
        <source>A folder stands where a file belongs</source>
        <translation>Hay una carpeta donde debería haber un archivo</translation>
    </message>
    <message>
        <source>The entry states no size</source>
        <translation>La entrada no indica ningún tamaño</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes; at most %2 for this file)</source>
        <translation>La entrada es demasiado grande para comprobarla (%1 bytes; como máximo %2 para este archivo)</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes)</source>
        <translation>La entrada es demasiado grande para comprobarla (%1 bytes)</translation>
    </message>
    <message>
        <source>The entry cannot be read: </source>
        <translation>La entrada no se puede leer: </translation>
    </message>
    <message>
        <source>The name is used both for a file and for a folder</source>
        <translation>El nombre se usa tanto para un archivo como para una carpeta</translation>
    </message>
    <message>
        <source>A bundle holds only pass packages (.pkpass); a wallet ignores this file</source>
        <translation>Un lote solo contiene paquetes de pase (.pkpass); una billetera ignora este archivo</translation>
    </message>
    <message>
        <source>The member is a bundle itself; a wallet opens no bundle inside a bundle</source>
        <translation>El elemento es a su vez un lote; una billetera no abre ningún lote dentro de un lote</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, too large to be a pass package</source>
        <translation>El archivo supera los %1 MiB, demasiado para un paquete de pase</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>un booleano</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>una cadena</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>is not a W3C date-time such as 2026-05-01T18:30:00+02:00</source>
        <translation>no es una fecha y hora W3C como 2026-05-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>has no time zone</source>
        <translation>no tiene zona horaria</translation>
    </message>
    <message>
        <source>is not a real date and time</source>
        <translation>no es una fecha y hora reales</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>The required key is missing</source>
        <translation>Falta la clave obligatoria</translation>
    </message>
    <message>
        <source>The value is %1, not %2</source>
        <translation>El valor es %1, no %2</translation>
    </message>
    <message>
        <source>formatVersion must be 1</source>
        <translation>formatVersion debe ser 1</translation>
    </message>
    <message>
        <source>None of boardingPass, coupon, eventTicket, generic and storeCard is present</source>
        <translation>No está presente ninguna de las claves boardingPass, coupon, eventTicket, generic y storeCard</translation>
    </message>
    <message>
        <source>More than one style key: </source>
        <translation>Más de una clave de estilo: </translation>
    </message>
    <message>
        <source>A boarding pass needs a transitType</source>
        <translation>Una tarjeta de embarque requiere un transitType</translation>
    </message>
    <message>
        <source>The transitType must be one of </source>
        <translation>El transitType debe ser uno de estos: </translation>
    </message>
    <message>
        <source>The date </source>
        <translation>La fecha </translation>
    </message>
    <message>
        <source>The colour </source>
        <translation>El color </translation>
    </message>
    <message>
        <source> is not in the rgb(r, g, b) form a wallet documents</source>
        <translation> no tiene la forma rgb(r, g, b) documentada para las billeteras</translation>
    </message>
    <message>
        <source> is not a colour</source>
        <translation> no es un color</translation>
    </message>
    <message>
        <source>Code 39 holds only digits, capital letters, space and -.$/+%; scanners read the full-ASCII pairs of other characters as the pairs</source>
        <translation>Code 39 solo admite dígitos, mayúsculas, espacio y -.$/+%; los escáneres leen los demás caracteres como los pares Full ASCII con que se escriben</translation>
    </message>
    <message>
        <source>Codabar holds only digits and -$:/.+, between start and stop characters A to D when the message gives them</source>
        <translation>Codabar solo admite dígitos y -$:/.+, entre caracteres de inicio y fin de la A a la D si el contenido los incluye</translation>
    </message>
    <message>
        <source>EAN-13 holds 12 digits, or 13 whose last is their check digit</source>
        <translation>EAN-13 admite 12 dígitos, o 13 cuyo último es su dígito de control</translation>
    </message>
    <message>
        <source>ITF holds only an even number of digits</source>
        <translation>ITF solo admite un número par de dígitos</translation>
    </message>
    <message>
        <source>The message is longer than the %1 characters a linear barcode holds</source>
        <translation>El contenido supera los %1 caracteres que admite un código de barras lineal</translation>
    </message>
    <message>
        <source>A barcode must be an object, not </source>
        <translation>Un código de barras debe ser un objeto, no </translation>
    </message>
    <message>
        <source>The barcode format must be one of </source>
        <translation>El formato del código de barras debe ser uno de estos: </translation>
    </message>
    <message>
        <source>The barcode needs a message string</source>
        <translation>El código de barras requiere un contenido de tipo cadena (message)</translation>
    </message>
    <message>
        <source>The barcode needs a messageEncoding such as iso-8859-1</source>
        <translation>El código de barras requiere un messageEncoding como iso-8859-1</translation>
    </message>
    <message>
        <source>; a wallet skips this barcode and shows </source>
        <translation>; una billetera omite este código de barras y muestra </translation>
    </message>
    <message>
        <source>webServiceURL and authenticationToken go together</source>
        <translation>webServiceURL y authenticationToken van juntos</translation>
    </message>
    <message>
        <source>The web service URL </source>
        <translation>La URL del servicio web </translation>
    </message>
    <message>
        <source> is not a valid URL</source>
        <translation> no es una URL válida</translation>
    </message>
    <message>
        <source>A wallet only talks to an https web service</source>
        <translation>Una billetera solo se comunica con un servicio web https</translation>
    </message>
    <message>
        <source>The authentication token must be at least 16 characters long</source>
        <translation>El token de autenticación debe tener al menos 16 caracteres</translation>
    </message>
    <message>
        <source>The coordinate is out of range</source>
        <translation>La coordenada está fuera de rango</translation>
    </message>
    <message>
        <source>The coordinate must be a number, not </source>
        <translation>La coordenada debe ser un número, no </translation>
    </message>
    <message>
        <source>%1 locations; a wallet uses only the first 10</source>
        <translation>%1 ubicaciones; una billetera solo usa las 10 primeras</translation>
    </message>
    <message>
        <source>A location must be an object</source>
        <translation>Una ubicación debe ser un objeto</translation>
    </message>
    <message>
        <source>%1 beacons; a wallet uses only the first 10</source>
        <translation>%1 beacons; una billetera solo usa los 10 primeros</translation>
    </message>
    <message>
        <source>A beacon needs a proximityUUID string</source>
        <translation>Un beacon requiere una cadena proximityUUID</translation>
    </message>
    <message>
        <source>The package has no pass.json at its top level</source>
        <translation>El paquete no tiene pass.json en su nivel superior</translation>
    </message>
    <message>
        <source>pass.json is not valid JSON (</source>
        <translation>pass.json no es JSON válido (</translation>
    </message>
    <message>
        <source> at </source>
        <translation> en </translation>
    </message>
    <message>
        <source>pass.json has a trailing comma at </source>
        <translation>pass.json tiene una coma final en </translation>
    </message>
    <message>
        <source>; it is not strict JSON</source>
        <translation>; no es JSON estricto</translation>
    </message>
    <message>
        <source>; it is not strict JSON, and this library cannot read the pass</source>
        <translation>; no es JSON estricto, y esta biblioteca no puede leer el pase</translation>
    </message>
    <message>
        <source>pass.json must hold a JSON object</source>
        <translation>pass.json debe contener un objeto JSON</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>an unreadable time</source>
        <translation>una hora ilegible</translation>
    </message>
    <message>
        <source>The signing certificate&apos;s %1 is %2, pass.json says %3</source>
        <translation>En el certificado de firma, %1 es %2, pass.json indica %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>The signature does not say when it was made, so the certificate&apos;s validity was judged at the present time</source>
        <translation>La firma no indica cuándo se hizo, así que la validez del certificado se evaluó en el momento actual</translation>
    </message>
    <message>
        <source>The signature states no signing time, and the signing certificate is valid only </source>
        <translation>La firma no indica la hora de firma, y el certificado de firma solo es válido </translation>
    </message>
    <message>
        <source>, not now</source>
        <translation>, no ahora</translation>
    </message>
    <message>
        <source>The signature says it was made at %1, which is still to come; the certificate and its chain were judged at the present time</source>
        <translation>La firma indica que se hizo el %1, fecha que aún no ha llegado; el certificado y su cadena se evaluaron en el momento actual</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now</source>
        <translation>El certificado de firma solo es válido %1, no ahora</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now; it and its chain were judged at the signing time the signature states, %2</source>
        <translation>El certificado de firma solo es válido %1, no ahora; el certificado y su cadena se evaluaron en la hora de firma que indica la firma, %2</translation>
    </message>
    <message>
        <source>Signed at %1, but the signing certificate is valid only %2</source>
        <translation>Firmado el %1, pero el certificado de firma solo es válido %2</translation>
    </message>
    <message>
        <source>Signed at %1, when the signing certificate was not valid (it is valid %2); it and its chain were judged at the present time</source>
        <translation>Firmado el %1, cuando el certificado de firma no era válido (es válido %2); el certificado y su cadena se evaluaron en el momento actual</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: it lacks the pass type ID extension (%1)</source>
        <translation>El certificado de firma no es un certificado Pass Type ID: le falta la extensión Pass Type ID (%1)</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: its extended key usage lacks pass signing (%1)</source>
        <translation>El certificado de firma no es un certificado Pass Type ID: su uso extendido de clave no incluye la firma de pases (%1)</translation>
    </message>
    <message>
        <source>an unreadable name</source>
        <translation>un nombre ilegible</translation>
    </message>
    <message>
        <source>Chain checking is turned off, so the signer&apos;s certificate chain was not checked</source>
        <translation>La comprobación de la cadena está desactivada, así que no se comprobó la cadena de certificados del firmante</translation>
    </message>
    <message>
        <source>The CA file </source>
        <translation>El archivo CA </translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> no se puede leer: </translation>
    </message>
    <message>
        <source>Apple&apos;s root certificate</source>
        <translation>el certificado raíz de Apple</translation>
    </message>
    <message>
        <source>the CA file</source>
        <translation>el archivo CA</translation>
    </message>
    <message>
        <source>The certificate chain does not lead to </source>
        <translation>La cadena de certificados no alcanza </translation>
    </message>
    <message>
        <source> (neither the signature nor </source>
        <translation> (ni la firma ni </translation>
    </message>
    <message>
        <source> holds the issuer </source>
        <translation> contiene el emisor </translation>
    </message>
    <message>
        <source>The intermediate certificate %1 is not in the signature; a wallet trusts only the root certificate</source>
        <translation>El certificado intermedio %1 no está en la firma; una billetera solo confía en el certificado raíz</translation>
    </message>
    <message>
        <source>it is not a PEM file: </source>
        <translation>no es un archivo PEM: </translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>no contiene ningún certificado PEM</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is too large to be a CA file</source>
        <translation>es demasiado grande para ser un archivo CA</translation>
    </message>
    <message>
        <source>the built-in root certificate does not load</source>
        <translation>el certificado raíz integrado no se carga</translation>
    </message>
    <message>
        <source>The signature cannot be read, so the package counts as unsigned</source>
        <translation>La firma no se puede leer, así que el paquete se considera sin firmar</translation>
    </message>
    <message>
        <source>The package has no signature</source>
        <translation>El paquete no tiene firma</translation>
    </message>
    <message>
        <source>The signature is not a PKCS #7 / CMS signed-data structure</source>
        <translation>La firma no es una estructura signed-data de PKCS #7 / CMS</translation>
    </message>
    <message>
        <source>The signature embeds its content; it must be detached from manifest.json</source>
        <translation>La firma incrusta su contenido; debe estar separada de manifest.json</translation>
    </message>
    <message>
        <source>The signature carries no signing certificate</source>
        <translation>La firma no incluye ningún certificado de firma</translation>
    </message>
    <message>
        <source>The signature does not verify over manifest.json: </source>
        <translation>La firma no se verifica sobre manifest.json: </translation>
    </message>
    <message>
        <source>The strings file is not valid in the encoding its first bytes show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)</source>
        <translation>El archivo strings no es válido en la codificación que indican sus primeros bytes (UTF-8, o UTF-16 según su marca de orden de bytes o sus bytes nulos)</translation>
    </message>
    <message>
        <source>The strings file does not parse: </source>
        <translation>No se puede analizar el archivo strings: </translation>
    </message>
    <message>
        <source>The text is translated in another language but not here</source>
        <translation>El texto está traducido en otro idioma, pero no en este</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLayout</name>
    <message>
        <source>To be announced</source>
        <translation>Por anunciar</translation>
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
        <source>Seats</source>
        <translation>Asientos</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Asiento</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>Admisión</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Cómo llegar</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Estacionamiento</translation>
    </message>
    <message>
        <source>Buy parking</source>
        <translation>Pagar estacionamiento</translation>
    </message>
    <message>
        <source>Public transport</source>
        <translation>Transporte público</translation>
    </message>
    <message>
        <source>Bag policy</source>
        <translation>Normas sobre bolsos</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Merchandise</source>
        <translation>Productos oficiales</translation>
    </message>
    <message>
        <source>Order food</source>
        <translation>Pedir comida</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Transfer the ticket</source>
        <translation>Transferir la entrada</translation>
    </message>
    <message>
        <source>Sell the ticket</source>
        <translation>Vender la entrada</translation>
    </message>
    <message>
        <source>Venue website</source>
        <translation>Sitio web del recinto</translation>
    </message>
    <message>
        <source>Email the venue</source>
        <translation>Enviar un correo al recinto</translation>
    </message>
    <message>
        <source>Call the venue</source>
        <translation>Llamar al recinto</translation>
    </message>
    <message>
        <source>View the schedule</source>
        <translation>Ver el programa</translation>
    </message>
    <message>
        <source>Watch the trailer</source>
        <translation>Ver el tráiler</translation>
    </message>
    <message>
        <source>Listen to the music</source>
        <translation>Escuchar la música</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Show the place</source>
        <translation>Mostrar el lugar</translation>
    </message>
    <message>
        <source>Add to the balance</source>
        <translation>Recargar saldo</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Membership benefits</source>
        <translation>Ventajas para miembros</translation>
    </message>
    <message>
        <source>Book an appointment</source>
        <translation>Pedir una cita</translation>
    </message>
    <message>
        <source>Book a car</source>
        <translation>Reservar un vehículo</translation>
    </message>
    <message>
        <source>Book a flight</source>
        <translation>Reservar un vuelo</translation>
    </message>
    <message>
        <source>Book a stay</source>
        <translation>Reservar alojamiento</translation>
    </message>
    <message>
        <source>Offers and rewards</source>
        <translation>Ofertas y recompensas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Recinto</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Not active</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>it has no %1 style</source>
        <translation>no tiene el estilo %1</translation>
    </message>
    <message>
        <source>it is not for air travel</source>
        <translation>no es para viajes en avión</translation>
    </message>
    <message>
        <source>the tag %1 is missing</source>
        <translation>falta la etiqueta %1</translation>
    </message>
    <message>
        <source>the tag %1 is not a %2</source>
        <translation>la etiqueta %1 no es de tipo %2</translation>
    </message>
    <message>
        <source>%1 is not drawn: %2</source>
        <translation>%1 no se muestra: %2</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Event Guide</source>
        <translation>Guía del evento</translation>
    </message>
    <message>
        <source>Airline Services</source>
        <translation>Servicios de la aerolínea</translation>
    </message>
    <message>
        <source>Manage the booking</source>
        <translation>Gestionar la reserva</translation>
    </message>
    <message>
        <source>Change the seat</source>
        <translation>Cambiar de asiento</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mejora de clase</translation>
    </message>
    <message>
        <source>Add baggage</source>
        <translation>Añadir equipaje</translation>
    </message>
    <message>
        <source>Track bags</source>
        <translation>Rastrear equipaje</translation>
    </message>
    <message>
        <source>Report a lost bag</source>
        <translation>Notificar un equipaje perdido</translation>
    </message>
    <message>
        <source>Lounge access</source>
        <translation>Acceso a la sala VIP</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entretenimiento</translation>
    </message>
    <message>
        <source>Request a wheelchair</source>
        <translation>Solicitar una silla de ruedas</translation>
    </message>
    <message>
        <source>Register a service animal</source>
        <translation>Registrar un animal de servicio</translation>
    </message>
    <message>
        <source>Airline website</source>
        <translation>Sitio web de la aerolínea</translation>
    </message>
    <message>
        <source>Email the airline</source>
        <translation>Enviar un correo a la aerolínea</translation>
    </message>
    <message>
        <source>Call the airline</source>
        <translation>Llamar a la aerolínea</translation>
    </message>
</context>
<context>
    <name>Tessary::PassListModel</name>
    <message>
        <source>Only local folders can be listed.</source>
        <translation>Solo se pueden listar carpetas locales.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLoader</name>
    <message>
        <source>The file does not exist (looked for in %1)</source>
        <translation>El archivo no existe (se buscó en %1)</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>El archivo supera los %1 MiB.</translation>
    </message>
    <message>
        <source>Only local files can be opened.</source>
        <translation>Solo se pueden abrir archivos locales.</translation>
    </message>
    <message>
        <source>No pass in the bundle can be read: %1</source>
        <translation>No se puede leer ningún pase del lote: %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdate</name>
    <message>
        <source>The source is not a local file</source>
        <translation>El origen no es un archivo local</translation>
    </message>
    <message>
        <source>The CA file is not a local file</source>
        <translation>El archivo CA no es un archivo local</translation>
    </message>
    <message>
        <source>No certificate in %1</source>
        <translation>No hay ningún certificado en %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdateReply</name>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>La conexión se cerró antes de que la respuesta estuviera completa</translation>
    </message>
    <message>
        <source>The answer&apos;s headers are larger than %1 bytes</source>
        <translation>Las cabeceras de la respuesta superan los %1 bytes</translation>
    </message>
    <message>
        <source>The web service&apos;s answer is not HTTP</source>
        <translation>La respuesta del servicio web no es HTTP</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>La respuesta supera los %1 bytes</translation>
    </message>
    <message>
        <source>The package does not load as a pass: </source>
        <translation>El paquete no se carga como pase: </translation>
    </message>
    <message>
        <source>The pass names no web service</source>
        <translation>El pase no indica ningún servicio web</translation>
    </message>
    <message>
        <source>The pass has no authentication token</source>
        <translation>El pase no tiene token de autenticación</translation>
    </message>
    <message>
        <source>The authentication token holds control characters</source>
        <translation>El token de autenticación contiene caracteres de control</translation>
    </message>
    <message>
        <source>The pass type identifier or serial number is . or .., which no request path can hold</source>
        <translation>El identificador del tipo de pase o el número de serie es . o .., que ninguna ruta de solicitud puede contener</translation>
    </message>
    <message>
        <source>The web service URL is not valid</source>
        <translation>La URL del servicio web no es válida</translation>
    </message>
    <message>
        <source>The web service does not use HTTPS</source>
        <translation>El servicio web no usa HTTPS</translation>
    </message>
    <message>
        <source>The web service uses the unsupported scheme </source>
        <translation>El servicio web usa el esquema no admitido </translation>
    </message>
    <message>
        <source>No complete answer within %1 ms</source>
        <translation>No hubo respuesta completa en %1 ms</translation>
    </message>
    <message>
        <source>The server&apos;s TLS certificate does not verify: </source>
        <translation>No se puede verificar el certificado TLS del servidor: </translation>
    </message>
    <message>
        <source>The web service answered %1 without a location</source>
        <translation>El servicio web respondió %1 sin dirección de destino</translation>
    </message>
    <message>
        <source>More than %1 redirects</source>
        <translation>Más de %1 redirecciones</translation>
    </message>
    <message>
        <source>The redirects go round in a loop</source>
        <translation>Las redirecciones forman un bucle</translation>
    </message>
    <message>
        <source>Redirected from HTTPS to </source>
        <translation>Redirigido de HTTPS a </translation>
    </message>
    <message>
        <source>Redirected: </source>
        <translation>Redirigido: </translation>
    </message>
    <message>
        <source>The pass is up to date</source>
        <translation>El pase está al día</translation>
    </message>
    <message>
        <source>The web service refused the authentication token</source>
        <translation>El servicio web rechazó el token de autenticación</translation>
    </message>
    <message>
        <source>The web service does not know the pass</source>
        <translation>El servicio web no conoce el pase</translation>
    </message>
    <message>
        <source>The web service no longer has the pass</source>
        <translation>El servicio web ya no tiene el pase</translation>
    </message>
    <message>
        <source>The web service answered HTTP %1</source>
        <translation>El servicio web respondió HTTP %1</translation>
    </message>
    <message>
        <source>The update was cancelled</source>
        <translation>Se canceló la actualización</translation>
    </message>
    <message>
        <source>pass.json does not name the pass type and team of its signer</source>
        <translation>pass.json no indica el tipo de pase ni el equipo de su firmante</translation>
    </message>
    <message>
        <source>The update of a signed pass is not soundly signed: </source>
        <translation>La actualización de un pase firmado no está firmada correctamente: </translation>
    </message>
    <message>
        <source>The update is signed by another team</source>
        <translation>La actualización está firmada por otro equipo</translation>
    </message>
    <message>
        <source>The answer is not a pass: </source>
        <translation>La respuesta no es un pase: </translation>
    </message>
    <message>
        <source>The answer is a pass of another pass type</source>
        <translation>La respuesta es un pase de otro tipo de pase</translation>
    </message>
    <message>
        <source>The answer is a pass with another serial number</source>
        <translation>La respuesta es un pase con otro número de serie</translation>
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
        <translation>la copia de seguridad contiene más de lo que admite un paquete</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; choose the file itself</source>
        <translation>%1 es un enlace simbólico; elija el archivo mismo</translation>
    </message>
    <message>
        <source>%1 is a folder; choose a file name</source>
        <translation>%1 es una carpeta; elija un nombre de archivo</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: la carpeta %2 no existe</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: no se puede escribir en la carpeta %2</translation>
    </message>
    <message>
        <source>%1: cannot write there: %2</source>
        <translation>%1: no se puede escribir ahí: %2</translation>
    </message>
    <message>
        <source>%1: cannot put the file in place: %2</source>
        <translation>%1: no se puede poner el archivo en su sitio: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>El archivo supera los %1 MiB.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pase</translation>
    </message>
    <message>
        <source>%1: larger than a bundle may hold (%2 MiB)</source>
        <translation>%1: mayor de lo que admite un paquete (%2 MiB)</translation>
    </message>
    <message>
        <source>%1: left out, since it kept changing while it was read</source>
        <translation>%1: omitido, porque no dejaba de cambiar mientras se leía</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: no existe ese archivo o carpeta</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: cannot copy into %2: %3</source>
        <translation>%1: no se puede copiar en %2: %3</translation>
    </message>
    <message>
        <source>%1: no free name for it in %2</source>
        <translation>%1: no hay ningún nombre libre para él en %2</translation>
    </message>
    <message>
        <source>The wallet has no local folder.</source>
        <translation>La cartera no tiene carpeta local.</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>%1 is not in the wallet</source>
        <translation>%1 no está en la billetera</translation>
    </message>
    <message>
        <source>%1: cannot be put in place; the older copy is in the trash: %2</source>
        <translation>%1: no se puede colocar en su sitio; la copia anterior está en la papelera: %2</translation>
    </message>
    <message>
        <source>%1: cannot move it to the trash</source>
        <translation>%1: no se puede mover a la papelera</translation>
    </message>
    <message>
        <source>%1: the wallet folder does not exist</source>
        <translation>%1: la carpeta de la cartera no existe</translation>
    </message>
    <message>
        <source>%1: there are no files to export</source>
        <translation>%1: no hay archivos que exportar</translation>
    </message>
    <message>
        <source>%1: only local files can be added</source>
        <translation>%1: solo se pueden añadir archivos locales</translation>
    </message>
    <message>
        <source>No pass is chosen.</source>
        <translation>No se ha elegido ningún pase.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: solo se pueden escribir archivos locales</translation>
    </message>
</context>
<context>
    <name>TessaryCalendar</name>
    <message>
        <source>The pass&apos;s date lies after the year 3000, which calendars do not keep; no event was made.</source>
        <translation>La fecha del pase es posterior al año 3000, que los calendarios no guardan; no se creó ningún evento.</translation>
    </message>
</context>
<context>
    <name>TessaryFiles::FileUpdate</name>
    <message>
        <source>This is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file is too large for a pass</source>
        <translation>El archivo es demasiado grande para un pase</translation>
    </message>
    <message>
        <source>Cannot keep a backup: </source>
        <translation>No se puede conservar una copia de seguridad: </translation>
    </message>
    <message>
        <source>Cannot write the new pass: </source>
        <translation>No se puede escribir el nuevo pase: </translation>
    </message>
</context>
<context>
    <name>TurnOverButton</name>
    <message>
        <source>Show back</source>
        <translation>Mostrar el reverso</translation>
    </message>
</context>
</TS>
