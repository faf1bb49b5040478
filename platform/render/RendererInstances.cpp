/*
 * Keeps one MeshInstance per shown renderer, pooled by parent, mesh and transparency, and rewrites
 * only what changed. Refresh first marks renderers whose outline changed, then checks the groups'
 * parents, then visits the renderers, using Place to find the group and Join and Leave to enter
 * and quit a pool. A record's group and index locate its instance, so whatever moves an instance
 * must update them. Change stamps decide which transforms and activity flags are read again.
 */
#include "platform/render/RendererInstances.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr std::size_t kPrefetchAhead = 8;
constexpr std::uint32_t kTopGroup = 0;

// The generation in the low half keeps a new object in a reused slot from matching the old one's
// key: index 3, generation 2 gives 0x0000000300000002.
std::uint64_t KeyOf(const SceneObject& object) {
    const PoolId id = ObjectHandle(&object).id();
    return std::uint64_t{id.index} << 32 | id.generation;
}

Matrix4x4 LocalMatrix(const Transform& t) {
    return Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
}

// Anything outside 0 to kSymbolCount - 1 becomes -1, so 12 draws no symbol just as kNoSymbol does.
float DrawnSymbol(int symbol) {
    return symbol >= 0 && symbol < MeshRenderer::kSymbolCount ? static_cast<float>(symbol) : -1.0f;
}

// Comparing bits lets a NaN channel equal itself, so such a colour isn't taken as changed every
// frame.
bool SameBits(const Color& a, const Color& b) {
    return std::memcmp(&a, &b, sizeof(Color)) == 0;
}

// The binary search needs the marks sorted by renderer in std::less order; a renderer without a
// mark gets width 0.
float WidthIn(std::span<const OutlineMark> marks, const MeshRenderer* renderer) {
    const auto it = std::lower_bound(
        marks.begin(), marks.end(), renderer,
        [](const OutlineMark& m, const MeshRenderer* r) { return std::less<>{}(m.renderer, r); });
    return it != marks.end() && it->renderer == renderer ? it->width : 0.0f;
}

}  // namespace

RendererInstances::RendererInstances() {
    // Group 0 must exist before any renderer is placed, as GroupFor hands out kTopGroup for
    // parentless ones without creating it.
    _groups.push_back(std::make_unique<RendererGroup>());
}

RendererInstances::~RendererInstances() = default;

void RendererInstances::Add(MeshRenderer& renderer) {
    _renderers.Add(renderer);
}

void RendererInstances::Remove(MeshRenderer& renderer) {
    RendererRecord* record = _renderers.DataOf(&renderer);
    if (!record) return;
    // Leave finds the pool through the record's group, so it has to run before LeaveGroup clears
    // it; the record itself goes last.
    if (record->pooled) Leave(*record);
    LeaveGroup(*record);
    _renderers.Remove(renderer);
}

std::size_t RendererInstances::instanceCount() const {
    std::size_t count = 0;
    for (const auto& group : _groups) {
        if (!group) continue;
        for (std::size_t k = 0; k < kMeshKindCount; ++k)
            count += group->opaque[k].size() + group->transparent[k].size();
    }
    return count;
}

// Answers from the last Refresh: a transform changed since then doesn't show yet.
bool RendererInstances::WorldOf(const MeshRenderer& renderer, Matrix4x4& world) {
    const RendererRecord* record = _renderers.DataOf(&renderer);
    if (!record || !record->pooled) return false;
    RendererGroup& group = *_groups[record->group];
    Matrix4x4 local;
    local.m = group.Pool(record->mesh, record->transparent)[record->index].world;
    world = group.parentWorld * local;
    return true;
}

