<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BarcodeScreen</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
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
        <translation>正在加载…</translation>
    </message>
</context>
<context>
    <name>PassPrinter</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>cannot start a page</source>
        <translation>无法开始新页面</translation>
    </message>
    <message>
        <source>no pass to print</source>
        <translation>没有可打印的卡券</translation>
    </message>
</context>
<context>
    <name>TessaryInfo</name>
    <message>
        <source>no problems found</source>
        <translation>未发现问题</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 个错误</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 个错误</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 条提示</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 条提示</translation>
    </message>
    <message>
        <source>no pass package to check</source>
        <translation>没有要检查的卡券包</translation>
    </message>
    <message>
        <source>a CA file is given, but chain checking is off</source>
        <translation>已指定 CA 文件，但证书链检查已关闭</translation>
    </message>
    <message>
        <source>cannot be used as a CA file: </source>
        <translation>不能用作 CA 文件： </translation>
    </message>
    <message>
        <source>Image %1 does not decode</source>
        <translation>图像 %1 无法解码</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Image %1 not decoded: the pictures decoded from this file exceed %2 megapixels</source>
        <translation>图像 %1 未解码：从此文件解码的图片超过 %2 百万像素</translation>
    </message>
    <message>
        <source>Stopped after %1; the rest are not read</source>
        <translation>在 %1 后停止；其余部分未读取</translation>
    </message>
    <message>
        <source>no %1 object</source>
        <translation>没有 %1 对象</translation>
    </message>
    <message>
        <source>semantics.%1 missing</source>
        <translation>缺少 semantics.%1</translation>
    </message>
    <message>
        <source>semantics.%1 not a %2</source>
        <translation>semantics.%1 不是%2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <translation>%1 不是 %2</translation>
    </message>
    <message>
        <source>no pass has a relevant date; no calendar written</source>
        <translation>没有卡券具有相关日期；未写入日历</translation>
    </message>
    <message>
        <source>Writes one JSON document instead of text: an object for one file, an array for several.</source>
        <translation>写入一个 JSON 文档而非文本：单个文件为一个对象，多个文件为一个数组。</translation>
    </message>
    <message>
        <source>Writes an iCalendar file instead of text: one event per pass that has a relevant date, for a calendar application to import.</source>
        <translation>写入 iCalendar 文件而非文本：每张具有相关日期的卡券对应一个事件，供日历应用程序导入。</translation>
    </message>
    <message>
        <source>Reads the passes as a user of language &lt;tag&gt; (such as de or pt-BR) would: translations and date formats.</source>
        <translation>以语言 &lt;tag&gt;（如 de 或 pt-BR）用户的方式读取卡券：包括翻译和日期格式。</translation>
    </message>
    <message>
        <source>Shows only the member &lt;name&gt; of a bundle.</source>
        <translation>只显示捆绑包中的成员 &lt;name&gt;。</translation>
    </message>
    <message>
        <source>Writes the images of each pass as PNG files into &lt;dir&gt;; member n of a bundle goes into &lt;dir&gt;/n, and with several files file k into &lt;dir&gt;/k.</source>
        <translation>将每张卡券的图像以 PNG 文件写入 &lt;dir&gt;；捆绑包的成员 n 写入 &lt;dir&gt;/n，有多个文件时，文件 k 写入 &lt;dir&gt;/k。</translation>
    </message>
    <message>
        <source>Device pixel ratio of the images shown and written, a whole number from 1 to %1 (default 1).</source>
        <translation>显示和写入图像所用的设备像素比，为 1 到 %1 之间的整数（默认为 1）。</translation>
    </message>
    <message>
        <source>Checks each package the way a wallet would and lists every problem found; exits with 1 when a package has an error.</source>
        <translation>以钱包的方式检查每个包，并列出发现的所有问题；若某个包有错误，则以 1 退出。</translation>
    </message>
    <message>
        <source>With --check, checks the signer&apos;s certificate chain against the PEM certificates in &lt;file&gt; instead of Apple&apos;s root certificate.</source>
        <translation>与 --check 一起使用时，根据 &lt;file&gt; 中的 PEM 证书（而非 Apple 根证书）检查签名者的证书链。</translation>
    </message>
    <message>
        <source>With --check, does not check the signer&apos;s certificate chain; a note says so.</source>
        <translation>与 --check 一起使用时，不检查签名者的证书链；会有一条提示说明此情况。</translation>
    </message>
    <message>
        <source>Also shows the authentication token, which lets anyone who has it query the pass&apos;s web service.</source>
        <translation>同时显示身份验证令牌；任何持有该令牌的人都可以查询该卡券的网络服务。</translation>
    </message>
    <message>
        <source>Try &apos;tessary-info --help&apos; for more information.</source>
        <translation>请尝试“tessary-info --help”以获取更多信息。</translation>
    </message>
    <message>
        <source>tessary-info %1 (Tessary library %2)</source>
        <translation>tessary-info %1（Tessary 库 %2）</translation>
    </message>
    <message>
        <source>--ratio needs a whole number from 1 to %1</source>
        <translation>--ratio 需要一个 1 到 %1 之间的整数</translation>
    </message>
    <message>
        <source>--lang: unknown language tag &apos;%1&apos;</source>
        <translation>--lang：未知的语言标记“%1”</translation>
    </message>
    <message>
        <source>--json and --ics cannot be combined</source>
        <translation>--json 与 --ics 不能同时使用</translation>
    </message>
    <message>
        <source>--member needs a name</source>
        <translation>--member 需要一个名称</translation>
    </message>
    <message>
        <source>--ca needs --check</source>
        <translation>--ca 需要 --check</translation>
    </message>
    <message>
        <source>--no-chain-check needs --check</source>
        <translation>--no-chain-check 需要 --check</translation>
    </message>
    <message>
        <source>--ca and --no-chain-check exclude each other</source>
        <translation>--ca 与 --no-chain-check 互相排斥</translation>
    </message>
    <message>
        <source>No file given</source>
        <translation>未指定文件</translation>
    </message>
    <message>
        <source>Shows the contents of Apple Wallet passes and bundles of passes.

