/*
 * Registers a small family of classes and checks what the registry then tells about them: lookup
 * by name or type, base links, creation, and reading and writing members through field
 * descriptions. The registry is shared by the whole process, so the fixture registers the family
 * again before each test and undoes what an earlier test changed. Most lookups go through two
 * fixture helpers that throw when nothing is found, which lets the tests use the results without
 * null checks.
 */
#include "platform/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Never reset, and raised by every cube made, derived ones included, so a test has to compare it
// with a value taken just before.
int cubesConstructed = 0;

// A three-level family: an abstract root, a concrete middle class and a concrete leaf.
struct TShape : platform::Object {
    std::int32_t id = 7;
    std::string label = "shape";
    double weight = 2.5;
};

struct TBox : TShape {
    float width = 1.5f;
    std::int32_t sides = 4;
};

struct TCube : TBox {
    TCube() { ++cubesConstructed; }
    std::string colour = "red";
    std::int32_t depth = 3;
};

// Derives from a registered class but is not registered itself.
struct TUnlisted : TCube {};

// The leaf first and the root last: a base may be registered after the classes derived from it.
void RegisterShapes() {
    // No class is repeated in another's field list: each names only its own members and reaches
    // the inherited ones through its base.
    platform::RegisterClass<TCube>("TCube")
        .Base<TBox>()
        .Creatable()
        .Field("colour", &TCube::colour, {{"label", "Colour"}})
        .Field("depth", &TCube::depth);
    platform::RegisterClass<TBox>("TBox")
        .Base<TShape>()
        .Creatable()
        .Field("width", &TBox::width)
        .Field("sides", &TBox::sides);
    // Without a Creatable call the class has no factory, which the creation tests rely on.
    platform::RegisterClass<TShape>("TShape")
        .Field("id", &TShape::id)
        .Field("label", &TShape::label)
        .Field("weight", &TShape::weight, {{"NEXUM", "0"}});
}

class TypeRegistry : public ::testing::Test {
  protected:
    void SetUp() override { RegisterShapes(); }

    static const platform::ClassInfo& Class(const char* name) {
        const platform::ClassInfo* cls = platform::FindClass(name);
        // An exception fails just the running test, whereas a null dereference would end the whole
        // test program.
        if (!cls) throw std::runtime_error(std::string("class not registered: ") + name);
        return *cls;
    }

    static const platform::FieldInfo& FieldOf(const char* cls, const std::string& name) {
        // Fields includes the inherited ones, so "weight" is found through "TCube" though TShape
        // registers it. Unlike class names, field names are compared here with their letter case.
        for (const platform::FieldInfo* field : Class(cls).Fields()) {
            if (field->Name() == name) return *field;
        }
        throw std::runtime_error("no field " + name);
    }
};

TEST_F(TypeRegistry, FindsClassesWhateverTheLetterCase) {
    // The reference entry is found by C++ type, so the name lookups below are checked against
    // something that does not depend on names.
    const platform::ClassInfo* cube = platform::ClassOfType(typeid(TCube));
    ASSERT_NE(cube, nullptr);
    for (const char* name : {"TCube", "tcube", "TCUBE", "tCuBe"})
        EXPECT_EQ(platform::FindClass(name), cube) << name;
    EXPECT_EQ(cube->Name(), "TCube");
    EXPECT_EQ(platform::FindClass("tbox")->Name(), "TBox");
}

TEST_F(TypeRegistry, UnregisteredNamesAndTypesAreNotFound) {
    EXPECT_EQ(platform::FindClass("TSphere"), nullptr);
    EXPECT_EQ(platform::FindClass(""), nullptr);
    // The trailing space counts: names are not trimmed before the comparison.
    EXPECT_EQ(platform::FindClass("TCube "), nullptr);
    // The type must match exactly; a registered base class does not stand in for an unregistered
    // one.
    EXPECT_EQ(platform::ClassOfType(typeid(TUnlisted)), nullptr);
}

