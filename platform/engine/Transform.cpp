/*
 * Stores only local placement and computes world values on demand by walking up the parent chain,
 * so a moved parent needs no update of its children. World setters convert into the parent's space
 * and store the local result. SetParent and DetachFromParent keep the parent pointer and the
 * parent's child list in step, and placement changes raise stamps that caches compare.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace engine {

Vector3 Transform::position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& worldPosition) {
    _localPosition = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    return _parent ? (_parent->rotation() * _localRotation).Normalized() : _localRotation;
}

// Solves parent * local = world for local, hence the inverse on the left; swapping the factors
// would give another rotation.
void Transform::SetRotation(const Quaternion& worldRotation) {
    _localRotation = _parent ? (_parent->rotation().Inverse() * worldRotation).Normalized() : worldRotation.Normalized();
    MarkChanged();
}

// Multiplies scales axis by axis up the chain, with rotations playing no part: (2,1,1) over
// (3,1,1) gives (6,1,1).
Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 p = _localRotation * Vector3::Scale(local, _localScale) + _localPosition;
    return _parent ? _parent->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root inward: subtract position, unrotate, then divide by scale.
// With position (10,0,0), scale 2 and no rotation or parent, world (14,0,0) becomes (2,0,0). An
// axis of zero scale yields 0.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = _localRotation.Inverse() * (inParent - _localPosition);
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y), safeDiv(unrotated.z, _localScale.z)};
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    _localRotation = (_localRotation * Quaternion::Euler(eulerDegrees)).Normalized();
    MarkChanged();
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    SetRotation(Quaternion::LookRotation(worldTarget - position(), worldUp));
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Must precede clearing _parent, as MarkChanged also raises the old parent's child stamp.
    MarkChanged();
    _parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Refusing itself or a descendant as parent prevents a cycle, on which the loops up the chain
    // would never end.
    if (newParent == _parent || newParent == this || (newParent && newParent->IsChildOf(*this))) return;
    // World values are read while the old parent is still linked; afterwards they would be
    // computed through the new one.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    _parent = newParent;
    if (_parent) _parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3::one();
        // World scale 6 under parent scale 2 gives local 3; under parent scale 0 the 6 is kept.
        auto safeDiv = [](float v, float s) { return s != 0 ? v / s : v; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    // Needed even after the setters above: _localScale is written directly, and without
    // worldPositionStays nothing else has told the new parent.
    MarkChanged();
    _owner->OnParentChanged();
}

// All stamps come from one rising counter, so a change anywhere in the chain exceeds every earlier
// maximum.
std::uint64_t Transform::hierarchyChangeStamp() const {
    std::uint64_t stamp = _changeStamp;
    for (const Transform* t = _parent; t; t = t->_parent) stamp = std::max(stamp, t->_changeStamp);
    return stamp;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return _owner->RootIndex();
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after removal, so index is the final place: among 4 siblings 3 remain, and 9 becomes
    // 3, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Follows the first child matching each name and never backtracks to a later namesake. An empty
// path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->_owner->name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

}  // namespace engine