Exit status: 0 when every file was read (with --check: no package has an error), 1 when at least one could not be, 2 for wrong usage.</source>
        <translation>显示 Apple Wallet 卡券及卡券捆绑包的内容。

退出状态：所有文件均已读取时为 0（使用 --check 时：没有包存在错误），至少有一个文件无法读取时为 1，用法错误时为 2。</translation>
    </message>
    <message>
        <source>The .pkpass files or .pkpasses bundles to read.</source>
        <translation>要读取的 .pkpass 文件或 .pkpasses 捆绑包。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Bundle with %1 members</source>
        <translation>包含 %1 个成员的捆绑包</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>成员 %1</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Not read to the end</source>
        <translation>未读取到末尾</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Transit type</source>
        <translation>交通类型</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Not %1</source>
        <translation>非%1</translation>
    </message>
    <message>
        <source>Additional info fields</source>
        <translation>附加信息字段</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>即将举行的活动</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>to be announced</source>
        <translation>待定</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>场馆</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Featured action</source>
        <translation>精选操作</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Logo text</source>
        <translation>标志文本</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Pass type identifier</source>
        <translation>卡券类型标识符</translation>
    </message>
    <message>
        <source>Grouping identifier</source>
        <translation>分组标识符</translation>
    </message>
    <message>
        <source>Relevant date</source>
        <translation>相关日期</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>过期日期</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>已作废</translation>
    </message>
    <message>
        <source>Web service URL</source>
        <translation>网络服务 URL</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>更新 URL</translation>
    </message>
    <message>
        <source>Authentication token</source>
        <translation>身份验证令牌</translation>
    </message>
    <message>
        <source>Header fields</source>
        <translation>页眉字段</translation>
    </message>
    <message>
        <source>Primary fields</source>
        <translation>主要字段</translation>
    </message>
    <message>
        <source>Secondary fields</source>
        <translation>次要字段</translation>
    </message>
    <message>
        <source>Auxiliary fields</source>
        <translation>辅助字段</translation>
    </message>
    <message>
        <source>Back fields</source>
        <translation>背面字段</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>替代文本</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>前景颜色</translation>
    </message>
    <message>
        <source>Label color</source>
        <translation>标签颜色</translation>
    </message>
    <message>
        <source>Preferred style schemes</source>
        <translation>首选样式方案</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>海拔</translation>
    </message>
    <message>
        <source>Relevant text</source>
        <translation>相关文本</translation>
    </message>
    <message>
        <source>Maximum distance</source>
        <translation>最大距离</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>排</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>过道</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>楼层</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Wrote %1 (%2x%3, ratio %4)</source>
        <translation>已写入 %1（%2×%3，比例 %4）</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier</name>
    <message>
        <source>Reminds of Apple Wallet passes when they become relevant.</source>
        <translation>在 Apple Wallet 卡券生效时提醒您。</translation>
    </message>
    <message>
        <source>Remember the reminders sent in &lt;file&gt;.</source>
        <translation>将已发送的提醒记录在 &lt;文件&gt; 中。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open a pass with &lt;program&gt;.</source>
        <translation>用 &lt;程序&gt; 打开卡券。</translation>
    </message>
    <message>
        <source>program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>The folder of passes to watch; without one, the viewer&apos;s wallet.</source>
        <translation>要监视的卡券文件夹；未指定时为查看器的钱包。</translation>
    </message>
    <message>
        <source>tessary-notifier: cannot watch %1</source>
        <translation>tessary-notifier：无法监视 %1</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier::Notifier</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>TessaryUpdate</name>
    <message>
        <source>Try &apos;tessary-update --help&apos; for more information.</source>
        <translation>请尝试“tessary-update --help”以获取更多信息。</translation>
    </message>
    <message>
        <source>Updates Apple Wallet pass files from their issuers&apos; web services, in place.

