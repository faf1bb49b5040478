/*
 * Follows the asset files from the level order to the first level and on to its template, then
 * takes the settings from the SlotController found there.
 */
#include "FirstLevel.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace e2e {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(VOXELSORT_SOURCE_DIR) / "assets";

nlohmann::json Read(const std::string& relative) {
    // A file that does not open reads as empty input, on which parse throws.
    std::ifstream in(kAssets / relative);
    return nlohmann::json::parse(in);
}

// Searches depth first, a node's own components before its children. The result points into node,
// so the caller must keep that document alive.
const nlohmann::json* FindComponent(const nlohmann::json& node, const std::string& type) {
    if (const auto components = node.find("components"); components != node.end()) {
        for (const auto& component : *components) {
            if (component.value("type", "") == type) return &component;
        }
    }
    if (const auto children = node.find("children"); children != node.end()) {
        for (const auto& child : *children) {
            if (const auto* found = FindComponent(child, type)) return found;
        }
    }
    return nullptr;
}

}  // namespace

PuzzleSettings FirstLevelPuzzle() {
    const nlohmann::json order = Read("levels/LevelOrder.json");
    const nlohmann::json level = Read(order.at("levelOrder").at(0).get<std::string>());
    const nlohmann::json levelTemplate = Read(level.at("levelObject").at("prefab").get<std::string>());
    const nlohmann::json* puzzle = FindComponent(levelTemplate, "SlotController");
    // Without the component both settings are 0, while a field missing from it counts as 1.
    if (!puzzle) return {};
    return {puzzle->value("_blockCount", 1), puzzle->value("_voxelMultiplier", 1)};
}

}  // namespace e2e
