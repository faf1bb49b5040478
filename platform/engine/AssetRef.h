#pragma once

#include <memory>
#include <string>

namespace engine {

// A reference to a data document (a level description, a money table), loaded once and shared.
template <class T>
struct AssetRef {
    std::string path;
    std::shared_ptr<T> asset;

    T* get() const { return asset.get(); }
    T* operator->() const { return asset.get(); }
    T& operator*() const { return *asset; }
    explicit operator bool() const { return asset != nullptr; }
};

}  // namespace engine