Exit status: 0 when every file was updated, up to date or has no web service, 1 when at least one update failed, 2 for wrong usage.</source>
        <translation>通过发行方的网络服务就地更新 Apple Wallet 卡券文件。

退出状态：所有文件均已更新、已是最新或没有网络服务时为 0，至少有一项更新失败时为 1，用法错误时为 2。</translation>
    </message>
    <message>
        <source>Ask the web services, but change no file.</source>
        <translation>查询网络服务，但不更改任何文件。</translation>
    </message>
    <message>
        <source>Keep each replaced file as FILE~.</source>
        <translation>将每个被替换的文件保留为 FILE~。</translation>
    </message>
    <message>
        <source>Trust the certificates in FILE (PEM) besides the system&apos;s.</source>
        <translation>除系统证书外，还信任 FILE（PEM）中的证书。</translation>
    </message>
    <message>
        <source>Tell the issuer&apos;s web service about failed updates, as wallets do.</source>
        <translation>像钱包一样，将更新失败的情况告知发行方的网络服务。</translation>
    </message>
    <message>
        <source>The .pkpass files to update.</source>
        <translation>要更新的 .pkpass 文件。</translation>
    </message>
    <message>
        <source>no pass file given</source>
        <translation>未指定卡券文件</translation>
    </message>
    <message>
        <source>no certificate in </source>
        <translation>以下位置中没有证书： </translation>
    </message>
    <message>
        <source>: would be updated</source>
        <translation>：将会更新</translation>
    </message>
    <message>
        <source>: updated</source>
        <translation>：已更新</translation>
    </message>
    <message>
        <source>: up to date</source>
        <translation>：已是最新</translation>
    </message>
    <message>
        <source>: skipped: </source>
        <translation>：已跳过： </translation>
    </message>
</context>
<context>
    <name>TessaryViewer</name>
    <message>
        <source>cannot create the window: %1</source>
        <translation>无法创建窗口：%1</translation>
    </message>
    <message>
        <source>loading the files took too long</source>
        <translation>加载文件耗时过长</translation>
    </message>
    <message>
        <source>there is no pass %1; the files hold %2</source>
        <translation>没有卡券 %1；这些文件包含 %2</translation>
    </message>
    <message>
        <source>drawing the pass took too long</source>
        <translation>绘制卡券耗时过长</translation>
    </message>
