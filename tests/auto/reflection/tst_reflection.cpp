// SPDX-License-Identifier: BSD-3-Clause
// SPDX-FileCopyrightText: 2026 The Tessary developers
#include "passbuilder.h"

#include <Tessary/barcode.h>
#include <Tessary/boardingpass.h>
#include <Tessary/field.h>
#include <Tessary/location.h>
#include <Tessary/pass.h>
#include <Tessary/seat.h>

#include <QtCore/QJsonArray>
#include <QtCore/QMetaEnum>
#include <QtCore/QMetaMethod>
#include <QtCore/QMetaProperty>
#include <QtCore/QSequentialIterable>
#include <QtTest/QTest>

#include <cmath>
#include <memory>

using namespace Tessary;

namespace {

// Types by their registered names, which QMetaProperty reports.
struct PropertyRow
{
    // Both pointers refer to string literals, so rows can be copied freely without owning
    // anything.
    const char *name;
    const char *type;
};

// The order counts: properties() walks this table and the meta-object side by side, by index. A
// property that is added, moved or renamed needs the same change here. Inherited properties such
// as objectName are not listed.
const PropertyRow passProperties[] = {
    {"type", "Tessary::Pass::Type"},
    {"description", "QString"},
    {"organizationName", "QString"},
    {"passTypeIdentifier", "QString"},
    {"serialNumber", "QString"},
    {"expirationDate", "QDateTime"},
    {"isVoided", "bool"},
    {"relevantDate", "QDateTime"},
    {"hasBackgroundColor", "bool"},
    {"hasForegroundColor", "bool"},
    {"hasLabelColor", "bool"},
    {"backgroundColor", "QColor"},
    {"foregroundColor", "QColor"},
    {"groupingIdentifier", "QString"},
    {"labelColor", "QColor"},
    {"logoText", "QString"},
    {"hasIcon", "bool"},
    {"hasLogo", "bool"},
    {"hasPrimaryLogo", "bool"},
    {"hasSecondaryLogo", "bool"},
    {"hasStrip", "bool"},
    {"hasBackground", "bool"},
    {"hasArtwork", "bool"},
    {"hasFooter", "bool"},
    {"hasThumbnail", "bool"},
    {"preferredStyleSchemes", "QStringList"},
    {"hasBarcode", "bool"},
    {"barcodes", "QList<Tessary::Barcode>"},
    {"auxiliaryFieldsRowCount", "int"},
    {"auxiliaryFields", "QList<Tessary::Field>"},
    {"backFields", "QList<Tessary::Field>"},
    {"headerFields", "QList<Tessary::Field>"},
    {"primaryFields", "QList<Tessary::Field>"},
    {"secondaryFields", "QList<Tessary::Field>"},
    {"locations", "QList<Tessary::Location>"},
    {"field", "QVariantMap"},
    {"seats", "QList<Tessary::Seat>"},
    {"semanticTags", "QJsonObject"},
};

// Only what BoardingPass adds; the properties of Pass are inherited and are checked through the
// table above.
const PropertyRow boardingPassProperties[]
    = {{"transitType", "Tessary::BoardingPass::TransitType"}};
const PropertyRow barcodeProperties[] = {
    {"alternativeText", "QString"},
    {"format", "Tessary::Barcode::Format"},
    {"message", "QString"},
    {"messageEncoding", "QString"},
};
// The type names are those the meta-type system reports, with namespaces and aliases resolved, so
// an alignment appears as its QFlags template.
const PropertyRow fieldProperties[] = {
    {"key", "QString"},
    {"label", "QString"},
    {"value", "QVariant"},
    {"valueDisplayString", "QString"},
    {"changeMessage", "QString"},
    {"textAlignment", "QFlags<Qt::AlignmentFlag>"},
    {"currencyCode", "QString"},
    {"row", "int"},
    {"isRichText", "bool"},
};
const PropertyRow locationProperties[] = {
    {"altitude", "double"},
    {"latitude", "double"},
    {"longitude", "double"},
    {"relevantText", "QString"},
};
// The one table whose properties are expected not to be constant; properties_data() passes false
// for it.
const PropertyRow seatProperties[] = {
    {"hasSeatAisle", "bool"},
    {"hasSeatLevel", "bool"},
    {"hasSeatNumber", "bool"},
    {"hasSeatRow", "bool"},
    {"hasSeatSection", "bool"},
    {"seatAisle", "QString"},
    {"seatLevel", "QString"},
    {"seatNumber", "QString"},
    {"seatRow", "QString"},
    {"seatSection", "QString"},
};

// QMetaType::isDefaultConstructible() and its kin arrived after Qt 6.4; the type's interface
// tells the same.
bool defaultConstructible(QMetaType type)
{
    // The type must be valid, because an invalid QMetaType has no interface to look into. The
    // constructor is a function pointer, and null turns into false.
    return type.iface()->defaultCtr;
}

bool copyConstructible(QMetaType type)
{
    return type.iface()->copyCtr;
}

bool moveConstructible(QMetaType type)
{
    return type.iface()->moveCtr;
}

// Taking the array by reference lets the compiler deduce N, so no row count has to be kept in step
// with a table. A QList is needed because a test column cannot hold a C array.
template<size_t N>
QList<PropertyRow> rows(const PropertyRow (&table)[N])
{
    return QList<PropertyRow>(table, table + N);
}

} // namespace

