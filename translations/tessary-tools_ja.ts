<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BarcodeScreen</name>
    <message>
        <source>Done</source>
        <translation>終了</translation>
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
        <translation>読み込み中…</translation>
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
        <translation>%1、%2: %3</translation>
    </message>
    <message>
        <source>cannot start a page</source>
        <translation>ページを開始できません</translation>
    </message>
    <message>
        <source>no pass to print</source>
        <translation>印刷するパスがありません</translation>
    </message>
</context>
<context>
    <name>TessaryInfo</name>
    <message>
        <source>no problems found</source>
        <translation>問題は見つかりませんでした</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>エラー %1 件</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>エラー %1 件</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>警告 %1 件</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>警告 %1 件</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>注意 %1 件</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>注意 %1 件</translation>
    </message>
    <message>
        <source>no pass package to check</source>
        <translation>検査するパスパッケージがありません</translation>
    </message>
    <message>
        <source>a CA file is given, but chain checking is off</source>
        <translation>CA ファイルが指定されていますが、チェーンの検査はオフです</translation>
    </message>
    <message>
        <source>cannot be used as a CA file: </source>
        <translation>は CA ファイルとして使用できません: </translation>
    </message>
    <message>
        <source>Image %1 does not decode</source>
        <translation>画像 %1 をデコードできません</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 を書き込めません</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>フォルダ %1 を作成できません</translation>
    </message>
    <message>
        <source>Image %1 not decoded: the pictures decoded from this file exceed %2 megapixels</source>
        <translation>画像 %1 はデコードされていません: このファイルからデコードした画像が %2 メガピクセルを超えています</translation>
    </message>
    <message>
        <source>Stopped after %1; the rest are not read</source>
        <translation>%1 の後で停止しました。残りは読み取っていません</translation>
    </message>
    <message>
        <source>no %1 object</source>
        <translation>%1 オブジェクトがありません</translation>
    </message>
    <message>
        <source>semantics.%1 missing</source>
        <translation>semantics.%1 がありません</translation>
    </message>
    <message>
        <source>semantics.%1 not a %2</source>
        <translation>semantics.%1 が%2ではありません</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <translation>%1 は %2 ではありません</translation>
    </message>
    <message>
        <source>no pass has a relevant date; no calendar written</source>
        <translation>関連日時のあるパスがないため、カレンダーは書き込みませんでした</translation>
    </message>
    <message>
        <source>Writes one JSON document instead of text: an object for one file, an array for several.</source>
        <translation>テキストの代わりに 1 つの JSON ドキュメントを書き込みます。ファイルが 1 つならオブジェクト、複数なら配列です。</translation>
    </message>
    <message>
        <source>Writes an iCalendar file instead of text: one event per pass that has a relevant date, for a calendar application to import.</source>
        <translation>テキストの代わりに iCalendar ファイルを書き込みます。関連日時のあるパスごとに 1 つのイベントとなり、カレンダーアプリケーションに読み込めます。</translation>
    </message>
    <message>
        <source>Reads the passes as a user of language &lt;tag&gt; (such as de or pt-BR) would: translations and date formats.</source>
        <translation>言語 &lt;tag&gt; (de や pt-BR など) のユーザーと同じようにパスを読み取ります (翻訳と日付形式)。</translation>
    </message>
    <message>
        <source>Shows only the member &lt;name&gt; of a bundle.</source>
        <translation>バンドルの項目 &lt;name&gt; だけを表示します。</translation>
    </message>
    <message>
        <source>Writes the images of each pass as PNG files into &lt;dir&gt;; member n of a bundle goes into &lt;dir&gt;/n, and with several files file k into &lt;dir&gt;/k.</source>
        <translation>各パスの画像を PNG ファイルとして &lt;dir&gt; に書き込みます。バンドルの項目 n は &lt;dir&gt;/n に、ファイルが複数ある場合はファイル k を &lt;dir&gt;/k に書き込みます。</translation>
    </message>
    <message>
        <source>Device pixel ratio of the images shown and written, a whole number from 1 to %1 (default 1).</source>
        <translation>表示および書き込む画像のデバイスピクセル比。1 から %1 までの整数です (既定値は 1)。</translation>
    </message>
    <message>
        <source>Checks each package the way a wallet would and lists every problem found; exits with 1 when a package has an error.</source>
        <translation>各パッケージをウォレットと同じ方法で検査し、見つかった問題をすべて一覧表示します。エラーのあるパッケージがあると 1 で終了します。</translation>
    </message>
    <message>
        <source>With --check, checks the signer&apos;s certificate chain against the PEM certificates in &lt;file&gt; instead of Apple&apos;s root certificate.</source>
        <translation>--check と併用すると、Apple のルート証明書の代わりに &lt;file&gt; 内の PEM 証明書を使って署名者の証明書チェーンを検査します。</translation>
    </message>
    <message>
        <source>With --check, does not check the signer&apos;s certificate chain; a note says so.</source>
        <translation>--check と併用すると、署名者の証明書チェーンを検査しません。その旨の注意が表示されます。</translation>
    </message>
    <message>
        <source>Also shows the authentication token, which lets anyone who has it query the pass&apos;s web service.</source>
        <translation>認証トークンも表示します。これを持つ人は誰でもパスの Web サービスに問い合わせることができます。</translation>
    </message>
    <message>
        <source>Try &apos;tessary-info --help&apos; for more information.</source>
        <translation>詳しくは「tessary-info --help」を実行してください。</translation>
    </message>
    <message>
        <source>tessary-info %1 (Tessary library %2)</source>
        <translation>tessary-info %1 (Tessary ライブラリ %2)</translation>
    </message>
    <message>
        <source>--ratio needs a whole number from 1 to %1</source>
        <translation>--ratio には 1 から %1 までの整数が必要です</translation>
    </message>
    <message>
        <source>--lang: unknown language tag &apos;%1&apos;</source>
        <translation>--lang: 不明な言語タグ「%1」</translation>
    </message>
    <message>
        <source>--json and --ics cannot be combined</source>
        <translation>--json と --ics は併用できません</translation>
    </message>
    <message>
        <source>--member needs a name</source>
        <translation>--member には名前が必要です</translation>
    </message>
    <message>
        <source>--ca needs --check</source>
        <translation>--ca には --check が必要です</translation>
    </message>
    <message>
        <source>--no-chain-check needs --check</source>
        <translation>--no-chain-check には --check が必要です</translation>
    </message>
    <message>
        <source>--ca and --no-chain-check exclude each other</source>
        <translation>--ca と --no-chain-check は同時に指定できません</translation>
    </message>
    <message>
        <source>No file given</source>
        <translation>ファイルが指定されていません</translation>
    </message>
    <message>
        <source>Shows the contents of Apple Wallet passes and bundles of passes.