</context>
<context>
    <name>UpdateAction</name>
    <message>
        <source>Wallet</source>
        <translation>钱包</translation>
    </message>
    <message>
        <source>No pass in the wallet has a web service to update from.</source>
        <translation>钱包中没有卡券具有可用于更新的网络服务。</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>已更新</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>1 pass is up to date.</source>
        <translation>1 张卡券为最新。</translation>
    </message>
    <message>
        <source>%1 passes are up to date.</source>
        <translation>%1 张卡券均为最新。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Ask the issuer for a newer version of this pass</source>
        <translation>向发行方索取此卡券的新版本</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>全部更新</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>%1 is in the trash.</source>
        <translation>%1 已在回收站中。</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>%1 – Tessary</source>
        <translation>%1 – Tessary</translation>
    </message>
    <message>
        <source>Wallet – Tessary</source>
        <translation>钱包 – Tessary</translation>
    </message>
    <message>
        <source>No passes yet. Drop .pkpass files here to add them.</source>
        <translation>还没有卡券。将 .pkpass 文件拖放到此处即可添加。</translation>
    </message>
    <message>
        <source>No pass holds “%1”.</source>
        <translation>没有卡券包含“%1”。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>添加到日历</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>日历文件 (*.ics)</translation>
    </message>
    <message>
        <source>Move the bundle %1 to the trash? This pass is one of its passes, and every pass in it goes.</source>
        <translation>要将捆绑包 %1 移到回收站吗？此卡券是其中之一，其中的所有卡券都会一并移除。</translation>
    </message>
    <message>
        <source>Replace the pass?</source>
        <translation>替换卡券？</translation>
    </message>
    <message>
        <source>The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.</source>
        <translation>钱包中已有“%1”的另一个副本（%2）。要用来自 %3 的副本替换它吗？旧副本将移到回收站。</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>要将 %1 移到回收站吗？</translation>
    </message>
    <message>
        <source>The wallet is larger than one bundle holds: %1 files in %2 numbered bundles, from %3</source>
        <translation>钱包超出一个卡券包的容量：%1 个文件分入 %2 个编号的卡券包，从 %3 开始</translation>
    </message>
    <message>
        <source>1 file exported into %1</source>
        <translation>已将 1 个文件导出到 %1</translation>
    </message>
    <message>
        <source>%1 files exported into %2</source>
        <translation>已将 %1 个文件导出到 %2</translation>
    </message>
    <message>
        <source>Printing %1…</source>
        <translation>正在打印 %1…</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>正在保存 %1…</translation>
    </message>
    <message>
        <source>Export Wallet…</source>
        <translation>导出钱包…</translation>
    </message>
    <message>
        <source>Wallet backup</source>
        <translation>钱包备份</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>打印…</translation>
    </message>
    <message>
        <source>Export Wallet</source>
        <translation>导出钱包</translation>
    </message>
    <message>
        <source>Pass bundles (*.pkpasses)</source>
        <translation>卡券包 (*.pkpasses)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>One page for each pass of %1, on:</source>
        <translation>%1 中每张卡券各一页，打印机：</translation>
    </message>
    <message>
        <source>No printer is set up. Save the pages as a PDF file instead.</source>
        <translation>尚未设置打印机。请改为将页面保存为 PDF 文件。</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>另存为 PDF…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>卡券</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
</context>
<context>
    <name>WalletList</name>
    <message>
        <source>Passes</source>
        <translation>卡券</translation>
    </message>
    <message>
        <source>%1, could not be loaded: %2</source>
        <translation>%1，无法加载：%2</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>已作废</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>已过期</translation>
    </message>