// QTest::addColumn() refuses types that are not declared as meta-types. The macro specializes a
// template of the global namespace, so it stands outside the anonymous one.
Q_DECLARE_METATYPE(const QMetaObject *)
Q_DECLARE_METATYPE(QList<PropertyRow>)

class tst_Reflection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test functions run in this order. objectTypes() looks up Location by name, after
    // valueTypes() has asked for its id.
    void classes_data();
    void classes();
    void properties_data();
    void properties();
    void passMethods();
    void seatMethods();
    void enumerations_data();
    void enumerations();
    void enumerationTypes_data();
    void enumerationTypes();
    void valueTypes_data();
    void valueTypes();
    void objectTypes();
    void listsConvertToIterables_data();
    void listsConvertToIterables();
    void propertiesReadTheAccessors();
    void invokesMethods();
    void casts();
};

void tst_Reflection::classes_data()
{
    QTest::addColumn<const QMetaObject *>("metaObject");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("superClass");
    QTest::addColumn<int>("methods");

    // Nine image getters count twice, once with their uint argument and once as the clone without
    // it, which makes 18. Three more methods bring the total to 21.
    QTest::newRow("Pass") << &Pass::staticMetaObject << QByteArray("Tessary::Pass")
                          << QByteArray("QObject") << 21;
    // Own methods only, so the 21 inherited from Pass do not count here.
    QTest::newRow("BoardingPass") << &BoardingPass::staticMetaObject
                                  << QByteArray("Tessary::BoardingPass")
                                  << QByteArray("Tessary::Pass") << 0;
    // This and the following classes are gadgets: they have a static meta-object but no super
    // class, which the empty name stands for.
    QTest::newRow("Barcode") << &Barcode::staticMetaObject << QByteArray("Tessary::Barcode")
                             << QByteArray() << 0;
    QTest::newRow("Field") << &Field::staticMetaObject << QByteArray("Tessary::Field")
                           << QByteArray() << 0;
    QTest::newRow("Location") << &Location::staticMetaObject << QByteArray("Tessary::Location")
                              << QByteArray() << 0;
    QTest::newRow("Seat") << &Seat::staticMetaObject << QByteArray("Tessary::Seat") << QByteArray()
                          << 1;
}

