<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CardFields</name>
    <message>
        <source>Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admission</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorCard</name>
    <message>
        <source>This pass cannot be shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassBack</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassFront</name>
    <message>
        <source>VOID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tessary::BarcodeImage</name>
    <message>
        <source>This barcode is too large to show at this size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This barcode type cannot be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The barcode message is too long for its barcode type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The barcode has no message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The barcode message cannot be encoded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tessary::LoadError</name>
    <message>
        <source>No error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a ZIP archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data cannot be read as an archive because it does not allow seeking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This archive is not a pass: it has no pass.json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file in the archive is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file in the archive is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pass description is not valid JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pass description is not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pass uses a format version this library does not support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pass has no known style (boarding pass, coupon, event ticket, generic or store card)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bundle has no member of this name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bundle is larger than this library reads of one bundle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This member is itself a bundle; bundles inside bundles are not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tessary::PassChecker</name>
    <message>
        <source>%1 must be one of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field has no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A field value must be a string or a number, not </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field has a date style but its value </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currency code must be three capital letters (ISO 4217), such as EUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change message must contain %@, where the new value goes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A field must be an object, not </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field has no key string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is used by another field of the pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A field group must be an array, not </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 header fields; a wallet shows at most 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more findings of the same kinds were left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: it does not start with a PNG header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels, too large to decode (at most %3 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wallet refuses a pass without icon.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures were checked by their PNG header only: the package&apos;s pictures hold more than %2 pixels in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package has no manifest.json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manifest.json has %1 bytes, too many for a manifest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manifest lists this file more than once; a wallet may use either checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checksum must be a string of 40 hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manifest lists a file the package does not hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not listed in manifest.json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SHA-1 of the file is %1, manifest.json says %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is an absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name contains a backslash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name starts with a drive letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name contains a control character or invalid text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name has an empty, &quot;.&quot; or &quot;..&quot; part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package is empty, not a ZIP archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package is not a readable ZIP archive: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s headers contradict each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive has %1 entries; only the first %2 were read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsafe entry name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive holds this name more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder stands where a file belongs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry states no size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes; at most %2 for this file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry cannot be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is used both for a file and for a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bundle holds only pass packages (.pkpass); a wallet ignores this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member is a bundle itself; a wallet opens no bundle inside a bundle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, too large to be a pass package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a W3C date-time such as 2026-05-01T18:30:00+02:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a real date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The required key is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is %1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>formatVersion must be 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of boardingPass, coupon, eventTicket, generic and storeCard is present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one style key: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A boarding pass needs a transitType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transitType must be one of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not in the rgb(r, g, b) form a wallet documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not a colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A barcode must be an object, not </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The barcode format must be one of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The barcode needs a message string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The barcode needs a messageEncoding such as iso-8859-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; a wallet skips this barcode and shows </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>webServiceURL and authenticationToken go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service URL </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not a valid URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wallet only talks to an https web service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The authentication token must be at least 16 characters long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coordinate is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coordinate must be a number, not </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 locations; a wallet uses only the first 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A location must be an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 beacons; a wallet uses only the first 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A beacon needs a proximityUUID string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package has no pass.json at its top level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pass.json is not valid JSON (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pass.json has a trailing comma at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; it is not strict JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; it is not strict JSON, and this library cannot read the pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pass.json must hold a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unreadable time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signing certificate&apos;s %1 is %2, pass.json says %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature does not say when it was made, so the certificate&apos;s validity was judged at the present time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature states no signing time, and the signing certificate is valid only </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed at %1, but the signing certificate is valid only %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: it lacks the pass type ID extension (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: its extended key usage lacks pass signing (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unreadable name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chain checking is turned off, so the signer&apos;s certificate chain was not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CA file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple&apos;s root certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CA file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate chain does not lead to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the signature does not carry the issuer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The intermediate certificate %1 is not in the signature; a wallet trusts only the root certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a PEM file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large to be a CA file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the built-in root certificate does not load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package has no signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature is not a PKCS #7 / CMS signed-data structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature embeds its content; it must be detached from manifest.json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature carries no signing certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature does not verify over manifest.json: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strings file is not valid in the encoding its first bytes show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strings file does not parse: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is translated in another language but not here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tessary::PassListModel</name>
    <message>
        <source>Only local folders can be listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tessary::PassLoader</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only local files can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass in the bundle can be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdate</name>
    <message>
        <source>The source is not a local file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdateReply</name>
    <message>
        <source>The update was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package does not load as a pass: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pass names no web service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pass has no authentication token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The authentication token holds control characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service URL is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service does not use HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service uses the unsupported scheme </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The updater is gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No complete answer within %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s TLS certificate does not verify: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service answered %1 without a location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than %1 redirects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The redirects go round in a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirected from HTTPS to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirected: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pass is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service refused the authentication token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service does not know the pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service no longer has the pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service answered HTTP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is not a pass: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is a pass of another pass type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer is a pass with another serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update of a signed pass is not soundly signed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update is signed by another team</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TessaryFiles::FileUpdate</name>
    <message>
        <source>The file is too large for a pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep a backup: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the new pass: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
