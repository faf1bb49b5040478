#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/FieldLimits.h"
#include "platform/engine/FieldTraits.h"

namespace engine {

// Reads the fields a type lists from one JSON object; remembers which keys it used so unknown ones
// can be refused.
class FieldReader {
public:
    FieldReader(const nlohmann::json& object, LoadContext& ctx) : _object(object), _ctx(ctx) {}

    template <class T>
    void operator()(const char* name, T& field) {
        _known.insert(name);
        const auto it = _object.find(name);
        if (it == _object.end()) return;
        const std::string previous = _ctx.field;
        _ctx.field = previous.empty() ? std::string(name) : previous + "." + name;
        FieldTraits<T>::Read(*it, field, _ctx);
        _ctx.field = previous;
    }

    // Fails on the first key that is neither a listed field nor one of `reserved`.
    void RefuseUnknown(std::initializer_list<const char*> reserved);

private:
    const nlohmann::json& _object;
    LoadContext& _ctx;
    std::set<std::string> _known;
};

// Writes the fields a type lists into one JSON object, for dumps and debugging.
class FieldWriter {
public:
    template <class T>
    void operator()(const char* name, T& field) {
        out[name] = FieldTraits<T>::Write(field);
    }
    nlohmann::json out = nlohmann::json::object();
};

// First pass of a copy: where each field of the source lives.
class FieldCollector {
public:
    template <class T>
    void operator()(const char*, T& field) {
        fields.push_back(&field);
    }
    std::vector<const void*> fields;
};

// Second pass: the same list on the copy, assigned from the source with references remapped.
class FieldAssigner {
public:
    FieldAssigner(const std::vector<const void*>& source, const CloneContext& ctx) : _source(source), _ctx(ctx) {}
    template <class T>
    void operator()(const char*, T& field) {
        FieldTraits<T>::Copy(field, *static_cast<const T*>(_source[_next++]), _ctx);
    }

private:
    const std::vector<const void*>& _source;
    const CloneContext& _ctx;
    std::size_t _next = 0;
};

template <class T>
nlohmann::json WriteFields(const T& source) {
    FieldWriter writer;
    const_cast<T&>(source).Fields(writer);
    return writer.out;
}

template <class T>
void ReadFields(T& target, const nlohmann::json& object, LoadContext& ctx, std::initializer_list<const char*> reserved) {
    if (!object.is_object()) ctx.Fail("expected an object");
    FieldReader reader(object, ctx);
    target.Fields(reader);
    reader.RefuseUnknown(reserved);
    // Checked as read, before anything is built or sized from the values.
    if (FieldLimits::Covers(SimpleTypeNameOf<T>())) FieldLimits::Check(SimpleTypeNameOf<T>(), WriteFields(target), ctx);
}

template <class T>
void CopyFields(T& target, const T& source, const CloneContext& ctx) {
    FieldCollector collector;
    const_cast<T&>(source).Fields(collector);
    FieldAssigner assigner(collector.fields, ctx);
    target.Fields(assigner);
}

// Plain structs that list their own fields nest as JSON objects.
template <class T>
struct FieldTraits<T, std::enable_if_t<HasFields<T> && !std::is_base_of_v<Component, T>>> {
    static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) { ReadFields(out, j, ctx, {}); }
    static nlohmann::json Write(const T& v) { return WriteFields(v); }
    static void Copy(T& dst, const T& src, const CloneContext& ctx) { CopyFields(dst, src, ctx); }
};

}  // namespace engine
