<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BackSections</name>
    <message>
        <source>Venue map</source>
        <translation>场馆地图</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Gate</source>
        <translation>登机口</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>航班</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>登机</translation>
    </message>
    <message>
        <source>Departs</source>
        <translation>出发</translation>
    </message>
    <message>
        <source>Arrives</source>
        <translation>到达</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>站台</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>乘客</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组别</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>场馆</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>参与者</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>入场</translation>
    </message>
</context>
<context>
    <name>ErrorCard</name>
    <message>
        <source>This pass cannot be shown</source>
        <translation>无法显示此卡券</translation>
    </message>
</context>
<context>
    <name>FieldView</name>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>PassBack</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Back of the pass</source>
        <translation>卡券背面</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Show front</source>
        <translation>显示正面</translation>
    </message>
</context>
<context>
    <name>PassFront</name>
    <message>
        <source>VOID</source>
        <translation>作废</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>已过期</translation>
    </message>
</context>
<context>
    <name>PosterEventFront</name>
    <message>
        <source>VOID</source>
        <translation>作废</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>已过期</translation>
    </message>
</context>
<context>
    <name>PosterGenericFront</name>
    <message>
        <source>VOID</source>
        <translation>作废</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>已过期</translation>
    </message>
</context>
<context>
    <name>SemanticBoardingFront</name>
    <message>
        <source>Boarding</source>
        <translation>登机</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>登机口</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>航站楼</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组别</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>乘客</translation>
    </message>
    <message>
        <source>VOID</source>
        <translation>作废</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>已过期</translation>
    </message>
</context>
<context>
    <name>Tessary::BarcodeImage</name>
    <message>
        <source>This barcode is too large to show at this size</source>
        <translation>此条码过大，无法以此尺寸显示</translation>
    </message>
    <message>
        <source>This barcode type cannot be shown</source>
        <translation>无法显示此类型的条码</translation>
    </message>
    <message>
        <source>The barcode message is too long for its barcode type</source>
        <translation>条码消息对其条码类型而言过长</translation>
    </message>
    <message>
        <source>The barcode has no message</source>
        <translation>条码没有消息</translation>
    </message>
    <message>
        <source>The barcode message cannot be encoded</source>
        <translation>无法对条码消息进行编码</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>PDF417 code</source>
        <translation>PDF417 码</translation>
    </message>
    <message>
        <source>Aztec code</source>
        <translation>Aztec 码</translation>
    </message>
    <message>
        <source>Code 128 barcode</source>
        <translation>Code 128 条码</translation>
    </message>
    <message>
        <source>Code 39 barcode</source>
        <translation>Code 39 条码</translation>
    </message>
    <message>
        <source>Codabar barcode</source>
        <translation>Codabar 条码</translation>
    </message>
    <message>
        <source>EAN-13 barcode</source>
        <translation>EAN-13 条码</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5 barcode</source>
        <translation>交叉二五条码</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A barcode&apos;s kind, then its alternative text, as a screen reader says them</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>Tessary::LoadError</name>
    <message>
        <source>No error</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>This file is not a ZIP archive</source>
        <translation>此文件不是 ZIP 归档</translation>
    </message>
    <message>
        <source>The data cannot be read as an archive because it does not allow seeking</source>
        <translation>该数据不支持随机访问，因此无法作为归档读取</translation>
    </message>
    <message>
        <source>This archive is not a pass: it has no pass.json</source>
        <translation>此归档不是卡券：它没有 pass.json</translation>
    </message>
    <message>
        <source>A file in the archive is too large</source>
        <translation>归档中的某个文件过大</translation>
    </message>
    <message>
        <source>A file in the archive is damaged</source>
        <translation>归档中的某个文件已损坏</translation>
    </message>
    <message>
        <source>The pass description is not valid JSON</source>
        <translation>卡券描述不是有效的 JSON</translation>
    </message>
    <message>
        <source>The pass description is not a JSON object</source>
        <translation>卡券描述不是 JSON 对象</translation>
    </message>
    <message>
        <source>The pass uses a format version this library does not support</source>
        <translation>该卡券使用了本库不支持的格式版本</translation>
    </message>
    <message>
        <source>The pass has no known style (boarding pass, coupon, event ticket, generic or store card)</source>
        <translation>该卡券没有已知样式（登机牌、优惠券、活动门票、通用卡券或会员卡）</translation>
    </message>
    <message>
        <source>The bundle has no member of this name</source>
        <translation>捆绑包中没有此名称的成员</translation>
    </message>
    <message>
        <source>The bundle is larger than this library reads of one bundle</source>
        <translation>捆绑包超出了本库对单个捆绑包的读取上限</translation>
    </message>
    <message>
        <source>This member is itself a bundle; bundles inside bundles are not opened</source>
        <translation>此成员本身是一个捆绑包；不会打开捆绑包中的捆绑包</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>Tessary::PassCalendar</name>
    <message>
        <source>No pass has a date to put in a calendar.</source>
        <translation>没有卡券带有可放入日历的日期。</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1：只能写入本地文件</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>卡券</translation>
    </message>
