<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Main</name>
    <message>
        <source>%1 – Tessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TessaryInfo</name>
    <message>
        <source>no problems found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image %1 does not decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image %1 not decoded: the pictures decoded from this file exceed %2 megapixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after %1; the rest are not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pass has a relevant date; no calendar written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes one JSON document instead of text: an object for one file, an array for several.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes an iCalendar file instead of text: one event per pass that has a relevant date, for a calendar application to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the passes as a user of language &lt;tag&gt; (such as de or pt-BR) would: translations and date formats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows only the member &lt;name&gt; of a bundle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the images of each pass as PNG files into &lt;dir&gt;; member n of a bundle goes into &lt;dir&gt;/n, and with several files file k into &lt;dir&gt;/k.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device pixel ratio of the images shown and written, a whole number from 1 to %1 (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks each package the way a wallet would and lists every problem found; exits with 1 when a package has an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --check, checks the signer&apos;s certificate chain against the PEM certificates in &lt;file&gt; instead of Apple&apos;s root certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --check, does not check the signer&apos;s certificate chain; a note says so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also shows the authentication token, which lets anyone who has it query the pass&apos;s web service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;tessary-info --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessary-info %1 (Tessary library %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ratio needs a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang: unknown language tag &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json and --ics cannot be combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--member needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ca needs --check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--no-chain-check needs --check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ca and --no-chain-check exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the contents of Apple Wallet passes and bundles of passes.

Exit status: 0 when every file was read (with --check: no package has an error), 1 when at least one could not be, 2 for wrong usage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .pkpass files or .pkpasses bundles to read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TessaryUpdate</name>
    <message>
        <source>Try &apos;tessary-update --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates Apple Wallet pass files from their issuers&apos; web services, in place.

Exit status: 0 when every file was updated, up to date or has no web service, 1 when at least one update failed, 2 for wrong usage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the web services, but change no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep each replaced file as FILE~.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust the certificates in FILE (PEM) besides the system&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell the issuer&apos;s web service about failed updates, as wallets do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .pkpass files to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pass file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no certificate in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: would be updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: skipped: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TessaryViewer</name>
    <message>
        <source>cannot create the window: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loading the files took too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drawing the pass took too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no pass %1; the files hold %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>%1 is in the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – Tessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet – Tessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No passes yet. Drop .pkpass files here to add them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the pass?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletFolder</name>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot copy into %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no free name for it in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in the wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be put in place; the older copy is in the trash: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot move it to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: only local files can be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This pass has no date to put in a calendar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Writes a PNG picture of a pass&apos;s front that fits in a square of the given size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest side of the picture, in pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PNG file to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the size must be from 1 to 4096</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs an input and an output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot write the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows Apple Wallet passes and bundles of passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render offscreen and write the picture to &lt;file&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the back of the pass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at pass &lt;n&gt; (1 is the first) of the files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the files into the wallet folder and show it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without one, the wallet in the user&apos;s data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--member needs a number from 1 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--import needs the files to add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
