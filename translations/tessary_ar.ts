<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>BackSections</name>
    <message>
        <source>Venue map</source>
        <translation>خريطة المكان</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Gate</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>الرحلة</translation>
    </message>
    <message>
        <source>Boarding</source>
        <translation>الصعود</translation>
    </message>
    <message>
        <source>Departs</source>
        <translation>المغادرة</translation>
    </message>
    <message>
        <source>Arrives</source>
        <translation>الوصول</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>الرصيف</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>المسافر</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>المقعد</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>مكان الفعالية</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>الحاضر</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>الدخول</translation>
    </message>
</context>
<context>
    <name>ErrorCard</name>
    <message>
        <source>This pass cannot be shown</source>
        <translation>يتعذَّر عرض هذه البطاقة</translation>
    </message>
</context>
<context>
    <name>FieldView</name>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>PassBack</name>
    <message>
        <source>Done</source>
        <translation>تمّ</translation>
    </message>
    <message>
        <source>Back of the pass</source>
        <translation>الوجه الخلفي للبطاقة</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Show front</source>
        <translation>عرض الوجه الأمامي</translation>
    </message>
</context>
<context>
    <name>PassFront</name>
    <message>
        <source>VOID</source>
        <translation>ملغاة</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>منتهية الصلاحية</translation>
    </message>
</context>
<context>
    <name>PosterEventFront</name>
    <message>
        <source>VOID</source>
        <translation>ملغاة</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>منتهية الصلاحية</translation>
    </message>
</context>
<context>
    <name>PosterGenericFront</name>
    <message>
        <source>VOID</source>
        <translation>ملغاة</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>منتهية الصلاحية</translation>
    </message>
</context>
<context>
    <name>SemanticBoardingFront</name>
    <message>
        <source>Boarding</source>
        <translation>الصعود</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>المبنى</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>المقعد</translation>
    </message>
    <message>
        <source>Passenger</source>
        <translation>المسافر</translation>
    </message>
    <message>
        <source>VOID</source>
        <translation>ملغاة</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>منتهية الصلاحية</translation>
    </message>
</context>
<context>
    <name>Tessary::BarcodeImage</name>
    <message>
        <source>This barcode is too large to show at this size</source>
        <translation>هذا الرمز الشريطي أكبر من أن يُعرض بهذا الحجم</translation>
    </message>
    <message>
        <source>This barcode type cannot be shown</source>
        <translation>يتعذَّر عرض هذا النوع من الرموز الشريطية</translation>
    </message>
    <message>
        <source>The barcode message is too long for its barcode type</source>
        <translation>رسالة الرمز الشريطي أطول مما يسمح به نوعه</translation>
    </message>
    <message>
        <source>The barcode has no message</source>
        <translation>ليس للرمز الشريطي رسالة</translation>
    </message>
    <message>
        <source>The barcode message cannot be encoded</source>
        <translation>يتعذَّر ترميز رسالة الرمز الشريطي</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>PDF417 code</source>
        <translation>رمز PDF417</translation>
    </message>
    <message>
        <source>Aztec code</source>
        <translation>رمز Aztec</translation>
    </message>
    <message>
        <source>Code 128 barcode</source>
        <translation>رمز شريطي Code 128</translation>
    </message>
    <message>
        <source>Code 39 barcode</source>
        <translation>رمز شريطي Code 39</translation>
    </message>
    <message>
        <source>Codabar barcode</source>
        <translation>رمز شريطي Codabar</translation>
    </message>
    <message>
        <source>EAN-13 barcode</source>
        <translation>رمز شريطي EAN-13</translation>
    </message>
    <message>
        <source>Interleaved 2 of 5 barcode</source>
        <translation>رمز شريطي Interleaved 2 of 5</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>رمز شريطي</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A barcode&apos;s kind, then its alternative text, as a screen reader says them</extracomment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>Tessary::LoadError</name>
    <message>
        <source>No error</source>
        <translation>لا أخطاء</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>تعذَّر فتح الملف</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>هذا ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>This file is not a ZIP archive</source>
        <translation>هذا الملف ليس أرشيف ZIP</translation>
    </message>
    <message>
        <source>The data cannot be read as an archive because it does not allow seeking</source>
        <translation>تتعذَّر قراءة البيانات كأرشيف لأنها لا تسمح بالوصول العشوائي</translation>
    </message>
    <message>
        <source>This archive is not a pass: it has no pass.json</source>
        <translation>هذا الأرشيف ليس بطاقة: لا يحتوي على pass.json</translation>
    </message>
    <message>
        <source>A file in the archive is too large</source>
        <translation>أحد الملفات في الأرشيف كبير جدًا</translation>
    </message>
    <message>
        <source>A file in the archive is damaged</source>
        <translation>أحد الملفات في الأرشيف تالف</translation>
    </message>
    <message>
        <source>The pass description is not valid JSON</source>
        <translation>وصف البطاقة ليس JSON صالحًا</translation>
    </message>
    <message>
        <source>The pass description is not a JSON object</source>
        <translation>وصف البطاقة ليس كائن JSON</translation>
    </message>
    <message>
        <source>The pass uses a format version this library does not support</source>
        <translation>تستخدم البطاقة إصدار تنسيق لا تدعمه هذه المكتبة</translation>
    </message>
    <message>
        <source>The pass has no known style (boarding pass, coupon, event ticket, generic or store card)</source>
        <translation>ليس للبطاقة نمط معروف (بطاقة صعود إلى الطائرة، أو قسيمة، أو تذكرة فعالية، أو بطاقة عامة، أو بطاقة متجر)</translation>
    </message>
    <message>
        <source>The bundle has no member of this name</source>
        <translation>لا يوجد في الرزمة عنصر بهذا الاسم</translation>
    </message>
    <message>
        <source>The bundle is larger than this library reads of one bundle</source>
        <translation>الرزمة أكبر مما تقرؤه هذه المكتبة من رزمة واحدة</translation>
    </message>
    <message>
        <source>This member is itself a bundle; bundles inside bundles are not opened</source>
        <translation>هذا العنصر رزمة بحد ذاته؛ لا تُفتح الرزم الموجودة داخل رزم</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ مجهول</translation>
    </message>