TEST_F(TypeRegistry, ClassOfAnObjectIsItsMostDerivedClass) {
    // Held through the base type on purpose: the answer has to come from the object's run-time
    // type, not from the pointer's static type.
    std::shared_ptr<TShape> cube = std::make_shared<TCube>();
    std::shared_ptr<TShape> box = std::make_shared<TBox>();
    EXPECT_EQ(platform::ClassOf(*cube), &Class("TCube"));
    EXPECT_EQ(platform::ClassOf(*box), &Class("TBox"));
    EXPECT_EQ(platform::ClassOf(TShape()), &Class("TShape"));
    EXPECT_EQ(platform::ClassOf(TUnlisted()), nullptr);
}

// On the first registration TCube names TBox as its base before TBox has an entry, so the link
// cannot depend on the base being there already. Addresses are compared, so the base must be the
// registered entry itself and not a copy.
TEST_F(TypeRegistry, BaseClassesAreLinkedWhateverTheRegistrationOrder) {
    EXPECT_EQ(Class("TCube").Base(), &Class("TBox"));
    EXPECT_EQ(Class("TBox").Base(), &Class("TShape"));
    EXPECT_EQ(Class("TShape").Base(), nullptr);
}

// A class counts as extending itself. The false cases ask from base to derived, which a test for
// mere kinship would wrongly accept.
TEST_F(TypeRegistry, DerivationTestGoesUpTheChainOnly) {
    struct Case {
        const char* cls;
        const char* base;
        bool expected;
    };
    const Case cases[] = {
        {"TCube", "TCube", true},   {"TCube", "TBox", true},    {"TCube", "TShape", true},
        {"TBox", "TShape", true},   {"TShape", "TShape", true}, {"TShape", "TBox", false},
        {"TShape", "TCube", false}, {"TBox", "TCube", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Class(c.cls).Extends(Class(c.base)), c.expected) << c.cls << " extends " << c.base;
    }
}

TEST_F(TypeRegistry, CreationRunsTheConstructorOfTheClass) {
    const int before = cubesConstructed;
    std::shared_ptr<platform::Object> object = Class("tcube").Create();
    ASSERT_NE(object, nullptr);
    // Exactly one more: creation must not build a spare object, for instance as a prototype to
    // copy.
    EXPECT_EQ(cubesConstructed, before + 1);
    auto* cube = dynamic_cast<TCube*>(object.get());
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->depth, 3);
    EXPECT_EQ(cube->label, "shape");
    EXPECT_EQ(platform::ClassOf(*object), &Class("TCube"));
    // The shared pointer returned by Create lives until the end of this statement, so the raw
    // pointer is still valid for the cast.
    EXPECT_NE(dynamic_cast<TBox*>(Class("TBox").Create().get()), nullptr);
}

TEST_F(TypeRegistry, AClassWithoutFactoryCreatesNothing) {
    // CanCreate gives the answer beforehand; calling Create regardless yields null and does not
    // throw.
    EXPECT_FALSE(Class("TShape").CanCreate());
    EXPECT_EQ(Class("TShape").Create(), nullptr);
    EXPECT_TRUE(Class("TBox").CanCreate());
}

TEST_F(TypeRegistry, FieldsAreListedBaseClassFirstInDeclarationOrder) {
    std::vector<std::string> names;
    std::vector<platform::FieldType> types;
    for (const platform::FieldInfo* field : Class("TCube").Fields()) {
        names.push_back(field->Name());
        types.push_back(field->Type());
    }
    using platform::FieldType;
    // Three fields from TShape, two from TBox and two from TCube make seven, from the root down.
    // Code that walks the list can rely on this order.
    EXPECT_EQ(names,
              (std::vector<std::string>{"id", "label", "weight", "width", "sides", "colour", "depth"}));
    // The third entry, weight, is a double and is reported as Other: only float members have the
    // type Float.
    EXPECT_EQ(types,
              (std::vector<FieldType>{FieldType::Int, FieldType::Text, FieldType::Other, FieldType::Float,
                                      FieldType::Int, FieldType::Text, FieldType::Int}));
    EXPECT_EQ(Class("TCube").OwnFields().size(), 2u);
    EXPECT_EQ(Class("TShape").Fields().size(), 3u);
}

