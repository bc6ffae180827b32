<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>BarcodeScreen</name>
    <message>
        <source>Done</source>
        <translation>تمّ</translation>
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
        <translation>جارٍ التحميل…</translation>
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
        <translation>%1، %2: %3</translation>
    </message>
    <message>
        <source>cannot start a page</source>
        <translation>تعذّر بدء صفحة</translation>
    </message>
    <message>
        <source>no pass to print</source>
        <translation>لا توجد بطاقة للطباعة</translation>
    </message>
</context>
<context>
    <name>TessaryInfo</name>
    <message>
        <source>no problems found</source>
        <translation>لم يُعثر على أي مشكلات</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>أخطاء: %1</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>تحذير: %1</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>تحذيرات: %1</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>ملاحظة: %1</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>ملاحظات: %1</translation>
    </message>
    <message>
        <source>no pass package to check</source>
        <translation>لا توجد حزمة بطاقة لفحصها</translation>
    </message>
    <message>
        <source>a CA file is given, but chain checking is off</source>
        <translation>حُدِّد ملف CA، لكن فحص السلسلة متوقف</translation>
    </message>
    <message>
        <source>cannot be used as a CA file: </source>
        <translation>لا يمكن استخدامه كملف CA: </translation>
    </message>
    <message>
        <source>Image %1 does not decode</source>
        <translation>يتعذَّر فك ترميز الصورة %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>تعذَّرت كتابة %1</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>تعذَّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>Image %1 not decoded: the pictures decoded from this file exceed %2 megapixels</source>
        <translation>لم يُفك ترميز الصورة %1: الصور المفكوكة من هذا الملف تتجاوز %2 ميغابكسل</translation>
    </message>
    <message>
        <source>Stopped after %1; the rest are not read</source>
        <translation>توقَّف بعد %1؛ لم يُقرأ الباقي</translation>
    </message>
    <message>
        <source>no %1 object</source>
        <translation>لا يوجد كائن %1</translation>
    </message>
    <message>
        <source>semantics.%1 missing</source>
        <translation>semantics.%1 مفقود</translation>
    </message>
    <message>
        <source>semantics.%1 not a %2</source>
        <translation>semantics.%1 ليس %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <translation>%1 ليس %2</translation>
    </message>
    <message>
        <source>no pass has a relevant date; no calendar written</source>
        <translation>لا توجد بطاقة لها تاريخ ذو صلة؛ لم يُكتب أي تقويم</translation>
    </message>
    <message>
        <source>Writes one JSON document instead of text: an object for one file, an array for several.</source>
        <translation>يكتب مستند JSON واحدًا بدلًا من النص: كائنًا لملف واحد، ومصفوفة لعدة ملفات.</translation>
    </message>
    <message>
        <source>Writes an iCalendar file instead of text: one event per pass that has a relevant date, for a calendar application to import.</source>
        <translation>يكتب ملف iCalendar بدلًا من النص: حدث واحد لكل بطاقة لها تاريخ ذو صلة، ليستورده تطبيق تقويم.</translation>
    </message>
    <message>
        <source>Reads the passes as a user of language &lt;tag&gt; (such as de or pt-BR) would: translations and date formats.</source>
        <translation>يقرأ البطاقات كما يقرؤها مستخدم اللغة &lt;tag&gt; (مثل de أو pt-BR): الترجمات وتنسيقات التاريخ.</translation>
    </message>
    <message>
        <source>Shows only the member &lt;name&gt; of a bundle.</source>
        <translation>يعرض العنصر &lt;name&gt; من الرزمة فقط.</translation>
    </message>
    <message>
        <source>Writes the images of each pass as PNG files into &lt;dir&gt;; member n of a bundle goes into &lt;dir&gt;/n, and with several files file k into &lt;dir&gt;/k.</source>
        <translation>يكتب صور كل بطاقة كملفات PNG في &lt;dir&gt;؛ ويُكتب العنصر n من الرزمة في &lt;dir&gt;/n، ومع عدة ملفات يُكتب الملف k في &lt;dir&gt;/k.</translation>
    </message>
    <message>
        <source>Device pixel ratio of the images shown and written, a whole number from 1 to %1 (default 1).</source>
        <translation>نسبة بكسلات الجهاز للصور المعروضة والمكتوبة، عدد صحيح من 1 إلى %1 (الافتراضي 1).</translation>
    </message>
    <message>
        <source>Checks each package the way a wallet would and lists every problem found; exits with 1 when a package has an error.</source>
        <translation>يفحص كل حزمة كما يفعل تطبيق المحفظة ويسرد كل مشكلة يجدها؛ ويخرج بالقيمة 1 إذا كان في إحدى الحزم خطأ.</translation>
    </message>
    <message>
        <source>With --check, checks the signer&apos;s certificate chain against the PEM certificates in &lt;file&gt; instead of Apple&apos;s root certificate.</source>
        <translation>مع --check، يفحص سلسلة شهادات الموقِّع مقابل شهادات PEM الموجودة في &lt;file&gt; بدلًا من شهادة الجذر من Apple.</translation>
    </message>
    <message>
        <source>With --check, does not check the signer&apos;s certificate chain; a note says so.</source>
        <translation>مع --check، لا يفحص سلسلة شهادات الموقِّع؛ وتشير ملاحظة إلى ذلك.</translation>
    </message>
    <message>
        <source>Also shows the authentication token, which lets anyone who has it query the pass&apos;s web service.</source>
        <translation>يعرض أيضًا رمز المصادقة، الذي يتيح لأي شخص يملكه الاستعلام من خدمة الويب الخاصة بالبطاقة.</translation>
    </message>
    <message>
        <source>Try &apos;tessary-info --help&apos; for more information.</source>
        <translation>جرِّب «tessary-info --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>tessary-info %1 (Tessary library %2)</source>
        <translation>tessary-info %1 (مكتبة Tessary %2)</translation>
    </message>
    <message>
        <source>--ratio needs a whole number from 1 to %1</source>
        <translation>الخيار --ratio يتطلب عددًا صحيحًا من 1 إلى %1</translation>
    </message>
    <message>
        <source>--lang: unknown language tag &apos;%1&apos;</source>
        <translation>--lang: وسم لغة غير معروف «%1»</translation>
    </message>
    <message>
        <source>--json and --ics cannot be combined</source>
        <translation>لا يمكن الجمع بين --json و--ics</translation>
    </message>
    <message>
        <source>--member needs a name</source>
        <translation>الخيار --member يتطلب اسمًا</translation>
    </message>
    <message>
        <source>--ca needs --check</source>
        <translation>الخيار --ca يتطلب --check</translation>
    </message>
    <message>
        <source>--no-chain-check needs --check</source>
        <translation>الخيار --no-chain-check يتطلب --check</translation>
    </message>
    <message>
        <source>--ca and --no-chain-check exclude each other</source>
        <translation>الخياران --ca و--no-chain-check لا يجتمعان</translation>
    </message>
    <message>
        <source>No file given</source>
        <translation>لم يُحدَّد أي ملف</translation>
    </message>
    <message>
        <source>Shows the contents of Apple Wallet passes and bundles of passes.

