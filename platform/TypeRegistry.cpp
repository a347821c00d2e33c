/*
 * Keeps one process-wide table of classes, owned by C++ type and indexed a second time by
 * lowercased name. Registration fills both maps, and walks up the base classes go back through the
 * type map at each step. Field reads and writes pass a type check and then the field's locator, so
 * a mismatch at either ends in a null pointer and a neutral result.
 */
#include "platform/TypeRegistry.h"

#include "platform/Convert.h"

#include <cassert>

namespace platform {

namespace {

struct Registry {
    std::map<std::type_index, std::unique_ptr<ClassInfo>> byType;
    // Points at entries that byType owns, so an old name has to leave this map when its entry is
    // renamed.
    std::map<std::string, ClassInfo*> byLowerName;
};

Registry& TheRegistry() {
    // Built on first use, so a registration that runs during static initialisation finds it ready.
    static Registry registry;
    return registry;
}

}  // namespace

FieldInfo::FieldInfo(std::string name, FieldType type, Metadata metadata, Locator locate)
    : name_(std::move(name)), type_(type), metadata_(std::move(metadata)), locate_(std::move(locate)) {}

std::string FieldInfo::Meta(const std::string& key) const {
    auto it = metadata_.find(key);
    return it == metadata_.end() ? std::string() : it->second;
}

template <class V>
V* FieldInfo::Locate(const Object& object, FieldType wanted) const {
    // The cast from void* below is right only when V is the C++ type that the tag stands for, so
    // callers must pass a matching pair.
    if (type_ != wanted) return nullptr;
    // The locator only computes an address; constness is restored by the callers that read.
    return static_cast<V*>(locate_(const_cast<Object&>(object)));
}

std::int32_t FieldInfo::GetInt(const Object& object) const {
    const auto* value = Locate<std::int32_t>(object, FieldType::Int);
    return value ? *value : 0;
}

float FieldInfo::GetFloat(const Object& object) const {
    const auto* value = Locate<float>(object, FieldType::Float);
    return value ? *value : 0.0f;
}

std::string FieldInfo::GetText(const Object& object) const {
    const auto* value = Locate<std::string>(object, FieldType::Text);
    return value ? *value : std::string();
}

void FieldInfo::SetInt(Object& object, std::int32_t value) const {
    if (auto* field = Locate<std::int32_t>(object, FieldType::Int)) *field = value;
}

void FieldInfo::SetFloat(Object& object, float value) const {
    if (auto* field = Locate<float>(object, FieldType::Float)) *field = value;
}

void FieldInfo::SetText(Object& object, const std::string& value) const {
    if (auto* field = Locate<std::string>(object, FieldType::Text)) *field = value;
}

const ClassInfo* ClassInfo::Base() const { return base_ ? ClassOfType(*base_) : nullptr; }

bool ClassInfo::Extends(const ClassInfo& other) const {
    // Entries compare by address, as a type has one entry. The walk stops with false at a base
    // that is not registered.
    for (const ClassInfo* cls = this; cls; cls = cls->Base()) {
        if (cls == &other) return true;
    }
    return false;
}

std::shared_ptr<Object> ClassInfo::Create() const { return factory_ ? factory_() : nullptr; }

std::vector<const FieldInfo*> ClassInfo::Fields() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* cls = this; cls; cls = cls->Base()) chain.push_back(cls);
    std::vector<const FieldInfo*> fields;
    // The chain runs from derived to base, so it is read backwards. The pointers collected hold
    // only until a class of the chain is registered again or gains a field.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const FieldInfo& field : (*it)->fields_) fields.push_back(&field);
    }
    return fields;
}

ClassInfo& RegisterClassEntry(std::type_index type, const std::string& name) {
    Registry& registry = TheRegistry();
    auto& entry = registry.byType[type];
    if (entry) {
        // The old name is looked up while the entry still holds it, and erased only if it still
        // leads to this entry. The entry is then overwritten in place, which keeps ClassInfo
        // pointers handed out earlier valid.
        auto old = registry.byLowerName.find(ToLower(entry->Name()));
        if (old != registry.byLowerName.end() && old->second == entry.get()) registry.byLowerName.erase(old);
        *entry = ClassInfo(type, name);
    } else {
        entry = std::make_unique<ClassInfo>(type, name);
    }
    ClassInfo*& named = registry.byLowerName[ToLower(name)];
    assert((!named || named == entry.get()) && "two classes registered under one name");
    named = entry.get();
    return *entry;
}

const ClassInfo* FindClass(const std::string& name) {
    const Registry& registry = TheRegistry();
    auto it = registry.byLowerName.find(ToLower(name));
    return it == registry.byLowerName.end() ? nullptr : it->second;
}

const ClassInfo* ClassOfType(std::type_index type) {
    const Registry& registry = TheRegistry();
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second.get();
}

}  // namespace platform