void tst_Reflection::classes()
{
    QFETCH(const QMetaObject *, metaObject);
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, superClass);
    QFETCH(int, methods);

    QCOMPARE(QByteArray(metaObject->className()), className);
    // A missing super class is mapped to an empty string, which compares equal to the
    // default-constructed QByteArray of the gadget rows.
    QCOMPARE(QByteArray(metaObject->superClass() ? metaObject->superClass()->className() : ""),
        superClass);
    // methodCount() includes inherited methods and methodOffset() is the index of the first own
    // one, so the difference counts what the class itself declares.
    QCOMPARE(metaObject->methodCount() - metaObject->methodOffset(), methods);
    QCOMPARE(metaObject->constructorCount(), 0);
    QCOMPARE(metaObject->classInfoCount(), 0);
    // Invokable methods only: a signal, a slot or a constructor among them would report another
    // method type.
    for (int i = metaObject->methodOffset(); i < metaObject->methodCount(); ++i)
        QCOMPARE(metaObject->method(i).methodType(), QMetaMethod::Method);
}

void tst_Reflection::properties_data()
{
    QTest::addColumn<const QMetaObject *>("metaObject");
    QTest::addColumn<QList<PropertyRow>>("expected");
    // Applies to all properties of a class at once, as none of these classes mixes constant and
    // other properties.
    QTest::addColumn<bool>("constant");

    QTest::newRow("Pass") << &Pass::staticMetaObject << rows(passProperties) << true;
    QTest::newRow("BoardingPass") << &BoardingPass::staticMetaObject << rows(boardingPassProperties)
                                  << true;
    QTest::newRow("Barcode") << &Barcode::staticMetaObject << rows(barcodeProperties) << true;
    QTest::newRow("Field") << &Field::staticMetaObject << rows(fieldProperties) << true;
    QTest::newRow("Location") << &Location::staticMetaObject << rows(locationProperties) << true;
    QTest::newRow("Seat") << &Seat::staticMetaObject << rows(seatProperties) << false;
}

