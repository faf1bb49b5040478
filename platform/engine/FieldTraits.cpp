/*
 * Turns JSON values into colours, prefab and data references, and event bindings, and reports bad
 * input as a DocumentError that names file, object and field. References to other documents pass
 * through CheckCanOpen first, and errors from inside them are wrapped with the place that referred
 * to them. Event bindings are read in two steps: the method is looked up at once, while the target
 * object is left to a pending reference that runs when the whole tree exists.
 */
#include "platform/engine/FieldTraits.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Assets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DocumentError.h"

namespace engine {
namespace {
// Documents that refer to documents, beyond any the game needs but short of exhausting the stack.
constexpr std::size_t kMaxDocumentChain = 16;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Never returns, which is why callers have no return after it. An empty path or field shows as
// "(document)" or "-".
void LoadContext::Fail(const std::string& problem) const {
    throw DocumentError(file + ": object \"" + (objectPath.empty() ? "(document)" : objectPath) + "\", field \"" +
                        (field.empty() ? "-" : field) + "\": " + problem);
}

// `documents` holds what is already open, and `next` is not added here. If A opened B and B asks
// for A, the message shows "A -> B -> A". With 15 documents open another is accepted; with 16 it
// is refused.
void LoadContext::CheckCanOpen(const std::string& next) const {
    std::string chain;
    for (const std::string& document : documents) chain += document + " -> ";
    chain += next;
    if (std::find(documents.begin(), documents.end(), next) != documents.end())
        Fail("documents refer to themselves: " + chain);
    if (documents.size() >= kMaxDocumentChain)
        Fail("documents refer to one another more than " + std::to_string(kMaxDocumentChain) + " deep: " + chain);
}

// Call this after the known fields have been recorded, since a key found neither in _known nor in
// `reserved` fails. The changed ctx.field needs no restoring because Fail throws.
void FieldReader::RefuseUnknown(std::initializer_list<const char*> reserved) {
    for (const auto& [key, value] : _object.items()) {
        if (_known.contains(key)) continue;
        bool isReserved = false;
        for (const char* r : reserved) isReserved = isReserved || key == r;
        if (isReserved) continue;
        const std::string previous = _ctx.field;
        _ctx.field = previous.empty() ? key : previous + "." + key;
        _ctx.Fail("unknown field");
    }
}

Color ParseColor(const nlohmann::json& j, LoadContext& ctx) {
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float channels[4] = {1, 1, 1, 1};
            // Each pass reads the two digits after position i into channel i / 2. "#FF8000" gives
            // 255/255, 128/255 and 0/255, and alpha keeps its initial 1.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = HexDigit(s[i + 1]);
                const int lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) ctx.Fail("bad colour \"" + s + "\"");
                channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            return {channels[0], channels[1], channels[2], channels[3]};
        }
        ctx.Fail("bad colour \"" + s + "\"");
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha stays 1 when the list has three numbers.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) ctx.Fail("expected colour channels as numbers");
            channels[i] = ReadNumber<float>(j[i], ctx);
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    ctx.Fail("expected \"#RRGGBBAA\" or [r, g, b, a]");
}

std::string FormatColor(const Color& c) {
    // Clamping keeps each channel within two hex digits, so '#', eight digits and the terminator
    // fill the buffer exactly. 0.5 becomes 127.5, rounds to 128 and prints as "80".
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buffer[10];
    std::snprintf(buffer, sizeof(buffer), "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buffer;
}

// The value must already be known to be an object with a "prefab" key, because operator[] on a
// const JSON value does not handle a missing one.
SceneObject* LoadPrefabReference(const nlohmann::json& value, LoadContext& ctx) {
    if (!value["prefab"].is_string()) ctx.Fail("expected {\"prefab\": file}");
    const std::string path = value["prefab"].get<std::string>();
    ctx.CheckCanOpen(path);
    try {
        return Assets::LoadPrefabOrThrow(path, ctx.documents);
    } catch (const DocumentError& e) {
        // The inner message already names its own file and field, so a chain of nested prefabs
        // reads from the outermost document inwards.
        ctx.Fail(std::string("in the referenced prefab: ") + e.what());
    }
}

// The result carries no static type; the caller has to cast it back to the type that `load`
// creates.
std::shared_ptr<void> LoadDataAsset(const std::string& path, const std::type_info& type,
                                    std::shared_ptr<void> (*load)(const std::string&, LoadContext&), LoadContext& ctx) {
    ctx.CheckCanOpen(path);
    try {
        return Assets::LoadDataOrThrow(path, type, load, ctx.documents);
    } catch (const DocumentError& e) {
        ctx.Fail(std::string("in the referenced document: ") + e.what());
    }
}

void ReadPersistentCalls(const nlohmann::json& value, std::vector<PersistentCall>& calls, LoadContext& ctx) {
    // [{"target": path, "component": type, "method": name, "argument": constant?}, ...]
    if (!value.is_array()) ctx.Fail("expected a list of {\"target\", \"component\", \"method\"}");
    // Sized once up front, because the pending references below keep the address of each element.
    // The list must not be resized or destroyed until they have run.
    calls.assign(value.size(), PersistentCall{});
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto& callEntry = value[i];
        if (!callEntry.is_object() || !callEntry.contains("target") || !callEntry["target"].is_string() || !callEntry.contains("component") ||
            !callEntry["component"].is_string() || !callEntry.contains("method") || !callEntry["method"].is_string())
            ctx.Fail("call " + std::to_string(i) + " needs \"target\", \"component\" and \"method\" strings");
        PersistentCall& call = calls[i];
        call.targetPath = callEntry["target"].get<std::string>();
        call.componentType = callEntry["component"].get<std::string>();
        call.method = callEntry["method"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Get().Find(call.componentType);
        if (!type) ctx.Fail("unknown component type \"" + call.componentType + "\"");
        const auto method = type->methods.find(call.method);
        if (method == type->methods.end()) ctx.Fail(call.componentType + " has no bindable method \"" + call.method + "\"");
        // The caller is copied from the registry now, so the component type and its methods must
        // be registered before the document is read.
        call.raise = method->second;
        if (auto arg = callEntry.find("argument"); arg != callEntry.end()) {
            if (arg->is_boolean()) call.argument = arg->get<bool>();
            else if (arg->is_number_integer()) call.argument = ReadNumber<int>(*arg, ctx);
            else if (arg->is_number()) call.argument = ReadNumber<float>(*arg, ctx);
            else ctx.Fail("an argument is a bool or a number");
        }
        // ctx moves on to other fields before the reference resolves, so the place is copied for a
        // later error message.
        const LoadContext where = ctx.Where();
        const ComponentType* wanted = type;
        ctx.pendingReferences.push_back([&call, where, wanted] {
            SceneObject* target = where.findObject(call.targetPath);
            if (!target) where.Fail("no object at \"" + call.targetPath + "\"");
            for (const auto& c : target->components()) {
                const Component& candidate = *c;
                // The dynamic type must match exactly, so a component of a derived class does not
                // count. If the object has several of the wanted type, the first is bound.
                if (std::type_index(typeid(candidate)) == wanted->type) {
                    call.target = c->id();
                    return;
                }
            }
            where.Fail("\"" + call.targetPath + "\" has no " + wanted->name);
        });
    }
}

nlohmann::json WritePersistentCalls(const std::vector<PersistentCall>& calls) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& call : calls) {
        out.push_back({{"target", call.targetPath}, {"component", call.componentType}, {"method", call.method}});
    }
    return out;
}

}  // namespace engine
