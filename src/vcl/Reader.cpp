#include "vcl/Reader.h"

#include "base/Exception.h"
#include "base/Text.h"
#include "vcl/ClassRegistry.h"
#include "vcl/Display.h"
#include "vcl/Form.h"
#include "vcl/PageControl.h"
#include "vcl/Properties.h"

namespace vcl {
namespace {

[[noreturn]] void invalidValue() { throw EReadError(messages::kInvalidPropertyValue); }


}  // namespace

void Reader::readRoot(TForm& root) {
    root_ = &root;
    in_.readSignature();
    in_.readPrefix();
    in_.readShortString();  // the class name: the window's class chose this description
    root.beginLoading();
    root.setName(in_.readShortString());
    readProperties(root);
    while (!in_.endOfList()) readComponent(&root, 1);

    resolveReferences();
    root.afterReading(display());
    root.loaded();
    for (TComponent* component : loaded_) component->loaded();
}

void Reader::readComponent(TComponent* parent, int depth) {
    if (depth > kMaxDepth) throw EReadError(messages::kStreamReadError);
    const auto prefix = in_.readPrefix();
    const std::string className = in_.readShortString();
    const std::string name = in_.readShortString();

    TComponent* component = root_->createComponent(className);
    if (!component) {
        if (const ComponentFactory* factory = findRegisteredClass(className)) component = (*factory)(root_);
    }
    if (!component) throw EClassNotFound(format(messages::kClassNotFound, {className}));

    try {
        component->beginLoading();
        component->setParentComponent(parent);
        component->setName(name);
        readProperties(*component);
        while (!in_.endOfList()) readComponent(component, depth + 1);
        if (prefix.flags & 2) component->setChildPosition(prefix.position.value_or(0));
        // A page joins its page control once its own records are read.
        if (auto* page = dynamic_cast<TTabSheet*>(component))
            if (auto* pages = dynamic_cast<TPageControl*>(parent)) page->setPageControl(pages);
    } catch (...) {
        // References recorded for it must not outlive it.
        std::erase_if(references_, [&](const PendingReference& r) { return r.component == component; });
        delete component;
        throw;
    }
    loaded_.push_back(component);
}

void Reader::readProperties(TComponent& component) {
    while (!in_.endOfList()) readProperty(component);
}

void Reader::readProperty(TComponent& component) {
    std::string path;
    try {
        path = in_.readShortString();
        TPersistent* object = &component;
        std::size_t start = 0;
        std::string last = path;
        for (std::size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1) {
            const std::string part = path.substr(start, dot - start);
            const Property* step = object->properties().findPublished(part);
            if (!step) {
                // An object may define a dotted name of its own.
                last = path;
                start = std::string::npos;
                break;
            }
            TPersistent* next = step->kind == PropertyKind::Object && step->object ? step->object(*object) : nullptr;
            if (!next) throw EReadError(messages::kInvalidPropertyPath);
            object = next;
        }
        if (start != std::string::npos) last = path.substr(start);

        if (const Property* published = object->properties().findPublished(last)) {
            readValue(*object, *published, component);
        } else if (const Property* defined = object->properties().findDefined(last)) {
            defined->read(*object, in_);
        } else {
            throw EReadError(format(messages::kUnknownProperty, {last}));
        }
    } catch (const Exception& error) {
        const std::string owner = component.name().empty() ? component.className() : component.name();
        throw EReadError(format(messages::kPropertyException, {owner, ".", path, error.message()}));
    }
}

void Reader::readValue(TPersistent& object, const Property& property, TComponent& component) {
    if (property.readOnly) throw EReadError(messages::kReadOnlyProperty);
    switch (property.kind) {
    case PropertyKind::Integer: property.setInteger(object, in_.readInteger()); return;
    case PropertyKind::NamedInteger:
        if (in_.peekTag() == stream::ValueTag::Ident) {
            const auto value = property.names->valueOf(in_.readIdent());
            if (!value) invalidValue();
            property.setInteger(object, *value);
        } else {
            property.setInteger(object, in_.readInteger());
        }
        return;
    case PropertyKind::Enumeration: {
        if (in_.peekTag() != stream::ValueTag::Ident) invalidValue();
        const auto value = property.names->valueOf(in_.readIdent());
        if (!value) invalidValue();
        property.setInteger(object, *value);
        return;
    }
    case PropertyKind::Boolean: property.setInteger(object, in_.readBoolean() ? 1 : 0); return;
    case PropertyKind::Set: {
        std::int32_t bits = 0;
        for (const std::string& member : in_.readSet()) {
            const auto value = property.names->valueOf(member);
            if (!value) invalidValue();
            bits |= *value;
        }
        property.setInteger(object, bits);
        return;
    }
    case PropertyKind::String: property.setString(object, in_.readString()); return;
    case PropertyKind::Component: {
        const auto tag = in_.readTag();
        if (tag == stream::ValueTag::Nil) {
            property.setComponent(object, nullptr);
            return;
        }
        if (tag != stream::ValueTag::Ident) invalidValue();
        references_.push_back({&component, &property, &object, in_.readShortString()});
        return;
    }
    case PropertyKind::Event: {
        const auto tag = in_.readTag();
        if (tag == stream::ValueTag::Nil) {
            property.setEvent(object, nullptr);
            return;
        }
        if (tag != stream::ValueTag::Ident) invalidValue();
        const EventHandler* handler = root_->findHandler(in_.readShortString());
        if (!handler) invalidValue();
        property.setEvent(object, handler);
        return;
    }
    case PropertyKind::Object:
    case PropertyKind::Defined: invalidValue();
    }
}

void Reader::resolveReferences() {
    for (const PendingReference& reference : references_) {
        TComponent* target = root_->findComponent(reference.name);
        reference.property->setComponent(*reference.object, target);
    }
    references_.clear();
}

}  // namespace vcl