Exit status: 0 when every file was read (with --check: no package has an error), 1 when at least one could not be, 2 for wrong usage.</source>
        <translation>Apple Wallet のパスとパスのバンドルの内容を表示します。

終了ステータス: すべてのファイルを読み取れた場合 (--check 指定時: エラーのあるパッケージがない場合) は 0、1 つ以上読み取れなかった場合は 1、使い方が誤っている場合は 2。</translation>
    </message>
    <message>
        <source>The .pkpass files or .pkpasses bundles to read.</source>
        <translation>読み取る .pkpass ファイルまたは .pkpasses バンドル。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Bundle with %1 members</source>
        <translation>%1 個の項目を含むバンドル</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>項目 %1</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>Not read to the end</source>
        <translation>最後まで読み取れませんでした</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Transit type</source>
        <translation>交通手段</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Not %1</source>
        <translation>%1 ではない</translation>
    </message>
    <message>
        <source>Additional info fields</source>
        <translation>追加情報フィールド</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>今後のイベント</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>to be announced</source>
        <translation>未定</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>会場</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Featured action</source>
        <translation>おすすめのアクション</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>組織</translation>
    </message>
    <message>
        <source>Logo text</source>
        <translation>ロゴテキスト</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Pass type identifier</source>
        <translation>パスタイプ識別子</translation>
    </message>
    <message>
        <source>Grouping identifier</source>
        <translation>グループ化識別子</translation>
    </message>
    <message>
        <source>Relevant date</source>
        <translation>関連日時</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>無効化済み</translation>
    </message>
    <message>
        <source>Web service URL</source>
        <translation>Web サービスの URL</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>更新 URL</translation>
    </message>
    <message>
        <source>Authentication token</source>
        <translation>認証トークン</translation>
    </message>
    <message>
        <source>Header fields</source>
        <translation>ヘッダーフィールド</translation>
    </message>
    <message>
        <source>Primary fields</source>
        <translation>プライマリフィールド</translation>
    </message>
    <message>
        <source>Secondary fields</source>
        <translation>セカンダリフィールド</translation>
    </message>
    <message>
        <source>Auxiliary fields</source>
        <translation>補助フィールド</translation>
    </message>
    <message>
        <source>Back fields</source>
        <translation>裏面フィールド</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコーディング</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>代替テキスト</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>前景色</translation>
    </message>
    <message>
        <source>Label color</source>
        <translation>ラベルの色</translation>
    </message>
    <message>
        <source>Preferred style schemes</source>
        <translation>優先スタイルスキーム</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Relevant text</source>
        <translation>関連テキスト</translation>
    </message>
    <message>
        <source>Maximum distance</source>
        <translation>最大距離</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>座席</translation>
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
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>通路</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>階</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Wrote %1 (%2x%3, ratio %4)</source>
        <translation>%1 を書き込みました (%2×%3、倍率 %4)</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier</name>
    <message>
        <source>Reminds of Apple Wallet passes when they become relevant.</source>
        <translation>Apple Wallet のパスが関連する時刻になるとお知らせします。</translation>
    </message>
    <message>
        <source>Remember the reminders sent in &lt;file&gt;.</source>
        <translation>送信したリマインダーを &lt;ファイル&gt; に記録します。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open a pass with &lt;program&gt;.</source>
        <translation>パスを &lt;プログラム&gt; で開きます。</translation>
    </message>
    <message>
        <source>program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>The folder of passes to watch; without one, the viewer&apos;s wallet.</source>
        <translation>監視するパスのフォルダー。省略時はビューアーのウォレット。</translation>
    </message>
    <message>
        <source>tessary-notifier: cannot watch %1</source>
        <translation>tessary-notifier: %1 を監視できません</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier::Notifier</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>TessaryUpdate</name>
    <message>
        <source>Try &apos;tessary-update --help&apos; for more information.</source>
        <translation>詳しくは「tessary-update --help」を実行してください。</translation>
    </message>
    <message>
        <source>Updates Apple Wallet pass files from their issuers&apos; web services, in place.

