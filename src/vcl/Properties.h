#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/Object.h"

namespace stream {
class ValueReader;
}

namespace vcl {

class TComponent;

// Names for the values of an integer, an enumeration or the members of a set.
class NameTable {
public:
    struct Entry {
        const char* name;
        std::int32_t value;
    };
    NameTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    // Names compare without regard to ASCII case.
    std::optional<std::int32_t> valueOf(std::string_view name) const;
    const char* nameOf(std::int32_t value) const;

private:
    std::vector<Entry> entries_;
};

// What a property holds, which decides the tags its stored value may carry.
enum class PropertyKind {
    Integer,         // tags 2, 3, 4
    NamedInteger,    // tag 7 with a name of its table, or 2, 3, 4
    Enumeration,     // tag 7 with a name of its table
    Boolean,         // tags 8, 9, or the identifiers False and True
    Set,             // tag 11 with member names of its table
    String,          // tags 6, 12, 18, 20
    Component,       // tag 7 with a component's name, or 13; resolved after the window is read
    Event,           // tag 7 with a handler's name, or 13
    Object,          // holds an object: only as a step of a dotted name
    Defined,         // stored by the object itself, which reads the value
};

// A handler of the window class, in the signature its event calls.
struct EventHandler;

// One published (or object-defined) property: its name, kind and the way to
// set it. Only the member that fits the kind is set.
struct Property {
    std::string name;
    PropertyKind kind = PropertyKind::Integer;
    const NameTable* names = nullptr;
    bool readOnly = false;
    std::function<void(TPersistent&, std::int32_t)> setInteger;      // Integer, NamedInteger, Enumeration, Boolean, Set
    std::function<void(TPersistent&, std::u16string)> setString;     // String
    std::function<TPersistent*(TPersistent&)> object;                 // Object
    std::function<void(TPersistent&, TComponent*)> setComponent;     // Component
    std::function<void(TPersistent&, const EventHandler*)> setEvent; // Event
    std::function<void(TPersistent&, stream::ValueReader&)> read;    // Defined
};

// The properties of one class, with its base's after its own.
class PropertyTable {
public:
    PropertyTable(const PropertyTable* base, std::vector<Property> own) : base_(base), own_(std::move(own)) {}

    // The published property of that name (ASCII case ignored), or none.
    const Property* findPublished(std::string_view name) const;
    // The stored-only property that the object defines, or none.
    const Property* findDefined(std::string_view name) const;

private:
    const Property* find(std::string_view name, bool defined) const;

    const PropertyTable* base_;
    std::vector<Property> own_;
};

// Builders that keep the per-class tables short and readable.
namespace property {

template <class T>
T& as(TPersistent& object) {
    return static_cast<T&>(object);
}

template <class T, class Setter>
Property integer(std::string name, Setter set) {
    return {std::move(name), PropertyKind::Integer, nullptr, false,
            [set](TPersistent& o, std::int32_t v) { set(as<T>(o), v); }, {}, {}, {}, {}, {}};
}

template <class T, class Setter>
Property named(std::string name, const NameTable& names, Setter set) {
    return {std::move(name), PropertyKind::NamedInteger, &names, false,
            [set](TPersistent& o, std::int32_t v) { set(as<T>(o), v); }, {}, {}, {}, {}, {}};
}

template <class T, class Setter>
Property enumeration(std::string name, const NameTable& names, Setter set) {
    return {std::move(name), PropertyKind::Enumeration, &names, false,
            [set](TPersistent& o, std::int32_t v) { set(as<T>(o), v); }, {}, {}, {}, {}, {}};
}

template <class T, class Setter>
Property boolean(std::string name, Setter set) {
    return {std::move(name), PropertyKind::Boolean, nullptr, false,
            [set](TPersistent& o, std::int32_t v) { set(as<T>(o), v != 0); }, {}, {}, {}, {}, {}};
}

// A set property: the setter receives a bit per member, bit = the member's value.
template <class T, class Setter>
Property set(std::string name, const NameTable& members, Setter set) {
    return {std::move(name), PropertyKind::Set, &members, false,
            [set](TPersistent& o, std::int32_t v) { set(as<T>(o), v); }, {}, {}, {}, {}, {}};
}

template <class T, class Setter>
Property string(std::string name, Setter set) {
    return {std::move(name), PropertyKind::String, nullptr, false, {},
            [set](TPersistent& o, std::u16string v) { set(as<T>(o), std::move(v)); }, {}, {}, {}, {}};
}

template <class T, class Getter>
Property object(std::string name, Getter get) {
    return {std::move(name), PropertyKind::Object, nullptr, false, {}, {},
            [get](TPersistent& o) -> TPersistent* { return get(as<T>(o)); }, {}, {}, {}};
}

template <class T, class Setter>
Property component(std::string name, Setter set) {
    return {std::move(name), PropertyKind::Component, nullptr, false, {}, {}, {},
            [set](TPersistent& o, TComponent* c) { set(as<T>(o), c); }, {}, {}};
}

template <class T, class Setter>
Property event(std::string name, Setter set) {
    return {std::move(name), PropertyKind::Event, nullptr, false, {}, {}, {}, {},
            [set](TPersistent& o, const EventHandler* h) { set(as<T>(o), h); }, {}};
}

template <class T, class Reader>
Property defined(std::string name, Reader read) {
    return {std::move(name), PropertyKind::Defined, nullptr, false, {}, {}, {}, {}, {},
            [read](TPersistent& o, stream::ValueReader& in) { read(as<T>(o), in); }};
}

// A published property that the reader may not set.
inline Property readOnly(std::string name, PropertyKind kind) {
    Property p;
    p.name = std::move(name);
    p.kind = kind;
    p.readOnly = true;
    return p;
}

}  // namespace property

}  // namespace vcl