Exit status: 0 when every file was read (with --check: no package has an error), 1 when at least one could not be, 2 for wrong usage.</source>
        <translation>يعرض محتويات بطاقات Apple Wallet ورزم البطاقات.

حالة الخروج: 0 إذا قُرئ كل ملف (مع --check: لا توجد حزمة فيها خطأ)، و1 إذا تعذَّرت قراءة ملف واحد على الأقل، و2 عند الاستخدام الخاطئ.</translation>
    </message>
    <message>
        <source>The .pkpass files or .pkpasses bundles to read.</source>
        <translation>ملفات .pkpass أو رزم .pkpasses المراد قراءتها.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملفّ</translation>
    </message>
    <message>
        <source>Bundle with %1 members</source>
        <translation>رزمة (عدد العناصر: %1)</translation>
    </message>
    <message>
        <source>Member %1</source>
        <translation>العنصر %1</translation>
    </message>
    <message>
        <source>Not readable</source>
        <translation>غير قابل للقراءة</translation>
    </message>
    <message>
        <source>Not read to the end</source>
        <translation>لم تُقرأ حتى النهاية</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النّوع</translation>
    </message>
    <message>
        <source>Transit type</source>
        <translation>نوع النقل</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Not %1</source>
        <translation>ليس %1</translation>
    </message>
    <message>
        <source>Additional info fields</source>
        <translation>حقول المعلومات الإضافية</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>فعالية قادمة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>to be announced</source>
        <translation>سيُعلن لاحقًا</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>مكان الفعالية</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>نشطة</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Featured action</source>
        <translation>إجراء مميَّز</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>المؤسسة</translation>
    </message>
    <message>
        <source>Logo text</source>
        <translation>نص الشعار</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Pass type identifier</source>
        <translation>معرِّف نوع البطاقة</translation>
    </message>
    <message>
        <source>Grouping identifier</source>
        <translation>معرِّف التجميع</translation>
    </message>
    <message>
        <source>Relevant date</source>
        <translation>التاريخ ذو الصلة</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>تاريخ انتهاء الصلاحية</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>أُبطلت</translation>
    </message>
    <message>
        <source>Web service URL</source>
        <translation>عنوان URL لخدمة الويب</translation>
    </message>
    <message>
        <source>Update URL</source>
        <translation>عنوان URL للتحديث</translation>
    </message>
    <message>
        <source>Authentication token</source>
        <translation>رمز المصادقة</translation>
    </message>
    <message>
        <source>Header fields</source>
        <translation>حقول الترويسة</translation>
    </message>
    <message>
        <source>Primary fields</source>
        <translation>الحقول الرئيسية</translation>
    </message>
    <message>
        <source>Secondary fields</source>
        <translation>الحقول الثانوية</translation>
    </message>
    <message>
        <source>Auxiliary fields</source>
        <translation>الحقول المساعدة</translation>
    </message>
    <message>
        <source>Back fields</source>
        <translation>حقول الوجه الخلفي</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>الرمز الشريطي</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>النص البديل</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>لون المقدمة</translation>
    </message>
    <message>
        <source>Label color</source>
        <translation>لون التسمية</translation>
    </message>
    <message>
        <source>Preferred style schemes</source>
        <translation>أنظمة الأنماط المفضَّلة</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Relevant text</source>
        <translation>النص ذو الصلة</translation>
    </message>
    <message>
        <source>Maximum distance</source>
        <translation>أقصى مسافة</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>المقعد</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>القسم</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>الصف</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>الممر</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>الطابق</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Wrote %1 (%2x%3, ratio %4)</source>
        <translation>كُتب %1 (%2×%3، النسبة %4)</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier</name>
    <message>
        <source>Reminds of Apple Wallet passes when they become relevant.</source>
        <translation>يذكّر ببطاقات Apple Wallet عندما يحين وقتها.</translation>
    </message>
    <message>
        <source>Remember the reminders sent in &lt;file&gt;.</source>
        <translation>حفظ التذكيرات المرسلة في &lt;ملف&gt;.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Open a pass with &lt;program&gt;.</source>
        <translation>فتح البطاقة باستخدام &lt;برنامج&gt;.</translation>
    </message>
    <message>
        <source>program</source>
        <translation>برنامج</translation>
    </message>
    <message>
        <source>The folder of passes to watch; without one, the viewer&apos;s wallet.</source>
        <translation>مجلد البطاقات المراد مراقبته؛ وإن لم يُحدَّد فمحفظة العارض.</translation>
    </message>
    <message>
        <source>tessary-notifier: cannot watch %1</source>
        <translation>tessary-notifier: تتعذر مراقبة %1</translation>
    </message>
