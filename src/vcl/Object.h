#pragma once

namespace vcl {

class PropertyTable;

// Root of every object of the component layer: it knows its class name.
class TObject {
public:
    virtual ~TObject() = default;
    virtual const char* className() const { return "TObject"; }
};

// An object whose published properties the stored-description reader can set
// by name: each class declares its own table, chained to its base's.
class TPersistent : public TObject {
public:
    const char* className() const override { return "TPersistent"; }
    virtual const PropertyTable& properties() const;
};

}  // namespace vcl