void RendererInstances::Refresh(std::span<const OutlineMark> marks) {
    // Runs before the loop below, which relies on the stale flags it sets to avoid skipping a
    // renderer whose outline changed.
    NoteOutlineChanges(marks);
    const std::uint64_t activation = SceneObject::activationStamp();
    const bool activityChanged = activation != _activationStamp;
    _activationStamp = activation;
    // Groups created during the loop may lie past this size. That is fine because a flag is read
    // only for the group a record already had when its turn came.
    _recheck.resize(_groups.size());
    for (std::size_t g = 0; g < _groups.size(); ++g) {
        if (_groups[g]) CheckParent(*_groups[g]);
        _recheck[g] = _groups[g] && _groups[g]->recheck;
    }

    const auto entries = _renderers.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Renderers lie scattered on the heap; asking for them early hides the wait for memory.
        if (i + kPrefetchAhead < entries.size()) __builtin_prefetch(entries[i + kPrefetchAhead].item);
        const MeshRenderer& renderer = *entries[i].item;
        RendererRecord& record = entries[i].data;
        // Most renderers, most frames: shown as last time, where they were.
        if (record.pooled && !record.stale && !activityChanged && !_recheck[record.group] && renderer.enabled &&
            renderer.mesh == record.mesh && renderer.symbol == record.symbol &&
            SameBits(renderer.material.color, record.color))
            continue;
        Refresh(renderer, record, marks, activityChanged);
    }
}

void RendererInstances::Refresh(const MeshRenderer& renderer, RendererRecord& record,
                                std::span<const OutlineMark> marks, bool activityChanged) {
    const bool placed = record.group != RendererRecord::kNoGroup;
    // The cached activity holds while the activation stamp stands still; a renderer without a
    // group may be new, so it is asked regardless.
    if (activityChanged || !placed) record.active = renderer.sceneObject().enabledInHierarchy();
    const Color& color = renderer.material.color;
    if (!renderer.enabled || !record.active || color.a <= 0) {
        // A hidden renderer gives up its instance but stays a member of its group, which keeps the
        // group alive.
        if (record.pooled) Leave(record);
        return;
    }
    Placement placement = Placement::Same;
    // A renderer that was hidden is placed again even if its group reports no change, since it may
    // have moved or changed parent meanwhile.
    if (!record.pooled || !placed || _recheck[record.group]) placement = Place(renderer, record);
    const bool transparent = color.a < 1;
    // These changes need a new instance: mesh and transparency select the pool, and the outline
    // width is only looked up in Join. Fading alpha from 1 to 0.5, for example, moves the instance
    // from the opaque to the transparent pool.
    if (!record.pooled || record.stale || placement == Placement::Regrouped || record.mesh != renderer.mesh ||
        record.transparent != transparent) {
        if (record.pooled) Leave(record);
        Join(renderer, record, marks);
        return;
    }
    if (placement == Placement::Same && SameBits(record.color, color) && record.symbol == renderer.symbol) return;
    MeshInstance& instance = _groups[record.group]->Pool(record.mesh, record.transparent).Edit(record.index);
    if (placement == Placement::Moved) instance.world = LocalMatrix(renderer.sceneObject().transform()).m;
    instance.color = record.color = color;
    record.symbol = renderer.symbol;
    instance.symbol = DrawnSymbol(renderer.symbol);
}

void RendererInstances::CheckParent(RendererGroup& group) const {
    // Returning here leaves the top group's recheck at its initial true, so its members compare
    // their own change stamps every frame.
    if (&group == _groups[kTopGroup].get()) return;  // its members are their own parents
    const SceneObject* parent = group.parent.Get();
    if (!parent) {
        group.gone = group.recheck = true;
        return;
    }
    const Transform& transform = parent->transform();
    // The two stamps do separate jobs: the child stamp sends members back to their own transforms,
    // while the hierarchy stamp below only renews the shared matrix.
    group.recheck = transform.childChangeStamp() != group.childStamp;
    group.childStamp = transform.childChangeStamp();
    if (const std::uint64_t stamp = transform.hierarchyChangeStamp(); stamp != group.parentStamp) {
        group.parentWorld = transform.localToWorldMatrix();
        group.parentStamp = stamp;
    }
}

void RendererInstances::NoteOutlineChanges(std::span<const OutlineMark> marks) {
    // Both lists are sorted by renderer: one merge finds the renderers whose highlight came, went or
    // changed width.
    const auto touch = [this](const MeshRenderer* renderer) {
        // A renderer in last frame's marks may have been removed since, in which case there is no
        // record to flag.
        if (RendererRecord* record = _renderers.DataOf(renderer)) record->stale = true;
    };
    std::size_t a = 0, b = 0;
    // With A and C marked last frame and B and C now, A and B are touched, and C only if its width
    // differs.
    while (a < _lastMarks.size() || b < marks.size()) {
        if (b == marks.size() ||
            (a < _lastMarks.size() && std::less<>{}(_lastMarks[a].renderer, marks[b].renderer))) {
            touch(_lastMarks[a++].renderer);
        } else if (a == _lastMarks.size() || std::less<>{}(marks[b].renderer, _lastMarks[a].renderer)) {
            touch(marks[b++].renderer);
        } else {
            if (_lastMarks[a].width != marks[b].width) touch(marks[b].renderer);
            ++a;
            ++b;
        }
    }
    _lastMarks.assign(marks.begin(), marks.end());
}

