#pragma once

#include <string>
#include <vector>

#include "stream/ValueReader.h"

namespace vcl {

class TComponent;
class TForm;
class TPersistent;
struct Property;

// Reads a window's stored description into the window.
//
// One forward pass: every component is created by class name through the
// window's class table (then the registry), owned by the window, attached to
// the component whose record holds it, named (which binds the window's member
// of that name) and given its properties in stream order. Component
// references wait until the whole window is read. Handlers are bound at once,
// by name. Records may nest at most kMaxDepth deep.
//
// On failure nothing the reader made survives: the component being read is
// destroyed and the error goes on; the caller destroys the window.
class Reader {
public:
    static constexpr int kMaxDepth = 32;

    explicit Reader(stream::Bytes description) : in_(description) {}
    void readRoot(TForm& root);

private:
    struct PendingReference {
        TComponent* component;
        const Property* property;
        TPersistent* object;
        std::string name;
    };

    void readComponent(TComponent* parent, int depth);
    void readProperties(TComponent& component);
    void readProperty(TComponent& component);
    void readValue(TPersistent& object, const Property& property, TComponent& component);
    void resolveReferences();

    stream::ValueReader in_;
    TForm* root_ = nullptr;
    std::vector<PendingReference> references_;
    std::vector<TComponent*> loaded_;
};

}  // namespace vcl