</context>
<context>
    <name>WalletPrinting</name>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1：只能写入本地文件</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>打印失败。</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>打印失败：%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Writes a PNG picture of a pass&apos;s front that fits in a square of the given size.</source>
        <translation>写入卡券正面的 PNG 图片，其大小适合指定尺寸的正方形。</translation>
    </message>
    <message>
        <source>Largest side of the picture, in pixels.</source>
        <translation>图片的最长边，以像素为单位。</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file.</source>
        <translation>一个 .pkpass 或 .pkpasses 文件。</translation>
    </message>
    <message>
        <source>The PNG file to write.</source>
        <translation>要写入的 PNG 文件。</translation>
    </message>
    <message>
        <source>the size must be from 1 to 4096</source>
        <translation>大小必须在 1 到 4096 之间</translation>
    </message>
    <message>
        <source>needs an input and an output file</source>
        <translation>需要一个输入文件和一个输出文件</translation>
    </message>
    <message>
        <source>%1: not a pass</source>
        <translation>%1：不是卡券</translation>
    </message>
    <message>
        <source>%1: cannot write the picture</source>
        <translation>%1：无法写入图片</translation>
    </message>
    <message>
        <source>%1: cannot write the picture: %2</source>
        <translation>%1：无法写入图片：%2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是一个符号链接</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>Shows Apple Wallet passes and bundles of passes.</source>
        <translation>显示 Apple Wallet 卡券及卡券捆绑包。</translation>
    </message>
    <message>
        <source>Render offscreen and write the picture to &lt;file&gt;.</source>
        <translation>离屏渲染，并将图片写入 &lt;file&gt;。</translation>
    </message>
    <message>
        <source>Show the back of the pass.</source>
        <translation>显示卡券背面。</translation>
    </message>
    <message>
        <source>Start at pass &lt;n&gt; (1 is the first) of the files.</source>
        <translation>从这些文件中的第 &lt;n&gt; 张卡券开始（1 为第一张）。</translation>
    </message>
    <message>
        <source>Copy the files into the wallet folder and show it.</source>
        <translation>将文件复制到钱包文件夹并显示。</translation>
    </message>
    <message>
        <source>Trust the certificates in &lt;file&gt; (PEM) besides the system&apos;s when updating passes.</source>
        <translation>更新卡券时，除系统证书外，还信任 &lt;file&gt;（PEM）中的证书。</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without one, the wallet in the user&apos;s data folder.</source>
        <translation>一个 .pkpass 或 .pkpasses 文件，或包含此类文件的文件夹，作为钱包显示；若不指定，则显示用户数据文件夹中的钱包。</translation>
    </message>
    <message>
        <source>--member needs a number from 1 up</source>
        <translation>--member 需要一个从 1 起的数字</translation>
    </message>
    <message>
        <source>--import needs the files to add</source>
        <translation>--import 需要指定要添加的文件</translation>
    </message>
    <message>
        <source>no certificate in %1</source>
        <translation>%1 中没有证书</translation>
    </message>
    <message>
        <source>Show the barcode of the pass alone, large enough to scan.</source>
        <translation>单独显示卡券的条码，大到足以扫描。</translation>
    </message>
    <message>
        <source>%1 files are more than one bundle holds; they are in %2 numbered bundles:</source>
        <translation>%1 个文件超出一个卡券包的容量，已分入 %2 个编号的卡券包：</translation>
    </message>
    <message>
        <source>1 file written into %1</source>
        <translation>已将 1 个文件写入 %1</translation>
    </message>
    <message>
        <source>%1 files written into %2</source>
        <translation>已将 %1 个文件写入 %2</translation>
    </message>
    <message>
        <source>no printer is set up</source>
        <translation>尚未设置打印机</translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation>%1：没有这台打印机</translation>
    </message>
    <message>
        <source>Write the wallet, or the files and folders given, into the bundle &lt;file&gt; as they are, for --import to restore; a larger wallet goes into numbered bundles.</source>
        <translation>将钱包或给定的文件和文件夹原样写入卡券包 &lt;file&gt;，可用 --import 恢复；较大的钱包会分入编号的卡券包。</translation>
    </message>
    <message>
        <source>Write the passes of the files into the PDF file &lt;file&gt;, one page each.</source>
        <translation>将文件中的卡券写入 PDF 文件 &lt;file&gt;，每张一页。</translation>
    </message>
    <message>
        <source>Print the passes of the files, one page each, on the default printer.</source>
        <translation>在默认打印机上打印文件中的卡券，每张一页。</translation>
    </message>
    <message>
        <source>With --print, print on the printer &lt;name&gt;.</source>
        <translation>与 --print 一起使用，在打印机 &lt;name&gt; 上打印。</translation>
    </message>
    <message>
        <source>--pdf and --print need the files to print, and go with no other of --pdf, --print, --import, --export and --screenshot</source>
        <translation>--pdf 和 --print 需要要打印的文件，且不能与 --pdf、--print、--import、--export 和 --screenshot 中的其他选项同时使用</translation>
    </message>
    <message>
        <source>--export goes with neither --import nor --screenshot</source>
        <translation>--export 不能与 --import 或 --screenshot 同时使用</translation>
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
        <translation>按键：
  Left、Right、Home、End  上一张、下一张、第一张或最后一张卡券
  Up、Down                卡包列表中的上一张或下一张卡券
  Enter                   翻转卡券；在卡包中转到卡券的控件
  F、Space                翻转卡券
  B                       单独显示条码，大到足以扫描
  Delete                  确认后将卡包中的卡券移到回收站
  Ctrl+F                  搜索卡包；Escape 清空搜索
  Ctrl+P                  打印钱包中的卡券
  F5、Ctrl+R              从发行方更新卡包中的卡券
  Tab、Shift+Tab          下一个或上一个控件；Space 或 Enter 按下它
  Escape                  关闭条码、显示正面、返回列表；退出
  Ctrl+Q                  退出</translation>
    </message>
</context>
</TS>