Exit status: 0 when every file was updated, up to date or has no web service, 1 when at least one update failed, 2 for wrong usage.</source>
        <translation>Apple Wallet のパスファイルを、発行者の Web サービスからその場で更新します。

終了ステータス: すべてのファイルが更新された、最新である、または Web サービスがない場合は 0、1 つ以上の更新に失敗した場合は 1、使い方が誤っている場合は 2。</translation>
    </message>
    <message>
        <source>Ask the web services, but change no file.</source>
        <translation>Web サービスに問い合わせますが、ファイルは変更しません。</translation>
    </message>
    <message>
        <source>Keep each replaced file as FILE~.</source>
        <translation>置き換えた各ファイルを FILE~ として残します。</translation>
    </message>
    <message>
        <source>Trust the certificates in FILE (PEM) besides the system&apos;s.</source>
        <translation>システムの証明書に加えて FILE (PEM) 内の証明書も信頼します。</translation>
    </message>
    <message>
        <source>Tell the issuer&apos;s web service about failed updates, as wallets do.</source>
        <translation>ウォレットと同様に、更新の失敗を発行者の Web サービスに通知します。</translation>
    </message>
    <message>
        <source>The .pkpass files to update.</source>
        <translation>更新する .pkpass ファイル。</translation>
    </message>
    <message>
        <source>no pass file given</source>
        <translation>パスファイルが指定されていません</translation>
    </message>
    <message>
        <source>no certificate in </source>
        <translation>次に証明書がありません: </translation>
    </message>
    <message>
        <source>: would be updated</source>
        <translation>: 更新されます</translation>
    </message>
    <message>
        <source>: updated</source>
        <translation>: 更新しました</translation>
    </message>
    <message>
        <source>: up to date</source>
        <translation>: 最新です</translation>
    </message>
    <message>
        <source>: skipped: </source>
        <translation>: スキップしました: </translation>
    </message>