</context>
<context>
    <name>Tessary::PassCalendar</name>
    <message>
        <source>No pass has a date to put in a calendar.</source>
        <translation>لا توجد بطاقة لها تاريخ يوضع في التقويم.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: لا يمكن كتابة إلا الملفات المحلية</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>بطاقة</translation>
    </message>
</context>
<context>
    <name>Tessary::PassChecker</name>
    <message>
        <source>%1 must be one of %2</source>
        <translation>يجب أن يكون %1 أحد القيم %2</translation>
    </message>
    <message>
        <source>The field has no value</source>
        <translation>ليس للحقل قيمة</translation>
    </message>
    <message>
        <source>A field value must be a string or a number, not </source>
        <translation>يجب أن تكون قيمة الحقل نصًا أو رقمًا، لا </translation>
    </message>
    <message>
        <source>is a number</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>The field has a date style but its value </source>
        <translation>للحقل نمط تاريخ لكن قيمته </translation>
    </message>
    <message>
        <source>The currency code must be three capital letters (ISO 4217), such as EUR</source>
        <translation>يجب أن يتكون رمز العملة من ثلاثة أحرف كبيرة (ISO 4217)، مثل EUR</translation>
    </message>
    <message>
        <source>The change message must contain %@, where the new value goes</source>
        <translation>يجب أن تحتوي رسالة التغيير على %@ في موضع القيمة الجديدة</translation>
    </message>
    <message>
        <source>A field must be an object, not </source>
        <translation>يجب أن يكون الحقل كائنًا، لا </translation>
    </message>
    <message>
        <source>The field has no key string</source>
        <translation>ليس للحقل مفتاح نصي</translation>
    </message>
    <message>
        <source>The key </source>
        <translation>المفتاح </translation>
    </message>
    <message>
        <source> is used by another field of the pass</source>
        <translation> مستخدَم في حقل آخر من البطاقة</translation>
    </message>
    <message>
        <source>A field group must be an array, not </source>
        <translation>يجب أن تكون مجموعة الحقول مصفوفة، لا </translation>
    </message>
    <message>
        <source>%1 header fields; a wallet shows at most 3</source>
        <translation>عدد حقول الترويسة %1؛ لا يعرض تطبيق المحفظة أكثر من 3</translation>
    </message>
    <message>
        <source>%1 more findings of the same kinds were left out</source>
        <translation>حُذفت نتائج أخرى من الأنواع نفسها عددها %1</translation>
    </message>
    <message>
        <source>it is a JPEG picture</source>
        <translation>إنها صورة JPEG</translation>
    </message>
    <message>
        <source>it is a GIF picture</source>
        <translation>إنها صورة GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture</source>
        <translation>إنها صورة WebP</translation>
    </message>
    <message>
        <source>it is a PNG optimised for iOS (CgBI), which only Apple&apos;s decoder reads</source>
        <translation>إنها صورة PNG محسَّنة لنظام iOS (CgBI)، لا يقرؤها إلا مفكك الترميز من Apple</translation>
    </message>
    <message>
        <source>it does not start with a PNG header</source>
        <translation>لا يبدأ بترويسة PNG</translation>
    </message>
    <message>
        <source>The picture does not decode as PNG: </source>
        <translation>يتعذَّر فك ترميز الصورة بصيغة PNG: </translation>
    </message>
    <message>
        <source>The picture is %1x%2 pixels, too large to decode (at most %3 pixels)</source>
        <translation>أبعاد الصورة %1×%2 بكسل، وهي أكبر من أن يُفك ترميزها (الحد الأقصى %3 بكسل)</translation>
    </message>
    <message>
        <source>%1x%2 pixels; at ratio %3 a wallet shows at most %4x%5</source>
        <translation>%1×%2 بكسل؛ عند النسبة %3 لا يعرض تطبيق المحفظة أكثر من %4×%5</translation>
    </message>
    <message>
        <source>A wallet refuses a pass without icon.png</source>
        <translation>يرفض تطبيق المحفظة أي بطاقة بلا icon.png</translation>
    </message>
    <message>
        <source>%1 pictures were checked by their PNG header only: the package&apos;s pictures hold more than %2 pixels in all</source>
        <translation>فُحصت الصور (%1) بترويسة PNG فقط: مجموع بكسلات صور الحزمة يتجاوز %2</translation>
    </message>
    <message>
        <source>it has no %1 object</source>
        <translation>ليس فيه كائن %1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 مفقود</translation>
    </message>
    <message>
        <source>%1 is not a %2</source>
        <translation>%1 ليس %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 ليس %2</translation>
    </message>
    <message>
        <source>The pass asks for the %1 layout, but %2; it is drawn as %3</source>
        <translation>تطلب البطاقة التخطيط %1، لكن %2؛ فتُرسم بوصفها %3</translation>
    </message>
    <message>
        <source>The pass has no classic style beside posterGeneric; wallets that do not know the poster layout cannot add it</source>
        <translation>ليس للبطاقة نمط كلاسيكي إلى جانب posterGeneric؛ ولا تستطيع تطبيقات المحفظة التي لا تعرف تخطيط الملصق إضافتها</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no known time zone; its times are shown in the viewer&apos;s zone</source>
        <translation>«%1» ليست منطقة زمنية معروفة؛ تُعرض أوقاتها بالمنطقة الزمنية للعارض</translation>
    </message>
    <message>
        <source>%1 featured actions; a wallet shows only the first %2</source>
        <translation>عدد الإجراءات المميَّزة %1؛ لا يعرض تطبيق المحفظة إلا أول %2 منها</translation>
    </message>
    <message>
        <source>the entry is no object</source>
        <translation>المُدخَل ليس كائنًا</translation>
    </message>
    <message>
        <source>the entry has no date, nor a startDate and endDate</source>
        <translation>ليس للمُدخَل date ولا startDate وendDate</translation>
    </message>
    <message>
        <source>an interval needs both startDate and endDate as dates</source>
        <translation>تتطلب الفترة الزمنية startDate وendDate كليهما بصيغة تاريخ</translation>
    </message>
    <message>
        <source>its endDate lies before its startDate</source>
        <translation>يقع endDate قبل startDate</translation>
    </message>
    <message>
        <source>A wallet ignores this relevant date: %1</source>
        <translation>يتجاهل تطبيق المحفظة هذا التاريخ ذا الصلة: %1</translation>
    </message>
    <message>
        <source>manifest.json cannot be read, so the package counts as having none</source>
        <translation>تتعذَّر قراءة manifest.json، لذا تُعامل الحزمة على أنها بلا بيان</translation>
    </message>
    <message>
        <source>The package has no manifest.json</source>
        <translation>لا تحتوي الحزمة على manifest.json</translation>
    </message>
    <message>
        <source>manifest.json has %1 bytes, too many for a manifest</source>
        <translation>حجم manifest.json هو %1 بايت، وهو أكبر مما ينبغي لبيان</translation>
    </message>
    <message>
        <source>manifest.json is not a JSON object</source>
        <translation>manifest.json ليس كائن JSON</translation>
    </message>
    <message>
        <source>The manifest lists this file more than once; a wallet may use either checksum</source>
        <translation>يُدرج البيان هذا الملف أكثر من مرة؛ قد يستخدم تطبيق المحفظة أيًّا من المجموعين الاختباريين</translation>
    </message>
    <message>
        <source>The checksum must be a string of 40 hexadecimal digits</source>
        <translation>يجب أن يكون المجموع الاختباري نصًا من 40 رقمًا ست عشريًا</translation>
    </message>
    <message>
        <source>The manifest lists a file the package does not hold</source>
        <translation>يُدرج البيان ملفًا لا تحتويه الحزمة</translation>
    </message>
    <message>
        <source>The file is not listed in manifest.json</source>
        <translation>الملف غير مدرج في manifest.json</translation>
    </message>
    <message>
        <source>The SHA-1 of the file is %1, manifest.json says %2</source>
        <translation>قيمة SHA-1 للملف هي %1، بينما يذكر manifest.json القيمة %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>الاسم فارغ</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>يحتوي الاسم على حرف تحكم</translation>
    </message>
    <message>
        <source>the name is an absolute path</source>
        <translation>الاسم مسار مطلق</translation>
    </message>
    <message>
        <source>the name contains a backslash</source>
        <translation>يحتوي الاسم على شرطة مائلة عكسية</translation>
    </message>
    <message>
        <source>the name starts with a drive letter</source>
        <translation>يبدأ الاسم بحرف محرك أقراص</translation>
    </message>
    <message>
        <source>the name contains a control character or invalid text</source>
        <translation>يحتوي الاسم على حرف تحكم أو نص غير صالح</translation>
    </message>
    <message>
        <source>the name has an empty, &quot;.&quot; or &quot;..&quot; part</source>
        <translation>في الاسم جزء فارغ أو «.» أو «..»</translation>
    </message>
    <message>
        <source>The package is empty, not a ZIP archive</source>
        <translation>الحزمة فارغة، وليست أرشيف ZIP</translation>
    </message>
    <message>
        <source>The package is not a readable ZIP archive: </source>
        <translation>الحزمة ليست أرشيف ZIP قابلًا للقراءة: </translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s headers contradict each other</source>
        <translation>ترويسات أرشيف ZIP متناقضة</translation>
    </message>
    <message>
        <source>The archive has %1 entries; only the first %2 were read</source>
        <translation>عدد مُدخَلات الأرشيف %1؛ لم يُقرأ إلا أول %2 منها</translation>
    </message>
    <message>
        <source>Unsafe entry name: </source>
        <translation>اسم مُدخَل غير آمن: </translation>
    </message>
    <message>
        <source>The archive holds this name more than once</source>
        <translation>يضم الأرشيف هذا الاسم أكثر من مرة</translation>
    </message>
    <message>
        <source>A folder stands where a file belongs</source>
        <translation>يوجد مجلد في موضع يخص ملفًا</translation>
    </message>
    <message>
        <source>The entry states no size</source>
        <translation>لا يذكر المُدخَل حجمه</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes; at most %2 for this file)</source>
        <translation>المُدخَل أكبر من أن يُفحص (%1 بايت؛ والحد الأقصى لهذا الملف %2)</translation>
    </message>
    <message>
        <source>The entry is too large to check (%1 bytes)</source>
        <translation>المُدخَل أكبر من أن يُفحص (%1 بايت)</translation>
    </message>
    <message>
        <source>The entry cannot be read: </source>
        <translation>تتعذَّر قراءة المُدخَل: </translation>
    </message>
    <message>
        <source>The name is used both for a file and for a folder</source>
        <translation>الاسم مستخدَم لملف ولمجلد معًا</translation>
    </message>
    <message>
        <source>A bundle holds only pass packages (.pkpass); a wallet ignores this file</source>
        <translation>لا تضم الرزمة إلا حزم البطاقات (.pkpass)؛ يتجاهل تطبيق المحفظة هذا الملف</translation>
    </message>
    <message>
        <source>The member is a bundle itself; a wallet opens no bundle inside a bundle</source>
        <translation>العنصر رزمة بحد ذاته؛ لا يفتح تطبيق المحفظة رزمة داخل رزمة</translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>هذا ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, too large to be a pass package</source>
        <translation>الملف أكبر من %1 MiB، وهو أكبر من أن يكون حزمة بطاقة</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>قيمة منطقية</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>مصفوفة</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>كائن</translation>
    </message>
    <message>
        <source>is not a W3C date-time such as 2026-05-01T18:30:00+02:00</source>
        <translation>ليست تاريخًا ووقتًا بصيغة W3C مثل 2026-05-01T18:30:00+02:00</translation>
    </message>
    <message>
        <source>has no time zone</source>
        <translation>بلا منطقة زمنية</translation>
    </message>
    <message>
        <source>is not a real date and time</source>
        <translation>ليست تاريخًا ووقتًا حقيقيين</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>السطر %1، العمود %2</translation>
    </message>
    <message>
        <source>The required key is missing</source>
        <translation>المفتاح المطلوب مفقود</translation>
    </message>
    <message>
        <source>The value is %1, not %2</source>
        <translation>القيمة %1، وليست %2</translation>
    </message>
    <message>
        <source>formatVersion must be 1</source>
        <translation>يجب أن تكون قيمة formatVersion هي 1</translation>
    </message>
    <message>
        <source>None of boardingPass, coupon, eventTicket, generic and storeCard is present</source>
        <translation>لا يوجد أي من boardingPass أو coupon أو eventTicket أو generic أو storeCard</translation>
    </message>
    <message>
        <source>More than one style key: </source>
        <translation>أكثر من مفتاح نمط واحد: </translation>
    </message>
    <message>
        <source>A boarding pass needs a transitType</source>
        <translation>تتطلب بطاقة الصعود إلى الطائرة transitType</translation>
    </message>
    <message>
        <source>The transitType must be one of </source>
        <translation>يجب أن يكون transitType أحد التالي: </translation>
    </message>
    <message>
        <source>The date </source>
        <translation>التاريخ </translation>
    </message>
    <message>
        <source>The colour </source>
        <translation>اللون </translation>
    </message>
    <message>
        <source> is not in the rgb(r, g, b) form a wallet documents</source>
        <translation> ليس بالصيغة rgb(r, g, b) الموثَّقة لتطبيقات المحفظة</translation>
    </message>
    <message>
        <source> is not a colour</source>
        <translation> ليس لونًا</translation>
    </message>
    <message>
        <source>Code 39 holds only digits, capital letters, space and -.$/+%; scanners read the full-ASCII pairs of other characters as the pairs</source>
        <translation>لا يضم Code 39 إلا الأرقام والأحرف الكبيرة والمسافة و-.$/+%؛ أما الأحرف الأخرى فتقرؤها الماسحات كأزواج Full ASCII التي تُكتب بها</translation>
    </message>
    <message>
        <source>Codabar holds only digits and -$:/.+, between start and stop characters A to D when the message gives them</source>
        <translation>لا يضم Codabar إلا الأرقام و-$:/.+، بين حرفي البداية والنهاية من A إلى D إذا كانت الرسالة تتضمنهما</translation>
    </message>
    <message>
        <source>EAN-13 holds 12 digits, or 13 whose last is their check digit</source>
        <translation>يضم EAN-13 اثني عشر رقمًا، أو ثلاثة عشر آخرها رقم التحقق</translation>
    </message>
    <message>
        <source>ITF holds only an even number of digits</source>
        <translation>لا يضم ITF إلا عددًا زوجيًا من الأرقام</translation>
    </message>
    <message>
        <source>The message is longer than the %1 characters a linear barcode holds</source>
        <translation>الرسالة أطول مما يسعه الرمز الشريطي الخطي (%1 حرفًا)</translation>
    </message>
    <message>
        <source>A barcode must be an object, not </source>
        <translation>يجب أن يكون الرمز الشريطي كائنًا، لا </translation>
    </message>
    <message>
        <source>The barcode format must be one of </source>
        <translation>يجب أن يكون تنسيق الرمز الشريطي أحد التالي: </translation>
    </message>
    <message>
        <source>The barcode needs a message string</source>
        <translation>يتطلب الرمز الشريطي رسالة نصية (message)</translation>
    </message>
    <message>
        <source>The barcode needs a messageEncoding such as iso-8859-1</source>
        <translation>يتطلب الرمز الشريطي messageEncoding مثل iso-8859-1</translation>
    </message>
    <message>
        <source>; a wallet skips this barcode and shows </source>
        <translation>؛ يتخطى تطبيق المحفظة هذا الرمز الشريطي ويعرض </translation>
    </message>
    <message>
        <source>webServiceURL and authenticationToken go together</source>
        <translation>يجب أن يأتي webServiceURL وauthenticationToken معًا</translation>
    </message>
    <message>
        <source>The web service URL </source>
        <translation>عنوان URL لخدمة الويب </translation>
    </message>
    <message>
        <source> is not a valid URL</source>
        <translation> ليس عنوان URL صالحًا</translation>
    </message>
    <message>
        <source>A wallet only talks to an https web service</source>
        <translation>لا يتواصل تطبيق المحفظة إلا مع خدمة ويب عبر https</translation>
    </message>
    <message>
        <source>The authentication token must be at least 16 characters long</source>
        <translation>يجب ألا يقل طول رمز المصادقة عن 16 حرفًا</translation>
    </message>
    <message>
        <source>The coordinate is out of range</source>
        <translation>الإحداثي خارج النطاق</translation>
    </message>
    <message>
        <source>The coordinate must be a number, not </source>
        <translation>يجب أن يكون الإحداثي رقمًا، لا </translation>
    </message>
    <message>
        <source>%1 locations; a wallet uses only the first 10</source>
        <translation>عدد المواقع %1؛ لا يستخدم تطبيق المحفظة إلا أول 10 منها</translation>
    </message>
    <message>
        <source>A location must be an object</source>
        <translation>يجب أن يكون الموقع كائنًا</translation>
    </message>
    <message>
        <source>%1 beacons; a wallet uses only the first 10</source>
        <translation>عدد المنارات %1؛ لا يستخدم تطبيق المحفظة إلا أول 10 منها</translation>
    </message>
    <message>
        <source>A beacon needs a proximityUUID string</source>
        <translation>تتطلب المنارة proximityUUID نصيًا</translation>
    </message>
    <message>
        <source>The package has no pass.json at its top level</source>
        <translation>لا تحتوي الحزمة على pass.json في مستواها الأعلى</translation>
    </message>
    <message>
        <source>pass.json is not valid JSON (</source>
        <translation>pass.json ليس JSON صالحًا (</translation>
    </message>
    <message>
        <source> at </source>
        <translation> عند </translation>
    </message>
    <message>
        <source>pass.json has a trailing comma at </source>
        <translation>في pass.json فاصلة زائدة في النهاية عند </translation>
    </message>
    <message>
        <source>; it is not strict JSON</source>
        <translation>؛ هذا ليس JSON صارمًا</translation>
    </message>
    <message>
        <source>; it is not strict JSON, and this library cannot read the pass</source>
        <translation>؛ هذا ليس JSON صارمًا، ولا تستطيع هذه المكتبة قراءة البطاقة</translation>
    </message>
    <message>
        <source>pass.json must hold a JSON object</source>
        <translation>يجب أن يحتوي pass.json على كائن JSON</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>خطأ مجهول</translation>
    </message>
    <message>
        <source>an unreadable time</source>
        <translation>وقت غير مقروء</translation>
    </message>
    <message>
        <source>The signing certificate&apos;s %1 is %2, pass.json says %3</source>
        <translation>قيمة %1 في شهادة التوقيع هي %2، بينما يذكر pass.json القيمة %3</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>The signature does not say when it was made, so the certificate&apos;s validity was judged at the present time</source>
        <translation>لا يذكر التوقيع وقت إنشائه، لذا قُيِّمت صلاحية الشهادة بالوقت الحالي</translation>
    </message>
    <message>
        <source>The signature states no signing time, and the signing certificate is valid only </source>
        <translation>لا يذكر التوقيع وقت التوقيع، وشهادة التوقيع صالحة فقط </translation>
    </message>
    <message>
        <source>, not now</source>
        <translation>، وليس الآن</translation>
    </message>
    <message>
        <source>The signature says it was made at %1, which is still to come; the certificate and its chain were judged at the present time</source>
        <translation>يذكر التوقيع أنه أُنشئ في %1، وهو وقت لم يأتِ بعد؛ وقد قُيِّمت الشهادة وسلسلتها بالوقت الحالي</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now</source>
        <translation>شهادة التوقيع صالحة فقط %1، وليس الآن</translation>
    </message>
    <message>
        <source>The signing certificate is valid only %1, not now; it and its chain were judged at the signing time the signature states, %2</source>
        <translation>شهادة التوقيع صالحة فقط %1، وليس الآن؛ وقد قُيِّمت هي وسلسلتها بوقت التوقيع الذي يذكره التوقيع، %2</translation>
    </message>
    <message>
        <source>Signed at %1, but the signing certificate is valid only %2</source>
        <translation>وُقِّعت في %1، لكن شهادة التوقيع صالحة فقط %2</translation>
    </message>
    <message>
        <source>Signed at %1, when the signing certificate was not valid (it is valid %2); it and its chain were judged at the present time</source>
        <translation>وُقِّعت في %1، حين لم تكن شهادة التوقيع صالحة (فهي صالحة %2)؛ وقد قُيِّمت الشهادة وسلسلتها بالوقت الحالي</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: it lacks the pass type ID extension (%1)</source>
        <translation>شهادة التوقيع ليست شهادة معرِّف نوع البطاقة: ينقصها امتداد معرِّف نوع البطاقة (%1)</translation>
    </message>
    <message>
        <source>The signing certificate is not a pass type ID certificate: its extended key usage lacks pass signing (%1)</source>
        <translation>شهادة التوقيع ليست شهادة معرِّف نوع البطاقة: ينقص استخدامَ المفتاح الموسَّع توقيعُ البطاقات (%1)</translation>
    </message>
    <message>
        <source>an unreadable name</source>
        <translation>اسم غير مقروء</translation>
    </message>
    <message>
        <source>Chain checking is turned off, so the signer&apos;s certificate chain was not checked</source>
        <translation>فحص السلسلة متوقف، لذا لم تُفحص سلسلة شهادات الموقِّع</translation>
    </message>
    <message>
        <source>The CA file </source>
        <translation>ملف CA </translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> تتعذر قراءته: </translation>
    </message>
    <message>
        <source>Apple&apos;s root certificate</source>
        <translation>شهادة الجذر من Apple</translation>
    </message>
    <message>
        <source>the CA file</source>
        <translation>ملف CA</translation>
    </message>
    <message>
        <source>The certificate chain does not lead to </source>
        <translation>لا تؤدي سلسلة الشهادات إلى </translation>
    </message>
    <message>
        <source> (neither the signature nor </source>
        <translation> (لا التوقيع ولا </translation>
    </message>
    <message>
        <source> holds the issuer </source>
        <translation> يحتوي على المُصدِر </translation>
    </message>
    <message>
        <source>The intermediate certificate %1 is not in the signature; a wallet trusts only the root certificate</source>
        <translation>الشهادة الوسيطة %1 غير موجودة في التوقيع؛ لا يثق تطبيق المحفظة إلا بشهادة الجذر</translation>
    </message>
    <message>
        <source>it is not a PEM file: </source>
        <translation>ليس ملف PEM: </translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>لا يحتوي على شهادة PEM</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>لا يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is too large to be a CA file</source>
        <translation>أكبر من أن يكون ملف CA</translation>
    </message>
    <message>
        <source>the built-in root certificate does not load</source>
        <translation>يتعذَّر تحميل شهادة الجذر المضمَّنة</translation>
    </message>
    <message>
        <source>The signature cannot be read, so the package counts as unsigned</source>
        <translation>تتعذَّر قراءة التوقيع، لذا تُعامل الحزمة على أنها غير موقَّعة</translation>
    </message>
    <message>
        <source>The package has no signature</source>
        <translation>ليس للحزمة توقيع</translation>
    </message>
    <message>
        <source>The signature is not a PKCS #7 / CMS signed-data structure</source>
        <translation>التوقيع ليس بنية بيانات موقَّعة وفق PKCS #7 / CMS</translation>
    </message>
    <message>
        <source>The signature embeds its content; it must be detached from manifest.json</source>
        <translation>يُضمِّن التوقيع محتواه؛ ويجب أن يكون منفصلًا عن manifest.json</translation>
    </message>
    <message>
        <source>The signature carries no signing certificate</source>
        <translation>لا يحمل التوقيع شهادة توقيع</translation>
    </message>
    <message>
        <source>The signature does not verify over manifest.json: </source>
        <translation>لا يمكن التحقق من التوقيع على manifest.json: </translation>
    </message>
    <message>
        <source>The strings file is not valid in the encoding its first bytes show (UTF-8, or UTF-16 by its byte-order mark or zero bytes)</source>
        <translation>ملف strings غير صالح بالترميز الذي تدل عليه بايتاته الأولى (UTF-8، أو UTF-16 بحسب علامة ترتيب البايتات أو البايتات الصفرية)</translation>
    </message>
    <message>
        <source>The strings file does not parse: </source>
        <translation>يتعذَّر تحليل ملف strings: </translation>
    </message>
    <message>
        <source>The text is translated in another language but not here</source>
        <translation>النص مترجم في لغة أخرى لكن ليس هنا</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLayout</name>
    <message>
        <source>To be announced</source>
        <translation>سيُعلن لاحقًا</translation>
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
        <source>Seats</source>
        <translation>المقاعد</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>المقعد</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>الطابق</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>الممر</translation>
    </message>
    <message>
        <source>Admission</source>
        <translation>الدخول</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>الاتجاهات</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>مواقف السيارات</translation>
    </message>
    <message>
        <source>Buy parking</source>
        <translation>شراء موقف</translation>
    </message>
    <message>
        <source>Public transport</source>
        <translation>النقل العام</translation>
    </message>
    <message>
        <source>Bag policy</source>
        <translation>سياسة الحقائب</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>إمكانية الوصول</translation>
    </message>
    <message>
        <source>Merchandise</source>
        <translation>المنتجات التذكارية</translation>
    </message>
    <message>
        <source>Order food</source>
        <translation>طلب الطعام</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>الخدمات الإضافية</translation>
    </message>
    <message>
        <source>Transfer the ticket</source>
        <translation>نقل التذكرة</translation>
    </message>
    <message>
        <source>Sell the ticket</source>
        <translation>بيع التذكرة</translation>
    </message>
    <message>
        <source>Venue website</source>
        <translation>موقع مكان الفعالية</translation>
    </message>
    <message>
        <source>Email the venue</source>
        <translation>مراسلة مكان الفعالية</translation>
    </message>
    <message>
        <source>Call the venue</source>
        <translation>الاتصال بمكان الفعالية</translation>
    </message>
    <message>
        <source>View the schedule</source>
        <translation>عرض الجدول</translation>
    </message>
    <message>
        <source>Watch the trailer</source>
        <translation>مشاهدة الإعلان التشويقي</translation>
    </message>
    <message>
        <source>Listen to the music</source>
        <translation>الاستماع إلى الموسيقى</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>مهاتفة</translation>
    </message>
    <message>
        <source>Show the place</source>
        <translation>عرض المكان</translation>
    </message>
    <message>
        <source>Add to the balance</source>
        <translation>شحن الرصيد</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>طلب</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>التّسوّق</translation>
    </message>
    <message>
        <source>Membership benefits</source>
        <translation>مزايا العضوية</translation>
    </message>
    <message>
        <source>Book an appointment</source>
        <translation>حجز موعد</translation>
    </message>
    <message>
        <source>Book a car</source>
        <translation>حجز سيارة</translation>
    </message>
    <message>
        <source>Book a flight</source>
        <translation>حجز رحلة طيران</translation>
    </message>
    <message>
        <source>Book a stay</source>
        <translation>حجز إقامة</translation>
    </message>
    <message>
        <source>Offers and rewards</source>
        <translation>العروض والمكافآت</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>مكان الفعالية</translation>
    </message>
    <message>
        <source>State</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>نشطة</translation>
    </message>
    <message>
        <source>Not active</source>
        <translation>غير نشطة</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>المنطقة</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>القاعة</translation>
    </message>
    <message>
        <source>Entrance</source>
        <translation>المدخل</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>it has no %1 style</source>
        <translation>ليس لها نمط %1</translation>
    </message>
    <message>
        <source>it is not for air travel</source>
        <translation>ليست للسفر الجوي</translation>
    </message>
    <message>
        <source>the tag %1 is missing</source>
        <translation>الوسم %1 مفقود</translation>
    </message>
    <message>
        <source>the tag %1 is not a %2</source>
        <translation>الوسم %1 ليس %2</translation>
    </message>
    <message>
        <source>%1 is not drawn: %2</source>
        <translation>لم يُرسَم %1: %2</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>معلومات إضافية</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>Event Guide</source>
        <translation>دليل الفعالية</translation>
    </message>
    <message>
        <source>Airline Services</source>
        <translation>خدمات شركة الطيران</translation>
    </message>
    <message>
        <source>Manage the booking</source>
        <translation>إدارة الحجز</translation>
    </message>
    <message>
        <source>Change the seat</source>
        <translation>تغيير المقعد</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Add baggage</source>
        <translation>إضافة أمتعة</translation>
    </message>
    <message>
        <source>Track bags</source>
        <translation>تتبُّع الحقائب</translation>
    </message>
    <message>
        <source>Report a lost bag</source>
        <translation>الإبلاغ عن حقيبة مفقودة</translation>
    </message>
    <message>
        <source>Lounge access</source>
        <translation>دخول الصالة</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>الترفيه</translation>
    </message>
    <message>
        <source>Request a wheelchair</source>
        <translation>طلب كرسي متحرك</translation>
    </message>
    <message>
        <source>Register a service animal</source>
        <translation>تسجيل حيوان خدمة</translation>
    </message>
    <message>
        <source>Airline website</source>
        <translation>موقع شركة الطيران</translation>
    </message>
    <message>
        <source>Email the airline</source>
        <translation>مراسلة شركة الطيران</translation>
    </message>
    <message>
        <source>Call the airline</source>
        <translation>الاتصال بشركة الطيران</translation>
    </message>
</context>
<context>
    <name>Tessary::PassListModel</name>
    <message>
        <source>Only local folders can be listed.</source>
        <translation>لا يمكن سرد إلا المجلدات المحلية.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>المجلد غير موجود.</translation>
    </message>
</context>
<context>
    <name>Tessary::PassLoader</name>
    <message>
        <source>The file does not exist (looked for in %1)</source>
        <translation>الملف غير موجود (جرى البحث في %1)</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>الملف أكبر من %1 MiB.</translation>
    </message>
    <message>
        <source>Only local files can be opened.</source>
        <translation>لا يمكن فتح إلا الملفات المحلية.</translation>
    </message>
    <message>
        <source>No pass in the bundle can be read: %1</source>
        <translation>تتعذَّر قراءة أي بطاقة في الرزمة: %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdate</name>
    <message>
        <source>The source is not a local file</source>
        <translation>المصدر ليس ملفًا محليًا</translation>
    </message>
    <message>
        <source>The CA file is not a local file</source>
        <translation>ملف CA ليس ملفًا محليًا</translation>
    </message>
    <message>
        <source>No certificate in %1</source>
        <translation>لا توجد شهادة في %1</translation>
    </message>
</context>
<context>
    <name>Tessary::PassUpdateReply</name>
    <message>
        <source>The update was cancelled</source>
        <translation>أُلغي التحديث</translation>
    </message>
    <message>
        <source>The package does not load as a pass: </source>
        <translation>يتعذَّر تحميل الحزمة كبطاقة: </translation>
    </message>
    <message>
        <source>The pass names no web service</source>
        <translation>لا تذكر البطاقة أي خدمة ويب</translation>
    </message>
    <message>
        <source>The pass has no authentication token</source>
        <translation>ليس للبطاقة رمز مصادقة</translation>
    </message>
    <message>
        <source>The authentication token holds control characters</source>
        <translation>يحتوي رمز المصادقة على أحرف تحكم</translation>
    </message>
    <message>
        <source>The web service URL is not valid</source>
        <translation>عنوان URL لخدمة الويب غير صالح</translation>
    </message>
    <message>
        <source>The web service does not use HTTPS</source>
        <translation>لا تستخدم خدمة الويب HTTPS</translation>
    </message>
    <message>
        <source>The web service uses the unsupported scheme </source>
        <translation>تستخدم خدمة الويب المخطط غير المدعوم </translation>
    </message>
    <message>
        <source>No complete answer within %1 ms</source>
        <translation>لم تصل إجابة كاملة خلال %1 مللي ثانية</translation>
    </message>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>الإجابة أكبر من %1 بايت</translation>
    </message>
    <message>
        <source>The server&apos;s TLS certificate does not verify: </source>
        <translation>يتعذَّر التحقق من شهادة TLS للخادم: </translation>
    </message>
    <message>
        <source>The web service answered %1 without a location</source>
        <translation>أجابت خدمة الويب بالرمز %1 دون عنوان وجهة</translation>
    </message>
    <message>
        <source>More than %1 redirects</source>
        <translation>تجاوز عدد عمليات إعادة التوجيه %1</translation>
    </message>
    <message>
        <source>The redirects go round in a loop</source>
        <translation>عمليات إعادة التوجيه تدور في حلقة</translation>
    </message>
    <message>
        <source>Redirected from HTTPS to </source>
        <translation>أُعيد التوجيه من HTTPS إلى </translation>
    </message>
    <message>
        <source>Redirected: </source>
        <translation>أُعيد التوجيه: </translation>
    </message>
    <message>
        <source>The pass is up to date</source>
        <translation>البطاقة محدَّثة</translation>
    </message>
    <message>
        <source>The web service refused the authentication token</source>
        <translation>رفضت خدمة الويب رمز المصادقة</translation>
    </message>
    <message>
        <source>The web service does not know the pass</source>
        <translation>لا تعرف خدمة الويب هذه البطاقة</translation>
    </message>
    <message>
        <source>The web service no longer has the pass</source>
        <translation>لم تعد البطاقة موجودة لدى خدمة الويب</translation>
    </message>
    <message>
        <source>The web service answered HTTP %1</source>
        <translation>أجابت خدمة الويب بالرمز HTTP %1</translation>
    </message>
    <message>
        <source>pass.json does not name the pass type and team of its signer</source>
        <translation>لا يذكر pass.json نوع البطاقة وفريق الموقِّع</translation>
    </message>
    <message>
        <source>The update of a signed pass is not soundly signed: </source>
        <translation>تحديث البطاقة الموقَّعة غير موقَّع توقيعًا سليمًا: </translation>
    </message>
    <message>
        <source>The update is signed by another team</source>
        <translation>التحديث موقَّع من فريق آخر</translation>
    </message>
    <message>
        <source>The answer is not a pass: </source>
        <translation>الإجابة ليست بطاقة: </translation>
    </message>
    <message>
        <source>The answer is a pass of another pass type</source>
        <translation>الإجابة بطاقة من نوع بطاقة آخر</translation>
    </message>
    <message>
        <source>The answer is a pass with another serial number</source>
        <translation>الإجابة بطاقة برقم تسلسلي آخر</translation>
    </message>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>أُغلق الاتصال قبل أن تكتمل الإجابة</translation>
    </message>
    <message>
        <source>The answer&apos;s headers are larger than %1 bytes</source>
        <translation>ترويسات الإجابة أكبر من %1 بايت</translation>
    </message>
    <message>
        <source>The web service&apos;s answer is not HTTP</source>
        <translation>إجابة خدمة الويب ليست HTTP</translation>
    </message>
    <message>
        <source>The pass type identifier or serial number is . or .., which no request path can hold</source>
        <translation>معرّف نوع البطاقة أو الرقم التسلسلي هو . أو ..، وهو ما لا يمكن أن يحمله أي مسار طلب</translation>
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
        <translation>تحوي النسخة الاحتياطية أكثر مما تسمح به الحزمة</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; choose the file itself</source>
        <translation>%1 رابط رمزي؛ اختر الملف نفسه</translation>
    </message>
    <message>
        <source>%1 is a folder; choose a file name</source>
        <translation>%1 مجلد؛ اختر اسم ملف</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 للقراءة فقط</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: المجلد %2 غير موجود</translation>
    </message>
    <message>
        <source>%1: the folder %2 is not writable</source>
        <translation>%1: لا يمكن الكتابة في المجلد %2</translation>
    </message>
    <message>
        <source>%1: cannot write there: %2</source>
        <translation>%1: تتعذّر الكتابة هناك: %2</translation>
    </message>
    <message>
        <source>%1: cannot put the file in place: %2</source>
        <translation>%1: يتعذّر وضع الملف في مكانه: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>الملف أكبر من %1 MiB.</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>بطاقة</translation>
    </message>
    <message>
        <source>%1: larger than a bundle may hold (%2 MiB)</source>
        <translation>%1: أكبر مما تسعه حزمة (%2 ميبيبايت)</translation>
    </message>
    <message>
        <source>%1: left out, since it kept changing while it was read</source>
        <translation>%1: أُسقط لأنه ظل يتغيّر أثناء قراءته</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1، %2: %3</translation>
    </message>
    <message>
        <source>%1: cannot copy into %2: %3</source>
        <translation>%1: تعذَّر النسخ إلى %2: %3</translation>
    </message>
    <message>
        <source>%1: no free name for it in %2</source>
        <translation>%1: لا يوجد اسم متاح له في %2</translation>
    </message>
    <message>
        <source>The wallet has no local folder.</source>
        <translation>ليس للمحفظة مجلد محلي.</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: تعذَّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>%1 is not in the wallet</source>
        <translation>%1 غير موجود في المحفظة</translation>
    </message>
    <message>
        <source>%1: cannot be put in place; the older copy is in the trash: %2</source>
        <translation>%1: تعذَّر وضعه في مكانه؛ النسخة الأقدم في سلة المهملات: %2</translation>
    </message>
    <message>
        <source>%1: cannot move it to the trash</source>
        <translation>%1: تعذَّر نقله إلى سلة المهملات</translation>
    </message>
    <message>
        <source>%1: the wallet folder does not exist</source>
        <translation>%1: مجلد المحفظة غير موجود</translation>
    </message>
    <message>
        <source>%1: there are no files to export</source>
        <translation>%1: لا توجد ملفات للتصدير</translation>
    </message>
    <message>
        <source>%1: only local files can be added</source>
        <translation>%1: لا يمكن إضافة إلا الملفات المحلية</translation>
    </message>
    <message>
        <source>No pass is chosen.</source>
        <translation>لم تُختر أي بطاقة.</translation>
    </message>
    <message>
        <source>%1: only local files can be written</source>
        <translation>%1: لا يمكن كتابة إلا الملفات المحلية</translation>
    </message>
</context>
<context>
    <name>TessaryCalendar</name>
    <message>
        <source>The pass&apos;s date lies after the year 3000, which calendars do not keep; no event was made.</source>
        <translation>يقع تاريخ البطاقة بعد عام 3000، وهو ما لا تحفظه التقويمات؛ لم يُنشأ أي حدث.</translation>
    </message>
</context>
<context>
    <name>TessaryFiles::FileUpdate</name>
    <message>
        <source>The file is too large for a pass</source>
        <translation>الملف أكبر من أن يكون بطاقة</translation>
    </message>
    <message>
        <source>Cannot keep a backup: </source>
        <translation>يتعذَّر الاحتفاظ بنسخة احتياطية: </translation>
    </message>
    <message>
        <source>Cannot write the new pass: </source>
        <translation>تعذَّرت كتابة البطاقة الجديدة: </translation>
    </message>
    <message>
        <source>This is not a regular file</source>
        <translation>هذا ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>TurnOverButton</name>
    <message>
        <source>Show back</source>
        <translation>عرض الوجه الخلفي</translation>
    </message>
</context>
</TS>
