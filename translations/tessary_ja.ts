<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BackSections</name>
    <message>
        <source>Venue map</source>
        <translation>会場マップ</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Gate</source>
        <translation>ゲート</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>フライト</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>搭乗</translation>
    </message>
    <message>
        <source>Departs</source>
        <translation>出発</translation>
    </message>
    <message>
        <source>Arrives</source>
        <translation>到着</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>番線</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>乗客</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>座席</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>会場</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>入場</translation>
    </message>
</context>
<context>
    <name>ErrorCard</name>
    <message>
        <source>This pass cannot be shown</source>
        <translation>このパスは表示できません</translation>
    </message>
</context>
<context>
    <name>FieldView</name>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>PassBack</name>
    <message>
        <source>Done</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Back of the pass</source>
        <translation>パスの裏面</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Show front</source>
        <translation>表面を表示</translation>
    </message>
</context>
<context>
    <name>PassFront</name>
    <message>
        <source>VOID</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>期限切れ</translation>
    </message>
</context>
<context>
    <name>PosterEventFront</name>
    <message>
        <source>VOID</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>期限切れ</translation>
    </message>
</context>
<context>
    <name>PosterGenericFront</name>
    <message>
        <source>VOID</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>期限切れ</translation>
    </message>
</context>
<context>
    <name>SemanticBoardingFront</name>
    <message>
        <source>Boarding</source>
        <translation>搭乗</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>ゲート</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>座席</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>乗客</translation>
    </message>
    <message>
        <source>VOID</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>期限切れ</translation>
    </message>
</context>
<context>
    <name>Tessary::BarcodeImage</name>
    <message>
        <source>This barcode is too large to show at this size</source>
        <translation>このバーコードは大きすぎて、このサイズでは表示できません</translation>
    </message>
    <message>
        <source>This barcode type cannot be shown</source>
        <translation>この種類のバーコードは表示できません</translation>
    </message>
    <message>
        <source>The barcode message is too long for its barcode type</source>
        <translation>バーコードのメッセージがそのバーコードの種類には長すぎます</translation>
    </message>
    <message>
        <source>The barcode has no message</source>
        <translation>バーコードにメッセージがありません</translation>
    </message>
    <message>
        <source>The barcode message cannot be encoded</source>
        <translation>バーコードのメッセージをエンコードできません</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR コード</translation>
    </message>
    <message>
        <source>PDF417 code</source>
        <translation>PDF417 コード</translation>
    </message>
    <message>
        <source>Aztec code</source>
        <translation>Aztec コード</translation>
    </message>
    <message>
        <source>Code 128 barcode</source>
        <translation>Code 128 バーコード</translation>
    </message>
    <message>
        <source>Code 39 barcode</source>
        <translation>Code 39 バーコード</translation>
    </message>
    <message>
        <source>Codabar barcode</source>
        <translation>Codabar バーコード</translation>
    </message>
    <message>
        <source>EAN-13 barcode</source>
        <translation>EAN-13 バーコード</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5 barcode</source>
        <translation>Interleaved 2 of 5 バーコード</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A barcode&apos;s kind, then its alternative text, as a screen reader says them</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>Tessary::LoadError</name>
    <message>
        <source>No error</source>
        <translation>エラーはありません</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>This file is not a ZIP archive</source>
        <translation>このファイルは ZIP アーカイブではありません</translation>
    </message>
    <message>
        <source>The data cannot be read as an archive because it does not allow seeking</source>
        <translation>このデータはシークできないため、アーカイブとして読み取れません</translation>
    </message>
    <message>
        <source>This archive is not a pass: it has no pass.json</source>
        <translation>このアーカイブはパスではありません: pass.json がありません</translation>
    </message>
    <message>
        <source>A file in the archive is too large</source>
        <translation>アーカイブ内のファイルが大きすぎます</translation>
    </message>
    <message>
        <source>A file in the archive is damaged</source>
        <translation>アーカイブ内のファイルが破損しています</translation>
    </message>
    <message>
        <source>The pass description is not valid JSON</source>
        <translation>パスの記述が有効な JSON ではありません</translation>
    </message>
    <message>
        <source>The pass description is not a JSON object</source>
        <translation>パスの記述が JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>The pass uses a format version this library does not support</source>
        <translation>パスは、このライブラリが対応していない形式バージョンを使っています</translation>
    </message>
    <message>
        <source>The pass has no known style (boarding pass, coupon, event ticket, generic or store card)</source>
        <translation>パスに既知のスタイル (搭乗券、クーポン、イベントチケット、汎用、ストアカード) がありません</translation>
    </message>
    <message>
        <source>The bundle has no member of this name</source>
        <translation>バンドルにこの名前の項目はありません</translation>
    </message>
    <message>
        <source>The bundle is larger than this library reads of one bundle</source>
        <translation>バンドルが、このライブラリが 1 つのバンドルから読み取れるサイズを超えています</translation>
    </message>
    <message>
        <source>This member is itself a bundle; bundles inside bundles are not opened</source>
        <translation>この項目自体がバンドルです。バンドル内のバンドルは開きません</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知のエラー</translation>
    </message>