</context>
<context>
    <name>TessaryViewer</name>
    <message>
        <source>cannot create the window: %1</source>
        <translation>ウィンドウを作成できません: %1</translation>
    </message>
    <message>
        <source>loading the files took too long</source>
        <translation>ファイルの読み込みに時間がかかりすぎました</translation>
    </message>
    <message>
        <source>there is no pass %1; the files hold %2</source>
        <translation>パス %1 はありません。ファイルに含まれているのは %2 です</translation>
    </message>
    <message>
        <source>drawing the pass took too long</source>
        <translation>パスの描画に時間がかかりすぎました</translation>
    </message>
</context>
<context>
    <name>UpdateAction</name>
    <message>
        <source>Wallet</source>
        <translation>ウォレット</translation>
    </message>
    <message>
        <source>No pass in the wallet has a web service to update from.</source>
        <translation>ウォレットには、更新に使える Web サービスを持つパスがありません。</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新済み</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>1 pass is up to date.</source>
        <translation>1 個のパスは最新です。</translation>
    </message>
    <message>
        <source>%1 passes are up to date.</source>
        <translation>%1 個のパスは最新です。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Ask the issuer for a newer version of this pass</source>
        <translation>このパスの新しいバージョンを発行者に要求します</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>すべて更新</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>%1 is in the trash.</source>
        <translation>%1 はゴミ箱にあります。</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>%1 – Tessary</source>
        <translation>%1 – Tessary</translation>
    </message>
    <message>
        <source>Wallet – Tessary</source>
        <translation>ウォレット – Tessary</translation>
    </message>
    <message>
        <source>No passes yet. Drop .pkpass files here to add them.</source>
        <translation>パスはまだありません。.pkpass ファイルをここにドロップすると追加できます。</translation>
    </message>
    <message>
        <source>No pass holds “%1”.</source>
        <translation>「%1」を含むパスはありません。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>カレンダーに追加</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>カレンダーファイル (*.ics)</translation>
    </message>
    <message>
        <source>Move the bundle %1 to the trash? This pass is one of its passes, and every pass in it goes.</source>
        <translation>バンドル %1 をゴミ箱に移動しますか? このパスはそのバンドルに含まれるパスの 1 つで、バンドル内のパスはすべて移動されます。</translation>
    </message>
    <message>
        <source>Replace the pass?</source>
        <translation>パスを置き換えますか?</translation>
    </message>
    <message>
        <source>The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.</source>
        <translation>ウォレットには「%1」の別のコピー (%2) があります。%3 のものに置き換えますか? 古いコピーはゴミ箱に移動します。</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>%1 をゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>The wallet is larger than one bundle holds: %1 files in %2 numbered bundles, from %3</source>
        <translation>ウォレットが 1 つのバンドルに収まりません: %1 個のファイルを %2 個の番号付きバンドルに書き出しました（%3 から）</translation>
    </message>
    <message>
        <source>1 file exported into %1</source>
        <translation>1 個のファイルを %1 に書き出しました</translation>
    </message>
    <message>
        <source>%1 files exported into %2</source>
        <translation>%1 個のファイルを %2 に書き出しました</translation>
    </message>
    <message>
        <source>Printing %1…</source>
        <translation>%1 を印刷中…</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>%1 を保存中…</translation>
    </message>
    <message>
        <source>Export Wallet…</source>
        <translation>ウォレットを書き出す…</translation>
    </message>
    <message>
        <source>Wallet backup</source>
        <translation>ウォレットのバックアップ</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Export Wallet</source>
        <translation>ウォレットを書き出す</translation>
    </message>
    <message>
        <source>Pass bundles (*.pkpasses)</source>
        <translation>パスのバンドル (*.pkpasses)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>One page for each pass of %1, on:</source>
        <translation>%1 の各パスを 1 ページずつ、次のプリンターで:</translation>
    </message>
    <message>
        <source>No printer is set up. Save the pages as a PDF file instead.</source>
        <translation>プリンターが設定されていません。代わりにページを PDF ファイルとして保存してください。</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>PDF として保存…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