</context>
<context>
    <name>Tessary::PassChecker</name>
    <message>
        <source>%1 must be one of %2</source>
        <translation>%1 必须是 %2 之一</translation>
    </message>
    <message>
        <source>The field has no value</source>
        <translation>该字段没有值</translation>
    </message>
    <message>
        <source>A field value must be a string or a number, not </source>
        <translation>字段值必须是字符串或数字，而不是 </translation>
    </message>
    <message>
        <source>is a number</source>
        <translation>是数字</translation>
    </message>
    <message>
        <source>The field has a date style but its value </source>
        <translation>该字段具有日期样式，但其值 </translation>
    </message>
    <message>
        <source>The currency code must be three capital letters (ISO 4217), such as EUR</source>
        <translation>货币代码必须是三个大写字母（ISO 4217），例如 EUR</translation>
    </message>
    <message>
        <source>The change message must contain %@, where the new value goes</source>
        <translation>更改消息必须包含 %@，用于放置新值</translation>
    </message>
    <message>
        <source>A field must be an object, not </source>
        <translation>字段必须是对象，而不是 </translation>
    </message>
    <message>
        <source>The field has no key string</source>
        <translation>该字段没有字符串类型的键</translation>
    </message>
    <message>
        <source>The key </source>
        <translation>键 </translation>
    </message>
    <message>
        <source> is used by another field of the pass</source>
        <translation> 已被该卡券的另一个字段使用</translation>
    </message>
    <message>
        <source>A field group must be an array, not </source>
        <translation>字段组必须是数组，而不是 </translation>
    </message>
    <message>
        <source>%1 header fields; a wallet shows at most 3</source>
        <translation>%1 个页眉字段；钱包最多显示 3 个</translation>
    </message>
    <message>
        <source>%1 more findings of the same kinds were left out</source>
        <translation>另有 %1 条同类检查结果已省略</translation>
    </message>
    <message>
        <source>it is a JPEG picture</source>
        <translation>它是 JPEG 图片</translation>
    </message>
    <message>
        <source>it is a GIF picture</source>
        <translation>它是 GIF 图片</translation>
    </message>
    <message>
        <source>it is a WebP picture</source>
        <translation>它是 WebP 图片</translation>
    </message>
    <message>
        <source>it is a PNG optimised for iOS (CgBI), which only Apple&apos;s decoder reads</source>
        <translation>它是为 iOS 优化的 PNG（CgBI），只有 Apple 的解码器能读取</translation>
    </message>
    <message>
        <source>it does not start with a PNG header</source>
        <translation>它不以 PNG 头开头</translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: </source>
        <translation>该图片无法按 PNG 解码： </translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels, too large to decode (at most %3 pixels)</source>
        <translation>该图片为 %1×%2 像素，过大无法解码（最多 %3 像素）</translation>
    </message>
    <message>
        <source>%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5</source>
        <translation>%1×%2 像素；在比例 %3 下钱包最多显示 %4×%5</translation>
    </message>
    <message>
        <source>A wallet refuses a pass without icon.png</source>
        <translation>钱包会拒绝没有 icon.png 的卡券</translation>
    </message>
    <message>
        <source>%1 pictures were checked by their PNG header only: the package&apos;s pictures hold more than %2 pixels in all</source>
        <translation>%1 张图片仅按其 PNG 头进行了检查：该包中的图片总计超过 %2 像素</translation>
    </message>
    <message>
        <source>it has no %1 object</source>
        <translation>它没有 %1 对象</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 is not a %2</source>
        <translation>%1 不是%2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 不是 %2</translation>
    </message>
    <message>
        <source>The pass asks for the %1 layout, but %2; it is drawn as %3</source>
        <translation>该卡券要求使用 %1 布局，但%2；将以 %3 绘制</translation>
    </message>
    <message>
        <source>The pass has no classic style beside posterGeneric; wallets that do not know the poster layout cannot add it</source>
        <translation>该卡券除 posterGeneric 外没有经典样式；不支持海报布局的钱包无法添加它</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone; its times are shown in the viewer&apos;s zone</source>
        <translation>“%1”不是已知的时区；其时间按查看器所在的时区显示</translation>
    </message>
    <message>
        <source>%1 featured actions; a wallet shows only the first %2</source>
        <translation>%1 个精选操作；钱包只显示前 %2 个</translation>
    </message>
    <message>
        <source>the entry is no object</source>
        <translation>该条目不是对象</translation>
    </message>
    <message>
        <source>the entry has no date, nor a startDate and endDate</source>
        <translation>该条目既没有 date，也没有 startDate 和 endDate</translation>
    </message>
    <message>
        <source>an interval needs both startDate and endDate as dates</source>
        <translation>时间段需要 startDate 和 endDate 均为日期</translation>
    </message>
    <message>
        <source>its endDate lies before its startDate</source>
        <translation>其 endDate 早于 startDate</translation>
    </message>
    <message>
        <source>A wallet ignores this relevant date: %1</source>
        <translation>钱包会忽略此相关日期：%1</translation>
    </message>
    <message>
        <source>manifest.json cannot be read, so the package counts as having none</source>
        <translation>无法读取 manifest.json，因此该包被视为没有清单</translation>
    </message>
    <message>
        <source>The package has no manifest.json</source>
        <translation>该包没有 manifest.json</translation>
    </message>
    <message>
        <source>manifest.json has %1 bytes, too many for a manifest</source>
        <translation>manifest.json 有 %1 字节，作为清单过多</translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation>manifest.json 不是 JSON 对象</translation>
    </message>
    <message>
        <source>The manifest lists this file more than once; a wallet may use either checksum</source>
        <translation>清单多次列出此文件；钱包可能使用其中任一校验和</translation>
    </message>
    <message>
        <source>The checksum must be a string of 40 hexadecimal digits</source>
        <translation>校验和必须是由 40 个十六进制数字组成的字符串</translation>
    </message>
    <message>
        <source>The manifest lists a file the package does not hold</source>
        <translation>清单列出了包中不存在的文件</translation>
    </message>
    <message>
        <source>The file is not listed in manifest.json</source>
        <translation>该文件未列在 manifest.json 中</translation>
    </message>
    <message>
        <source>The SHA-1 of the file is %1, manifest.json says %2</source>
        <translation>该文件的 SHA-1 为 %1，manifest.json 中为 %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>名称为空</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>名称包含控制字符</translation>
    </message>
    <message>
        <source>the name is an absolute path</source>
        <translation>名称是绝对路径</translation>
    </message>
    <message>
        <source>the name contains a backslash</source>
        <translation>名称包含反斜杠</translation>
    </message>
    <message>
        <source>the name starts with a drive letter</source>
        <translation>名称以驱动器号开头</translation>
    </message>
    <message>
        <source>the name contains a control character or invalid text</source>
        <translation>名称包含控制字符或无效文本</translation>
    </message>
    <message>
        <source>the name has an empty, &quot;.&quot; or &quot;..&quot; part</source>
        <translation>名称中有空的、“.”或“..”部分</translation>
    </message>
    <message>
        <source>The package is empty, not a ZIP archive</source>
        <translation>该包为空，不是 ZIP 归档</translation>
    </message>
    <message>
        <source>The package is not a readable ZIP archive: </source>
        <translation>该包不是可读取的 ZIP 归档： </translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s headers contradict each other</source>
        <translation>ZIP 归档的文件头互相矛盾</translation>
    </message>
    <message>
        <source>The archive has %1 entries; only the first %2 were read</source>
        <translation>归档有 %1 个条目；只读取了前 %2 个</translation>
    </message>
    <message>
        <source>Unsafe entry name: </source>
        <translation>不安全的条目名称： </translation>
    </message>
    <message>
        <source>The archive holds this name more than once</source>
        <translation>归档中多次出现此名称</translation>
    </message>
    <message>
        <source>A folder stands where a file belongs</source>
        <translation>应为文件的位置是一个文件夹</translation>
    </message>
    <message>
        <source>The entry states no size</source>
        <translation>该条目未注明大小</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes; at most %2 for this file)</source>
        <translation>该条目过大，无法检查（%1 字节；此文件最多 %2 字节）</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes)</source>
        <translation>该条目过大，无法检查（%1 字节）</translation>
    </message>
    <message>
        <source>The entry cannot be read: </source>
        <translation>无法读取该条目： </translation>
    </message>
    <message>
        <source>The name is used both for a file and for a folder</source>
        <translation>该名称既用于文件又用于文件夹</translation>
    </message>
    <message>
        <source>A bundle holds only pass packages (.pkpass); a wallet ignores this file</source>
        <translation>捆绑包只包含卡券包（.pkpass）；钱包会忽略此文件</translation>
    </message>
    <message>
        <source>The member is a bundle itself; a wallet opens no bundle inside a bundle</source>
        <translation>该成员本身是一个捆绑包；钱包不会打开捆绑包中的捆绑包</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, too large to be a pass package</source>
        <translation>文件大于 %1 MiB，作为卡券包过大</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>布尔值</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>数组</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>is not a W3C date-time such as 2026-05-01T18:30:00+02:00</source>
        <translation>不是 W3C 日期时间，例如 2026-05-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>has no time zone</source>
        <translation>没有时区</translation>
    </message>
    <message>
        <source>is not a real date and time</source>
        <translation>不是真实存在的日期和时间</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>The required key is missing</source>
        <translation>缺少必需的键</translation>
    </message>
    <message>
        <source>The value is %1, not %2</source>
        <translation>值为 %1，而不是 %2</translation>
    </message>
    <message>
        <source>formatVersion must be 1</source>
        <translation>formatVersion 必须为 1</translation>
    </message>
    <message>
        <source>None of boardingPass, coupon, eventTicket, generic and storeCard is present</source>
        <translation>boardingPass、coupon、eventTicket、generic 和 storeCard 均不存在</translation>
    </message>
    <message>
        <source>More than one style key: </source>
        <translation>样式键不止一个： </translation>
    </message>
    <message>
        <source>A boarding pass needs a transitType</source>
        <translation>登机牌需要 transitType</translation>
    </message>
    <message>
        <source>The transitType must be one of </source>
        <translation>transitType 必须是以下之一： </translation>
    </message>
    <message>
        <source>The date </source>
        <translation>日期 </translation>
    </message>
    <message>
        <source>The colour </source>
        <translation>颜色 </translation>
    </message>
    <message>
        <source> is not in the rgb(r, g, b) form a wallet documents</source>
        <translation> 不符合钱包文档规定的 rgb(r, g, b) 格式</translation>
    </message>
    <message>
        <source> is not a colour</source>
        <translation> 不是颜色</translation>
    </message>
    <message>
        <source>Code 39 holds only digits, capital letters, space and -.$/+%; scanners read the full-ASCII pairs of other characters as the pairs</source>
        <translation>Code 39 只能包含数字、大写字母、空格和 -.$/+%；其他字符会被扫描器读作用来书写它们的 Full ASCII 字符对</translation>
    </message>
    <message>
        <source>Codabar holds only digits and -$:/.+, between start and stop characters A to D when the message gives them</source>
        <translation>Codabar 只能包含数字和 -$:/.+，若消息给出起止字符，则其位于起始字符与终止字符 A 到 D 之间</translation>
    </message>
    <message>
        <source>EAN-13 holds 12 digits, or 13 whose last is their check digit</source>
        <translation>EAN-13 包含 12 位数字，或 13 位数字且最后一位为校验位</translation>
    </message>
    <message>
        <source>ITF holds only an even number of digits</source>
        <translation>ITF 只能包含偶数个数字</translation>
    </message>
    <message>
        <source>The message is longer than the %1 characters a linear barcode holds</source>
        <translation>消息长度超过一维条码可容纳的 %1 个字符</translation>
    </message>
    <message>
        <source>A barcode must be an object, not </source>
        <translation>条码必须是对象，而不是 </translation>
    </message>
    <message>
        <source>The barcode format must be one of </source>
        <translation>条码格式必须是以下之一： </translation>
    </message>
    <message>
        <source>The barcode needs a message string</source>
        <translation>条码需要一个字符串类型的消息（message）</translation>
    </message>
    <message>
        <source>The barcode needs a messageEncoding such as iso-8859-1</source>
        <translation>条码需要 messageEncoding，例如 iso-8859-1</translation>
    </message>
    <message>
        <source>; a wallet skips this barcode and shows </source>
        <translation>；钱包会跳过此条码并显示 </translation>
    </message>
    <message>
        <source>webServiceURL and authenticationToken go together</source>
        <translation>webServiceURL 和 authenticationToken 必须同时出现</translation>
    </message>
    <message>
        <source>The web service URL </source>
        <translation>网络服务 URL </translation>
    </message>
    <message>
        <source> is not a valid URL</source>
        <translation> 不是有效的 URL</translation>
    </message>
    <message>
        <source>A wallet only talks to an https web service</source>
        <translation>钱包只与 https 网络服务通信</translation>
    </message>
    <message>
        <source>The authentication token must be at least 16 characters long</source>
        <translation>身份验证令牌的长度必须至少为 16 个字符</translation>
    </message>
    <message>
        <source>The coordinate is out of range</source>
        <translation>坐标超出范围</translation>
    </message>
    <message>
        <source>The coordinate must be a number, not </source>
        <translation>坐标必须是数字，而不是 </translation>
    </message>
    <message>
        <source>%1 locations; a wallet uses only the first 10</source>
        <translation>%1 个位置；钱包只使用前 10 个</translation>
    </message>
    <message>
        <source>A location must be an object</source>
        <translation>位置必须是对象</translation>
    </message>
    <message>
        <source>%1 beacons; a wallet uses only the first 10</source>
        <translation>%1 个信标；钱包只使用前 10 个</translation>
    </message>
    <message>
        <source>A beacon needs a proximityUUID string</source>
        <translation>信标需要字符串类型的 proximityUUID</translation>
    </message>
    <message>
        <source>The package has no pass.json at its top level</source>
        <translation>该包的顶层没有 pass.json</translation>
    </message>
    <message>
        <source>pass.json is not valid JSON (</source>
        <translation>pass.json 不是有效的 JSON (</translation>
    </message>
    <message>
        <source> at </source>
        <translation> 位于 </translation>
    </message>
    <message>
        <source>pass.json has a trailing comma at </source>
        <translation>pass.json 中有多余的逗号，位于 </translation>
    </message>
    <message>
        <source>; it is not strict JSON</source>
        <translation>；这不是严格的 JSON</translation>
    </message>
    <message>
        <source>; it is not strict JSON, and this library cannot read the pass</source>
        <translation>；这不是严格的 JSON，本库无法读取该卡券</translation>
    </message>
    <message>
        <source>pass.json must hold a JSON object</source>
        <translation>pass.json 必须包含一个 JSON 对象</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>an unreadable time</source>
        <translation>无法读取的时间</translation>
    </message>
    <message>
        <source>The signing certificate&apos;s %1 is %2, pass.json says %3</source>
        <translation>签名证书的 %1 为 %2，而 pass.json 中为 %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>The signature does not say when it was made, so the certificate&apos;s validity was judged at the present time</source>
        <translation>签名未注明创建时间，因此按当前时间判断了证书的有效性</translation>
    </message>
    <message>
        <source>The signature states no signing time, and the signing certificate is valid only </source>
        <translation>签名未注明签名时间，且签名证书的有效期仅为 </translation>
    </message>
    <message>
        <source>, not now</source>
        <translation>，当前无效</translation>
    </message>
    <message>
        <source>The signature says it was made at %1, which is still to come; the certificate and its chain were judged at the present time</source>
        <translation>签名声称创建于 %1，而该时间尚未到来；证书及其证书链按当前时间进行了判断</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now</source>
        <translation>签名证书仅在 %1 有效，当前无效</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now; it and its chain were judged at the signing time the signature states, %2</source>
        <translation>签名证书仅在 %1 有效，当前无效；证书及其证书链按签名中注明的签名时间 %2 进行了判断</translation>
    </message>
    <message>
        <source>Signed at %1, but the signing certificate is valid only %2</source>
        <translation>签名时间为 %1，但签名证书仅在 %2 有效</translation>
    </message>
    <message>
        <source>Signed at %1, when the signing certificate was not valid (it is valid %2); it and its chain were judged at the present time</source>
        <translation>签名时间为 %1，当时签名证书无效（其有效期为 %2）；证书及其证书链按当前时间进行了判断</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: it lacks the pass type ID extension (%1)</source>
        <translation>签名证书不是卡券类型 ID 证书：它缺少卡券类型 ID 扩展（%1）</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: its extended key usage lacks pass signing (%1)</source>
        <translation>签名证书不是卡券类型 ID 证书：其扩展密钥用法中缺少卡券签名（%1）</translation>
    </message>
    <message>
        <source>an unreadable name</source>
        <translation>无法读取的名称</translation>
    </message>
    <message>
        <source>Chain checking is turned off, so the signer&apos;s certificate chain was not checked</source>
        <translation>证书链检查已关闭，因此未检查签名者的证书链</translation>
    </message>
    <message>
        <source>The CA file </source>
        <translation>CA 文件 </translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> 无法读取： </translation>
    </message>
    <message>
        <source>Apple&apos;s root certificate</source>
        <translation>Apple 根证书</translation>
    </message>
    <message>
        <source>the CA file</source>
        <translation>CA 文件</translation>
    </message>
    <message>
        <source>The certificate chain does not lead to </source>
        <translation>证书链未通向 </translation>
    </message>
    <message>
        <source> (neither the signature nor </source>
        <translation> (签名和 </translation>
    </message>
    <message>
        <source> holds the issuer </source>
        <translation> 均不包含颁发者 </translation>
    </message>
    <message>
        <source>The intermediate certificate %1 is not in the signature; a wallet trusts only the root certificate</source>
        <translation>中间证书 %1 不在签名中；钱包只信任根证书</translation>
    </message>
    <message>
        <source>it is not a PEM file: </source>
        <translation>它不是 PEM 文件： </translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>其中没有 PEM 证书</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>没有该文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is too large to be a CA file</source>
        <translation>它过大，不能作为 CA 文件</translation>
    </message>
    <message>
        <source>the built-in root certificate does not load</source>
        <translation>无法加载内置根证书</translation>
    </message>
    <message>
        <source>The signature cannot be read, so the package counts as unsigned</source>
        <translation>无法读取签名，因此该包被视为未签名</translation>
    </message>
    <message>
        <source>The package has no signature</source>
        <translation>该包没有签名</translation>
    </message>
    <message>
        <source>The signature is not a PKCS #7 / CMS signed-data structure</source>
        <translation>签名不是 PKCS #7 / CMS 签名数据结构</translation>
    </message>
    <message>
        <source>The signature embeds its content; it must be detached from manifest.json</source>
        <translation>签名内嵌了其内容；它必须与 manifest.json 分离</translation>
    </message>
    <message>
        <source>The signature carries no signing certificate</source>
        <translation>签名中没有签名证书</translation>
    </message>
    <message>
        <source>The signature does not verify over manifest.json: </source>
        <translation>签名无法在 manifest.json 上通过验证： </translation>
    </message>
    <message>
        <source>The strings file is not valid in the encoding its first bytes show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)</source>
        <translation>字符串文件在其开头字节所示的编码中无效（UTF-8，或根据字节顺序标记或零字节判断的 UTF-16）</translation>
    </message>
    <message>
        <source>The strings file does not parse: </source>
        <translation>无法解析字符串文件： </translation>
    </message>
    <message>
        <source>The text is translated in another language but not here</source>
        <translation>该文本在其他语言中有翻译，但此处没有</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLayout</name>
    <message>
        <source>To be announced</source>
        <translation>待定</translation>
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
        <source>Seats</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>楼层</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>过道</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>入场</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>路线</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>停车</translation>
    </message>
    <message>
        <source>Buy parking</source>
        <translation>购买停车位</translation>
    </message>
    <message>
        <source>Public transport</source>
        <translation>公共交通</translation>
    </message>
    <message>
        <source>Bag policy</source>
        <translation>携包规定</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>Merchandise</source>
        <translation>周边商品</translation>
    </message>
    <message>
        <source>Order food</source>
        <translation>点餐</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>附加服务</translation>
    </message>
    <message>
        <source>Transfer the ticket</source>
        <translation>转让门票</translation>
    </message>
    <message>
        <source>Sell the ticket</source>
        <translation>出售门票</translation>
    </message>
    <message>
        <source>Venue website</source>
        <translation>场馆网站</translation>
    </message>
    <message>
        <source>Email the venue</source>
        <translation>给场馆发邮件</translation>
    </message>
    <message>
        <source>Call the venue</source>
        <translation>致电场馆</translation>
    </message>
    <message>
        <source>View the schedule</source>
        <translation>查看日程</translation>
    </message>
    <message>
        <source>Watch the trailer</source>
        <translation>观看预告片</translation>
    </message>
    <message>
        <source>Listen to the music</source>
        <translation>收听音乐</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Show the place</source>
        <translation>显示地点</translation>
    </message>
    <message>
        <source>Add to the balance</source>
        <translation>充值余额</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>订购</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>购物</translation>
    </message>
    <message>
        <source>Membership benefits</source>
        <translation>会员权益</translation>
    </message>
    <message>
        <source>Book an appointment</source>
        <translation>预约</translation>
    </message>
    <message>
        <source>Book a car</source>
        <translation>租车</translation>
    </message>
    <message>
        <source>Book a flight</source>
        <translation>预订航班</translation>
    </message>
    <message>
        <source>Book a stay</source>
        <translation>预订住宿</translation>
    </message>
    <message>
        <source>Offers and rewards</source>
        <translation>优惠和奖励</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>场馆</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Not active</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>厅</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>入口</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>it has no %1 style</source>
        <translation>它没有 %1 样式</translation>
    </message>
    <message>
        <source>it is not for air travel</source>
        <translation>它不适用于航空旅行</translation>
    </message>
    <message>
        <source>the tag %1 is missing</source>
        <translation>缺少标记 %1</translation>
    </message>
    <message>
        <source>the tag %1 is not a %2</source>
        <translation>标记 %1 不是%2</translation>
    </message>
    <message>
        <source>%1 is not drawn: %2</source>
        <translation>未绘制 %1：%2</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Event Guide</source>
        <translation>活动指南</translation>
    </message>
    <message>
        <source>Airline Services</source>
        <translation>航空公司服务</translation>
    </message>
    <message>
        <source>Manage the booking</source>
        <translation>管理预订</translation>
    </message>
    <message>
        <source>Change the seat</source>
        <translation>更换座位</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Add baggage</source>
        <translation>添加行李</translation>
    </message>
    <message>
        <source>Track bags</source>
        <translation>追踪行李</translation>
    </message>
    <message>
        <source>Report a lost bag</source>
        <translation>报告行李丢失</translation>
    </message>
    <message>
        <source>Lounge access</source>
        <translation>贵宾室使用权</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>娱乐</translation>
    </message>
    <message>
        <source>Request a wheelchair</source>
        <translation>申请轮椅</translation>
    </message>
    <message>
        <source>Register a service animal</source>
        <translation>登记服务动物</translation>
    </message>
    <message>
        <source>Airline website</source>
        <translation>航空公司网站</translation>
    </message>
    <message>
        <source>Email the airline</source>
        <translation>给航空公司发邮件</translation>
    </message>
    <message>
        <source>Call the airline</source>
        <translation>致电航空公司</translation>
    </message>
</context>
<context>
    <name>Tessary::PassListModel</name>
    <message>
        <source>Only local folders can be listed.</source>
        <translation>只能列出本地文件夹。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>文件夹不存在。</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLoader</name>
    <message>
        <source>The file does not exist (looked for in %1)</source>
        <translation>文件不存在（已在 %1 中查找）</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>文件大于 %1 MiB。</translation>
    </message>
    <message>
        <source>Only local files can be opened.</source>
        <translation>只能打开本地文件。</translation>
    </message>
    <message>
        <source>No pass in the bundle can be read: %1</source>
        <translation>无法读取捆绑包中的任何卡券：%1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdate</name>
    <message>
        <source>The source is not a local file</source>
        <translation>来源不是本地文件</translation>
    </message>
    <message>
        <source>The CA file is not a local file</source>
        <translation>CA 文件不是本地文件</translation>
    </message>
    <message>
        <source>No certificate in %1</source>
        <translation>%1 中没有证书</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdateReply</name>
    <message>
        <source>The update was cancelled</source>
        <translation>更新已取消</translation>
    </message>
    <message>
        <source>The package does not load as a pass: </source>
        <translation>该包无法作为卡券加载： </translation>
    </message>
    <message>
        <source>The pass names no web service</source>
        <translation>该卡券未指定网络服务</translation>
    </message>
    <message>
        <source>The pass has no authentication token</source>
        <translation>该卡券没有身份验证令牌</translation>
    </message>
    <message>
        <source>The authentication token holds control characters</source>
        <translation>身份验证令牌包含控制字符</translation>
    </message>
    <message>
        <source>The web service URL is not valid</source>
        <translation>网络服务 URL 无效</translation>
    </message>
    <message>
        <source>The web service does not use HTTPS</source>
        <translation>网络服务未使用 HTTPS</translation>
    </message>
    <message>
        <source>The web service uses the unsupported scheme </source>
        <translation>网络服务使用了不受支持的协议 </translation>
    </message>
    <message>
        <source>No complete answer within %1 ms</source>
        <translation>%1 毫秒内未收到完整应答</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>应答大于 %1 字节</translation>
    </message>
    <message>
        <source>The server&apos;s TLS certificate does not verify: </source>
        <translation>无法验证服务器的 TLS 证书： </translation>
    </message>
    <message>
        <source>The web service answered %1 without a location</source>
        <translation>网络服务返回了 %1，但没有目标地址</translation>
    </message>
    <message>
        <source>More than %1 redirects</source>
        <translation>重定向超过 %1 次</translation>
    </message>
    <message>
        <source>The redirects go round in a loop</source>
        <translation>重定向形成了循环</translation>
    </message>
    <message>
        <source>Redirected from HTTPS to </source>
        <translation>已从 HTTPS 重定向到 </translation>
    </message>
    <message>
        <source>Redirected: </source>
        <translation>已重定向： </translation>
    </message>
    <message>
        <source>The pass is up to date</source>
        <translation>该卡券已是最新</translation>
    </message>
    <message>
        <source>The web service refused the authentication token</source>
        <translation>网络服务拒绝了身份验证令牌</translation>
    </message>
    <message>
        <source>The web service does not know the pass</source>
        <translation>网络服务不认识该卡券</translation>
    </message>
    <message>
        <source>The web service no longer has the pass</source>
        <translation>网络服务已不再提供该卡券</translation>
    </message>
    <message>
        <source>The web service answered HTTP %1</source>
        <translation>网络服务返回了 HTTP %1</translation>
    </message>
    <message>
        <source>pass.json does not name the pass type and team of its signer</source>
        <translation>pass.json 未注明其签名者的卡券类型和团队</translation>
    </message>
    <message>
        <source>The update of a signed pass is not soundly signed: </source>
        <translation>已签名卡券的更新签名不可靠： </translation>
    </message>
    <message>
        <source>The update is signed by another team</source>
        <translation>该更新由另一个团队签名</translation>
    </message>
    <message>
        <source>The answer is not a pass: </source>
        <translation>应答不是卡券： </translation>
    </message>
    <message>
        <source>The answer is a pass of another pass type</source>
        <translation>应答是另一卡券类型的卡券</translation>
    </message>
    <message>
        <source>The answer is a pass with another serial number</source>
        <translation>应答是具有另一序列号的卡券</translation>
    </message>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>应答完成之前连接已关闭</translation>
    </message>
    <message>
        <source>The answer&apos;s headers are larger than %1 bytes</source>
        <translation>应答的标头大于 %1 字节</translation>
    </message>
    <message>
        <source>The web service&apos;s answer is not HTTP</source>
        <translation>网络服务的应答不是 HTTP</translation>
    </message>
    <message>
        <source>The pass type identifier or serial number is . or .., which no request path can hold</source>
        <translation>卡券类型标识符或序列号为 . 或 ..，无法放入请求路径</translation>
    </message>
</context>
<context>
    <name>Tessary::WalletFolder</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the backup holds more than a bundle may</source>
        <translation>备份的内容超出一个卡券包的上限</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; choose the file itself</source>
        <translation>%1 是符号链接；请选择文件本身</translation>
    </message>
    <message>
        <source>%1 is a folder; choose a file name</source>
        <translation>%1 是文件夹；请选择一个文件名</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 是只读的</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1：文件夹 %2 不存在</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1：文件夹 %2 不可写</translation>
    </message>
    <message>
        <source>%1: cannot write there: %2</source>
        <translation>%1：无法写入该位置：%2</translation>
    </message>
    <message>
        <source>%1: cannot put the file in place: %2</source>
        <translation>%1：无法将文件放到位：%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>文件大于 %1 MiB。</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>卡券</translation>
    </message>
    <message>
        <source>%1: larger than a bundle may hold (%2 MiB)</source>
        <translation>%1：超出一个卡券包可容纳的大小（%2 MiB）</translation>
    </message>
    <message>
        <source>%1: left out, since it kept changing while it was read</source>
        <translation>%1：读取时不断变化，已略过</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1：没有这个文件或文件夹</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>%1: cannot copy into %2: %3</source>
        <translation>%1：无法复制到 %2：%3</translation>
    </message>
    <message>
        <source>%1: no free name for it in %2</source>
        <translation>%1：在 %2 中没有可用的名称</translation>
    </message>
    <message>
        <source>The wallet has no local folder.</source>
        <translation>钱包没有本地文件夹。</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1：无法创建文件夹</translation>
    </message>
    <message>
        <source>%1 is not in the wallet</source>
        <translation>%1 不在钱包中</translation>
    </message>
    <message>
        <source>%1: cannot be put in place; the older copy is in the trash: %2</source>
        <translation>%1：无法放置到位；旧副本已在回收站中：%2</translation>
    </message>
    <message>
        <source>%1: cannot move it to the trash</source>
        <translation>%1：无法移到回收站</translation>
    </message>
    <message>
        <source>%1: the wallet folder does not exist</source>
        <translation>%1：钱包文件夹不存在</translation>
    </message>
    <message>
        <source>%1: there are no files to export</source>
        <translation>%1：没有可导出的文件</translation>
    </message>
    <message>
        <source>%1: only local files can be added</source>
        <translation>%1：只能添加本地文件</translation>
    </message>
    <message>
        <source>No pass is chosen.</source>
        <translation>未选择卡券。</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1：只能写入本地文件</translation>
    </message>
</context>
<context>
    <name>TessaryCalendar</name>
    <message>
        <source>The pass&apos;s date lies after the year 3000, which calendars do not keep; no event was made.</source>
        <translation>卡券的日期晚于 3000 年，日历无法保存；未创建事件。</translation>
    </message>
</context>
<context>
    <name>TessaryFiles::FileUpdate</name>
    <message>
        <source>The file is too large for a pass</source>
        <translation>文件过大，不能作为卡券</translation>
    </message>
    <message>
        <source>Cannot keep a backup: </source>
        <translation>无法保留备份： </translation>
    </message>
    <message>
        <source>Cannot write the new pass: </source>
        <translation>无法写入新卡券： </translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
</context>
<context>
    <name>TurnOverButton</name>
    <message>
        <source>Show back</source>
        <translation>显示背面</translation>
    </message>
</context>
</TS>