</context>
<context>
    <name>TessaryNotifier::Notifier</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>TessaryUpdate</name>
    <message>
        <source>Try &apos;tessary-update --help&apos; for more information.</source>
        <translation>جرِّب «tessary-update --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Updates Apple Wallet pass files from their issuers&apos; web services, in place.

Exit status: 0 when every file was updated, up to date or has no web service, 1 when at least one update failed, 2 for wrong usage.</source>
        <translation>يحدِّث ملفات بطاقات Apple Wallet في مكانها من خدمات الويب الخاصة بمُصدِريها.

حالة الخروج: 0 إذا حُدِّث كل ملف أو كان محدَّثًا أو لم تكن له خدمة ويب، و1 إذا فشل تحديث واحد على الأقل، و2 عند الاستخدام الخاطئ.</translation>
    </message>
    <message>
        <source>Ask the web services, but change no file.</source>
        <translation>الاستعلام من خدمات الويب دون تغيير أي ملف.</translation>
    </message>
    <message>
        <source>Keep each replaced file as FILE~.</source>
        <translation>الاحتفاظ بكل ملف مستبدَل باسم FILE~.</translation>
    </message>
    <message>
        <source>Trust the certificates in FILE (PEM) besides the system&apos;s.</source>
        <translation>الوثوق بالشهادات الموجودة في FILE (PEM) إلى جانب شهادات النظام.</translation>
    </message>
    <message>
        <source>Tell the issuer&apos;s web service about failed updates, as wallets do.</source>
        <translation>إبلاغ خدمة الويب الخاصة بالمُصدِر بعمليات التحديث الفاشلة، كما تفعل تطبيقات المحفظة.</translation>
    </message>
    <message>
        <source>The .pkpass files to update.</source>
        <translation>ملفات .pkpass المراد تحديثها.</translation>
    </message>
    <message>
        <source>no pass file given</source>
        <translation>لم يُحدَّد ملف بطاقة</translation>
    </message>
    <message>
        <source>no certificate in </source>
        <translation>لا توجد شهادة في </translation>
    </message>
    <message>
        <source>: would be updated</source>
        <translation>: ستُحدَّث</translation>
    </message>
    <message>
        <source>: updated</source>
        <translation>: حُدِّثت</translation>
    </message>
    <message>
        <source>: up to date</source>
        <translation>: محدَّثة</translation>
    </message>
    <message>
        <source>: skipped: </source>
        <translation>: تم التخطي: </translation>
    </message>