TEST_F(TypeRegistry, MetadataKeysReadTheirValueOrEmpty) {
    EXPECT_EQ(FieldOf("TCube", "weight").Meta("NEXUM"), "0");
    // The field has metadata, but not under this key; the next field but one has none at all. Both
    // cases read as empty.
    EXPECT_EQ(FieldOf("TCube", "weight").Meta("label"), "");
    EXPECT_EQ(FieldOf("TCube", "colour").Meta("label"), "Colour");
    EXPECT_EQ(FieldOf("TCube", "depth").Meta("NEXUM"), "");
}

TEST_F(TypeRegistry, FieldsReadAndWriteTheObjectsMembers) {
    TCube cube;
    // The fields are asked for through TCube but live at three levels, so the access must find
    // members of each base inside the full object. The floats used are exact in binary and can be
    // compared with ==.
    EXPECT_EQ(FieldOf("TCube", "id").GetInt(cube), 7);
    EXPECT_EQ(FieldOf("TCube", "width").GetFloat(cube), 1.5f);
    EXPECT_EQ(FieldOf("TCube", "colour").GetText(cube), "red");

    FieldOf("TCube", "id").SetInt(cube, -42);
    FieldOf("TCube", "width").SetFloat(cube, 0.25f);
    FieldOf("TCube", "colour").SetText(cube, "blue");
    FieldOf("TCube", "depth").SetInt(cube, 9);
    EXPECT_EQ(cube.id, -42);
    EXPECT_EQ(cube.width, 0.25f);
    EXPECT_EQ(cube.colour, "blue");
    EXPECT_EQ(cube.depth, 9);
    EXPECT_EQ(cube.sides, 4);
}

TEST_F(TypeRegistry, MismatchedReadsGiveZeroAndWritesChangeNothing) {
    TCube cube;
    EXPECT_EQ(FieldOf("TCube", "width").GetInt(cube), 0);
    EXPECT_EQ(FieldOf("TCube", "id").GetText(cube), "");
    // A double is not narrowed to float: the read gives 0 and not 2.5.
    EXPECT_EQ(FieldOf("TCube", "weight").GetFloat(cube), 0.0f);
    // No conversion takes place here either: the integer 5 does not become 5.0f.
    FieldOf("TCube", "width").SetInt(cube, 5);
    FieldOf("TCube", "weight").SetFloat(cube, 5.0f);
    EXPECT_EQ(cube.width, 1.5f);
    EXPECT_EQ(cube.weight, 2.5);

    // A box has no colour: the cube's field neither reads nor writes it.
    TBox box;
    EXPECT_EQ(FieldOf("TCube", "colour").GetText(box), "");
    // The depth member would lie outside a plain TBox, so a write that went ahead would damage
    // other memory. The object's class has to be checked before the member is touched.
    FieldOf("TCube", "depth").SetInt(box, 1);
    EXPECT_EQ(FieldOf("TBox", "sides").GetInt(box), 4);
}

TEST_F(TypeRegistry, RegisteringAClassAgainStartsItAfresh) {
    RegisterShapes();
    // SetUp has already registered the family once; fields that piled up would give 14.
    EXPECT_EQ(Class("TCube").Fields().size(), 7u);
    // The same C++ type under a new name and with no Base call: the old name, base and fields all
    // go.
    platform::RegisterClass<TBox>("TCrate");
    EXPECT_EQ(platform::FindClass("TBox"), nullptr);
    EXPECT_EQ(platform::ClassOf(TBox())->Name(), "TCrate");
    EXPECT_EQ(Class("TCrate").Base(), nullptr);
    // The derived class names its base by type, so its link follows the rename without being
    // registered again.
    EXPECT_EQ(Class("TCube").Base(), &Class("TCrate"));
}

}  // namespace
