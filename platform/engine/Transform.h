#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, and its place in the tree.
// Owned by its SceneObject; the parent and children are the objects of the same scene.
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return *_owner; }

    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p) {
        _localPosition = p;
        MarkChanged();
    }
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q) {
        _localRotation = q.Normalized();
        MarkChanged();
    }
    Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s) {
        _localScale = s;
        MarkChanged();
    }

    Vector3 position() const;
    void SetPosition(const Vector3& worldPosition);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& worldRotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    Matrix4x4 localToWorldMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    void Rotate(const Vector3& eulerDegrees);  // in local space
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return _parent; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Direct child by name, or a path "a/b/c" of names.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    // Engine side: unlinks from the parent without any of SetParent's bookkeeping.
    void DetachFromParent();

    // Rises with every change of the local placement or the parent, so caches of world matrices can tell
    // when to refresh: a cache is stale once the chain's highest stamp differs from the one it was built at.
    std::uint64_t changeStamp() const { return _changeStamp; }
    std::uint64_t hierarchyChangeStamp() const;
    // The stamp of the last change of a direct child's placement, or of a child joining or leaving, so a
    // cache of many siblings' matrices can tell in one look whether any of them moved.
    std::uint64_t childChangeStamp() const { return _childChangeStamp; }

private:
    void MarkChanged() {
        _changeStamp = ++_latestChangeStamp;
        if (_parent) _parent->_childChangeStamp = _changeStamp;
    }

    static inline std::uint64_t _latestChangeStamp = 0;

    // What a position write and the renderer's per-object check touch sits together at the front.
    Transform* _parent = nullptr;
    std::uint64_t _changeStamp = 0;
    std::uint64_t _childChangeStamp = 0;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    SceneObject* _owner;
    std::vector<Transform*> _children;
};

}  // namespace engine
