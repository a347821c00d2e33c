#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

// The run-time type registry: classes registered explicitly at start-up with their name, base class,
// factory and fields, so that code can find a class by name, name the class of an object, test
// derivation, create objects and walk fields without knowing the C++ types.
//
//     platform::RegisterClass<TBoxer>("TBoxer")
//         .Base<TMovableGameObject>()
//         .Creatable()
//         .Field("speed", &TBoxer::speed)
//         .Field("deleted", &TBoxer::deleted, {{"NEXUM", "0"}});
namespace platform {

enum class FieldType { Int, Float, Text, Other };

// Metadata texts of a field, key to value.
using Metadata = std::map<std::string, std::string>;

// The registered type of a member: 32-bit int, float and text are readable; anything else is "other".
template <class M>
constexpr FieldType FieldTypeOf() {
    if constexpr (std::is_same_v<M, std::int32_t>) return FieldType::Int;
    if constexpr (std::is_same_v<M, float>) return FieldType::Float;
    if constexpr (std::is_same_v<M, std::string>) return FieldType::Text;
    return FieldType::Other;
}

// One field of a registered class: name, type, metadata and access to its value in an object.
class FieldInfo {
  public:
    // Finds the field's storage in an object; null when the object is not of the field's class.
    using Locator = std::function<void*(Object&)>;

    FieldInfo(std::string name, FieldType type, Metadata metadata, Locator locate);

    const std::string& Name() const { return name_; }
    FieldType Type() const { return type_; }
    // The value of a metadata key; "" when the field does not carry the key.
    std::string Meta(const std::string& key) const;

    // NOTE: reading a field of another type, or from an object that is not of the field's class, gives
    // 0 or ""; writing one changes nothing.
    std::int32_t GetInt(const Object& object) const;
    float GetFloat(const Object& object) const;
    std::string GetText(const Object& object) const;
    void SetInt(Object& object, std::int32_t value) const;
    void SetFloat(Object& object, float value) const;
    void SetText(Object& object, const std::string& value) const;

  private:
    template <class V>
    V* Locate(const Object& object, FieldType wanted) const;

    std::string name_;
    FieldType type_;
    Metadata metadata_;
    Locator locate_;
};

// One registered class.
class ClassInfo {
  public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    ClassInfo(std::type_index type, std::string name) : type_(type), name_(std::move(name)) {}

    // The name the class was registered under, letter case as given.
    const std::string& Name() const { return name_; }
    // The registered base class; null for a root class or a base that is not registered. The base is
    // looked up at each call, so a base may be registered after the classes derived from it.
    const ClassInfo* Base() const;
    // Whether this class is `other` or is derived from it.
    bool Extends(const ClassInfo& other) const;
    bool CanCreate() const { return static_cast<bool>(factory_); }
    // A new object of this class, its constructor run; null for a class registered without a factory.
    std::shared_ptr<Object> Create() const;
    // This class's own fields, in declaration order.
    const std::vector<FieldInfo>& OwnFields() const { return fields_; }
    // Every field: the topmost base class's first, then each derived class's own in declaration order.
    std::vector<const FieldInfo*> Fields() const;

  private:
    template <class T>
    friend class ClassBuilder;

    std::type_index type_;
    std::string name_;
    std::optional<std::type_index> base_;
    Factory factory_;
    std::vector<FieldInfo> fields_;
};

// Fills in one class's registration; each call returns the builder for the next.
template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class B>
    ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "the base must be a real base class");
        info_.base_ = std::type_index(typeid(B));
        return *this;
    }

    // Objects of the class can be created; they are default-constructed.
    ClassBuilder& Creatable() {
        static_assert(std::is_base_of_v<Object, T>, "created objects derive from platform::Object");
        info_.factory_ = [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
        return *this;
    }

    // Adds the class's next field. The member's C++ type gives the field type (FieldTypeOf).
    template <class M>
    ClassBuilder& Field(const std::string& name, M T::*member, Metadata metadata = {}) {
        static_assert(std::is_base_of_v<Object, T>, "fields are read through platform::Object");
        info_.fields_.emplace_back(name, FieldTypeOf<M>(), std::move(metadata), [member](Object& object) {
            auto* self = dynamic_cast<T*>(&object);
            return self ? static_cast<void*>(std::addressof(self->*member)) : nullptr;
        });
        return *this;
    }

  private:
    ClassInfo& info_;
};

// The registry's entry for a C++ type, made empty: a second registration of a type starts it afresh.
ClassInfo& RegisterClassEntry(std::type_index type, const std::string& name);

// Registers the class T under a name (found later without regard to letter case).
template <class T>
ClassBuilder<T> RegisterClass(const std::string& name) {
    return ClassBuilder<T>(RegisterClassEntry(std::type_index(typeid(T)), name));
}

// The class registered under the name, letter case ignored; null when none is.
const ClassInfo* FindClass(const std::string& name);

// The registered class of a C++ type; null when it is not registered.
const ClassInfo* ClassOfType(std::type_index type);

// The registered class of an object: that of its most derived type; null when that type is not registered.
inline const ClassInfo* ClassOf(const Object& object) { return ClassOfType(std::type_index(typeid(object))); }

}  // namespace platform