</context>
<context>
    <name>TessaryViewer</name>
    <message>
        <source>cannot create the window: %1</source>
        <translation>تعذَّر إنشاء النافذة: %1</translation>
    </message>
    <message>
        <source>loading the files took too long</source>
        <translation>استغرق تحميل الملفات وقتًا أطول من اللازم</translation>
    </message>
    <message>
        <source>there is no pass %1; the files hold %2</source>
        <translation>لا توجد بطاقة %1؛ تحتوي الملفات على %2</translation>
    </message>
    <message>
        <source>drawing the pass took too long</source>
        <translation>استغرق رسم البطاقة وقتًا أطول من اللازم</translation>
    </message>
</context>
<context>
    <name>UpdateAction</name>
    <message>
        <source>Wallet</source>
        <translation>المحفظة</translation>
    </message>
    <message>
        <source>No pass in the wallet has a web service to update from.</source>
        <translation>لا توجد في المحفظة بطاقة لها خدمة ويب يمكن التحديث منها.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>حُدِّثت</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>محدَّثة</translation>
    </message>
    <message>
        <source>1 pass is up to date.</source>
        <translation>بطاقة واحدة محدَّثة.</translation>
    </message>
    <message>
        <source>%1 passes are up to date.</source>
        <translation>جميع البطاقات (%1) محدَّثة.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Ask the issuer for a newer version of this pass</source>
        <translation>اطلب من المُصدِر نسخة أحدث من هذه البطاقة</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>تحديث الكل</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Dismiss</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>%1 is in the trash.</source>
        <translation>%1 موجود في سلة المهملات.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>حُفظ %1</translation>
    </message>
    <message>
        <source>%1 – Tessary</source>
        <translation>%1 – Tessary</translation>
    </message>
    <message>
        <source>Wallet – Tessary</source>
        <translation>المحفظة – Tessary</translation>
    </message>
    <message>
        <source>No passes yet. Drop .pkpass files here to add them.</source>
        <translation>لا توجد بطاقات بعد. أفلت ملفات .pkpass هنا لإضافتها.</translation>
    </message>
    <message>
        <source>No pass holds “%1”.</source>
        <translation>لا توجد بطاقة تحتوي على «%1».</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>إضافة إلى التقويم</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>ملفات التقويم (*.ics)</translation>
    </message>
    <message>
        <source>Move the bundle %1 to the trash? This pass is one of its passes, and every pass in it goes.</source>
        <translation>هل تريد نقل الرزمة %1 إلى سلة المهملات؟ هذه البطاقة إحدى بطاقاتها، وستُنقل كل البطاقات التي فيها.</translation>
    </message>
    <message>
        <source>Replace the pass?</source>
        <translation>هل تريد استبدال البطاقة؟</translation>
    </message>
    <message>
        <source>The wallet holds another copy of “%1” (%2). Replace it with the one from %3? The older copy goes to the trash.</source>
        <translation>تحتوي المحفظة على نسخة أخرى من «%1» (%2). هل تريد استبدالها بالنسخة الموجودة في %3؟ ستُنقل النسخة الأقدم إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>هل تريد نقل %1 إلى سلة المهملات؟</translation>
    </message>
    <message>
        <source>The wallet is larger than one bundle holds: %1 files in %2 numbered bundles, from %3</source>
        <translation>المحفظة أكبر مما تسعه حزمة واحدة: %1 ملفات في %2 حزم مرقّمة، بدءًا من %3</translation>
    </message>
    <message>
        <source>1 file exported into %1</source>
        <translation>صُدِّر ملف واحد إلى %1</translation>
    </message>
    <message>
        <source>%1 files exported into %2</source>
        <translation>صُدِّرت %1 ملفات إلى %2</translation>
    </message>
    <message>
        <source>Printing %1…</source>
        <translation>جارٍ طباعة %1…</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>جارٍ حفظ %1…</translation>
    </message>
    <message>
        <source>Export Wallet…</source>
        <translation>تصدير المحفظة…</translation>
    </message>
    <message>
        <source>Wallet backup</source>
        <translation>نسخة احتياطية من المحفظة</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <source>Export Wallet</source>
        <translation>تصدير المحفظة</translation>
    </message>
    <message>
        <source>Pass bundles (*.pkpasses)</source>
        <translation>حزم البطاقات (*.pkpasses)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>One page for each pass of %1, on:</source>
        <translation>صفحة لكل بطاقة من %1، على:</translation>
    </message>
    <message>
        <source>No printer is set up. Save the pages as a PDF file instead.</source>
        <translation>لم تُعَدّ أي طابعة. احفظ الصفحات ملفَّ PDF بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>حفظ بصيغة PDF…</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>بطاقة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>تم.</translation>
    </message>
