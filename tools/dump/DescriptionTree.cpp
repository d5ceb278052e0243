#include "DescriptionTree.h"

#include <cmath>
#include <cstring>

#include "base/Exception.h"
#include "stream/ValueReader.h"

namespace dump {
namespace {

using stream::ValueTag;

constexpr int kMaxDepth = 32;

class TreeReader {
public:
    explicit TreeReader(stream::Bytes bytes) : in_(bytes) {}

    Record root() {
        in_.readSignature();
        return record(0);
    }

private:
    Record record(int depth) {
        if (depth > kMaxDepth) throw vcl::EReadError(vcl::messages::kStreamReadError);
        Record r;
        const auto prefix = in_.readPrefix();
        r.prefixFlags = prefix.flags;
        r.childPosition = prefix.position.value_or(0);
        r.className = in_.readShortString();
        r.name = in_.readShortString();
        while (!in_.endOfList()) {
            Value::Entry entry;
            entry.name = in_.readShortString();
            try {
                entry.value = value(0);
            } catch (const vcl::Exception& error) {
                throw vcl::EReadError(vcl::format(vcl::messages::kPropertyException,
                                                  {r.name.empty() ? r.className : r.name, ".", entry.name,
                                                   error.message()}));
            }
            r.entries.push_back(std::move(entry));
        }
        while (!in_.endOfList()) r.children.push_back(record(depth + 1));
        return r;
    }

    Value value(int depth) {
        if (depth > kMaxDepth) throw vcl::EReadError(vcl::messages::kStreamReadError);
        auto& bytes = in_.bytes();
        Value v;
        v.tag = in_.peekTag();
        switch (v.tag) {
        case ValueTag::Int8:
        case ValueTag::Int16:
        case ValueTag::Int32:
        case ValueTag::Int64: v.integer = in_.readInt64(); return v;
        case ValueTag::String:
        case ValueTag::LString:
        case ValueTag::WString:
        case ValueTag::Utf8String: v.text = in_.readString(); return v;
        case ValueTag::Ident:
        case ValueTag::False:
        case ValueTag::True:
        case ValueTag::Nil:
        case ValueTag::Null: v.name = in_.readIdent(); return v;
        case ValueTag::Set: v.members = in_.readSet(); return v;
        case ValueTag::Binary: v.binary = in_.readBinary(); return v;
        case ValueTag::List:
            in_.readTag();
            while (!in_.endOfList()) v.items.push_back(value(depth + 1));
            return v;
        case ValueTag::Single: {
            in_.readTag();
            const auto b = bytes.readBytes(4);
            float f;
            std::memcpy(&f, b.data(), 4);
            v.real = f;
            return v;
        }
        case ValueTag::Date:
        case ValueTag::Double: {
            in_.readTag();
            const auto b = bytes.readBytes(8);
            std::memcpy(&v.real, b.data(), 8);
            return v;
        }
        case ValueTag::Currency:
            in_.readTag();
            v.integer = bytes.readInt64();
            return v;
        case ValueTag::Extended: {
            in_.readTag();
            // 64-bit mantissa with explicit integer bit, 15-bit exponent, sign.
            const auto b = bytes.readBytes(10);
            std::uint64_t mantissa = 0;
            for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | b[static_cast<std::size_t>(i)];
            const int exponent = ((b[9] & 0x7F) << 8) | b[8];
            double magnitude = exponent == 0 && mantissa == 0 ? 0.0
                                                              : std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
            v.real = (b[9] & 0x80) ? -magnitude : magnitude;
            return v;
        }
        case ValueTag::Collection:
            in_.readTag();
            while (!in_.endOfList()) {
                const auto next = in_.peekTag();
                if (next == ValueTag::Int8 || next == ValueTag::Int16 || next == ValueTag::Int32) in_.readInteger();
                if (in_.readTag() != ValueTag::List) throw vcl::EReadError(vcl::messages::kInvalidPropertyValue);
                std::vector<Value::Entry> item;
                while (!in_.endOfList()) {
                    Value::Entry entry;
                    entry.name = in_.readShortString();
                    entry.value = value(depth + 1);
                    item.push_back(std::move(entry));
                }
                v.collection.push_back(std::move(item));
            }
            return v;
        }
        throw vcl::EReadError(vcl::messages::kInvalidPropertyValue);
    }

    stream::ValueReader in_;
};

}  // namespace

Record readDescription(stream::Bytes description) { return TreeReader(description).root(); }

}  // namespace dump