</context>
<context>
    <name>WalletList</name>
    <message>
        <source>Passes</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>%1, could not be loaded: %2</source>
        <translation>%1、読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>期限切れ</translation>
    </message>
</context>
<context>
    <name>WalletPrinting</name>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: 書き込めるのはローカルファイルだけです</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>印刷に失敗しました。</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>印刷に失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Writes a PNG picture of a pass&apos;s front that fits in a square of the given size.</source>
        <translation>パスの表面の PNG 画像を、指定したサイズの正方形に収まるように書き込みます。</translation>
    </message>
    <message>
        <source>Largest side of the picture, in pixels.</source>
        <translation>画像の長辺 (ピクセル単位)。</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file.</source>
        <translation>.pkpass または .pkpasses ファイル。</translation>
    </message>
    <message>
        <source>The PNG file to write.</source>
        <translation>書き込む PNG ファイル。</translation>
    </message>
    <message>
        <source>the size must be from 1 to 4096</source>
        <translation>サイズは 1 から 4096 までである必要があります</translation>
    </message>
    <message>
        <source>needs an input and an output file</source>
        <translation>入力ファイルと出力ファイルが必要です</translation>
    </message>
    <message>
        <source>%1: not a pass</source>
        <translation>%1: パスではありません</translation>
    </message>
    <message>
        <source>%1: cannot write the picture</source>
        <translation>%1: 画像を書き込めません</translation>
    </message>
    <message>
        <source>%1: cannot write the picture: %2</source>
        <translation>%1: 画像を書き込めません: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Shows Apple Wallet passes and bundles of passes.</source>
        <translation>Apple Wallet のパスとパスのバンドルを表示します。</translation>
    </message>
    <message>
        <source>Render offscreen and write the picture to &lt;file&gt;.</source>
        <translation>オフスクリーンで描画し、画像を &lt;file&gt; に書き込みます。</translation>
    </message>
    <message>
        <source>Show the back of the pass.</source>
        <translation>パスの裏面を表示します。</translation>
    </message>
    <message>
        <source>Start at pass &lt;n&gt; (1 is the first) of the files.</source>
        <translation>ファイル内の &lt;n&gt; 番目のパスから始めます (1 が最初)。</translation>
    </message>
    <message>
        <source>Copy the files into the wallet folder and show it.</source>
        <translation>ファイルをウォレットのフォルダにコピーして表示します。</translation>
    </message>
    <message>
        <source>Trust the certificates in &lt;file&gt; (PEM) besides the system&apos;s when updating passes.</source>
        <translation>パスの更新時に、システムの証明書に加えて &lt;file&gt; (PEM) 内の証明書も信頼します。</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without one, the wallet in the user&apos;s data folder.</source>
        <translation>ウォレットとして表示する .pkpass または .pkpasses ファイル、またはそれらを含むフォルダ。指定しない場合は、ユーザーのデータフォルダにあるウォレットを表示します。</translation>
    </message>
    <message>
        <source>--member needs a number from 1 up</source>
        <translation>--member には 1 以上の数値が必要です</translation>
    </message>
    <message>
        <source>--import needs the files to add</source>
        <translation>--import には追加するファイルが必要です</translation>
    </message>
    <message>
        <source>no certificate in %1</source>
        <translation>%1 に証明書がありません</translation>
    </message>
    <message>
        <source>Show the barcode of the pass alone, large enough to scan.</source>
        <translation>パスのバーコードだけを、スキャンできる大きさで表示します。</translation>
    </message>
    <message>
        <source>%1 files are more than one bundle holds; they are in %2 numbered bundles:</source>
        <translation>%1 個のファイルは 1 つのバンドルに収まらないため、%2 個の番号付きバンドルに分けました:</translation>
    </message>
    <message>
        <source>1 file written into %1</source>
        <translation>1 個のファイルを %1 に書き込みました</translation>
    </message>
    <message>
        <source>%1 files written into %2</source>
        <translation>%1 個のファイルを %2 に書き込みました</translation>
    </message>
    <message>
        <source>no printer is set up</source>
        <translation>プリンターが設定されていません</translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation>%1: そのようなプリンターはありません</translation>
    </message>
    <message>
        <source>Write the wallet, or the files and folders given, into the bundle &lt;file&gt; as they are, for --import to restore; a larger wallet goes into numbered bundles.</source>
        <translation>ウォレット、または指定したファイルとフォルダーを、そのままバンドル &lt;file&gt; に書き込みます。--import で復元できます。大きなウォレットは番号付きバンドルに分けます。</translation>
    </message>
    <message>
        <source>Write the passes of the files into the PDF file &lt;file&gt;, one page each.</source>
        <translation>ファイルのパスを 1 ページずつ PDF ファイル &lt;file&gt; に書き込みます。</translation>
    </message>
    <message>
        <source>Print the passes of the files, one page each, on the default printer.</source>
        <translation>ファイルのパスを 1 ページずつ既定のプリンターで印刷します。</translation>
    </message>
    <message>
        <source>With --print, print on the printer &lt;name&gt;.</source>
        <translation>--print と共に使い、プリンター &lt;name&gt; で印刷します。</translation>
    </message>
    <message>
        <source>--pdf and --print need the files to print, and go with no other of --pdf, --print, --import, --export and --screenshot</source>
        <translation>--pdf と --print には印刷するファイルが必要で、--pdf、--print、--import、--export、--screenshot のほかのどれとも併用できません</translation>
    </message>
    <message>
        <source>--export goes with neither --import nor --screenshot</source>
        <translation>--export は --import とも --screenshot とも併用できません</translation>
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
        <translation>キー:
  Left、Right、Home、End  前、次、最初、最後のパス
  Up、Down                ウォレットの一覧の前または次のパス
  Enter                   パスを裏返す。ウォレットではパスの操作部に移動
  F、Space                パスを裏返す
  B                       バーコードだけをスキャンできる大きさで表示
  Delete                  確認のうえウォレットのパスをゴミ箱に移動
  Ctrl+F                  ウォレットを検索。Escape で検索を消去
  Ctrl+P                  ウォレットのパスを印刷
  F5、Ctrl+R              ウォレットのパスを発行元から更新
  Tab、Shift+Tab          次または前の操作部。Space または Enter で押す
  Escape                  バーコードを閉じる、表面を表示、一覧に戻る、終了
  Ctrl+Q                  終了</translation>
    </message>
</context>
</TS>