</context>
<context>
    <name>WalletList</name>
    <message>
        <source>Passes</source>
        <translation>البطاقات</translation>
    </message>
    <message>
        <source>%1, could not be loaded: %2</source>
        <translation>%1، تعذَّر تحميلها: %2</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>ملغاة</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>منتهية الصلاحية</translation>
    </message>
</context>
<context>
    <name>WalletPrinting</name>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: لا يمكن كتابة إلا الملفات المحلية</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>فشلت الطباعة.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>فشلت الطباعة: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Writes a PNG picture of a pass&apos;s front that fits in a square of the given size.</source>
        <translation>يكتب صورة PNG للوجه الأمامي للبطاقة تتسع في مربع بالحجم المحدَّد.</translation>
    </message>
    <message>
        <source>Largest side of the picture, in pixels.</source>
        <translation>أطول ضلع للصورة، بالبكسل.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file.</source>
        <translation>ملف .pkpass أو .pkpasses.</translation>
    </message>
    <message>
        <source>The PNG file to write.</source>
        <translation>ملف PNG المراد كتابته.</translation>
    </message>
    <message>
        <source>the size must be from 1 to 4096</source>
        <translation>يجب أن يكون الحجم من 1 إلى 4096</translation>
    </message>
    <message>
        <source>needs an input and an output file</source>
        <translation>يتطلب ملف إدخال وملف إخراج</translation>
    </message>
    <message>
        <source>%1: not a pass</source>
        <translation>%1: ليس بطاقة</translation>
    </message>
    <message>
        <source>%1: cannot write the picture</source>
        <translation>%1: تعذَّرت كتابة الصورة</translation>
    </message>
    <message>
        <source>%1: cannot write the picture: %2</source>
        <translation>%1: تعذَّرت كتابة الصورة: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>إنه رابط رمزي</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>إنه ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Shows Apple Wallet passes and bundles of passes.</source>
        <translation>يعرض بطاقات Apple Wallet ورزم البطاقات.</translation>
    </message>
    <message>
        <source>Render offscreen and write the picture to &lt;file&gt;.</source>
        <translation>الرسم خارج الشاشة وكتابة الصورة في &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Show the back of the pass.</source>
        <translation>عرض الوجه الخلفي للبطاقة.</translation>
    </message>
    <message>
        <source>Start at pass &lt;n&gt; (1 is the first) of the files.</source>
        <translation>البدء بالبطاقة &lt;n&gt; من الملفات (1 هي الأولى).</translation>
    </message>
    <message>
        <source>Copy the files into the wallet folder and show it.</source>
        <translation>نسخ الملفات إلى مجلد المحفظة وعرضها.</translation>
    </message>
    <message>
        <source>Trust the certificates in &lt;file&gt; (PEM) besides the system&apos;s when updating passes.</source>
        <translation>الوثوق بالشهادات الموجودة في &lt;file&gt; (PEM) إلى جانب شهادات النظام عند تحديث البطاقات.</translation>
    </message>
    <message>
        <source>A .pkpass or .pkpasses file, or a folder of them to show as a wallet; without one, the wallet in the user&apos;s data folder.</source>
        <translation>ملف .pkpass أو .pkpasses، أو مجلد يضم مثل هذه الملفات لعرضه كمحفظة؛ وبدونه تُعرض المحفظة الموجودة في مجلد بيانات المستخدم.</translation>
    </message>
    <message>
        <source>--member needs a number from 1 up</source>
        <translation>الخيار --member يتطلب رقمًا من 1 فما فوق</translation>
    </message>
    <message>
        <source>--import needs the files to add</source>
        <translation>الخيار --import يتطلب الملفات المراد إضافتها</translation>
    </message>
    <message>
        <source>no certificate in %1</source>
        <translation>لا توجد شهادة في %1</translation>
    </message>
    <message>
        <source>Show the barcode of the pass alone, large enough to scan.</source>
        <translation>يعرض رمز البطاقة الشريطي وحده، كبيرًا بما يكفي لمسحه.</translation>
    </message>
    <message>
        <source>%1 files are more than one bundle holds; they are in %2 numbered bundles:</source>
        <translation>%1 ملفات أكثر مما تسعه حزمة واحدة؛ وهي في %2 حزم مرقّمة:</translation>
    </message>
    <message>
        <source>1 file written into %1</source>
        <translation>كُتب ملف واحد في %1</translation>
    </message>
    <message>
        <source>%1 files written into %2</source>
        <translation>كُتبت %1 ملفات في %2</translation>
    </message>
    <message>
        <source>no printer is set up</source>
        <translation>لم تُعَدّ أي طابعة</translation>
    </message>
    <message>
        <source>%1: no such printer</source>
        <translation>%1: لا توجد طابعة بهذا الاسم</translation>
    </message>
    <message>
        <source>Write the wallet, or the files and folders given, into the bundle &lt;file&gt; as they are, for --import to restore; a larger wallet goes into numbered bundles.</source>
        <translation>كتابة المحفظة، أو الملفات والمجلدات المعطاة، كما هي في الحزمة &lt;file&gt; لتستعيدها --import؛ والمحفظة الأكبر تُكتب في حزم مرقّمة.</translation>
    </message>
    <message>
        <source>Write the passes of the files into the PDF file &lt;file&gt;, one page each.</source>
        <translation>كتابة بطاقات الملفات في ملف PDF ‏&lt;file&gt;، صفحة لكل بطاقة.</translation>
    </message>
    <message>
        <source>Print the passes of the files, one page each, on the default printer.</source>
        <translation>طباعة بطاقات الملفات، صفحة لكل بطاقة، على الطابعة الافتراضية.</translation>
    </message>
    <message>
        <source>With --print, print on the printer &lt;name&gt;.</source>
        <translation>مع --print، الطباعة على الطابعة &lt;name&gt;.</translation>
    </message>
    <message>
        <source>--pdf and --print need the files to print, and go with no other of --pdf, --print, --import, --export and --screenshot</source>
        <translation>يحتاج --pdf و--print إلى الملفات المراد طباعتها، ولا يُستعملان مع أي خيار آخر من --pdf و--print و--import و--export و--screenshot</translation>
    </message>
    <message>
        <source>--export goes with neither --import nor --screenshot</source>
        <translation>لا يُستعمل --export مع --import ولا مع --screenshot</translation>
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
        <translation>المفاتيح:
  Left وRight وHome وEnd  البطاقة السابقة أو التالية أو الأولى أو الأخيرة
  Up وDown                البطاقة السابقة أو التالية في قائمة المحفظة
  Enter                   قلب البطاقة؛ وفي المحفظة الانتقال إلى عناصر تحكم البطاقة
  F وSpace                قلب البطاقة
  B                       عرض الرمز الشريطي وحده، كبيرًا بما يكفي لمسحه
  Delete                  نقل بطاقة المحفظة إلى سلة المهملات بعد سؤال
  Ctrl+F                  البحث في المحفظة؛ يُفرغ Escape البحث
  Ctrl+P                  طباعة بطاقة المحفظة
  F5 وCtrl+R              تحديث بطاقة المحفظة من جهة إصدارها
  Tab وShift+Tab          عنصر التحكم التالي أو السابق؛ يضغطه Space أو Enter
  Escape                  إغلاق الرمز الشريطي، عرض الوجه الأمامي، العودة إلى القائمة؛ الخروج
  Ctrl+Q                  الخروج</translation>
    </message>
</context>
</TS>
