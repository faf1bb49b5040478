/*
 * Gives each supported field type three matching static functions: Read checks a JSON value and
 * fills the field, Write turns the field back into JSON, and Copy assigns it into a clone.
 * Specialisations are chosen by type, and vectors recurse through the traits of their elements; a
 * type with no specialisation does not compile. Bad input goes to ctx.Fail, and the code after
 * such a call relies on it not returning. References given as paths are queued in
 * ctx.pendingReferences with the field's address, so the object being read must stay where it is
 * until that queue has run.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/AssetRef.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldContext.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/Vector3.h"

namespace engine {

// How one field type is read from a document, written to a dump and copied into a template's clone.
template <class T, class Enable = void>
struct FieldTraits;

// Declaring the visitors is enough here, since HasFields below only needs a reference to a reader.
class FieldReader;
class FieldWriter;
class FieldCopier;

// Satisfied by a type whose Fields member accepts a reader; the parameter is a non-const T&, so
// Fields need not be const.
template <class T>
concept HasFields = requires(T& t, FieldReader& r) { t.Fields(r); };

// Document side helpers, defined in FieldTraits.cpp.
SceneObject* LoadPrefabReference(const nlohmann::json& value, LoadContext& ctx);
// The loader and its result are type-erased through shared_ptr<void>, which lets the body live in
// one .cpp file while AssetRef<T> supplies the type and the matching load function.
std::shared_ptr<void> LoadDataAsset(const std::string& path, const std::type_info& type,
                                    std::shared_ptr<void> (*load)(const std::string&, LoadContext&), LoadContext& ctx);
void ReadPersistentCalls(const nlohmann::json& value, std::vector<PersistentCall>& calls, LoadContext& ctx);
nlohmann::json WritePersistentCalls(const std::vector<PersistentCall>& calls);
Color ParseColor(const nlohmann::json& value, LoadContext& ctx);
std::string FormatColor(const Color& c);

// A JSON number as T; refused when T cannot hold it (3000000000 for an int, 1e39 for a float).
template <class T>
T ReadNumber(const nlohmann::json& j, LoadContext& ctx) {
    if constexpr (std::is_integral_v<T>) {
        // A number written with a fraction is refused even when it is whole: 1.0 is stored as a
        // float, so it does not count as an integer.
        if (!j.is_number_integer()) ctx.Fail("expected an integer");
        // The JSON library stores signed and unsigned integers separately, so each is compared in
        // its own 64-bit type. For a std::uint8_t, 255 passes and 256 fails as unsigned, while -1
        // is fetched as signed and fails instead of wrapping to a huge value.
        const bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<std::uint64_t>())
                                                 : std::in_range<T>(j.get<std::int64_t>());
        if (!fits) ctx.Fail(j.dump() + " is outside the range of a " + std::to_string(sizeof(T) * 8) + "-bit integer");
        return j.get<T>();
    } else {
        if (!j.is_number()) ctx.Fail("expected a number");
        const double value = j.get<double>();
        // Compared as a double before narrowing, because converting a double beyond T's range is
        // undefined. Precision is not checked: 16777217 passes for a float and becomes 16777216.
        if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
            ctx.Fail(j.dump() + " is outside the range of a " + std::to_string(sizeof(T) * 8) + "-bit float");
        return static_cast<T>(value);
    }
}

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_same_v<T, std::string>>> {
    static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
        // bool is an arithmetic type too, so it has to be taken out before ReadNumber, whose
        // std::in_range does not accept it. As a result 0 and 1 are refused for a bool field.
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) ctx.Fail("expected true or false");
            out = j.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) ctx.Fail("expected a string");
            out = j.get<std::string>();
        } else {
            out = ReadNumber<T>(j, ctx);
        }
    }
    static nlohmann::json Write(const T& v) { return v; }
    static void Copy(T& dst, const T& src, const CloneContext&) { dst = src; }
};

// Enums travel as their underlying number, not by name, so renumbering the enumerators changes
// what existing documents mean.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
        out = static_cast<T>(ReadNumber<std::underlying_type_t<T>>(j, ctx));
    }
    static nlohmann::json Write(const T& v) { return static_cast<std::underlying_type_t<T>>(v); }
    static void Copy(T& dst, const T& src, const CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& out, LoadContext& ctx) {
        // The array and size tests come first because indexing relies on them; [1, 2] stops at the
        // size test before j[2] is touched. ReadNumber then has only the range left to refuse.
        if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
            ctx.Fail("expected [x, y, z]");
        // All three components are read before the assignment, so a refused one does not leave a
        // half-written vector.
        out = {ReadNumber<float>(j[0], ctx), ReadNumber<float>(j[1], ctx), ReadNumber<float>(j[2], ctx)};
    }
    static nlohmann::json Write(const Vector3& v) { return {v.x, v.y, v.z}; }
    static void Copy(Vector3& dst, const Vector3& src, const CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<Vector2> {
    static void Read(const nlohmann::json& j, Vector2& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) ctx.Fail("expected [x, y]");
        out = {ReadNumber<float>(j[0], ctx), ReadNumber<float>(j[1], ctx)};
    }
    static nlohmann::json Write(const Vector2& v) { return {v.x, v.y}; }
    static void Copy(Vector2& dst, const Vector2& src, const CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<Color> {
    static void Read(const nlohmann::json& j, Color& out, LoadContext& ctx) { out = ParseColor(j, ctx); }
    static nlohmann::json Write(const Color& c) { return FormatColor(c); }
    static void Copy(Color& dst, const Color& src, const CloneContext&) { dst = src; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected an array");
        // Sized once before reading, so references recorded into elements stay valid.
        out.assign(j.size(), T{});
        // Kept so that each index is added to the field's own name, not to the previous element's:
        // "waves[0]" is followed by "waves[1]". Nested vectors build on this, giving "grid[1][0]".
        const std::string field = ctx.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            FieldTraits<T>::Read(j[i], out[i], ctx);
        }
        // Put back so that whatever is read next does not report its errors under the last
        // element's name.
        ctx.field = field;
    }
    static nlohmann::json Write(const std::vector<T>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : v) out.push_back(FieldTraits<T>::Write(e));
        return out;
    }
    // Goes element by element instead of assigning the whole vector, so that handles inside the
    // elements are remapped for the clone.
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, const CloneContext& ctx) {
        dst.assign(src.size(), T{});
        for (std::size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(dst[i], src[i], ctx);
    }
};

template <>
struct FieldTraits<ObjectHandle> {
    static void Read(const nlohmann::json& j, ObjectHandle& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = {};
        } else if (j.is_object() && j.contains("prefab")) {
            out = ObjectHandle(LoadPrefabReference(j, ctx));
        } else if (j.is_string()) {
            const std::string path = j.get<std::string>();
            // Taken by value because ctx.field will have moved on by the time the lambda runs; a
            // missing target is then still reported against this field.
            const LoadContext where = ctx.Where();
            // The lookup waits because the path may name an object that is built later than this
            // one. It writes through &out, so the handle must not move or be destroyed before
            // then.
            ctx.pendingReferences.push_back([&out, path, where] {
                SceneObject* target = where.findObject(path);
                if (!target) where.Fail("no object at \"" + path + "\"");
                out = ObjectHandle(target);
            });
        } else {
            ctx.Fail("expected an object path, {\"prefab\": file} or null");
        }
    }
    static nlohmann::json Write(const ObjectHandle& h) {
        const SceneObject* o = h.Get();
        return o ? nlohmann::json(o->Path()) : nlohmann::json(nullptr);
    }
    // Plain assignment would leave the clone holding the source's id; the context decides which
    // object that id stands for in the copy.
    static void Copy(ObjectHandle& dst, const ObjectHandle& src, const CloneContext& ctx) {
        dst = ObjectHandle(ctx.MapObject(src.id()));
    }
};

template <class T>
struct FieldTraits<ComponentHandle<T>> {
    static void Read(const nlohmann::json& j, ComponentHandle<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = {};
            return;
        }
        const LoadContext where = ctx.Where();
        SceneObject* prefab = nullptr;
        std::string path;
        if (j.is_object() && j.contains("prefab")) {
            prefab = LoadPrefabReference(j, ctx);
        } else if (j.is_string()) {
            path = j.get<std::string>();
        } else {
            ctx.Fail("expected an object path, {\"prefab\": file} or null");
        }
        // One lambda serves both forms: a prefab is already loaded, while a path still has to be
        // looked up. In both cases the target must also carry a T, otherwise the load fails.
        auto resolve = [&out, path, prefab, where] {
            SceneObject* target = prefab ? prefab : where.findObject(path);
            if (!target) where.Fail("no object at \"" + path + "\"");
            T* component = target->Find<T>();
            if (!component) where.Fail("\"" + target->Path() + "\" has no " + SimpleTypeNameOf<T>());
            out = ComponentHandle<T>(component);
        };
        // Only the path form depends on other objects of the document, so a prefab reference is
        // settled at once.
        if (prefab) resolve();
        else ctx.pendingReferences.push_back(resolve);
    }
    // Writes just the owner's path, since the field's type already tells Read which component to
    // find there.
    static nlohmann::json Write(const ComponentHandle<T>& h) {
        const T* c = h.Get();
        return c ? nlohmann::json(c->sceneObject().Path()) : nlohmann::json(nullptr);
    }
    static void Copy(ComponentHandle<T>& dst, const ComponentHandle<T>& src, const CloneContext& ctx) {
        dst = ComponentHandle<T>(ctx.MapComponent(src.id()));
    }
};

template <class T>
struct FieldTraits<AssetRef<T>> {
    static std::shared_ptr<void> Load(const std::string& path, LoadContext& ctx);
    static void Read(const nlohmann::json& j, AssetRef<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = {};
            return;
        }
        if (!j.is_string()) ctx.Fail("expected the file of a data document");
        out.path = j.get<std::string>();
        // The cast back from void has no runtime check; it relies on typeid(T) and Load both
        // belonging to the same T.
        out.asset = std::static_pointer_cast<T>(LoadDataAsset(out.path, typeid(T), &Load, ctx));
    }
    // An empty path becomes null, which Read turns back into an empty reference.
    static nlohmann::json Write(const AssetRef<T>& a) { return a.path.empty() ? nlohmann::json(nullptr) : nlohmann::json(a.path); }
    static void Copy(AssetRef<T>& dst, const AssetRef<T>& src, const CloneContext&) { dst = src; }
};

// Covers Event<> and types derived from it; only persistentCalls is read, written or copied.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_base_of_v<Event<>, E>>> {
    static void Read(const nlohmann::json& j, E& out, LoadContext& ctx) { ReadPersistentCalls(j, out.persistentCalls, ctx); }
    static nlohmann::json Write(const E& e) { return WritePersistentCalls(e.persistentCalls); }
    static void Copy(E& dst, const E& src, const CloneContext& ctx) {
        dst.persistentCalls = src.persistentCalls;
        // The copied calls still target the source's components, so each target is mapped to its
        // counterpart for the clone.
        for (auto& call : dst.persistentCalls) call.target = ctx.MapComponent(call.target);
    }
};

}  // namespace engine
