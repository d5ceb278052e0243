#include "vcl/Strings.h"

#include "stream/ValueReader.h"
#include "vcl/Properties.h"

namespace vcl {

const PropertyTable& TStrings::properties() const {
    static const PropertyTable table(&TPersistent::properties(), {
        property::defined<TStrings>("Strings", [](TStrings& s, stream::ValueReader& in) {
            s.assignLines(in.readStringList());
        }),
    });
    return table;
}

}  // namespace vcl