</context>
<context>
    <name>Tessary::PassCalendar</name>
    <message>
        <source>No pass has a date to put in a calendar.</source>
        <translation>カレンダーに入れる日付を持つパスがありません。</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: 書き込めるのはローカルファイルだけです</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>パス</translation>
    </message>
</context>
<context>
    <name>Tessary::PassChecker</name>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 は %2 のいずれかである必要があります</translation>
    </message>
    <message>
        <source>The field has no value</source>
        <translation>フィールドに値がありません</translation>
    </message>
    <message>
        <source>A field value must be a string or a number, not </source>
        <translation>フィールドの値は文字列または数値である必要がありますが、次になっています: </translation>
    </message>
    <message>
        <source>is a number</source>
        <translation>数値です</translation>
    </message>
    <message>
        <source>The field has a date style but its value </source>
        <translation>フィールドに日付スタイルがありますが、その値は </translation>
    </message>
    <message>
        <source>The currency code must be three capital letters (ISO 4217), such as EUR</source>
        <translation>通貨コードは EUR のような 3 文字の大文字 (ISO 4217) である必要があります</translation>
    </message>
    <message>
        <source>The change message must contain %@, where the new value goes</source>
        <translation>変更メッセージには、新しい値が入る位置に %@ を含める必要があります</translation>
    </message>
    <message>
        <source>A field must be an object, not </source>
        <translation>フィールドはオブジェクトである必要がありますが、次になっています: </translation>
    </message>
    <message>
        <source>The field has no key string</source>
        <translation>フィールドに文字列のキーがありません</translation>
    </message>
    <message>
        <source>The key </source>
        <translation>キー </translation>
    </message>
    <message>
        <source> is used by another field of the pass</source>
        <translation> はこのパスの別のフィールドで使われています</translation>
    </message>
    <message>
        <source>A field group must be an array, not </source>
        <translation>フィールドグループは配列である必要がありますが、次になっています: </translation>
    </message>
    <message>
        <source>%1 header fields; a wallet shows at most 3</source>
        <translation>ヘッダーフィールドが %1 個あります。ウォレットは最大 3 個まで表示します</translation>
    </message>
    <message>
        <source>%1 more findings of the same kinds were left out</source>
        <translation>同じ種類の検出事項があと %1 件ありますが、省略しました</translation>
    </message>
    <message>
        <source>it is a JPEG picture</source>
        <translation>JPEG 画像です</translation>
    </message>
    <message>
        <source>it is a GIF picture</source>
        <translation>GIF 画像です</translation>
    </message>
    <message>
        <source>it is a WebP picture</source>
        <translation>WebP 画像です</translation>
    </message>
    <message>
        <source>it is a PNG optimised for iOS (CgBI), which only Apple&apos;s decoder reads</source>
        <translation>iOS 向けに最適化された PNG (CgBI) で、Apple のデコーダーでしか読み取れません</translation>
    </message>
    <message>
        <source>it does not start with a PNG header</source>
        <translation>PNG ヘッダーで始まっていません</translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: </source>
        <translation>画像を PNG としてデコードできません: </translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels, too large to decode (at most %3 pixels)</source>
        <translation>画像は %1×%2 ピクセルで、デコードするには大きすぎます (最大 %3 ピクセル)</translation>
    </message>
    <message>
        <source>%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5</source>
        <translation>%1×%2 ピクセル。倍率 %3 では、ウォレットは最大 %4×%5 まで表示します</translation>
    </message>
    <message>
        <source>A wallet refuses a pass without icon.png</source>
        <translation>ウォレットは icon.png のないパスを受け付けません</translation>
    </message>
    <message>
        <source>%1 pictures were checked by their PNG header only: the package&apos;s pictures hold more than %2 pixels in all</source>
        <translation>%1 個の画像は PNG ヘッダーだけで検査しました: パッケージの画像の合計が %2 ピクセルを超えています</translation>
    </message>
    <message>
        <source>it has no %1 object</source>
        <translation>%1 オブジェクトがありません</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 is not a %2</source>
        <translation>%1 は%2ではありません</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 は %2 ではありません</translation>
    </message>
    <message>
        <source>The pass asks for the %1 layout, but %2; it is drawn as %3</source>
        <translation>パスは %1 レイアウトを要求していますが、%2。%3 として描画します</translation>
    </message>
    <message>
        <source>The pass has no classic style beside posterGeneric; wallets that do not know the poster layout cannot add it</source>
        <translation>パスには posterGeneric 以外にクラシックスタイルがありません。ポスターレイアウトに対応していないウォレットでは追加できません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone; its times are shown in the viewer&apos;s zone</source>
        <translation>「%1」は既知のタイムゾーンではありません。時刻はビューアのタイムゾーンで表示されます</translation>
    </message>
    <message>
        <source>%1 featured actions; a wallet shows only the first %2</source>
        <translation>おすすめのアクションが %1 個あります。ウォレットは最初の %2 個だけを表示します</translation>
    </message>
    <message>
        <source>the entry is no object</source>
        <translation>エントリがオブジェクトではありません</translation>
    </message>
    <message>
        <source>the entry has no date, nor a startDate and endDate</source>
        <translation>エントリに date も startDate と endDate もありません</translation>
    </message>
    <message>
        <source>an interval needs both startDate and endDate as dates</source>
        <translation>期間には日付として startDate と endDate の両方が必要です</translation>
    </message>
    <message>
        <source>its endDate lies before its startDate</source>
        <translation>endDate が startDate より前です</translation>
    </message>
    <message>
        <source>A wallet ignores this relevant date: %1</source>
        <translation>ウォレットはこの関連日時を無視します: %1</translation>
    </message>
    <message>
        <source>manifest.json cannot be read, so the package counts as having none</source>
        <translation>manifest.json を読み取れないため、パッケージはマニフェストなしとして扱われます</translation>
    </message>
    <message>
        <source>The package has no manifest.json</source>
        <translation>パッケージに manifest.json がありません</translation>
    </message>
    <message>
        <source>manifest.json has %1 bytes, too many for a manifest</source>
        <translation>manifest.json が %1 バイトあり、マニフェストとしては大きすぎます</translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation>manifest.json が JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>The manifest lists this file more than once; a wallet may use either checksum</source>
        <translation>マニフェストにこのファイルが複数記載されています。ウォレットはどちらのチェックサムを使う可能性もあります</translation>
    </message>
    <message>
        <source>The checksum must be a string of 40 hexadecimal digits</source>
        <translation>チェックサムは 40 桁の 16 進数の文字列である必要があります</translation>
    </message>
    <message>
        <source>The manifest lists a file the package does not hold</source>
        <translation>マニフェストに、パッケージにないファイルが記載されています</translation>
    </message>
    <message>
        <source>The file is not listed in manifest.json</source>
        <translation>ファイルが manifest.json に記載されていません</translation>
    </message>
    <message>
        <source>The SHA-1 of the file is %1, manifest.json says %2</source>
        <translation>ファイルの SHA-1 は %1 ですが、manifest.json では %2 です</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>名前が空です</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>名前に制御文字が含まれています</translation>
    </message>
    <message>
        <source>the name is an absolute path</source>
        <translation>名前が絶対パスです</translation>
    </message>
    <message>
        <source>the name contains a backslash</source>
        <translation>名前にバックスラッシュが含まれています</translation>
    </message>
    <message>
        <source>the name starts with a drive letter</source>
        <translation>名前がドライブ文字で始まっています</translation>
    </message>
    <message>
        <source>the name contains a control character or invalid text</source>
        <translation>名前に制御文字または無効なテキストが含まれています</translation>
    </message>
    <message>
        <source>the name has an empty, &quot;.&quot; or &quot;..&quot; part</source>
        <translation>名前に空、「.」、または「..」の部分があります</translation>
    </message>
    <message>
        <source>The package is empty, not a ZIP archive</source>
        <translation>パッケージが空で、ZIP アーカイブではありません</translation>
    </message>
    <message>
        <source>The package is not a readable ZIP archive: </source>
        <translation>パッケージが読み取り可能な ZIP アーカイブではありません: </translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s headers contradict each other</source>
        <translation>ZIP アーカイブのヘッダーが互いに矛盾しています</translation>
    </message>
    <message>
        <source>The archive has %1 entries; only the first %2 were read</source>
        <translation>アーカイブには %1 個のエントリがあります。最初の %2 個だけを読み取りました</translation>
    </message>
    <message>
        <source>Unsafe entry name: </source>
        <translation>安全でないエントリ名: </translation>
    </message>
    <message>
        <source>The archive holds this name more than once</source>
        <translation>アーカイブにこの名前が複数あります</translation>
    </message>
    <message>
        <source>A folder stands where a file belongs</source>
        <translation>ファイルがあるべき場所にフォルダがあります</translation>
    </message>
    <message>
        <source>The entry states no size</source>
        <translation>エントリにサイズが記載されていません</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes; at most %2 for this file)</source>
        <translation>エントリが大きすぎて検査できません (%1 バイト。このファイルでは最大 %2)</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes)</source>
        <translation>エントリが大きすぎて検査できません (%1 バイト)</translation>
    </message>
    <message>
        <source>The entry cannot be read: </source>
        <translation>エントリを読み取れません: </translation>
    </message>
    <message>
        <source>The name is used both for a file and for a folder</source>
        <translation>この名前がファイルとフォルダの両方に使われています</translation>
    </message>
    <message>
        <source>A bundle holds only pass packages (.pkpass); a wallet ignores this file</source>
        <translation>バンドルに入れられるのはパスパッケージ (.pkpass) だけです。ウォレットはこのファイルを無視します</translation>
    </message>
    <message>
        <source>The member is a bundle itself; a wallet opens no bundle inside a bundle</source>
        <translation>この項目自体がバンドルです。ウォレットはバンドル内のバンドルを開きません</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, too large to be a pass package</source>
        <translation>ファイルが %1 MiB を超えており、パスパッケージとしては大きすぎます</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>真偽値</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>配列</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>is not a W3C date-time such as 2026-05-01T18:30:00+02:00</source>
        <translation>2026-05-01T18:30:00+02:00 のような W3C 日時ではありません</translation>
    </message>
    <message>
        <source>has no time zone</source>
        <translation>タイムゾーンがありません</translation>
    </message>
    <message>
        <source>is not a real date and time</source>
        <translation>実在する日時ではありません</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>%1 行、%2 列</translation>
    </message>
    <message>
        <source>The required key is missing</source>
        <translation>必須のキーがありません</translation>
    </message>
    <message>
        <source>The value is %1, not %2</source>
        <translation>値は %1 で、%2 ではありません</translation>
    </message>
    <message>
        <source>formatVersion must be 1</source>
        <translation>formatVersion は 1 である必要があります</translation>
    </message>
    <message>
        <source>None of boardingPass, coupon, eventTicket, generic and storeCard is present</source>
        <translation>boardingPass、coupon、eventTicket、generic、storeCard のいずれもありません</translation>
    </message>
    <message>
        <source>More than one style key: </source>
        <translation>スタイルキーが複数あります: </translation>
    </message>
    <message>
        <source>A boarding pass needs a transitType</source>
        <translation>搭乗券には transitType が必要です</translation>
    </message>
    <message>
        <source>The transitType must be one of </source>
        <translation>transitType は次のいずれかである必要があります: </translation>
    </message>
    <message>
        <source>The date </source>
        <translation>日付 </translation>
    </message>
    <message>
        <source>The colour </source>
        <translation>色 </translation>
    </message>
    <message>
        <source> is not in the rgb(r, g, b) form a wallet documents</source>
        <translation> はウォレットの仕様にある rgb(r, g, b) 形式ではありません</translation>
    </message>
    <message>
        <source> is not a colour</source>
        <translation> は色ではありません</translation>
    </message>
    <message>
        <source>Code 39 holds only digits, capital letters, space and -.$/+%; scanners read the full-ASCII pairs of other characters as the pairs</source>
        <translation>Code 39 に使えるのは数字、大文字、スペース、-.$/+% だけです。それ以外の文字は、それを表す Full ASCII の 2 文字の組としてスキャナーに読み取られます</translation>
    </message>
    <message>
        <source>Codabar holds only digits and -$:/.+, between start and stop characters A to D when the message gives them</source>
        <translation>Codabar に使えるのは数字と -$:/.+ だけで、メッセージに開始文字と終了文字がある場合は A〜D のそれらの間に置きます</translation>
    </message>
    <message>
        <source>EAN-13 holds 12 digits, or 13 whose last is their check digit</source>
        <translation>EAN-13 に入るのは 12 桁の数字、または最後の桁がチェックディジットである 13 桁の数字です</translation>
    </message>
    <message>
        <source>ITF holds only an even number of digits</source>
        <translation>ITF に入るのは偶数個の数字だけです</translation>
    </message>
    <message>
        <source>The message is longer than the %1 characters a linear barcode holds</source>
        <translation>メッセージが、1 次元バーコードに入る %1 文字より長くなっています</translation>
    </message>
    <message>
        <source>A barcode must be an object, not </source>
        <translation>バーコードはオブジェクトである必要がありますが、次になっています: </translation>
    </message>
    <message>
        <source>The barcode format must be one of </source>
        <translation>バーコードの形式は次のいずれかである必要があります: </translation>
    </message>
    <message>
        <source>The barcode needs a message string</source>
        <translation>バーコードには文字列のメッセージ (message) が必要です</translation>
    </message>
    <message>
        <source>The barcode needs a messageEncoding such as iso-8859-1</source>
        <translation>バーコードには iso-8859-1 などの messageEncoding が必要です</translation>
    </message>
    <message>
        <source>; a wallet skips this barcode and shows </source>
        <translation>。ウォレットはこのバーコードをスキップして次を表示します: </translation>
    </message>
    <message>
        <source>webServiceURL and authenticationToken go together</source>
        <translation>webServiceURL と authenticationToken は両方そろえる必要があります</translation>
    </message>
    <message>
        <source>The web service URL </source>
        <translation>Web サービスの URL </translation>
    </message>
    <message>
        <source> is not a valid URL</source>
        <translation> は有効な URL ではありません</translation>
    </message>
    <message>
        <source>A wallet only talks to an https web service</source>
        <translation>ウォレットは https の Web サービスとしか通信しません</translation>
    </message>
    <message>
        <source>The authentication token must be at least 16 characters long</source>
        <translation>認証トークンは 16 文字以上である必要があります</translation>
    </message>
    <message>
        <source>The coordinate is out of range</source>
        <translation>座標が範囲外です</translation>
    </message>
    <message>
        <source>The coordinate must be a number, not </source>
        <translation>座標は数値である必要がありますが、次になっています: </translation>
    </message>
    <message>
        <source>%1 locations; a wallet uses only the first 10</source>
        <translation>位置情報が %1 件あります。ウォレットは最初の 10 件だけを使用します</translation>
    </message>
    <message>
        <source>A location must be an object</source>
        <translation>位置情報はオブジェクトである必要があります</translation>
    </message>
    <message>
        <source>%1 beacons; a wallet uses only the first 10</source>
        <translation>ビーコンが %1 個あります。ウォレットは最初の 10 個だけを使用します</translation>
    </message>
    <message>
        <source>A beacon needs a proximityUUID string</source>
        <translation>ビーコンには文字列の proximityUUID が必要です</translation>
    </message>
    <message>
        <source>The package has no pass.json at its top level</source>
        <translation>パッケージの最上位に pass.json がありません</translation>
    </message>
    <message>
        <source>pass.json is not valid JSON (</source>
        <translation>pass.json が有効な JSON ではありません (</translation>
    </message>
    <message>
        <source> at </source>
        <translation> 位置: </translation>
    </message>
    <message>
        <source>pass.json has a trailing comma at </source>
        <translation>pass.json の次の位置に余分なカンマがあります: </translation>
    </message>
    <message>
        <source>; it is not strict JSON</source>
        <translation>。厳密な JSON ではありません</translation>
    </message>
    <message>
        <source>; it is not strict JSON, and this library cannot read the pass</source>
        <translation>。厳密な JSON ではないため、このライブラリではパスを読み取れません</translation>
    </message>
    <message>
        <source>pass.json must hold a JSON object</source>
        <translation>pass.json には JSON オブジェクトが必要です</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知のエラー</translation>
    </message>
    <message>
        <source>an unreadable time</source>
        <translation>読み取れない時刻</translation>
    </message>
    <message>
        <source>The signing certificate&apos;s %1 is %2, pass.json says %3</source>
        <translation>署名証明書の %1 は %2 ですが、pass.json では %3 です</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>%1〜%2</translation>
    </message>
    <message>
        <source>The signature does not say when it was made, so the certificate&apos;s validity was judged at the present time</source>
        <translation>署名に作成日時がないため、証明書の有効性は現在の時点で判定しました</translation>
    </message>
    <message>
        <source>The signature states no signing time, and the signing certificate is valid only </source>
        <translation>署名に署名日時がなく、署名証明書の有効期間は次の期間だけです: </translation>
    </message>
    <message>
        <source>, not now</source>
        <translation>。現在は無効です</translation>
    </message>
    <message>
        <source>The signature says it was made at %1, which is still to come; the certificate and its chain were judged at the present time</source>
        <translation>署名の作成日時は %1 とされていますが、これはまだ先の日時です。証明書とそのチェーンは現在の時点で判定しました</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now</source>
        <translation>署名証明書の有効期間は %1 だけで、現在は無効です</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now; it and its chain were judged at the signing time the signature states, %2</source>
        <translation>署名証明書の有効期間は %1 だけで、現在は無効です。証明書とそのチェーンは、署名に記載された署名日時 %2 で判定しました</translation>
    </message>
    <message>
        <source>Signed at %1, but the signing certificate is valid only %2</source>
        <translation>%1 に署名されていますが、署名証明書の有効期間は %2 だけです</translation>
    </message>
    <message>
        <source>Signed at %1, when the signing certificate was not valid (it is valid %2); it and its chain were judged at the present time</source>
        <translation>%1 に署名されていますが、その時点で署名証明書は無効でした (有効期間は %2)。証明書とそのチェーンは現在の時点で判定しました</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: it lacks the pass type ID extension (%1)</source>
        <translation>署名証明書がパスタイプ ID 証明書ではありません: パスタイプ ID 拡張 (%1) がありません</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: its extended key usage lacks pass signing (%1)</source>
        <translation>署名証明書がパスタイプ ID 証明書ではありません: 拡張キー使用法にパスの署名 (%1) がありません</translation>
    </message>
    <message>
        <source>an unreadable name</source>
        <translation>読み取れない名前</translation>
    </message>
    <message>
        <source>Chain checking is turned off, so the signer&apos;s certificate chain was not checked</source>
        <translation>チェーンの検査がオフのため、署名者の証明書チェーンは検査されていません</translation>
    </message>
    <message>
        <source>The CA file </source>
        <translation>CA ファイル </translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> を読み取れません: </translation>
    </message>
    <message>
        <source>Apple&apos;s root certificate</source>
        <translation>Apple のルート証明書</translation>
    </message>
    <message>
        <source>the CA file</source>
        <translation>CA ファイル</translation>
    </message>
    <message>
        <source>The certificate chain does not lead to </source>
        <translation>証明書チェーンが次に到達しません: </translation>
    </message>
    <message>
        <source> (neither the signature nor </source>
        <translation> (署名も </translation>
    </message>
    <message>
        <source> holds the issuer </source>
        <translation> も次の発行者を含みません: </translation>
    </message>
    <message>
        <source>The intermediate certificate %1 is not in the signature; a wallet trusts only the root certificate</source>
        <translation>中間証明書 %1 が署名に含まれていません。ウォレットはルート証明書しか信頼しません</translation>
    </message>
    <message>
        <source>it is not a PEM file: </source>
        <translation>PEM ファイルではありません: </translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>PEM 証明書が含まれていません</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>そのようなファイルはありません</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is too large to be a CA file</source>
        <translation>CA ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>the built-in root certificate does not load</source>
        <translation>組み込みのルート証明書を読み込めません</translation>
    </message>
    <message>
        <source>The signature cannot be read, so the package counts as unsigned</source>
        <translation>署名を読み取れないため、パッケージは未署名として扱われます</translation>
    </message>
    <message>
        <source>The package has no signature</source>
        <translation>パッケージに署名がありません</translation>
    </message>
    <message>
        <source>The signature is not a PKCS #7 / CMS signed-data structure</source>
        <translation>署名が PKCS #7 / CMS の署名データ構造ではありません</translation>
    </message>
    <message>
        <source>The signature embeds its content; it must be detached from manifest.json</source>
        <translation>署名が内容を埋め込んでいます。manifest.json から分離した署名である必要があります</translation>
    </message>
    <message>
        <source>The signature carries no signing certificate</source>
        <translation>署名に署名証明書が含まれていません</translation>
    </message>
    <message>
        <source>The signature does not verify over manifest.json: </source>
        <translation>manifest.json に対する署名を検証できません: </translation>
    </message>
    <message>
        <source>The strings file is not valid in the encoding its first bytes show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)</source>
        <translation>strings ファイルが、先頭バイトが示すエンコーディング (UTF-8、またはバイトオーダーマークやゼロバイトによる UTF-16) として有効ではありません</translation>
    </message>
    <message>
        <source>The strings file does not parse: </source>
        <translation>strings ファイルを解析できません: </translation>
    </message>
    <message>
        <source>The text is translated in another language but not here</source>
        <translation>このテキストは別の言語では翻訳されていますが、この言語では翻訳されていません</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLayout</name>
    <message>
        <source>To be announced</source>
        <translation>未定</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>座席</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>座席</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>階</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>通路</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>入場</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>経路</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>駐車場</translation>
    </message>
    <message>
        <source>Buy parking</source>
        <translation>駐車場を購入</translation>
    </message>
    <message>
        <source>Public transport</source>
        <translation>公共交通機関</translation>
    </message>
    <message>
        <source>Bag policy</source>
        <translation>バッグの規定</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Merchandise</source>
        <translation>グッズ</translation>
    </message>
    <message>
        <source>Order food</source>
        <translation>フードを注文</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>追加サービス</translation>
    </message>
    <message>
        <source>Transfer the ticket</source>
        <translation>チケットを譲渡</translation>
    </message>
    <message>
        <source>Sell the ticket</source>
        <translation>チケットを販売</translation>
    </message>
    <message>
        <source>Venue website</source>
        <translation>会場の Web サイト</translation>
    </message>
    <message>
        <source>Email the venue</source>
        <translation>会場にメール</translation>
    </message>
    <message>
        <source>Call the venue</source>
        <translation>会場に電話</translation>
    </message>
    <message>
        <source>View the schedule</source>
        <translation>スケジュールを表示</translation>
    </message>
    <message>
        <source>Watch the trailer</source>
        <translation>予告編を見る</translation>
    </message>
    <message>
        <source>Listen to the music</source>
        <translation>音楽を聴く</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通話</translation>
    </message>
    <message>
        <source>Show the place</source>
        <translation>場所を表示</translation>
    </message>
    <message>
        <source>Add to the balance</source>
        <translation>残高をチャージ</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>注文</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>ショップ</translation>
    </message>
    <message>
        <source>Membership benefits</source>
        <translation>会員特典</translation>
    </message>
    <message>
        <source>Book an appointment</source>
        <translation>予約を取る</translation>
    </message>
    <message>
        <source>Book a car</source>
        <translation>レンタカーを予約</translation>
    </message>
    <message>
        <source>Book a flight</source>
        <translation>フライトを予約</translation>
    </message>
    <message>
        <source>Book a stay</source>
        <translation>宿泊を予約</translation>
    </message>
    <message>
        <source>Offers and rewards</source>
        <translation>特典とリワード</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>会場</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Not active</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>ホール</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>入口</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>it has no %1 style</source>
        <translation>%1 スタイルがありません</translation>
    </message>
    <message>
        <source>it is not for air travel</source>
        <translation>空の旅用ではありません</translation>
    </message>
    <message>
        <source>the tag %1 is missing</source>
        <translation>タグ %1 がありません</translation>
    </message>
    <message>
        <source>the tag %1 is not a %2</source>
        <translation>タグ %1 が%2ではありません</translation>
    </message>
    <message>
        <source>%1 is not drawn: %2</source>
        <translation>%1 は描画されません: %2</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>追加情報</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Event Guide</source>
        <translation>イベントガイド</translation>
    </message>
    <message>
        <source>Airline Services</source>
        <translation>航空会社のサービス</translation>
    </message>
    <message>
        <source>Manage the booking</source>
        <translation>予約を管理</translation>
    </message>
    <message>
        <source>Change the seat</source>
        <translation>座席を変更</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Add baggage</source>
        <translation>手荷物を追加</translation>
    </message>
    <message>
        <source>Track bags</source>
        <translation>手荷物を追跡</translation>
    </message>
    <message>
        <source>Report a lost bag</source>
        <translation>手荷物の紛失を報告</translation>
    </message>
    <message>
        <source>Lounge access</source>
        <translation>ラウンジ利用</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>エンターテインメント</translation>
    </message>
    <message>
        <source>Request a wheelchair</source>
        <translation>車椅子をリクエスト</translation>
    </message>
    <message>
        <source>Register a service animal</source>
        <translation>介助動物を登録</translation>
    </message>
    <message>
        <source>Airline website</source>
        <translation>航空会社の Web サイト</translation>
    </message>
    <message>
        <source>Email the airline</source>
        <translation>航空会社にメール</translation>
    </message>
    <message>
        <source>Call the airline</source>
        <translation>航空会社に電話</translation>
    </message>
</context>
<context>
    <name>Tessary::PassListModel</name>
    <message>
        <source>Only local folders can be listed.</source>
        <translation>一覧表示できるのはローカルフォルダだけです。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>フォルダが存在しません。</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLoader</name>
    <message>
        <source>The file does not exist (looked for in %1)</source>
        <translation>ファイルが存在しません (%1 で検索しました)</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>ファイルが %1 MiB を超えています。</translation>
    </message>
    <message>
        <source>Only local files can be opened.</source>
        <translation>開けるのはローカルファイルだけです。</translation>
    </message>
    <message>
        <source>No pass in the bundle can be read: %1</source>
        <translation>バンドル内のどのパスも読み取れません: %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdate</name>
    <message>
        <source>The source is not a local file</source>
        <translation>ソースがローカルファイルではありません</translation>
    </message>
    <message>
        <source>The CA file is not a local file</source>
        <translation>CA ファイルがローカルファイルではありません</translation>
    </message>
    <message>
        <source>No certificate in %1</source>
        <translation>%1 に証明書がありません</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdateReply</name>
    <message>
        <source>The update was cancelled</source>
        <translation>更新はキャンセルされました</translation>
    </message>
    <message>
        <source>The package does not load as a pass: </source>
        <translation>パッケージをパスとして読み込めません: </translation>
    </message>
    <message>
        <source>The pass names no web service</source>
        <translation>パスに Web サービスが指定されていません</translation>
    </message>
    <message>
        <source>The pass has no authentication token</source>
        <translation>パスに認証トークンがありません</translation>
    </message>
    <message>
        <source>The authentication token holds control characters</source>
        <translation>認証トークンに制御文字が含まれています</translation>
    </message>
    <message>
        <source>The web service URL is not valid</source>
        <translation>Web サービスの URL が無効です</translation>
    </message>
    <message>
        <source>The web service does not use HTTPS</source>
        <translation>Web サービスが HTTPS を使用していません</translation>
    </message>
    <message>
        <source>The web service uses the unsupported scheme </source>
        <translation>Web サービスが未対応のスキームを使用しています: </translation>
    </message>
    <message>
        <source>No complete answer within %1 ms</source>
        <translation>%1 ミリ秒以内に完全な応答がありません</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>応答が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>The server&apos;s TLS certificate does not verify: </source>
        <translation>サーバーの TLS 証明書を検証できません: </translation>
    </message>
    <message>
        <source>The web service answered %1 without a location</source>
        <translation>Web サービスが %1 を返しましたが、転送先がありません</translation>
    </message>
    <message>
        <source>More than %1 redirects</source>
        <translation>リダイレクトが %1 回を超えました</translation>
    </message>
    <message>
        <source>The redirects go round in a loop</source>
        <translation>リダイレクトがループしています</translation>
    </message>
    <message>
        <source>Redirected from HTTPS to </source>
        <translation>HTTPS から次へリダイレクトされました: </translation>
    </message>
    <message>
        <source>Redirected: </source>
        <translation>リダイレクトされました: </translation>
    </message>
    <message>
        <source>The pass is up to date</source>
        <translation>パスは最新です</translation>
    </message>
    <message>
        <source>The web service refused the authentication token</source>
        <translation>Web サービスが認証トークンを拒否しました</translation>
    </message>
    <message>
        <source>The web service does not know the pass</source>
        <translation>Web サービスはこのパスを認識していません</translation>
    </message>
    <message>
        <source>The web service no longer has the pass</source>
        <translation>Web サービスにこのパスはもうありません</translation>
    </message>
    <message>
        <source>The web service answered HTTP %1</source>
        <translation>Web サービスが HTTP %1 を返しました</translation>
    </message>
    <message>
        <source>pass.json does not name the pass type and team of its signer</source>
        <translation>pass.json に署名者のパスタイプとチームが記載されていません</translation>
    </message>
    <message>
        <source>The update of a signed pass is not soundly signed: </source>
        <translation>署名付きパスの更新が正しく署名されていません: </translation>
    </message>
    <message>
        <source>The update is signed by another team</source>
        <translation>更新は別のチームによって署名されています</translation>
    </message>
    <message>
        <source>The answer is not a pass: </source>
        <translation>応答はパスではありません: </translation>
    </message>
    <message>
        <source>The answer is a pass of another pass type</source>
        <translation>応答は別のパスタイプのパスです</translation>
    </message>
    <message>
        <source>The answer is a pass with another serial number</source>
        <translation>応答は別のシリアル番号のパスです</translation>
    </message>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>応答が完了する前に接続が閉じられました</translation>
    </message>
    <message>
        <source>The answer&apos;s headers are larger than %1 bytes</source>
        <translation>応答のヘッダーが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>The web service&apos;s answer is not HTTP</source>
        <translation>Web サービスの応答が HTTP ではありません</translation>
    </message>
    <message>
        <source>The pass type identifier or serial number is . or .., which no request path can hold</source>
        <translation>パスタイプ識別子またはシリアル番号が . または .. で、リクエストの URL に含められません</translation>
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
        <translation>バックアップの内容が 1 つのバンドルの上限を超えています</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; choose the file itself</source>
        <translation>%1 はシンボリックリンクです。ファイルそのものを選んでください</translation>
    </message>
    <message>
        <source>%1 is a folder; choose a file name</source>
        <translation>%1 はフォルダーです。ファイル名を選んでください</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 は読み取り専用です</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: フォルダー %2 がありません</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: フォルダー %2 に書き込めません</translation>
    </message>
    <message>
        <source>%1: cannot write there: %2</source>
        <translation>%1: そこには書き込めません: %2</translation>
    </message>
    <message>
        <source>%1: cannot put the file in place: %2</source>
        <translation>%1: ファイルを所定の場所に置けません: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>ファイルが %1 MiB を超えています。</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>%1: larger than a bundle may hold (%2 MiB)</source>
        <translation>%1: 1 つのバンドルに収まる大きさ（%2 MiB）を超えています</translation>
    </message>
    <message>
        <source>%1: left out, since it kept changing while it was read</source>
        <translation>%1: 読み取り中に変更され続けたため除外しました</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: そのようなファイルやフォルダーはありません</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1、%2: %3</translation>
    </message>
    <message>
        <source>%1: cannot copy into %2: %3</source>
        <translation>%1: %2 にコピーできません: %3</translation>
    </message>
    <message>
        <source>%1: no free name for it in %2</source>
        <translation>%1: %2 に使用できる名前がありません</translation>
    </message>
    <message>
        <source>The wallet has no local folder.</source>
        <translation>ウォレットにローカルフォルダーがありません。</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: フォルダを作成できません</translation>
    </message>
    <message>
        <source>%1 is not in the wallet</source>
        <translation>%1 はウォレットにありません</translation>
    </message>
    <message>
        <source>%1: cannot be put in place; the older copy is in the trash: %2</source>
        <translation>%1: 所定の場所に配置できません。古いコピーはゴミ箱にあります: %2</translation>
    </message>
    <message>
        <source>%1: cannot move it to the trash</source>
        <translation>%1: ゴミ箱に移動できません</translation>
    </message>
    <message>
        <source>%1: the wallet folder does not exist</source>
        <translation>%1: ウォレットのフォルダーがありません</translation>
    </message>
    <message>
        <source>%1: there are no files to export</source>
        <translation>%1: 書き出すファイルがありません</translation>
    </message>
    <message>
        <source>%1: only local files can be added</source>
        <translation>%1: 追加できるのはローカルファイルだけです</translation>
    </message>
    <message>
        <source>No pass is chosen.</source>
        <translation>パスが選ばれていません。</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: 書き込めるのはローカルファイルだけです</translation>
    </message>
</context>
<context>
    <name>TessaryCalendar</name>
    <message>
        <source>The pass&apos;s date lies after the year 3000, which calendars do not keep; no event was made.</source>
        <translation>パスの日付がカレンダーで扱えない 3000 年より後のため、予定は作成しませんでした。</translation>
    </message>
</context>
<context>
    <name>TessaryFiles::FileUpdate</name>
    <message>
        <source>The file is too large for a pass</source>
        <translation>ファイルがパスとしては大きすぎます</translation>
    </message>
    <message>
        <source>Cannot keep a backup: </source>
        <translation>バックアップを保持できません: </translation>
    </message>
    <message>
        <source>Cannot write the new pass: </source>
        <translation>新しいパスを書き込めません: </translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>TurnOverButton</name>
    <message>
        <source>Show back</source>
        <translation>裏面を表示</translation>
    </message>
</context>
</TS>
