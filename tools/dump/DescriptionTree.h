#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stream/ByteReader.h"
#include "stream/ValueTag.h"

namespace dump {

// A stored description read as plain data, without components: for tools
// that show or measure what the build wrote.
struct Value {
    stream::ValueTag tag = stream::ValueTag::Null;
    std::int64_t integer = 0;       // integer tags, currency (x 10,000)
    double real = 0;                // float tags
    std::u16string text;            // string tags
    std::string name;               // identifiers
    std::vector<std::string> members;  // sets
    stream::Bytes binary;           // points into the description
    std::vector<Value> items;       // lists
    struct Entry;
    std::vector<std::vector<Entry>> collection;  // collection items
};

struct Value::Entry {
    std::string name;
    Value value;
};

struct Record {
    std::uint8_t prefixFlags = 0;
    std::int32_t childPosition = 0;
    std::string className;
    std::string name;
    std::vector<Value::Entry> entries;
    std::vector<Record> children;
};

// Reads "TPF0" and the root record. Raises vcl::EReadError on damaged input;
// a failure inside an entry comes wrapped as "Error reading %s%s%s: %s".
Record readDescription(stream::Bytes description);

}  // namespace dump