void tst_Reflection::properties()
{
    QFETCH(const QMetaObject *, metaObject);
    QFETCH(QList<PropertyRow>, expected);
    QFETCH(bool, constant);

    // Checked first, so that a property missing from the table is noticed and the loop stays
    // within the meta-object.
    QCOMPARE(metaObject->propertyCount() - metaObject->propertyOffset(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // The offset skips inherited properties. For Pass, index 0 of the whole meta-object is the
        // objectName of QObject, and "type" comes after it.
        const QMetaProperty property = metaObject->property(metaObject->propertyOffset() + i);
        // QCOMPARE compares C strings by content, not by address.
        QCOMPARE(property.name(), expected.at(i).name);
        QCOMPARE(property.typeName(), expected.at(i).type);
        // Holds only if the type behind the name is really known to the meta-type system, which a
        // matching name alone would not show.
        QVERIFY(property.metaType().isValid());
        QVERIFY(property.isReadable());
        QCOMPARE(property.isConstant(), constant);
        // From here on the properties are pinned as read-only, with no way to reset, bind or
        // observe them. The last three checks cover flags that moc sets unless a declaration says
        // otherwise.
        QVERIFY(!property.isWritable());
        QVERIFY(!property.isResettable());
        QVERIFY(!property.hasNotifySignal());
        QVERIFY(!property.isFinal());
        QVERIFY(!property.isUser());
        QVERIFY(!property.isRequired());
        QVERIFY(!property.isBindable());
        QVERIFY(property.isDesignable());
        QVERIFY(property.isScriptable());
        QVERIFY(property.isStored());
    }
}

// Checks the invokable methods in declaration order, so the list built here has to follow the
// order in the header.
void tst_Reflection::passMethods()
{
    QList<QByteArray> expected;
    for (const char *image : {"icon", "logo", "primaryLogo", "secondaryLogo", "strip", "background",
             "artwork", "footer", "thumbnail"}) {
        // A default argument makes moc emit two entries: the full signature first, then the clone
        // without the argument. Thus "icon(uint)" is at 0, "icon()" at 1, "logo(uint)" at 2.
        expected << QByteArray(image) + "(uint)" << QByteArray(image) + "()";
    }
    // These three land at the indexes 18, 19 and 20, on which the choice of the return type below
    // relies.
    expected << "auxiliaryFieldsInRow(int)"
             << "lookupMessage(QString)"
             << "rawValue(QString)";

    const QMetaObject &metaObject = Pass::staticMetaObject;
    QCOMPARE(metaObject.methodCount() - metaObject.methodOffset(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QMetaMethod method = metaObject.method(metaObject.methodOffset() + i);
        QCOMPARE(method.methodSignature(), expected.at(i));
        QCOMPARE(method.access(), QMetaMethod::Public);
        // Among the 18 image entries the odd ones are the clones. Index 19 is odd too, but it is a
        // method in its own right, hence the limit.
        QCOMPARE(bool(method.attributes() & QMetaMethod::Cloned), i < 18 && i % 2 == 1);
        // Method type names are kept as spelled in the declaration, so this is "QList<Field>"
        // without the namespace, unlike the property table. Adding or removing an image getter
        // shifts all these indexes.
        const char *returnType = i < 18 ? "QImage"
            : i == 18                   ? "QList<Field>"
            : i == 19                   ? "QString"
                                        : "QJsonValue";
        QCOMPARE(method.typeName(), returnType);
    }
    // Although the name lacks the namespace, the return type must still resolve to the real list
    // type. The lookup needs the normalized signature; a mismatch would give -1.
    QCOMPARE(
        metaObject.method(metaObject.indexOfMethod("auxiliaryFieldsInRow(int)")).returnMetaType(),
        QMetaType::fromType<QList<Field>>());
    // Parameter names are part of the reflected interface as well, so renaming the argument in the
    // header fails here.
    QCOMPARE(metaObject.method(metaObject.indexOfMethod("lookupMessage(QString)")).parameterNames(),
        QList<QByteArray> {"msg"});
}

void tst_Reflection::seatMethods()
{
    const QMetaObject &metaObject = Seat::staticMetaObject;
    // The offset leads straight to the only method Seat has; classes() checks that there is just
    // one.
    QCOMPARE(metaObject.method(metaObject.methodOffset()).methodSignature(), "asAirplaneSeat()");
    QCOMPARE(metaObject.method(metaObject.methodOffset()).typeName(), "QString");
}

void tst_Reflection::enumerations_data()
{
    QTest::addColumn<QMetaEnum>("metaEnum");
    // The position of a key is also its expected value, so the lists must be in numeric order,
    // starting at 0.
    QTest::addColumn<QByteArrayList>("keys");

    QTest::newRow("Pass::Type") << QMetaEnum::fromType<Pass::Type>()
                                << QByteArrayList {"BoardingPass", "Coupon", "EventTicket",
                                       "Generic", "StoreCard"};
    QTest::newRow("BoardingPass::TransitType")
        << QMetaEnum::fromType<BoardingPass::TransitType>()
        << QByteArrayList {"Air", "Boat", "Bus", "Train", "Generic"};
    QTest::newRow("Barcode::Format") << QMetaEnum::fromType<Barcode::Format>()
                                     << QByteArrayList {"Invalid", "QR", "PDF417", "Aztec",
                                            "Code128", "Code39", "Codabar", "EAN13", "I2of5"};
}

void tst_Reflection::enumerations()
{
    QFETCH(QMetaEnum, metaEnum);
    QFETCH(QByteArrayList, keys);
    QVERIFY(metaEnum.isValid());
    QVERIFY(!metaEnum.isFlag());
    // Unscoped enumerations, so that their keys can be used as Pass::Coupon without naming the
    // type in between.
    QVERIFY(!metaEnum.isScoped());
    QCOMPARE(metaEnum.keyCount(), keys.size());
    // Values must run from 0 without gaps. For Barcode::Format, position 2 has to give "PDF417"
    // and the value 2. Inserting a key in the middle renumbers those after it and fails here.
    for (int value = 0; value < keys.size(); ++value) {
        QCOMPARE(metaEnum.key(value), keys.at(value));
        QCOMPARE(metaEnum.value(value), value);
    }
    // Independent of the row: it tries the lookup by name and by value, once near the start and
    // once at the end of the range.
    QCOMPARE(QMetaEnum::fromType<Barcode::Format>().keyToValue("QR"), 1);
    QCOMPARE(QMetaEnum::fromType<Barcode::Format>().valueToKey(8), "I2of5");
}

void tst_Reflection::enumerationTypes_data()
{
    QTest::addColumn<QMetaType>("metaType");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<const QMetaObject *>("scope");
    QTest::newRow("Type") << QMetaType::fromType<Pass::Type>() << QByteArray("Tessary::Pass::Type")
                          << &Pass::staticMetaObject;
    QTest::newRow("TransitType") << QMetaType::fromType<BoardingPass::TransitType>()
                                 << QByteArray("Tessary::BoardingPass::TransitType")
                                 << &BoardingPass::staticMetaObject;
    QTest::newRow("Format") << QMetaType::fromType<Barcode::Format>()
                            << QByteArray("Tessary::Barcode::Format") << &Barcode::staticMetaObject;
}

void tst_Reflection::enumerationTypes()
{
    QFETCH(QMetaType, metaType);
    QFETCH(QByteArray, name);
    QFETCH(const QMetaObject *, scope);
    // The name must be fully qualified, as code that looks up types by name has nothing else to
    // tell one Type from another.
    QCOMPARE(metaType.name(), name);
    // Registered on first use of the id, and only then found by name.
    QVERIFY(metaType.id() > 0);
    QCOMPARE(QMetaType::fromName(name), metaType);
    QCOMPARE(metaType.sizeOf(), 4);
    QVERIFY(metaType.flags() & QMetaType::IsEnumeration);
    QVERIFY(metaType.flags() & QMetaType::IsUnsignedEnumeration);
    // An enumeration reports the meta-object of the class that encloses it, which is where its
    // keys are found.
    QCOMPARE(metaType.metaObject(), scope);
    // create() returns a value-initialized object on the heap, which destroy() of the same
    // meta-type has to release. Reading it as uint fits the size and signedness checked above.
    // Zero is the first key, for example Barcode::Invalid.
    void *zero = metaType.create();
    QCOMPARE(*static_cast<uint *>(zero), 0u);
    metaType.destroy(zero);
    // Enumerations get comparison and streaming without any code of their own, in contrast to the
    // classes in valueTypes().
    QVERIFY(metaType.isEqualityComparable());
    QVERIFY(metaType.isOrdered());
    QVERIFY(metaType.hasRegisteredDataStreamOperators());
    QVERIFY(metaType.hasRegisteredDebugStreamOperator());
}

void tst_Reflection::valueTypes_data()
{
    QTest::addColumn<QMetaType>("metaType");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<const QMetaObject *>("metaObject");
    QTest::newRow("Barcode") << QMetaType::fromType<Barcode>() << QByteArray("Tessary::Barcode")
                             << &Barcode::staticMetaObject;
    QTest::newRow("Field") << QMetaType::fromType<Field>() << QByteArray("Tessary::Field")
                           << &Field::staticMetaObject;
    QTest::newRow("Location") << QMetaType::fromType<Location>() << QByteArray("Tessary::Location")
                              << &Location::staticMetaObject;
    QTest::newRow("Seat") << QMetaType::fromType<Seat>() << QByteArray("Tessary::Seat")
                          << &Seat::staticMetaObject;
    // Lists are value types without a meta-object. The cast is needed because a bare nullptr has
    // its own type, which would not match the column.
    QTest::newRow("list of Barcode")
        << QMetaType::fromType<QList<Barcode>>() << QByteArray("QList<Tessary::Barcode>")
        << static_cast<const QMetaObject *>(nullptr);
    QTest::newRow("list of Field")
        << QMetaType::fromType<QList<Field>>() << QByteArray("QList<Tessary::Field>")
        << static_cast<const QMetaObject *>(nullptr);
    QTest::newRow("list of Location")
        << QMetaType::fromType<QList<Location>>() << QByteArray("QList<Tessary::Location>")
        << static_cast<const QMetaObject *>(nullptr);
    QTest::newRow("list of Seat") << QMetaType::fromType<QList<Seat>>()
                                  << QByteArray("QList<Tessary::Seat>")
                                  << static_cast<const QMetaObject *>(nullptr);
}

void tst_Reflection::valueTypes()
{
    QFETCH(QMetaType, metaType);
    QFETCH(QByteArray, name);
    QFETCH(const QMetaObject *, metaObject);
    QCOMPARE(metaType.name(), name);
    // Asking for the id registers the type, so this has to come before the lookup by name.
    const int id = metaType.id();
    QCOMPARE(QMetaType::fromName(name).id(), id);
    QCOMPARE(metaType.metaObject(), metaObject);
    // The gadget flag and the meta-object go together: both are there for the four classes and
    // both are missing for the lists.
    QCOMPARE(bool(metaType.flags() & QMetaType::IsGadget), metaObject != nullptr);
    QVERIFY(defaultConstructible(metaType));
    QVERIFY(copyConstructible(metaType));
    QVERIFY(moveConstructible(metaType));
    QVERIFY(metaType.iface()->dtor);
    // The classes offer neither comparison nor streaming, and the lists follow their elements.
    // Giving one of them such an operator changes its meta-type and shows up here.
    QVERIFY(!metaType.isEqualityComparable());
    QVERIFY(!metaType.isOrdered());
    QVERIFY(!metaType.hasRegisteredDataStreamOperators());
    QVERIFY(!metaType.hasRegisteredDebugStreamOperator());
}

void tst_Reflection::objectTypes()
{
    // This is the type of the object itself, not of a pointer to it. Pass needs a Type to be
    // constructed, and a QObject cannot be copied.
    const QMetaType pass = Pass::staticMetaObject.metaType();
    QCOMPARE(pass.name(), "Tessary::Pass");
    QVERIFY(!defaultConstructible(pass));
    QVERIFY(!copyConstructible(pass));

    const QMetaType boardingPass = BoardingPass::staticMetaObject.metaType();
    QCOMPARE(boardingPass.name(), "Tessary::BoardingPass");
    QVERIFY(defaultConstructible(boardingPass));
    QVERIFY(!copyConstructible(boardingPass));
    // Builds the object from its meta-type alone, as generic code would. The pointer comes back
    // untyped, and the cast is valid because the meta-type is exactly that of BoardingPass.
    void *created = boardingPass.create();
    QVERIFY(created);
    auto *object = static_cast<BoardingPass *>(created);
    QCOMPARE(object->type(), Pass::BoardingPass);
    QVERIFY(!object->parent());
    // With no data loaded the type is already set, while a raw lookup gives undefined instead of
    // an empty value.
    QVERIFY(object->rawValue(QStringLiteral("boardingPass")).isUndefined());
    // Must be released through the same meta-type that created it.
    boardingPass.destroy(created);

    // A lookup by name only finds types that are registered by then.
    const QMetaType location = QMetaType::fromName("Tessary::Location");
    QVERIFY(location.isValid());
    void *place = location.create();
    // Zero is a real coordinate, so an unset one is NaN. Since NaN is not equal to itself, it
    // takes std::isnan() to detect it.
    QVERIFY(std::isnan(static_cast<Location *>(place)->latitude()));
    QVERIFY(std::isnan(static_cast<Location *>(place)->longitude()));
    QVERIFY(std::isnan(static_cast<Location *>(place)->altitude()));
    location.destroy(place);
}

void tst_Reflection::listsConvertToIterables_data()
{
    QTest::addColumn<QVariant>("list");
    QTest::addColumn<QMetaType>("elementType");
    // Default-constructed elements are enough, as only their number and type are checked.
    QTest::newRow("barcodes") << QVariant::fromValue(QList<Barcode> {Barcode(), Barcode()})
                              << QMetaType::fromType<Barcode>();
    QTest::newRow("fields") << QVariant::fromValue(QList<Field> {Field(), Field()})
                            << QMetaType::fromType<Field>();
    QTest::newRow("locations") << QVariant::fromValue(QList<Location> {Location(), Location()})
                               << QMetaType::fromType<Location>();
    QTest::newRow("seats") << QVariant::fromValue(QList<Seat> {Seat(), Seat()})
                           << QMetaType::fromType<Seat>();
}

void tst_Reflection::listsConvertToIterables()
{
    QFETCH(QVariant, list);
    QFETCH(QMetaType, elementType);
    // Conversion serves reading and the view serves changing the list in place; each has to be
    // registered for the list type.
    QVERIFY(list.canConvert<QSequentialIterable>());
    QVERIFY(list.canView<QSequentialIterable>());
    const QSequentialIterable iterable = list.value<QSequentialIterable>();
    QCOMPARE(iterable.size(), 2);
    // Each element comes wrapped in a QVariant of its own class, not as some generic type.
    for (const QVariant &element : iterable)
        QCOMPARE(element.metaType(), elementType);
    // The view refers to the list inside the variant instead of copying it, so the variant has to
    // outlive it.
    QSequentialIterable view = list.view<QSequentialIterable>();
    // A QVariant made from just a meta-type holds a default-constructed value. Adding it takes the
    // list from 2 to 3 elements.
    view.addValue(QVariant(elementType));
    QCOMPARE(view.size(), 3);
}

namespace {

// Shared by the two tests below. It returns null if the package cannot be read, so callers check
// the pointer before use.
std::unique_ptr<Pass> seatedPass()
{
    // One seat has both row and number, the second one only a number, so that joining the parts is
    // tested with a part missing.
    const QJsonObject seat {{QStringLiteral("seatRow"), QStringLiteral("12")},
        {QStringLiteral("seatNumber"), QStringLiteral("C")}};
    const QJsonObject json
        = genericPass({{QStringLiteral("description"), QStringLiteral("Concert")},
            {QStringLiteral("semantics"),
                QJsonObject {{QStringLiteral("seats"),
                    QJsonArray {seat,
                        QJsonObject {{QStringLiteral("seatNumber"), QStringLiteral("D")}}}}}}});
    // The two icons differ in size, which lets a test tell by the image alone which resolution was
    // delivered.
    return std::unique_ptr<Pass>(Pass::fromData(passPackage(json,
        {{QStringLiteral("icon.png"), pngBytes({10, 10})},
            {QStringLiteral("icon@2x.png"), pngBytes({20, 20})}})));
}

} // namespace

// Reads through the meta-object and compares with the accessors or with the values put in by
// seatedPass().
void tst_Reflection::propertiesReadTheAccessors()
{
    const auto pass = seatedPass();
    QVERIFY(pass);
    QCOMPARE(pass->property("description").toString(), pass->description());
    QCOMPARE(pass->property("type").value<Pass::Type>(), Pass::Generic);
    QCOMPARE(pass->property("field").toMap(), QVariantMap());
    QCOMPARE(pass->property("hasIcon").toBool(), true);

    const QVariant seats = pass->property("seats");
    QCOMPARE(seats.metaType().name(), "QList<Tessary::Seat>");
    QVERIFY(seats.canConvert<QSequentialIterable>());
    QStringList airplaneSeats;
    // Goes through the list without naming its element type, the way generic code has to, and only
    // then unpacks each seat.
    for (const QVariant &seat : seats.value<QSequentialIterable>()) {
        QCOMPARE(seat.metaType().name(), "Tessary::Seat");
        airplaneSeats.append(seat.value<Seat>().asAirplaneSeat());
    }
    // Row and number are joined: "12" and "C" give "12C". The second seat has no row, so only "D"
    // remains.
    QCOMPARE(airplaneSeats, QStringList({QStringLiteral("12C"), QStringLiteral("D")}));

    const QMetaObject &seatMeta = Seat::staticMetaObject;
    // A copy, so that the seat does not depend on the lifetime of the list it came from.
    const Seat first = pass->seats().constFirst();
    // Gadgets have no property() function, so the value is read through the meta-property and a
    // pointer to the object.
    QCOMPARE(seatMeta.property(seatMeta.indexOfProperty("seatRow")).readOnGadget(&first).toString(),
        QStringLiteral("12"));
    QCOMPARE(
        seatMeta.property(seatMeta.indexOfProperty("hasSeatAisle")).readOnGadget(&first).toBool(),
        false);
}

void tst_Reflection::invokesMethods()
{
    const auto pass = seatedPass();
    QVERIFY(pass);
    QImage image;
    // Without an argument this resolves to the clone "icon()", which must act like a device pixel
    // ratio of 1 and so pick the 10 by 10 image.
    QVERIFY(QMetaObject::invokeMethod(pass.get(), "icon", Q_RETURN_ARG(QImage, image)));
    QCOMPARE(image, pass->icon(1));
    QCOMPARE(image.size(), QSize(10, 10));
    QVERIFY(QMetaObject::invokeMethod(
        pass.get(), "icon", Q_RETURN_ARG(QImage, image), Q_ARG(uint, 2u)));
    QCOMPARE(image, pass->icon(2));
    QCOMPARE(image.size(), QSize(20, 20));

    QString text;
    // The pass has no translation for this text, so it comes back unchanged.
    QVERIFY(QMetaObject::invokeMethod(pass.get(), "lookupMessage", Q_RETURN_ARG(QString, text),
        Q_ARG(QString, QStringLiteral("Gate"))));
    QCOMPARE(text, QStringLiteral("Gate"));
    QJsonValue value;
    QVERIFY(QMetaObject::invokeMethod(pass.get(), "rawValue", Q_RETURN_ARG(QJsonValue, value),
        Q_ARG(QString, QStringLiteral("description"))));
    QCOMPARE(value, QJsonValue(QStringLiteral("Concert")));

    const Seat seat = pass->seats().constFirst();
    const QMetaMethod asAirplaneSeat
        = Seat::staticMetaObject.method(Seat::staticMetaObject.indexOfMethod("asAirplaneSeat()"));
    // invokeOnGadget() takes a non-const pointer, hence the cast for the const copy.
    QVERIFY(asAirplaneSeat.invokeOnGadget(const_cast<Seat *>(&seat), Q_RETURN_ARG(QString, text)));
    QCOMPARE(text, QStringLiteral("12C"));
}

void tst_Reflection::casts()
{
    BoardingPass boardingPass;
    // qt_metacast() compares full class names, first its own and then those of its base classes,
    // so each ancestor matches and an unrelated class gives null.
    QVERIFY(boardingPass.qt_metacast("Tessary::BoardingPass"));
    QVERIFY(boardingPass.qt_metacast("Tessary::Pass"));
    QVERIFY(boardingPass.qt_metacast("QObject"));
    QVERIFY(!boardingPass.qt_metacast("Tessary::Seat"));
    // A coupon has no class of its own and is a plain Pass told apart by its type, so casting it
    // to BoardingPass must fail.
    Pass coupon(Pass::Coupon);
    QVERIFY(coupon.qt_metacast("Tessary::Pass"));
    QVERIFY(!coupon.qt_metacast("Tessary::BoardingPass"));
    QVERIFY(!qobject_cast<BoardingPass *>(&coupon));
    QCOMPARE(boardingPass.metaObject(), &BoardingPass::staticMetaObject);
}

// No GUI application is started; the images used here do not need one.
QTEST_GUILESS_MAIN(tst_Reflection)
#include "tst_reflection.moc"