RendererInstances::Placement RendererInstances::Place(const MeshRenderer& renderer, RendererRecord& record) {
    const Transform& transform = renderer.sceneObject().transform();
    const Transform* parent = transform.parent();
    const bool placed = record.group != RendererRecord::kNoGroup;
    // The gone flag is tested before the pointers are compared, because a new transform could sit
    // at the destroyed parent's address.
    if (!placed || _groups[record.group]->gone || _groups[record.group]->parentTransform != parent) {
        if (record.pooled) Leave(record);
        if (placed) LeaveGroup(record);
        record.group = GroupFor(parent);
        // GroupFor doesn't count the newcomer, so membership is raised here; LeaveGroup drops a
        // group when its count reaches 0.
        ++_groups[record.group]->members;
        return Placement::Regrouped;
    }
    if (transform.changeStamp() == record.placementStamp) return Placement::Same;
    record.placementStamp = transform.changeStamp();
    return Placement::Moved;
}

void RendererInstances::Join(const MeshRenderer& renderer, RendererRecord& record,
                             std::span<const OutlineMark> marks) {
    const Transform& transform = renderer.sceneObject().transform();
    record.color = renderer.material.color;
    record.symbol = renderer.symbol;
    record.outline = marks.empty() ? 0.0f : WidthIn(marks, &renderer);
    record.mesh = renderer.mesh;
    record.transparent = record.color.a < 1;
    // Taken together with the matrix below, so that Place later reports a move only for changes
    // made after this instance was built.
    record.placementStamp = transform.changeStamp();
    record.stale = false;
    const MeshInstance instance{LocalMatrix(transform).m, record.color, record.outline, DrawnSymbol(record.symbol)};
    record.index = _groups[record.group]->Pool(record.mesh, record.transparent).Add(instance, &renderer);
    record.pooled = true;
}

void RendererInstances::Leave(RendererRecord& record) {
    InstancePool& pool = _groups[record.group]->Pool(record.mesh, record.transparent);
    // If the pool moved another instance into the freed slot, it returns that one's renderer,
    // whose record must now point here.
    if (const MeshRenderer* moved = pool.Remove(record.index)) _renderers.DataOf(moved)->index = record.index;
    record.pooled = false;
}

void RendererInstances::LeaveGroup(RendererRecord& record) {
    if (record.group == RendererRecord::kNoGroup) return;
    const std::uint32_t index = record.group;
    record.group = RendererRecord::kNoGroup;
    if (index == kTopGroup || --_groups[index]->members > 0) return;
    // The key is read from the group, so the map entry goes before the group does. The slot is
    // kept empty for reuse, which leaves the other groups' indices valid.
    _groupOfParent.erase(_groups[index]->key);
    _groups[index].reset();
    _freeGroups.push_back(index);
}

std::uint32_t RendererInstances::GroupFor(const Transform* parent) {
    if (!parent) return kTopGroup;
    const std::uint64_t key = KeyOf(parent->sceneObject());
    if (const auto it = _groupOfParent.find(key); it != _groupOfParent.end()) return it->second;
    std::uint32_t index;
    if (_freeGroups.empty()) {
        index = static_cast<std::uint32_t>(_groups.size());
        _groups.emplace_back();
    } else {
        index = _freeGroups.back();
        _freeGroups.pop_back();
    }
    // The matrix and both stamps are captured together, so CheckParent reacts only to later
    // changes of the parent.
    auto group = std::make_unique<RendererGroup>();
    group->parent = ObjectHandle(&parent->sceneObject());
    group->key = key;
    group->parentTransform = parent;
    group->parentWorld = parent->localToWorldMatrix();
    group->parentStamp = parent->hierarchyChangeStamp();
    group->childStamp = parent->childChangeStamp();
    group->recheck = false;
    _groups[index] = std::move(group);
    _groupOfParent.emplace(key, index);
    return index;
}

}  // namespace engine
