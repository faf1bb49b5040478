#pragma once

#include "platform/engine/HandleTable.h"
#include "platform/tween/TweenRecord.h"

namespace engine {

// Looks a target handle up in the table its kind names.
class TargetResolver {
public:
    TargetResolver(const HandleTable& objects, const HandleTable& components)
        : _tables{nullptr, &objects, &components} {}

    void* Resolve(TargetKind kind, PoolId id) const {
        return kind == TargetKind::None ? nullptr : _tables[static_cast<int>(kind)]->Resolve(id);
    }
    bool Alive(TargetKind kind, PoolId id) const { return kind == TargetKind::None || Resolve(kind, id); }

private:
    const HandleTable* _tables[3];
};

}  // namespace engine
